// The bones (63): a skeleton patrolling a stretch of floor, at double speed
// while the player is at its height.
#include <cmath>

#include "core/draw_helpers.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/haunts/haunt_behaviours.h"
#include "field/field_world.h"
#include "player/player.h"

namespace {

constexpr int kSheet = 110;
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 46;
constexpr int16_t kFadeStep = 3;
constexpr int16_t kFadeEnd = 253;
constexpr uint8_t kDyingLook = 10;  // subState while dying
constexpr float kLevelBand = 30.0f;  // the player "at its height"

int WalkColumn(int frame) {
  if (frame < 5) return 0;
  if (frame < 10) return 36;
  if (frame < 15) return 72;
  return 36;
}

int DyingColumn(int frame) {
  if (frame < 7) return 108;
  if (frame < 14) return 144;
  return 180;
}

void Draw(Enemy& e, FieldWorld& field) {
  const KitHandle sheet = EnemySprite(kSheet);
  if (e.subState == 0) {
    DrawEnemyCell(e, sheet, WalkColumn(e.frame) / kCellWidth, 0, kCellWidth, kCellHeight, 0, -2);
    e.AnimationTick(field, 20);
  } else if (e.subState == kDyingLook) {
    SetAlphaBlend(255 - e.fadeAlpha);
    DrawEnemyCell(e, sheet, DyingColumn(e.frame) / kCellWidth, 0, kCellWidth, kCellHeight, 0, -2);
    SetAlphaBlend(255);
    e.AnimationTick(field, 100);
  }
}

// p5 px a frame (twice that with the player at its height) for p4 x 40 px,
// then back.
void Patrol(Enemy& e, FieldWorld& field) {
  float v = static_cast<float>(e.spawnParams[5]);
  const Player* player = field.GetPlayer();
  if (player != nullptr && std::fabs(e.y - player->y) < kLevelBand) v *= 2.0f;
  e.x += e.facing == 1 ? -v : v;
  e.velocityX += v;
  if (e.velocityX >= static_cast<float>(e.spawnParams[4] * 40)) {
    e.velocityX = 0.0f;
    e.facing = e.facing == 1 ? 0 : 1;
  }
}

}  // namespace

bool UpdateBones(Enemy& e, FieldWorld& field) {
  Draw(e, field);
  e.DrawStrikeMark(20, 20);
  if (!IsFieldRunning(field)) return false;
  if (e.state == EnemyState::Dying) {
    e.subState = kDyingLook;
    e.fadeAlpha = static_cast<int16_t>(e.fadeAlpha + kFadeStep);
    if (e.fadeAlpha >= kFadeEnd) e.dead = 1;
  } else if (e.state == EnemyState::New) {
    Patrol(e, field);
  }
  return true;
}
