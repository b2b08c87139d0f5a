/*
 * Turns world positions into screen pixels, measures and faces the player, and spawns shots and
 * the magic circle for the fairy behaviours. The helpers keep no state between calls, and
 * TurnToPlayer alone writes to the enemy.
 */
#include "enemy/fairies/fairy_support.h"

#include <cmath>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/progress_rules.h"
#include "core/screen_position.h"
#include "enemy/enemy.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace fairy {

namespace {
constexpr int16_t kCloakAccessory = 35;  // the optical camouflage
constexpr int kMagicCircleSheet = 50;    // effectSheets: the 400 x 400 circle
constexpr int kCircleGlow = 48;
}  // namespace

int ScreenX(float x, int offset) { return SaturatingSum(WorldToScreenX(x), offset); }
int ScreenY(float y, int offset) { return SaturatingSum(WorldToScreenY(y), offset); }



bool PlayerCloaked() { return IsAccessoryEquipped(kCloakAccessory); }

float ScreenDistanceToPlayer(const Enemy& enemy, const Player& player) {
  const float dx = static_cast<float>(int64_t{ScreenX(enemy.x)} - ScreenX(player.x));
  // Widened before subtracting, since two saturated coordinates of opposite sign could overflow an
  // int.
  const float dy = static_cast<float>(int64_t{ScreenY(enemy.y)} - ScreenY(player.y));
  return std::sqrt(dx * dx + dy * dy);
}

int DistanceToPlayer(const Enemy& enemy, const Player& player) {
  return PointDistance(enemy.x, enemy.y, player.x, player.y);
}

void TurnToPlayer(Enemy& enemy, const Player& player) {
  // Equal x counts as facing 0; the angle is synced after this because it follows the facing.
  enemy.facing = enemy.x > player.x ? 1 : 0;
  enemy.SyncFacingAngle();
}

void Shoot(FieldWorld& field, BulletKind kind, float x, float y, float angle, float speed, uint8_t side,
           float speedFactor) {
  field.SpawnBullet(kind, x, y, angle, speed, side, speedFactor, 0, 0.0f, 0.0f);
}

void LeaveCoinRing(Enemy& enemy, FieldWorld& field) {
  Shoot(field, BulletKind::CoinRing, enemy.x, enemy.y, 0.0f, 0.0f, 0, 1.0f);
}

void DrawMagicCircle(const Enemy& enemy, int cx, int cy) {
  const KitHandle circle = Game().effectSheets[kMagicCircleSheet];
  const double angle = static_cast<double>(static_cast<float>(enemy.auxTimer) * kRadiansPerDegree);
  // The limit is redrawn before each pass. KitRandom(3) yields 0 to 3, so passes 0 to 2 are
  // certain, pass 5 needs a 3 and pass 6 never comes: three to six in all.
  for (int pass = 0; pass < KitRandom(3) + 3; ++pass) {
    if (pass > 0) SetAddBlend(kCircleGlow);
    KitDrawImageRotated(cx, cy, 1.0, angle, circle, 1, 0);
    // This also clears the caller's blend, so a caller sets its own again before drawing the body.
    ResetBlend();
  }
}

}  // namespace fairy
