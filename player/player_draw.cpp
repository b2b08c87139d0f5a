// Drawing the player once per frame: the cast aura, the tint, blinking, the
// pose of the first state that applies (player/player_poses.h), the
// critical-hit aura, then the position trail. The pose counters advance (and
// timed poses end) only while no overlay window is open, so a window freezes
// the current cell.
#include <cmath>
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/screen_position.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/player_poses.h"

namespace {

constexpr int kAuraCellW = 117;
constexpr int kAuraCellH = 150;

using player_poses::Cell;
using player_poses::CellAt;
using player_poses::Step;

constexpr Step kAura[] = {{0, {0, 0}},    {5, {117, 0}},    {10, {234, 0}},   {15, {351, 0}},
                          {20, {0, 150}}, {25, {117, 150}}, {30, {234, 150}}, {35, {351, 150}}};

bool IsGhost(const GameState& game) { return game.ghostActive != 0 || game.humanGhostRoute == 2; }

}  // namespace

void Player::DrawCastAura() {
  if (auraTimer <= 0) return;
  const GameState& game = Game();
  const int t = auraTimer;
  const int sx = WorldToScreenX(x);
  const int sy = WorldToScreenY(y);
  const bool third = game.character == 3;
  const KitHandle picture = third ? game.playerSprites[19] : game.effectSheets[43];
  const double angle = third ? 0.0 : Radians(static_cast<float>(t));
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
  const int sx = WorldToScreenX(x);
  const int sy = WorldToScreenY(y);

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
  const bool moving = StateFlag(1) || StateFlag(2);
  const bool ghostSheets = game.character == 1 && IsGhost(game);
  const int mirror = facing == 1 ? 1 : 0;
  player_poses::DrawPose({*this, game, overlay, running, blink, moving, ghostSheets, sx, sy, mirror});

  // 4. The aura of the ghost state or of a ready critical hit.
  if ((IsGhost(game) || nextHitCritical) && !warpFlying) {
    const Cell cell = CellAt(kAura, auraFrame);
    DrawImageRectShaken(static_cast<float>(SaturatingSum(sx, -60)), static_cast<float>(SaturatingSum(sy, -94)), game.playerSprites[24],
                        cell.x, cell.y, kAuraCellW, kAuraCellH, 1, 0, 1);
    if (running && ++auraFrame >= 40) auraFrame = 0;
  }

  // 5. Blending and tint off; the trail moves one place back.
  ResetBlend();
  KitSetDrawBrightness(255, 255, 255);
  trail.Push(x, y);

  // 6.
  lastFacing = facing;
  for (int i = 1; i <= 4; ++i) SetStateFlag(0, static_cast<uint8_t>(i), false);
}
