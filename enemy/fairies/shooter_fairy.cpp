// The shooter fairy (type 6): it waits over its magic circle and, on
// seeing the player within 800 px, sweeps its aim up and down through 50
// degrees for 650 frames, firing homing pellets (that scatter rings of
// twelve) in three windows of 50 frames; its level sets their speed, how
// often and how sharply they turn.
#include <cstdint>

#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/fairies/circle_fairy_look.h"
#include "enemy/fairies/fairy_behaviours.h"
#include "enemy/fairies/fairy_support.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "player/player.h"

namespace fairy {

namespace {

constexpr CircleFairySheets kSheets{29, 31, 32, 33};
constexpr uint8_t kAttacking = 2;
constexpr int kSightRange = 800;
constexpr int32_t kSweepEnd = 25;  // degrees up and down
constexpr int16_t kAttackEnd = 650;

struct Sweep {
  float speed;
  int step;  // fires when the phase is a multiple of it
  float variant;
  float turnRate;
};
Sweep SweepFor(uint8_t level) {
  if (level == 2) return {7.0f, 6, 60.0f, 2.5f};
  if (level == 3) return {8.0f, 5, 50.0f, 3.0f};
  return {6.0f, 7, 70.0f, 2.0f};
}

bool InFiringWindow(int16_t t) {
  return (t >= 100 && t < 150) || (t >= 250 && t < 300) || (t >= 400 && t < 450);
}

void Wait(Enemy& e, FieldWorld& field) {
  const Player* player = field.GetPlayer();
  if (player == nullptr || !e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), kSightRange, 180) ||
      PlayerCloaked() || ScreenDistanceToPlayer(e, *player) >= float(kSightRange))
    return;
  TurnToPlayer(e, *player);
  e.state = state::Engaged;
  e.stateInit = 1;
  e.subState = kAttacking;
}

void Fire(Enemy& e, FieldWorld& field, const Sweep& sweep) {
  const bool right = e.facing != 1;
  const float degrees = right ? float(e.wobblePhase) : 180.0f - float(e.wobblePhase);
  const float x = e.x + (right ? 40.0f : -40.0f);
  const float y = e.y + 10.0f;
  field.SpawnExplosion(ExplosionType::SparkRing, x, y, 0.0f, 0.0f, 0, 0, 0, 0);
  field.SpawnBullet(BulletKind::HomingPellet, x, y, degrees * kRadiansPerDegree, sweep.speed, 1, 1.0f,
                    uint8_t(ToInt(BulletKind::Ring12)), sweep.variant, sweep.turnRate);
  PlaySound(SoundEffect::EnShoot1);
}

void Sweeping(Enemy& e, FieldWorld& field) {
  ShooterFairySlots slots(e);
  if (e.stateInit) {
    e.stateInit = 0;
    e.wobblePhase = 0;
    slots.sweepDirection = 0;
    slots.attackFrames = 0;
  }
  if (const Player* player = field.GetPlayer()) TurnToPlayer(e, *player);
  ++slots.attackFrames;
  const Sweep sweep = SweepFor(e.level);
  if (slots.sweepDirection == 0) {
    if (++e.wobblePhase >= kSweepEnd) slots.sweepDirection = 1;
  } else if (slots.sweepDirection == 1) {
    if (--e.wobblePhase <= -kSweepEnd) slots.sweepDirection = 0;
  }
  if (InFiringWindow(slots.attackFrames) && e.wobblePhase % sweep.step == 0) Fire(e, field, sweep);
  if (slots.attackFrames > kAttackEnd) {
    e.state = state::Watching;
    e.stateInit = 1;  // the attacking sub-state stays
  }
}

}  // namespace

}  // namespace fairy

bool UpdateShooterFairy(Enemy& e, FieldWorld& field) {
  using namespace fairy;
  DrawCircleFairy(e, field, kSheets);
  switch (e.state) {
    case EnemyState::New:
      e.state = state::Watching;
      break;
    case state::Watching:
      if (IsFieldRunning(field)) Wait(e, field);
      break;
    case state::Engaged:
      if (IsFieldRunning(field)) Sweeping(e, field);
      break;
    case EnemyState::Dying:
      CircleFairyDying(e, field);
      break;
    default:
      break;
  }
  return true;
}
