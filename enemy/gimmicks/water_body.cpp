// The water body (14): a fixed drip that swells over its period and lets one
// water shot fall at its end.
#include "core/draw_helpers.h"
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/field_world.h"
#include "player/shots/bullet_kind.h"

namespace {

constexpr int kSheet = 61;  // enemySprites: water_1.png, 40 x 40 cells in row 0
constexpr int kCellSize = 40;
constexpr uint8_t kDripping = 0;

// The drop swells through three cells in the period's last 30 frames.
int Column(int frame, int period) {
  if (frame > period - 15) return 2;
  if (frame > period - 30) return 1;
  return 0;
}

void Drip(Enemy& body, FieldWorld& field) {
  const int period = body.spawnParams[4];
  DrawImageRectShaken(float(gimmicks::ScreenX(body.x)), float(gimmicks::ScreenY(body.y)),
                      Game().enemySprites[kSheet], Column(body.frame, period) * kCellSize, 0, kCellSize,
                      kCellSize, 1, 0, 1);
  if (!IsFieldRunning(field)) return;
  // A period of 0 meets the counter again only once it has wrapped.
  body.frame = int16_t(body.frame + 1);
  if (body.frame != period) return;
  body.frame = 0;
  field.SpawnBullet(BulletKind::WaterShot, body.x + 20.0f, body.y + 20.0f, 0.0f, 0.0f, 1, 1.0f, 0,
                     0.0f, 0.0f);
}

}  // namespace

bool UpdateWaterBody(Enemy& body, FieldWorld& field) {
  switch (body.state) {
    case EnemyState::New: body.state = kDripping; break;
    case kDripping: Drip(body, field); break;
    case EnemyState::Dying: body.dead = 1; break;
    default: break;
  }
  return true;
}
