// Drawing the player once per frame: the cast aura, the tint, blinking, the
// pose of the first state that applies, the critical-hit aura, then the
// position trail. The pose counters advance (and timed poses end) only
// while no overlay window is open, so a window freezes the current cell.
#include <cmath>
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/player_support.h"

using player_support::PlaySound;

namespace {

constexpr int kCellW = 120;
constexpr int kCellH = 108;
constexpr int kAuraCellW = 117;
constexpr int kAuraCellH = 150;
constexpr float kPi = 3.141592f;

struct Cell {
  int x;
  int y;
};

// A cell chosen by the frame from rows of (first frame, column, row);
// the last row whose first frame is reached applies.
struct Step {
  int from;
  Cell cell;
};
template <std::size_t N>
Cell CellAt(const Step (&steps)[N], int frame) {
  Cell cell = steps[0].cell;
  for (const Step& s : steps)
    if (frame >= s.from) cell = s.cell;
  return cell;
}

constexpr Step kHurt[] = {{0, {0, 0}}, {5, {120, 0}}, {10, {240, 0}}};
constexpr Step kDive[] = {{0, {0, 216}}, {4, {120, 216}}, {8, {240, 216}}, {12, {120, 216}}};
constexpr Step kUpStroke[] = {{0, {0, 216}},   {2, {120, 216}}, {4, {240, 216}}, {6, {360, 216}},
                              {8, {0, 324}},   {10, {120, 324}}, {14, {240, 324}}};
constexpr Step kGroundStroke[] = {{0, {0, 0}},   {2, {120, 0}},  {4, {240, 0}},
                                  {8, {360, 0}}, {12, {0, 108}}, {16, {120, 108}}};
constexpr Step kAirStroke[] = {{0, {0, 0}},    {2, {120, 0}},   {4, {240, 0}},   {6, {360, 0}},
                               {8, {0, 108}},  {10, {120, 108}}, {12, {240, 108}}};
constexpr Step kSecondStroke[] = {{0, {0, 216}},   {2, {120, 216}}, {4, {240, 216}},
                                  {8, {360, 216}}, {12, {0, 324}}};
constexpr Step kThirdStroke[] = {{0, {0, 432}},   {3, {120, 432}},  {6, {240, 432}},
                                 {9, {360, 432}}, {14, {480, 432}}, {19, {600, 432}}};
constexpr Step kFalling[] = {{0, {0, 216}}, {5, {120, 216}}, {10, {240, 216}}, {15, {120, 216}}};
constexpr Step kRising[] = {{0, {0, 0}}, {5, {120, 0}}, {10, {240, 0}}, {15, {120, 0}}};
constexpr Step kThrowMoving[] = {{0, {0, 0}}, {4, {120, 0}}, {8, {240, 0}}, {12, {120, 0}}};
constexpr Step kCastFirst[] = {{0, {0, 0}},     {2, {120, 0}},   {4, {240, 0}},   {6, {360, 0}},
                               {8, {0, 108}},   {10, {120, 108}}, {12, {240, 108}}, {16, {360, 108}},
                               {20, {0, 216}},  {24, {120, 216}}};
constexpr Step kCastSecond[] = {{0, {0, 0}},   {2, {120, 0}},  {4, {240, 0}},
                                {6, {360, 0}}, {8, {0, 108}},  {10, {120, 108}}};
constexpr Step kClimb[] = {{0, {0, 0}},    {5, {120, 0}},    {10, {240, 0}},   {15, {360, 0}},
                           {20, {0, 108}}, {25, {120, 108}}, {30, {240, 108}}, {35, {360, 108}}};
constexpr Step kAura[] = {{0, {0, 0}},    {5, {117, 0}},    {10, {234, 0}},   {15, {351, 0}},
                          {20, {0, 150}}, {25, {117, 150}}, {30, {234, 150}}, {35, {351, 150}}};
constexpr int kLandedColumns[8] = {0, 120, 240, 120, 0, 120, 240, 120};
constexpr int kTrailAlpha[6] = {127, 102, 77, 52, 27, 2};

bool IsGhost(const GameState& game) { return game.ghostActive != 0 || game.humanGhostRoute == 2; }

}  // namespace

void Player::DrawCastAura() {
  if (auraTimer <= 0) return;
  const GameState& game = Game();
  const int t = auraTimer;
  const int sx = TruncToInt(x) - TruncToInt(game.cameraX);
  const int sy = TruncToInt(y) + TruncToInt(game.cameraY);
  const bool third = game.character == 3;
  const KitHandle picture = third ? game.playerSprites[19] : game.effectSheets[43];
  const double angle = third ? 0.0 : t * kPi / 180.0f;
  const int passes = t < 35 ? t % 10 + 3 : (70 - t) / 2;
  for (int i = 0; i < passes; ++i) {
    SetAddBlend(12);
    KitDrawImageRotated(sx, sy, t / 20.0f + 1.0f, angle, picture, 1, 0);
    SetAddBlend(48);
    KitDrawImageRotated(sx, sy, 1.0, angle, picture, 1, 0);
  }
  ResetBlend();
  if (++auraTimer > 70) auraTimer = 0;
}

void Player::Draw(FieldWorld* scene) {
  GameState& game = Game();
  DrawCastAura();
  const uint8_t overlay = scene->GetOverlayMode();
  const bool running = overlay == 0;
  const int sx = TruncToInt(x) - TruncToInt(game.cameraX);
  const int sy = TruncToInt(y) + TruncToInt(game.cameraY);

  // 1. Tint.
  if (game.ailmentActive != 0) {
    KitSetDrawBrightness(128, 165 + KitRandom(90), 128);
  } else if (inWater) {
    KitSetDrawBrightness(128, 128, 255);
  } else {
    KitSetDrawBrightness(255, 255, 255);
  }
  if (running) {
    const bool quick = IsAccessoryEquipped(22);
    const int tintFrom = quick ? 19 : 36;
    const int tintTo = quick ? 49 : 99;
    const bool flicker = quick ? chargeCounter >= 50 : chargeCounter == 100;
    if (chargeCounter >= tintFrom && chargeCounter <= tintTo && chargeCounter % 4 == 0) {
      KitSetDrawBrightness(255, 168, 168);
    } else if (flicker) {
      const int r = KitRandom(5);
      if (r == 0) KitSetDrawBrightness(255, 96, 96);
      if (r == 1) KitSetDrawBrightness(255, 64, 64);
    }
  }

  // 2. Blinking while invincible (not in the game-over pose).
  const bool blink = invincibleTimer != 0 && invincibleTimer % 3 == 0 && overlay != 2;
  if (blink) SetAlphaBlend(0);

  // 3. The pose.
  const bool ghostSheets = game.character == 1 && IsGhost(game);
  const int mirror = facing == 1 ? 1 : 0;
  auto sheet = [&](int n, bool fixed) -> KitHandle {
    return game.playerSprites[ghostSheets && !fixed ? n + 50 : n];
  };
  auto drawAt = [&](KitHandle picture, Cell cell, int px, int py) {
    DrawImageRectShaken(static_cast<float>(px), static_cast<float>(py), picture, cell.x, cell.y,
                        kCellW, kCellH, 1, mirror, 1);
  };
  auto draw = [&](KitHandle picture, Cell cell) { drawAt(picture, cell, sx - 60, sy - 68); };
  auto advance = [&](int loopAt) {
    if (!running) return false;
    ++frame;
    if (loopAt > 0 && frame >= loopAt) frame = 0;
    return true;
  };
  // The 36-frame idle cycle with its sixth, different cycle.
  auto advanceIdle = [&] {
    if (!running) return;
    if (++frame >= 36) {
      frame = 0;
      if (++timer > 5) timer = 0;
    }
  };
  auto endAt = [&](int index, int at, bool orNotStanding) {
    if (!running) return;
    ++frame;
    if (frame >= at || (orNotStanding && !wasStanding)) SetStateFlag(0, static_cast<uint8_t>(index), false);
  };
  const bool moving = StateFlag(1) || StateFlag(2);

  if (warpFlying) {
    // Nothing: the warp glow stands in for the player.
  } else if (game.scriptedDefeat == 1) {
    draw(sheet(21, false), {0, 324});
  } else if (game.scriptedDefeat == 2) {
    drawAt(sheet(14, false), {240, 216}, sx - 80 + 40 * facing, sy - 61);
  } else if (overlay == 2) {
    const int d = deathFrame;
    if (d < 10) {
      draw(sheet(14, false), d < 5 ? Cell{0, 0} : Cell{120, 0});
    } else {
      const Cell cell = d < 15 ? Cell{0, 216} : d < 20 ? Cell{120, 216} : Cell{240, 216};
      drawAt(sheet(14, false), cell, sx - 80 + 40 * facing, sy - 56);
    }
    if (deathFrame < 25) ++deathFrame;
  } else if (hurt != 0) {
    draw(sheet(14, false), CellAt(kHurt, frame));
    advance(15);
  } else if (StateFlag(17) && fallAttack == 2) {
    draw(sheet(21, true), {kLandedColumns[(frame / 5) & 7], 324});
    if (running && ++frame >= 40) {
      fallAttack = 0;
      SetStateFlag(0, 17, false);
      frame = 0;
    }
  } else if (StateFlag(17) && fallAttack == 1) {
    draw(sheet(21, true), CellAt(kDive, frame));
    advance(16);
  } else if (StateFlag(14)) {
    draw(sheet(20, false), CellAt(kUpStroke, frame));
    endAt(14, 22, false);
  } else if (StateFlag(12) && standing) {
    draw(sheet(20, false), CellAt(kGroundStroke, frame));
    endAt(12, 20, true);
  } else if (StateFlag(12)) {
    draw(sheet(21, false), CellAt(kAirStroke, frame));
    endAt(12, 16, false);
  } else if (StateFlag(15)) {
    draw(sheet(20, false), CellAt(kSecondStroke, frame));
    endAt(15, 20, true);
  } else if (StateFlag(16)) {
    draw(sheet(20, false), CellAt(kThirdStroke, frame));
    if (frame <= 2) drawAt(sheet(20, false), {360, 324}, facing == 0 ? sx + 20 : sx - 140, sy - 26);
    endAt(16, 28, true);
  } else if (climbing) {
    const int r = climbingDown ? 216 : 0;
    const Cell cell = CellAt(kClimb, climbFrame);
    draw(sheet(22, false), {cell.x, cell.y + r});
  } else if (jumpFalling) {
    draw(sheet(11, false), CellAt(kFalling, frame));
    advance(20);
  } else if (jumping && highJumpArmed) {
    const Cell cell = CellAt(kRising, frame);
    const KitHandle picture = sheet(11, false);
    for (int i = 0; i < 6; ++i) {
      SetAlphaBlend(kTrailAlpha[i]);
      drawAt(picture, cell, TruncToInt(trailX[i]) - TruncToInt(game.cameraX) - 60,
             TruncToInt(trailY[i]) + TruncToInt(game.cameraY) - 68);
    }
    if (blink) {
      SetAlphaBlend(0);
    } else {
      ResetBlend();
    }
    draw(picture, cell);
    advance(0);
  } else if (jumping) {
    draw(sheet(11, false), CellAt(kRising, frame));
    advance(20);
  } else if (StateFlag(5) && moving) {
    draw(sheet(standing ? 13 : 7, false), CellAt(kThrowMoving, frame));
    endAt(5, 16, false);
  } else if (StateFlag(5) && game.character == 1) {
    draw(sheet(2, false), CellAt(kCastFirst, frame));
    endAt(5, 28, false);
  } else if (StateFlag(5) && game.character == 2) {
    draw(sheet(2, true), CellAt(kCastSecond, frame));
    endAt(5, 15, false);
  } else if (moving && standing) {
    draw(sheet(10, false), {(frame / 5 % 4) * kCellW, frame / 20 * kCellH});
    if (running && frame % 20 == 0) PlaySound(SoundEffect::Foot1);
    advance(80);
  } else if (moving) {
    draw(sheet(11, false), CellAt(kFalling, frame));
    advance(20);
  } else if (standing) {
    const int cellIndex = frame / 6;
    const int rowBase = timer == 5 ? 216 : 0;
    draw(sheet(8, false), {(cellIndex % 4) * kCellW, rowBase + (cellIndex / 4) * kCellH});
    advanceIdle();
  } else {
    draw(sheet(11, false), CellAt(kFalling, frame));
    advanceIdle();
  }

  // 4. The aura of the ghost state or of a ready critical hit.
  if ((IsGhost(game) || nextHitCritical) && !warpFlying) {
    const Cell cell = CellAt(kAura, auraFrame);
    DrawImageRectShaken(static_cast<float>(sx - 60), static_cast<float>(sy - 94), game.playerSprites[24],
                        cell.x, cell.y, kAuraCellW, kAuraCellH, 1, 0, 1);
    if (running && ++auraFrame >= 40) auraFrame = 0;
  }

  // 5. Blending and tint off; the trail moves one place back.
  ResetBlend();
  KitSetDrawBrightness(255, 255, 255);
  for (int i = 5; i > 0; --i) {
    trailX[i] = trailX[i - 1];
    trailY[i] = trailY[i - 1];
  }
  trailX[0] = x;
  trailY[0] = y;

  // 6.
  lastFacing = facing;
  for (int i = 1; i <= 4; ++i) SetStateFlag(0, static_cast<uint8_t>(i), false);
}
