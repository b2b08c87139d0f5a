// The yin-yang orb (65), made by the heroine's dark double: it spins where
// it was made, charges and fires twice a turn with a shot chosen by how
// hurt each dark double is, and bursts into the blast and seven bullet
// rings when its creator switches it to state 4.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/enemy_type.h"
#include "enemy/haunts/haunt_behaviours.h"
#include "enemy/haunts/haunt_blast.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace {

constexpr int kOrbSheet = 111;  // effectSheets: one 256 x 256 picture

namespace OrbState {
constexpr uint8_t Spin = 1;
constexpr uint8_t Burst = 4;
}  // namespace OrbState

// One to six passes, each allowed by a fresh draw; the first two plain.
void Draw(const Enemy& e) {
  YinYangOrbSlots slots(e);
  const double angle = static_cast<double>(Radians(static_cast<float>(slots.spinAngle)));
  for (int drawn = 0; drawn < KitRandom(5) + 1; ++drawn) {
    if (drawn >= 2) SetAddBlend(KitRandom(128));
    KitDrawImageRectRotated(EnemyScreenX(e.x), EnemyScreenY(e.y), 0, 0, 256, 256, 0.5, angle,
                            Game().effectSheets[kOrbSheet], 1, 0);
    ResetBlend();
  }
}

struct Volley {
  BulletKind kind;
  float speed, factor;
};

// By the creator's share of its hit points, in single precision.
Volley VolleyFor(const Enemy& creator) {
  const float r = static_cast<float>(creator.hp) / static_cast<float>(creator.maxHp);
  if (r > 0.75f) return {BulletKind::Pellet, 4.0f, 1.01f};
  if (r > 0.5f) return {BulletKind::AimedSpread3, 4.0f, 1.01f};
  if (r > 0.25f) return {BulletKind::AimedSpread5, 4.0f, 1.01f};
  if (r > 0.1f) return {BulletKind::AimedSpread5, 5.0f, 1.02f};
  return {BulletKind::SpellFire, 20.0f, 1.0f};
}

void Spin(Enemy& e, FieldWorld& field) {
  YinYangOrbSlots slots(e);
  slots.spinAngle = static_cast<int16_t>(slots.spinAngle + 2);
  if (slots.spinAngle == 360) slots.spinAngle = 0;
  if (slots.spinAngle == 0 || slots.spinAngle == 180)
    field.SpawnExplosion(ExplosionType::Charge, e.x, e.y, 0.0f, 0.0f, 0, 0, 0, 0);
  if (slots.spinAngle == 40 || slots.spinAngle == 220) {
    // One shot for each dark double, from the orb; none without one.
    for (Enemy* creator : field.enemies) {
      if (!IsEnemyType(creator->type, EnemyType::Sorane)) continue;
      const Volley v = VolleyFor(*creator);
      field.SpawnBullet(v.kind, e.x, e.y, AngleToPlayer(e), v.speed, 1, v.factor, 0, 0.0f, 0.0f);
    }
  }
  // The hover: up and down only.
  AdvanceWobblePhase(e);
  const float a = Radians(static_cast<float>(e.wobblePhase));
  e.y += 2.0f * std::sin(3.0f * a) * 0.5f;
}

void Burst(Enemy& e, FieldWorld& field) {
  YinYangOrbSlots slots(e);
  const int t = slots.burstFrames;
  if (t == 1) field.SpawnExplosion(ExplosionType::PowerWave, e.x, e.y, 0.0f, 0.0f, 5, 0, 0, 0);
  if (t == 50) HauntBlast(e, field);
  if (t >= 50 && t <= 60 && t % 2 == 0)
    field.SpawnBullet(BulletKind::Ring8, e.x, e.y, AngleToPlayer(e), 4.0f, 1, 1.01f, 0, 0.0f, 0.0f);
  if (t == 61) {
    field.SpawnBullet(BulletKind::AimedRing8, e.x, e.y, AngleToPlayer(e), 4.0f, 1, 1.01f, 0, 0.0f, 0.0f);
    e.dead = 1;
  }
  ++slots.burstFrames;
}

}  // namespace

bool UpdateYinYangOrb(Enemy& e, FieldWorld& field) {
  Draw(e);
  if (!IsFieldRunning(field)) return false;
  switch (e.state) {
    case EnemyState::New:
      e.state = OrbState::Spin;
      break;
    case OrbState::Spin:
      Spin(e, field);
      break;
    case OrbState::Burst:
      Burst(e, field);
      break;
    case EnemyState::Dying:
      HauntExplosion(field, e.x, e.y);
      PlaySound(SoundEffect::Bomb1);
      e.dead = 1;
      return true;
    default:
      break;
  }
  e.DrawStrikeMark(0, 10);
  return true;
}
