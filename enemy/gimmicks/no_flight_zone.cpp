// The no-flight zone (19): a tinted area that forces a flying player down,
// with falling gravity streaks.
#include "core/draw_helpers.h"
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace {

// Sizes a rectangle from p4 and p5 on the first update, then in each update grounds a flying
// player inside it and draws its tint. Setup falls straight through to the active branch, so the
// zone already works on that first frame. While the field is not running, the tint stays but the
// flicker, the timer and the streaks stop.
constexpr uint8_t kActive = 0;
constexpr int16_t kTimerCycle = 100;
constexpr int16_t kStreakEvery = 7;

void DrawBox(const Enemy& zone, KitColor colour, int alpha) {
  const int sx = gimmicks::ScreenX(zone.x);
  const int sy = gimmicks::ScreenY(zone.y);
  const EntityRect& r = zone.hitRect;
  SetAlphaBlend(alpha);
  DrawColoredBox(1, sx + r.left, sy + r.top, sx + r.right, sy + r.bottom, colour);
  ResetBlend();
}

// Landing works also while a window is open; an intangible player flies
// through.
void Ground(const Enemy& zone, FieldWorld& field) {
  Player* player = field.GetPlayer();
  if (player == nullptr || !gimmicks::PlayerOverlaps(zone, *player)) return;
  if (player->intangible == 0 && player->flying != 0) player->Land();
}

void Show(Enemy& zone, FieldWorld& field) {
  DrawBox(zone, MakeColor(128, 0, 255), 32);
  if (!IsFieldRunning(field)) return;
  if (KitRandom(10) < 2) DrawBox(zone, MakeColor(96, 96, 255), 16);
  zone.timer = int16_t(zone.timer + 1);
  if (zone.timer >= kTimerCycle) zone.timer = 0;
  // The timer runs from 0 to 99, so a streak comes at 0, 7, 14 and on to 98, fifteen in a cycle.
  // The wrap shortens the last gap to two frames, from 98 to 0.
  if (zone.timer % kStreakEvery != 0) return;
  const int width = zone.spawnParams[4] * gimmicks::kCell;
  const float sx = zone.x + float(KitRandom(width));
  const int height = zone.spawnParams[5];
  // The height is passed twice, in cells and in pixels: a p5 of 5 gives 5.0 and 200.
  field.SpawnExplosion(ExplosionType::Gravity, sx, zone.y, float(height), 0.0f,
                        height * gimmicks::kCell, zone.facing, 0, 0);
}

}  // namespace

bool UpdateNoFlightZone(Enemy& zone, FieldWorld& field) {
  if (zone.state == EnemyState::New) {
    zone.SetHitRect(0, 0, zone.spawnParams[4] * gimmicks::kCell, zone.spawnParams[5] * gimmicks::kCell);
    zone.state = kActive;
  }
  if (zone.state == kActive) Ground(zone, field);
  Show(zone, field);
  return true;
}
