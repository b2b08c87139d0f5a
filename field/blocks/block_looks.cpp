// The passive block branches: static tiles, the looks of the breakables,
// the decorations and the dark fills.
#include "field/blocks/block.h"
#include "field/blocks/block_draw.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

using namespace block_draw;

namespace {

KitHandle Skin(int entry) { return Game().blockSkins[entry]; }

// A run of types, both ends included, whose cells lie evenly spaced in one picture.
struct TileRow {
  int16_t first;
  int16_t last;
  int picture;
  int stepX;    // the cell moves right by this per type
  int stepY;    // or down by this
  int srcY;     // row of the first cell
  int w;
  int h;
};

// Type 17 is the second of its row, so it takes the cell at (0, 40) of picture 2. Types 25-27 and
// 28-31 share picture 5, the latter from the row at 120: type 30 takes (80, 120).
constexpr TileRow kTiles[] = {
    {6, 7, 1, 40, 0, 0, 40, 40},     {10, 15, 1, 40, 0, 0, 40, 40},
    {16, 18, 2, 0, 40, 0, 80, 40},   {19, 21, 3, 40, 0, 0, 40, 80},
    {22, 24, 4, 0, 40, 0, 120, 40},  {25, 27, 5, 40, 0, 0, 40, 120},
    {28, 31, 5, 40, 0, 120, 40, 120},
};

// 32 to 34 share one picture with cells placed by hand.
constexpr int kLargeTileCells[3][2] = {{0, 0}, {80, 0}, {0, 80}};

// Frame 0-29 of the glowing block to the column of its cell.
int GlowColumn(int frame) {
  // Each column lasts five frames: frame 22 is step 4, column 80. Anything outside 0..29 falls
  // back to column 0.
  constexpr int kColumns[6] = {0, 40, 80, 120, 80, 40};
  const int step = frame / 5;
  return kColumns[step >= 0 && step < 6 ? step : 0];
}

}  // namespace

// Finds the type's cell by calculation, or by the hand-made list for 32 to 34; a type in neither
// draws nothing. Tiles keep no state from frame to frame, so the scene goes unused.
void Block::UpdateTile(FieldWorld*) {
  const ScreenPos s = ScreenOf(*this);
  if (type >= 32 && type <= 34) {
    if (Culled(s, 80, 80)) return;
    const int* cell = kLargeTileCells[type - 32];
    TintTiles();
    DrawCell(Skin(6), s.x, s.y, cell[0], cell[1], 80, 80);
    return;
  }
  for (const TileRow& row : kTiles) {
    // The runs do not overlap, so the first match is the only one and the loop can end there.
    if (type < row.first || type > row.last) continue;
    if (Culled(s, row.w, row.h)) return;
    const int k = type - row.first;
    TintTiles();
    DrawCell(Skin(row.picture), s.x, s.y, k * row.stepX, row.srcY + k * row.stepY, row.w, row.h);
    return;
  }
}

void Block::UpdateBreakable(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  if (!Culled(s, 40, 40)) {
    TintTiles();
    DrawCell(Skin(7), s.x, s.y, 0, 0, 40, 40);
  }
  if (IsFieldRunning(scene) && ++frame >= 30) frame = 0;
}

void Block::UpdateGlowBreakable(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  if (!Culled(s, 40, 40)) {
    const int u = GlowColumn(frame);
    TintTiles();
    DrawCell(Skin(8), s.x, s.y, u, 0, 40, 40);
    // The same cell again at level 255, with the tile tint still on, so the glow dims along with
    // the stage.
    DrawCellAdd(Skin(8), 255, s.x, s.y, u, 0, 40, 40);
  }
  // Counted off screen as well, so the glow is not held up by culling; wrapping at 30 keeps
  // GlowColumn within its steps.
  if (IsFieldRunning(scene) && ++frame >= 30) frame = 0;
}

void Block::UpdateJar() {
  const ScreenPos s = ScreenOf(*this);
  if (Culled(s, 80, 120)) return;
  TintTiles();
  // The cell is larger than its place on the grid and is shifted left and up. Type 42 takes the
  // column at 120.
  DrawCell(Skin(11), s.X(-20), s.Y(-30), (type - 40) * 60, 0, 60, 110);
}

void Block::UpdateCrate() {
  const ScreenPos s = ScreenOf(*this);
  if (Culled(s, 120, 80)) return;
  TintTiles();
  // Cells lie 100 apart, so type 45 takes the one at 200.
  DrawCell(Skin(12), s.X(-10), s.y, (type - 43) * 100, 0, 100, 80);
}

// Layers a base cell, the cell of the current damage stage and a slow pulse of light. Break moves
// progress from 0 to 3; here it is only read. At 3 the base alone remains and the sparkles end.
void Block::UpdateLargeBreakable(FieldWorld* scene) {
  constexpr int kStageCells[3][2] = {{0, 0}, {150, 0}, {0, 200}};
  const KitHandle picture = Skin(type == BlockType::FairyBreakable ? 53 : 13);
  const ScreenPos s = ScreenOf(*this);
  const int dx = s.X(-56);
  const int dy = s.Y(-98);

  DrawCell(picture, dx, dy, 150, 200, 150, 200);
  if (!Culled(s, 160, 200) && progress >= 0 && progress < 3) {
    const int* cell = kStageCells[progress];
    DrawCell(picture, dx, dy, cell[0], cell[1], 150, 200);
    // Each pass adds a little light, so subState is the strength of the pulse; at 0 there is none.
    for (int pass = 0; pass < subState; ++pass) DrawCellAdd(picture, 16, dx, dy, cell[0], cell[1], 150, 200);
  }

  if (!IsFieldRunning(scene)) return;
  if (++frame >= 10) {
    frame = 0;
    // One step every 10 running frames, turning round at 10 and at 0, so a full pulse takes 200
    // frames. The direction is in state: 0 rises, 1 falls.
    subState = static_cast<int16_t>(subState + (state == 0 ? 1 : -1));
    if (subState >= 10 || subState <= 0) state = state == 0 ? 1 : 0;
  }
  if (progress >= 3) return;
  // Each sparkle draws its drift first, then y, then x.
  if (KitRandom(15) == 1) {
    const float vx = float(KitRandom(3) - 2);
    const float sy = y - 20.0f + float(KitRandom(40));
    const float sx = x - 5.0f + float(KitRandom(40));
    scene->SpawnExplosion(ExplosionType::SpearBurstSmall, sx, sy, vx, 0, 0, 0, 0, 0);
  }
  // Drawn apart from the sparkle above, so both can appear in the same frame; this one starts 20
  // pixels higher.
  if (KitRandom(10) == 1) {
    const float vx = float(KitRandom(3) - 2);
    const float sy = y - 40.0f + float(KitRandom(40));
    const float sx = x - 5.0f + float(KitRandom(40));
    scene->SpawnExplosion(ExplosionType::PlasmaRise, sx, sy, vx, 0, 0, 0, 0, 0);
  }
}

void Block::UpdateLargeDecoration() {
  const ScreenPos s = ScreenOf(*this);
  TintTiles();
  // No culling here: the 400 x 400 cell is handed to the draw wherever the block stands.
  DrawCell(Skin(26), s.x, s.y, 0, 0, 400, 400);
}

void Block::UpdateGlowPillar() {
  const ScreenPos s = ScreenOf(*this);
  if (Culled(s, 40, 40)) return;
  TintTiles();
  DrawCell(Skin(27), s.x, s.y, 0, 0, 40, 80);
  // A second, additive pass of the same cell makes it glow steadily, without a frame counter.
  DrawCellAdd(Skin(27), 128, s.x, s.y, 0, 0, 40, 80);
}

std::span<const BlockKindEntry> Block::LookKinds() {
  // Each type's place comes from its number, not from the order of these runs. Ghost tiles and
  // plain tiles share UpdateTile, and the run up to LargeBreakableLook shares one update that
  // picks its picture by type.
  static constexpr auto kinds = JoinEntries(
      KindRun<BlockType::GhostTileFirst, BlockType::GhostTileLast>(&RoutedBlockUpdate<&Block::UpdateTile>),
      KindRun<BlockType::TileFirst, BlockType::TileLast>(&RoutedBlockUpdate<&Block::UpdateTile>),
      KindRun<BlockType::Breakable, BlockType::Breakable>(&RoutedBlockUpdate<&Block::UpdateBreakable>),
      KindRun<BlockType::GlowBreakable, BlockType::GlowBreakable>(&RoutedBlockUpdate<&Block::UpdateGlowBreakable>),
      KindRun<BlockType::JarFirst, BlockType::JarLast>(&RoutedBlockUpdate<&Block::UpdateJar>),
      KindRun<BlockType::CrateFirst, BlockType::CrateLast>(&RoutedBlockUpdate<&Block::UpdateCrate>),
      KindRun<BlockType::LargeBreakable, BlockType::LargeBreakableLook>(&RoutedBlockUpdate<&Block::UpdateLargeBreakable>),
      KindRun<BlockType::Decoration, BlockType::Decoration>(&RoutedBlockUpdate<&Block::UpdateLargeDecoration>),
      KindRun<BlockType::GlowPillar, BlockType::GlowPillar>(&RoutedBlockUpdate<&Block::UpdateGlowPillar>));
  return kinds;
}
