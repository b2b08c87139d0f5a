// The water zone (20): a tinted area below a 70-px surface band in which the
// player is under water, with an animated wave along its top.
#include "core/draw_helpers.h"
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"

namespace {

constexpr uint8_t kActive = 0;
constexpr int kSurfaceTop = 70;
constexpr int kSurfaceSheet = 97;  // effectSheets: the three 120 x 40 wave strips
constexpr int kStripWidth = 120;
constexpr int kStripHeight = 40;
constexpr int kStripsPerCell = 3;  // one strip per three cells of width
constexpr int kWaveFrames = 7;     // a new strip after eight frames
constexpr int kWaveStrips = 3;
constexpr int kLeftReach = 40;     // the picture reaches 40 px left of the zone

void Draw(const Enemy& zone) {
  gimmicks::WaterZoneSlots slots(zone);
  const int sx = gimmicks::ScreenX(zone.x);
  const int sy = gimmicks::ScreenY(zone.y);
  const EntityRect& r = zone.hitRect;
  SetAlphaBlend(96);
  DrawColoredBox(1, sx + r.left - kLeftReach, sy + r.top, sx + r.right, sy + r.bottom, MakeColor(96, 96, 255));
  ResetBlend();
  if (zone.spawnParams[6] != 0) return;
  const int strips = zone.spawnParams[4] / kStripsPerCell;
  for (int i = 0; i <= strips; ++i) {
    KitDrawImageRectRotated(sx + kStripWidth * i + r.left - kLeftReach, sy + r.top, 0,
                            kStripHeight * slots.waveStrip, kStripWidth, kStripHeight, 1.0, 0.0,
                            Game().effectSheets[kSurfaceSheet], 1, 0);
  }
}

}  // namespace

bool UpdateWaterZone(Enemy& zone, FieldWorld& field) {
  gimmicks::WaterZoneSlots slots(zone);
  if (zone.state == EnemyState::New) {
    zone.SetHitRect(0, kSurfaceTop, zone.spawnParams[4] * gimmicks::kCell, zone.spawnParams[5] * gimmicks::kCell);
    zone.state = kActive;
  }
  const bool running = IsFieldRunning(field);
  if (zone.state == kActive && running) {
    Player* player = field.GetPlayer();
    if (player != nullptr && gimmicks::PlayerOverlaps(zone, *player)) player->inWater = 1;
  }
  Draw(zone);
  if (running && ++slots.waveFrames > kWaveFrames) {
    slots.waveFrames = 0;
    slots.waveStrip = int16_t((slots.waveStrip + 1) % kWaveStrips);
  }
  return true;
}
