// The decorations with glows and halos (190-197) and the dark fills
// (241-250) made as blocks.
#include "field/blocks/block.h"
#include "field/blocks/block_draw.h"
#include "field/effects/darkness/dark_fill.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

using namespace block_draw;

namespace {

// The small glow: a 60 x 60 cell of effect picture 1.
constexpr int kGlowPicture = 1;
constexpr int kGlowU = 67;
constexpr int kGlowV = 7;
constexpr int kGlowSize = 60;
// The halo: the whole 256 x 256 effect picture 2.
constexpr int kHaloPicture = 2;
constexpr int kHaloSize = 256;

// Which of the additive draws get the reddish brightness. The object gets it in neither case,
// given the rows below.
enum class Tint { None, Halo, GlowAndHalo };

// Pixels from the block's screen position, negative for left or up.
struct Offset {
  int dx;
  int dy;
};

// One row describes one type: the cell of its own picture, then the glows and the halo laid around
// it.
struct HaloDecoration {
  int picture;
  int u, v, w, h;
  Offset at;
  // True puts the object over its glows, so they show only where the picture leaves them
  // uncovered.
  bool objectAfterGlows;
  // How many entries of glows are used, at most three; the unused ones stay zero and are not read.
  int glowCount;
  Offset glows[3];
  int glowLevel;        // the glow and its flicker pass
  int glowFlicker;
  Offset halo;
  // The halo's steady pass and the extra pass of its flicker, as additive levels.
  int haloLevel;
  int haloFlicker;
  Tint tint;
};

// Found by type minus HaloDecorationFirst, so the rows must stay in type order without gaps.
constexpr HaloDecoration kHaloDecorations[8] = {
    // 190
    {55, 0, 0, 40, 80, {0, 0}, false, 1, {{-5, -15}}, 255, 255, {-111, -120}, 96, 12, Tint::None},
    // 191: the three lanterns of the gate
    {56, 0, 0, 120, 120, {0, 0}, false, 3, {{0, 55}, {0, 75}, {0, 55}}, 128, 32, {-70, -50}, 96, 12,
     Tint::None},
    // 192
    {57, 0, 0, 50, 60, {-5, -10}, false, 1, {{-7, -30}}, 255, 255, {-115, -105}, 96, 12, Tint::None},
    // 193
    {58, 0, 0, 40, 50, {0, -10}, false, 1, {{-5, -10}}, 168, 96, {-107, -105}, 96, 12, Tint::None},
    // 194, 195: the two red pillars
    {59, 0, 0, 60, 200, {-10, 0}, false, 0, {}, 0, 0, {-111, -100}, 168, 24, Tint::Halo},
    {59, 60, 0, 60, 200, {-10, 0}, false, 0, {}, 0, 0, {-111, -100}, 168, 24, Tint::Halo},
    // 196: drawn over its own glows, the second one cell below the first
    {56, 120, 0, 120, 120, {0, 0}, true, 2, {{12, 32}, {12, 92}}, 128, 32, {-70, -50}, 96, 12,
     Tint::None},
    // 197
    {60, 0, 0, 40, 120, {0, 0}, false, 1, {{-5, -5}}, 255, 255, {-111, -110}, 96, 12,
     Tint::GlowAndHalo},
};

// The steady pass comes every frame; the second is added when the draw is below 3, so the light
// jumps brighter at random. This also goes on while the field is paused, as nothing here asks
// whether it runs.
void DrawWithFlicker(KitHandle picture, int level, int flicker, int x, int y, int u, int v, int size) {
  DrawCellAdd(picture, level, x, y, u, v, size, size);
  if (KitRandom(10) < 3) DrawCellAdd(picture, flicker, x, y, u, v, size, size);
}

}  // namespace

// Draws object, glows and halo in the order the row asks for. The tint is not undone here: the
// routed function returns true, which lets the caller put the brightness back to white. Type 196
// uses row 6, so its two glows come first and the object covers them.
void Block::UpdateHaloDecoration() {
  const HaloDecoration& d = kHaloDecorations[type - BlockType::HaloDecorationFirst];
  const GameState& game = Game();
  const ScreenPos s = ScreenOf(*this);
  const KitHandle object = game.blockSkins[d.picture];
  const KitHandle glow = game.effectSheets[kGlowPicture];
  const KitHandle halo = game.effectSheets[kHaloPicture];

  if (!d.objectAfterGlows) DrawCell(object, s.X(d.at.dx), s.Y(d.at.dy), d.u, d.v, d.w, d.h);
  if (d.tint == Tint::GlowAndHalo) KitSetDrawBrightness(255, 128, 128);
  for (int i = 0; i < d.glowCount; ++i) {
    DrawWithFlicker(glow, d.glowLevel, d.glowFlicker, s.X(d.glows[i].dx), s.Y(d.glows[i].dy), kGlowU,
                    kGlowV, kGlowSize);
  }
  if (d.objectAfterGlows) DrawCell(object, s.X(d.at.dx), s.Y(d.at.dy), d.u, d.v, d.w, d.h);
  // Set after the object and the glows, so it reaches the halo alone. GlowAndHalo needs nothing
  // here, because its tint from before the glows still holds.
  if (d.tint == Tint::Halo) KitSetDrawBrightness(255, 128, 128);
  DrawWithFlicker(halo, d.haloLevel, d.haloFlicker, s.X(d.halo.dx), s.Y(d.halo.dy), 0, 0, kHaloSize);
}

void Block::UpdateDarkFill() {
  const ScreenPos s = ScreenOf(*this);
  DrawDarkFill(type, s.x, s.y);
}

std::span<const BlockKindEntry> Block::DecorationKinds() {
  // Static because the returned span only points at the table, which must outlive the call.
  static constexpr auto kinds = JoinEntries(
      KindRun<BlockType::HaloDecorationFirst, BlockType::HaloDecorationLast>(&RoutedBlockUpdate<&Block::UpdateHaloDecoration>),
      KindRun<BlockType::DarkFillFirst, BlockType::DarkFillLast>(&RoutedBlockUpdate<&Block::UpdateDarkFill>));
  return kinds;
}
