// Blocks the player must avoid or hurry across: spikes, blinking and
// vanishing blocks, crumbling and falling blocks and the damaging block.
// Their flags go on and off in pairs (solid and stopping shots together).
#include "core/draw_helpers.h"
#include "core/progress_rules.h"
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

void SetSolid(Block& b, uint8_t on) {
  b.solid = on;
  b.stopsShots = on;
}

// The rectangle (world pixels) overlaps the player's hit rectangle, strict
// on all four sides.
bool PlayerOverlaps(FieldWorld* scene, float left, float top, float right, float bottom) {
  const EntityRect p = scene->player.GetHitRect();
  return float(p.right) > left && float(p.left) < right && float(p.bottom) > top && float(p.top) < bottom;
}

// The crumble picture of frame 0..26; none from 27 on.
bool CrumbleCell(int frame, int* u, int* v) {
  // Three frames share a cell, five cells lie in the first row and four in the second: frame 16 is
  // step 5, so column 0 of row 40. On false u and v are left untouched.
  if (frame < 0 || frame >= 27) return false;
  const int step = frame / 3;
  *u = (step % 5) * 40;
  *v = step < 5 ? 0 : 40;
  return true;
}

// Frame 0-29 of the glowing and vanishing blocks to the column of the cell.
int PulseColumn(int frame) {
  // Five frames per column, out and back, so the pulse has no jump: frame 17 is step 3, column
  // 120. A frame outside 0..29 gets column 0.
  constexpr int kColumns[6] = {0, 40, 80, 120, 80, 40};
  const int step = frame / 5;
  return kColumns[step >= 0 && step < 6 ? step : 0];
}

}  // namespace

void Block::UpdateSpike(FieldWorld* scene) {
  struct SpikeLook {
    int srcX, srcY, w, h, dx, dy;
  };
  // Indexed by type - 51 like kZones below, so both tables must keep the same order. The last two
  // numbers shift the cell from the block's corner.
  constexpr SpikeLook kLooks[4] = {
      {0, 0, 40, 80, 0, -40}, {40, 0, 40, 80, 0, 0}, {0, 80, 80, 40, 0, 0}, {0, 120, 80, 40, -40, 0}};
  const int k = type - 51;
  const ScreenPos s = ScreenOf(*this);
  if (!Culled(s, 80, 80)) {
    const SpikeLook& look = kLooks[k];
    DrawCell(Skin(14), s.X(look.dx), s.Y(look.dy), look.srcX, look.srcY, look.w, look.h);
  }
  if (!IsFieldRunning(scene)) return;
  // Only the pointed side kills.
  const float X = x + float(hitRect.left);
  const float Y = y + float(hitRect.top);
  // Left, top, right and bottom from the corner of the hit rectangle. For type 51 with that corner
  // at (200, 400), the zone is x 200 to 240, y 380 to 400, just above the block.
  constexpr float kZones[4][4] = {
      {0, -20, 40, 0}, {0, 40, 40, 60}, {40, 5, 60, 35}, {-20, 5, 0, 35}};
  const float* z = kZones[k];
  if (PlayerOverlaps(scene, X + z[0], Y + z[1], X + z[2], Y + z[3])) {
    // The damage is the player's full maxHp, whatever hp is left.
    scene->player.TakeHit(scene, scene->player.maxHp);
  }
}

// The block is drawn before the running check, so it stays visible during a pause while its timer
// stands still. Here frame is no picture but the phase: 0 while solid, 1 while gone.
void Block::UpdateBlinking(FieldWorld* scene) {
  constexpr int16_t kPeriods[3] = {150, 120, 80};
  const int k = type - 55;
  if (solid) {
    const ScreenPos s = ScreenOf(*this);
    DrawCell(Skin(15), s.x, s.y, k * 40, 0, 40, 40);
  }
  if (!IsFieldRunning(scene)) return;
  ++timer;
  // The timer has to pass the period: with 150 the switch comes on the 151st running frame counted
  // from 0.
  if (timer <= kPeriods[k]) return;
  timer = 0;
  if (frame == 0) {
    frame = 1;
    SetSolid(*this, 0);
  } else {
    frame = 0;
    SetSolid(*this, 1);
  }
}

// Gone while the player is near, solid otherwise. The same frame counter serves both looks: a
// looping pulse while solid and a short one-time fade after vanishing.
void Block::UpdateVanishing(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  if (solid) {
    const int u = PulseColumn(frame);
    DrawCell(Skin(16), s.x, s.y, u, 0, 40, 40);
    DrawCellAdd(Skin(16), 168, s.x, s.y, u, 0, 40, 40);
  } else if (frame >= 0 && frame < 15) {
    DrawCell(Skin(16), s.x, s.y, (frame / 5) * 40, 40, 40, 40);
  }
  if (!IsFieldRunning(scene)) return;
  const Player& p = scene->player;
  // Measured from the block's top left corner, so for a 40 pixel block it reaches 100 pixels
  // beyond each side.
  const bool near = p.x > x - 100.0f && p.x < x + 140.0f && p.y > y - 100.0f && p.y < y + 140.0f;
  if (near) {
    // Tests the old flag, so it must come before SetSolid; the other way round the fade would
    // never start from its first cell.
    if (solid) frame = 0;
    SetSolid(*this, 0);
  } else {
    if (!solid) frame = 0;
    SetSolid(*this, 1);
  }
  if (solid) {
    if (++frame >= 30) frame = 0;
  } else if (frame < 30) {
    // Stops at 30, well past the 15 frames that have a fade cell, so a vanished block shows
    // nothing until it returns.
    ++frame;
  }
}

// Crumbling advances only in frames when the block is stood on, and stepping off keeps the damage
// done so far. Both types share this; the returning one also comes back by itself.
void Block::UpdateCrumbling(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  int u = 0;
  int v = 0;
  if (type == BlockType::CrumblingBlock) {
    // From frame 27 the block draws nothing while it still holds.
    if (solid && CrumbleCell(frame, &u, &v)) DrawCell(Skin(18), s.x, s.y, u, v, 40, 40);
  } else if (!solid) {
    DrawCell(Skin(19), s.x, s.y, 160, 40, 40, 40);
  } else if (frame == 0) {
    // While untouched the picture alternates between two rows as state counts 0 to 9, five running
    // frames each.
    DrawCell(Skin(19), s.x, s.y, 0, state < 5 ? 0 : 80, 40, 40);
  } else if (CrumbleCell(frame, &u, &v)) {
    DrawCell(Skin(19), s.x, s.y, u, v, 40, 40);
  } else if (frame <= 30) {
    DrawCell(Skin(19), s.x, s.y, 160, 40, 40, 40);
  }
  if (!IsFieldRunning(scene)) return;
  if (type == BlockType::ReturningCrumble) {
    state = static_cast<int16_t>((state + 1) % 10);
    // The timer counts only while the block is gone, since the test of solid comes first; it
    // returns on the 151st such frame.
    if (!solid && ++timer > 150) {
      frame = 0;
      timer = 0;
      SetSolid(*this, 1);
    }
  }
  if (stoodOn) {
    // From frame 0 it holds for 30 stood-on frames and gives way on the 31st.
    if (frame < 30) {
      ++frame;
    } else {
      SetSolid(*this, 0);
    }
  }
  // Cleared on every running frame, so contact has to be reported anew for the crumbling to go on.
  stoodOn = 0;
}

// One step starts the whole cycle, which then runs without the player. With no further contact it
// gives way on running frame 51, turns to its return phase on frame 69 and is solid again on frame
// 190. The picture row goes from 40 to 200 by frame, then back from 200 to 40 by timer.
void Block::UpdateFallingPlatform(FieldWorld* scene) {
  int v = 0;
  if (!solid && state == 0) {
    v = frame < 55 ? 40 : frame < 58 ? 80 : frame < 61 ? 120 : frame < 64 ? 160 : 200;
  } else if (!solid) {
    v = timer < 170 ? 200 : timer < 175 ? 160 : timer < 180 ? 120 : timer < 185 ? 80 : 40;
  }
  const ScreenPos s = ScreenOf(*this);
  DrawCell(Skin(20), s.x, s.y, 0, v, 80, 40);
  if (!IsFieldRunning(scene)) return;
  // More contact sets the timer back to 1 but not frame, so it delays the return and not the fall.
  if (stoodOn) timer = 1;
  stoodOn = 0;
  if (timer < 1) return;
  if (frame < 70) ++frame;
  if (frame > 50) SetSolid(*this, 0);
  ++timer;
  if (timer >= 70) state = 1;
  if (timer > 190) {
    // All four go back together; a leftover frame above 50 would drop the platform at once on the
    // next step.
    SetSolid(*this, 1);
    state = 0;
    frame = 0;
    timer = 0;
  }
}

void Block::UpdateDamaging(FieldWorld* scene) {
  const ScreenPos s = ScreenOf(*this);
  DrawCell(Skin(21), s.x, s.y, 0, 0, 40, 40);
  const int spark = KitRandom(2);
  SetAlphaBlend(128);
  DrawCell(Skin(21), s.x, s.y, spark * 40, 80, 40, 40);
  ResetBlend();
  // The glow climbs from 0 to 10 passes and back: at subState 25 it has 5. At the turn, 50 / 5 and
  // 10 - 0 both give 10, so the brightness does not jump.
  const int passes = state == 0 ? subState / 5 : 10 - subState / 5;
  for (int i = 0; i < passes; ++i) DrawCellAdd(Skin(21), 8, s.x, s.y, 0, 0, 40, 40);
  if (!IsFieldRunning(scene)) return;
  if (++subState > 50) {
    state = state == 0 ? 1 : 0;
    subState = 0;
  }
  // Widened by 2 pixels on each side because PlayerOverlaps ignores shared edges; otherwise a
  // player resting exactly against the block would go unhurt.
  const float left = x + float(hitRect.left) - 2.0f;
  const float top = y + float(hitRect.top) - 2.0f;
  const float right = x + float(hitRect.right) + 2.0f;
  const float bottom = y + float(hitRect.bottom) + 2.0f;
  if (!PlayerOverlaps(scene, left, top, right, bottom)) return;
  // The flight accessory protects only while the flight gauge lasts.
  if (IsAccessoryEquipped(37) && scene->player.flightExhausted == 0) return;
  scene->player.TakeHit(scene, 1);
}

std::span<const BlockKindEntry> Block::HazardKinds() {
  static constexpr auto kinds = JoinEntries(
      KindRun<BlockType::SpikeFirst, BlockType::SpikeLast>(&RoutedBlockUpdate<&Block::UpdateSpike>),
      KindRun<BlockType::BlinkingFirst, BlockType::BlinkingLast>(&RoutedBlockUpdate<&Block::UpdateBlinking>),
      KindRun<BlockType::VanishingBlock, BlockType::VanishingBlock>(&RoutedBlockUpdate<&Block::UpdateVanishing>),
      KindRun<BlockType::CrumblingBlock, BlockType::ReturningCrumble>(&RoutedBlockUpdate<&Block::UpdateCrumbling>),
      KindRun<BlockType::FallingPlatform, BlockType::FallingPlatform>(&RoutedBlockUpdate<&Block::UpdateFallingPlatform>),
      KindRun<BlockType::DamagingBlock, BlockType::DamagingBlock>(&RoutedBlockUpdate<&Block::UpdateDamaging>));
  return kinds;
}
