// The large fairy (type 4, and type 62, the one breakable blocks release):
// it waits pulsing faintly until the player comes within 800 px on the
// screen, then stands over its turning magic circle for good, throwing
// spark rings and retargeting shots at a player high above it and orbs
// that grow fiercer as it loses hit points, on a 150-frame clock. Its
// death is a 64-frame swelling glow.
#include <cstdint>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "enemy/enemy.h"
#include "enemy/fairies/fairy_behaviours.h"
#include "enemy/fairies/fairy_support.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet.h"

namespace fairy {

namespace {

constexpr int kCell = 150;
constexpr int16_t kFrames = 32;
constexpr float kWakeDistance = 800.0f;
constexpr int16_t kSparkAt = 110;
constexpr int16_t kCycle = 150;
constexpr float kHighAbove = 100.0f;  // spear shots only at a player this far up
constexpr float kSpearSpeed = 4.0f;
constexpr float kOrbSpeed = 3.0f;

struct Sheets {
  int body, glow;
};
Sheets SheetsFor(uint8_t level) { return level == 2 ? Sheets{92, 93} : Sheets{21, 22}; }

// The orbs' offsets from the fairy in the cycles of a round of three.
struct OrbVolley {
  int count;
  float dx[4];
};
constexpr OrbVolley kOrbVolleys[] = {
    {2, {-150.0f, 150.0f}},
    {3, {0.0f, -200.0f, 200.0f}},
    {4, {-150.0f, -250.0f, 150.0f, 250.0f}},
};

// Fiercer orbs as the hit points fall: by the whole percent left, above
// 75, 50, 25 and the rest.
float OrbVariant(const Enemy& e) {
  const int percent = e.maxHp > 0 ? int(e.hp) * 100 / int(e.maxHp) : 0;
  return percent > 75 ? 0.0f : percent > 50 ? 1.0f : percent > 25 ? 2.0f : 3.0f;
}

void Pulse(Enemy& e) {
  if (e.pulseDir == 0) {
    if (++e.fadeAlpha >= 50) e.pulseDir = 1;
  } else {
    if (--e.fadeAlpha <= 0) e.pulseDir = 0;
  }
}

void SetFlickerAlpha(const Enemy& e) {
  SetAlphaBlend(KitRandom(10) < 2 ? 200 - 3 * e.fadeAlpha : 200 - 2 * e.fadeAlpha);
}

// A cell of four along the 32-frame cycle, from the cell list's start.
struct CellAt {
  int x, y;
};
constexpr CellAt kDormantCells[] = {{0, 0}, {150, 0}, {300, 0}, {0, 150}};
constexpr CellAt kActiveCells[] = {{150, 150}, {300, 150}, {0, 300}, {150, 300}};
CellAt CellOf(const CellAt (&cells)[4], int16_t frame) {
  const int i = frame < 8 ? 0 : frame < 16 ? 1 : frame < 24 ? 2 : 3;
  return cells[i];
}

void DrawBody(const Enemy& e, int slot, CellAt cell) {
  DrawImageRectShaken(float(ScreenX(e.x, -75)), float(ScreenY(e.y, -74)), Game().enemySprites[slot], cell.x, cell.y,
                      kCell, kCell, 1, 0, 1);
}

void Dormant(Enemy& e, FieldWorld& field) {
  LargeFairySlots slots(e);
  if (IsFieldRunning(field)) {
    if (++e.frame >= kFrames) e.frame = 0;
    Pulse(e);
    const Player* player = field.GetPlayer();
    if (!PlayerCloaked() && player != nullptr && ScreenDistanceToPlayer(e, *player) < kWakeDistance) {
      TurnToPlayer(e, *player);
      slots.attackCount = 0;
      e.timer = 0;
      e.state = state::Engaged;
      e.stateInit = 1;
    }
  }
  SetFlickerAlpha(e);
  DrawBody(e, SheetsFor(e.level).body, CellOf(kDormantCells, e.frame));
  ResetBlend();
}

void Clock(Enemy& e, FieldWorld& field) {
  LargeFairySlots slots(e);
  if (++e.auxTimer >= 360) e.auxTimer = 0;
  ++e.timer;
  if (e.timer == kSparkAt) {
    for (float dx : {-50.0f, 50.0f})
      field.SpawnExplosion(ExplosionType::SparkRing, e.x + dx, e.y - 5.0f, 0.0f, 0.0f, 0, 0, 0, 0);
  }
  const Player* player = field.GetPlayer();
  if (e.timer >= kSparkAt && e.timer <= kCycle && e.timer % 10 == 0 && player != nullptr &&
      e.y - kHighAbove > player->y)
    Shoot(field, BulletKind::SpearShot, e.x, e.y, AngleToPlayer(e), kSpearSpeed, 1, 1.0f);
  if (e.timer != kCycle) return;
  e.timer = 0;
  ++slots.volley;
  const float variant = OrbVariant(e);
  if (slots.volley >= 1 && slots.volley <= 3) {
    const OrbVolley& volley = kOrbVolleys[slots.volley - 1];
    for (int i = 0; i < volley.count; ++i)
      field.SpawnBullet(BulletKind::FairyOrb, e.x + volley.dx[i], e.y, 0.0f, kOrbSpeed, 1, 1.0f, 0, variant,
                        0.0f);
  }
  if (slots.volley >= 3) slots.volley = 0;
}

void Active(Enemy& e, FieldWorld& field) {
  LargeFairySlots slots(e);
  const bool running = IsFieldRunning(field);
  if (running) {
    if (++e.frame >= kFrames) {
      e.frame = 0;
      if (++slots.rounds > 6) slots.rounds = 0;
    }
    Pulse(e);
  }
  SetFlickerAlpha(e);
  DrawMagicCircle(e, ScreenX(e.x), ScreenY(e.y));
  SetAlphaBlend(128 + KitRandom(80));
  DrawBody(e, SheetsFor(e.level).body, CellOf(kActiveCells, e.frame));
  ResetBlend();
  if (running) Clock(e, field);
}

void Dying(Enemy& e, FieldWorld& field) {
  if (e.frame == 0) {
    e.speed = 1.0f;  // the glow's scale
    LeaveCoinRing(e, field);
  }
  if (IsFieldRunning(field)) {
    ++e.frame;
    if (4 * e.frame > 255) e.dead = 1;
    e.speed += 0.02f;
  }
  SetAlphaBlend(KitRandom(10) < 2 ? (42 - e.frame) * 4 : (56 - e.frame) * 3);
  const KitHandle glow = Game().enemySprites[SheetsFor(e.level).glow];
  const CellAt cell = CellOf(kDormantCells, e.frame);
  KitDrawImageRectRotated(ScreenX(e.x), ScreenY(e.y), cell.x, cell.y, kCell, kCell, e.speed, 0.0, glow, 1, 0);
  ResetBlend();
  SetAlphaBlend(255 - 4 * e.frame);
  DrawBody(e, SheetsFor(e.level).glow, cell);
  SetAddBlend(255 - 4 * e.frame);
  DrawBody(e, SheetsFor(e.level).glow, cell);
  ResetBlend();
}

}  // namespace

}  // namespace fairy

bool UpdateLargeFairy(Enemy& e, FieldWorld& field) {
  using namespace fairy;
  switch (e.state) {
    case EnemyState::New:
      e.state = state::Watching;
      break;
    case state::Watching:
      Dormant(e, field);
      break;
    case state::Engaged:
      Active(e, field);
      break;
    case EnemyState::Dying:
      Dying(e, field);
      break;
    default:
      break;
  }
  return true;
}
