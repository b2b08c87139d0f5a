// The placeholder (15), the idle launcher (16) and the flame launcher (17):
// fixed props placed by stage records. The flame launcher sets up its bar of
// flame shots once; the shots turn around the pivot on their own and outlive
// the launcher.
#include <cmath>
#include <span>

#include "core/draw_helpers.h"
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/field_world.h"
#include "player/shots/bullet_kind.h"

namespace {

constexpr int kSheet = 49;  // enemySprites: no loader fills it, so nothing shows
constexpr int kCellSize = 100;
constexpr uint8_t kIdle = 0;
constexpr uint8_t kShown = 1;  // set only by the event command enemy_state
constexpr float kArmSpacing = 40.0f;

void DrawLauncher(const Enemy& launcher) {
  DrawImageRectShaken(float(gimmicks::ScreenX(launcher.x) - 50), float(gimmicks::ScreenY(launcher.y) - 50),
                      Game().enemySprites[kSheet], 0, 0, kCellSize, kCellSize, 1, 0, 1);
}

constexpr int kOneArm[] = {0};
constexpr int kTwoArms[] = {0, 180};
constexpr int kFourArms[] = {0, 90, 180, 270};

std::span<const int> ArmsOfLevel(uint8_t level) {
  if (level == 1) return kOneArm;
  if (level == 2) return kTwoArms;
  return kFourArms;
}

// The hub, then p4 - 1 shots along each arm, 40 px apart. Every shot
// carries the pivot (as speed factor and variant) and the turning direction
// (as its parameter); the arms' shots take their angle in whole degrees and
// their distance from the pivot as speed.
void CreateFlameBar(const Enemy& launcher, FieldWorld& field) {
  const float pivotX = launcher.x + 20.0f;
  const float pivotY = launcher.y + 20.0f;
  const uint8_t direction = launcher.facing != 0 ? 1 : 0;
  const BulletKind kind = BulletKind::FlameShot;
  field.SpawnBullet(kind, launcher.x, launcher.y, 0.0f, 0.0f, 1, pivotX, direction, pivotY, 0.0f);
  const int length = launcher.spawnParams[4];
  const float turnRate = float(launcher.spawnParams[6]);
  for (const int degrees : ArmsOfLevel(launcher.level)) {
    const float a = float(degrees) * gimmicks::kPi / 180.0f;
    for (int i = 1; i < length; ++i) {
      const float distance = kArmSpacing * float(i);
      field.SpawnBullet(kind, launcher.x + distance * std::cos(a), launcher.y + distance * std::sin(a),
                         float(degrees), distance, 1, pivotX, direction, pivotY, turnRate);
    }
  }
}

}  // namespace

bool UpdatePlaceholder(Enemy&, FieldWorld&) { return true; }

bool UpdateIdleLauncher(Enemy& launcher, FieldWorld&) {
  if (launcher.state == EnemyState::New) {
    launcher.state = kIdle;
  } else if (launcher.state == kShown) {
    DrawLauncher(launcher);
  }
  return true;
}

bool UpdateFlameLauncher(Enemy& launcher, FieldWorld& field) {
  if (launcher.state == EnemyState::New) {
    launcher.state = kIdle;
    CreateFlameBar(launcher, field);
  } else if (launcher.state == kShown) {
    DrawLauncher(launcher);
  }
  return true;
}
