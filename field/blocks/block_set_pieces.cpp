// The stage's set pieces: warp entries and exits, the targets a stage asks
// the player to destroy, the seal pillar of a boss fight, the gate seal an
// event opens, and the barrier that closes the boss arena.
#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "field/blocks/block.h"
#include "field/blocks/block_draw.h"
#include "field/blocks/block_support.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

using namespace block_draw;
using namespace block_support;

namespace {

KitHandle Skin(int entry) { return Game().blockSkins[entry]; }

// A cell turned about its centre, placed at the screen point plus the shake.
void DrawTurned(int cx, int cy, int srcX, int srcY, int size, double scale, double angle, KitHandle picture) {
  const GameState& game = Game();
  KitDrawImageRectRotated(TruncToInt(float(cx) + game.shakeX), TruncToInt(float(cy) + game.shakeY), srcX, srcY, size, size,
                          scale, angle, picture, 1, 0);
}

// The swirl of a warp: one random sprite of the sheet in a few passes,
// each blended its own way.
void DrawWarpSwirl(int cx, int cy, KitHandle sheet) {
  // KitRandom includes its upper bound: this picks one of 16 cells (eight across, two down), a
  // scale from 0.7 to 1.3 and 5 to 10 passes.
  const int a = KitRandom(7);
  const int b = KitRandom(1);
  const double scale = double(float(KitRandom(6) + 7) / 10.0f);
  const int count = KitRandom(5) + 5;
  for (int pass = 0; pass < count; ++pass) {
    if (KitRandom(1) == 0) {
      SetAddBlend(64);
    } else {
      SetAlphaBlend(128);
    }
    DrawTurned(cx, cy, 128 * a, 128 * b, 128, scale, 0.0, sheet);
    ResetBlend();
  }
}

}  // namespace

// Types alternate from 111: entry 0, exit 0, entry 1, exit 1, so type 114 gives exit index 1. An
// exit writes its place into the scene's arrays on each running frame, and an entry hands the
// player that index; the two blocks don't refer to each other.
void Block::UpdateWarp(FieldWorld* scene) {
  const GameState& game = Game();
  const bool entry = (type - 111) % 2 == 0;
  const int exit = (type - 111) / 2;
  const ScreenPos s = ScreenOf(*this);
  if (entry) {
    DrawWarpSwirl(s.X(35), s.Y(35), game.effectSheets[98]);
  } else {
    DrawWarpSwirl(s.X(10), s.Y(10), game.effectSheets[99]);
  }
  if (!IsFieldRunning(scene)) return;
  if (!entry) {
    scene->warpExitX[exit] = x + 10.0f;
    scene->warpExitY[exit] = y;
    return;
  }
  // What follows just sets the player's flight state; the player isn't moved here.
  if (!PlayerTouches(*this, scene)) return;
  Player& p = scene->player;
  PlaySound(SoundEffect::Fly1);
  p.intangible = 1;
  p.warpSpeed = 40.0f;
  p.locked = 1;
  p.warpFlying = 1;
  p.warpTarget = static_cast<uint8_t>(exit);
}

// param is the turn in degrees, one for each running frame. subState is the number of additive
// passes: it climbs while state is 0 and falls while it is 1, a step every 5 running frames, so
// from 0 it swells to 9 and fades back in 90.
void Block::UpdateTarget(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  const KitHandle picture = Skin(51);
  const double angle = double((360.0f - param) * kRadiansPerDegree);
  DrawTurned(s.X(20), s.Y(20), 0, 0, 80, 1.0, angle, picture);
  for (int pass = 0; pass < subState; ++pass) {
    SetAddBlend(64);
    DrawTurned(s.X(20), s.Y(20), 0, 0, 80, 1.0, angle, picture);
    ResetBlend();
  }
  if (!IsFieldRunning(scene)) return;
  if (++frame >= 5) {
    frame = 0;
    const float vx = Drift3();
    const float sy = y + float(KitRandom(40));
    const float sx = x + float(KitRandom(40));
    Effect(scene, ExplosionType::SpearBurstSmall, sx, sy, vx);
    subState = static_cast<int16_t>(subState + (state == 0 ? 1 : -1));
    // Both ends flip the direction and the next step leads back inside, so after a start at 0 with
    // state 0, subState stays within 0 to 9.
    if (subState >= 9 || subState <= 0) state = state == 0 ? 1 : 0;
  }
  param += 1.0f;
  if (param >= 360.0f) param = 0.0f;
}

void Block::UpdateSealPillar(FieldWorld*) {
  if (!stopsShots) return;
  // Multiplying instead of dividing avoids rounding: with maxHp 100 the first picture holds down
  // to 50 hp, the second from 49 to 34 and the third from 33.
  const int u = 2 * hp >= maxHp ? 0 : 3 * hp >= maxHp ? 80 : 160;
  const ScreenPos s = ScreenOf(*this);
  DrawCell(Skin(97), s.X(-20), s.y, u, 0, 80, 120);
}

// Nothing advances until state is made positive from outside this method. tick then counts frames:
// the animation cells run first, the sound comes at 60, and after 120 the overlay's subState rises
// by 10 a frame.
void Block::UpdateGateSeal(FieldWorld* scene) {
  // The seal's opening runs under an open window too.
  const ScreenPos s = ScreenOf(*this);
  const int dx = s.X(-40);
  const int dy = s.Y(-56);
  if (type == BlockType::GateSeal) DrawCell(Skin(84), dx, dy, 0, 0, 120, 108);
  if (type == BlockType::GateSealPicture) DrawCell(Skin(84), dx, dy, 0, 108, 120, 108);
  if (tick > 0) {
    constexpr int kCells[6][2] = {{0, 0}, {120, 0}, {240, 0}, {0, 108}, {120, 108}, {240, 108}};
    // Cell 0 for ticks 1 to 5, then six ticks for each of cells 1 to 4, and cell 5 from 30 on:
    // tick 20 gives 14 / 6 + 1 = 3.
    const int step = tick <= 5 ? 0 : tick >= 30 ? 5 : (tick - 6) / 6 + 1;
    DrawCell(Skin(85), dx, dy, kCells[step][0], kCells[step][1], 120, 108);
  }
  SetAlphaBlend(subState);
  DrawCell(Skin(84), dx, dy, 120, 0, 120, 108);
  ResetBlend();
  if (state <= 0) return;
  tick = static_cast<int16_t>(tick + 1);
  if (tick == 60) PlaySound(SoundEffect::Erace1);
  if (tick <= 120) return;
  subState = static_cast<int16_t>(subState + 10);
  // The equality test relies on subState starting at a multiple of 10, or the flash would be
  // stepped over. From 0 it reaches 480 on the 48th step, at tick 168.
  if (subState == 480) scene->SpawnExplosion(ExplosionType::ScreenFlash3, 0, 0, 0, 0, 0, 0, 0, 0);
}

void Block::UpdateBarrier(FieldWorld*) {
  if (!solid) return;
  const ScreenPos s = ScreenOf(*this);
  if (Culled(s, 40, 40)) return;
  TintTiles();
  DrawCell(Skin(9), s.x, s.y, 0, 0, 40, 160);
}

void Block::UpdateBarrierTrigger(FieldWorld* scene) {
  // Fires once, under an open window too.
  if (state != 0 || !PlayerTouches(*this, scene)) return;
  state = 1;
  scene->RaiseBarriers();
}

std::span<const BlockKindEntry> Block::SetPieceKinds() {
  static constexpr auto kinds = JoinEntries(
      KindRun<BlockType::Barrier, BlockType::Barrier>(&RoutedBlockUpdate<&Block::UpdateBarrier>),
      KindRun<BlockType::BarrierTrigger, BlockType::BarrierTrigger>(&RoutedBlockUpdate<&Block::UpdateBarrierTrigger>),
      KindRun<BlockType::Target, BlockType::Target>(&RoutedBlockUpdate<&Block::UpdateTarget>),
      KindRun<BlockType::SealPillar, BlockType::SealPillar>(&RoutedBlockUpdate<&Block::UpdateSealPillar>),
      KindRun<BlockType::GateSeal, BlockType::GateSealLast>(&RoutedBlockUpdate<&Block::UpdateGateSeal>),
      KindRun<BlockType::WarpFirst, BlockType::WarpLast>(&RoutedBlockUpdate<&Block::UpdateWarp>));
  return kinds;
}
