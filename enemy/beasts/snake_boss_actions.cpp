// The snake boss's states: choosing (15) summons a small snake (4) when
// none is listed and attacks (2) while one is; a small snake guards it. It
// turns toward the player every frame, in every state. The frames of the
// state are in timerE, the attack kind in timerB, the dying fade in timerA.
#include <span>

#include "core/sound.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/effects/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace snake_boss {
namespace {

using boss_calls::Shot;

namespace state {
constexpr uint8_t Attacking = 2;
constexpr uint8_t Summoning = 4;
constexpr uint8_t Choosing = 15;
}  // namespace state

namespace pose {
constexpr int16_t Idle = 0;
constexpr int16_t TurningRight = 1;
constexpr int16_t TurningLeft = 2;
constexpr int16_t Dying = 30;
}  // namespace pose

bool AnySmallSnakeListed(FieldWorld& field) {
  for (Enemy* e : field.enemies) {
    if (e->type == static_cast<int16_t>(EnemyType::SmallSnake)) return true;
  }
  return false;
}

void PowerWave(const Enemy& s, FieldWorld& field) {
  field.SpawnExplosion(ExplosionType::PowerWave, s.x, s.y + 40.0f, 0.0f, 0.0f, 4, 0, 0, 0);
}

void ToChoosing(Enemy& s) {
  s.timerA = s.timerB = s.timerC = s.timerE = 0;
  s.state = state::Choosing;
}

// ---- Choosing ----

void Choose(Enemy& s, FieldWorld& field) {
  s.timerE = s.timerA = s.timerB = s.timerC = 0;
  if (AnySmallSnakeListed(field)) {
    s.state = state::Attacking;
  } else {
    s.timerD = 0;
    s.state = state::Summoning;
  }
}

// ---- Summoning ----

struct Spot {
  float x, y;
};
constexpr Spot kSummonSpots[] = {{1680.0f, 440.0f}, {1680.0f, 640.0f}, {2440.0f, 640.0f}, {2400.0f, 440.0f}};

void Summon(Enemy& s, FieldWorld& field) {
  ++s.timerE;
  if (s.timerE == 70) {
    PlaySound(SoundEffect::Ghost2);
    PowerWave(s, field);
  }
  if (s.timerE == 120) {
    const Spot& spot = kSummonSpots[KitRandom(3)];
    const EnemySpawnBytes bytes = {static_cast<uint8_t>(KitRandom(2)), 1, 1, 1, 0, 0, 0, 0, 1, 0, 0};
    field.SpawnEnemy(1, EnemyType::SmallSnake, spot.x, spot.y, s.facing, bytes);
    PlaySound(SoundEffect::Spawn1);
  }
  if (s.timerE == 160 && s.guarding < 255) ++s.guarding;
  if (s.timerE > 220) ToChoosing(s);
}

// ---- Attacks ----

enum class AttackKind : int16_t { LockedBeam = 0, Rings = 1, Poison = 2 };
constexpr int16_t kEnds[] = {200, 270, 220};  // by kind: the attack ends at exactly this timerE

void LockedBeam(Enemy& s, FieldWorld& field) {
  const int16_t t = s.timerE;
  if (t == 60) {
    s.moveAngle = AngleToPlayer(s);
    if (Player* player = field.GetPlayer()) {
      field.SpawnExplosion(ExplosionType::TargetMark, player->x, player->y, 0.0f, 0.0f, 4, 0, 0, 0);
    }
    PlaySound(SoundEffect::Ghost2);
  }
  if (t >= 60 && t <= 69) PowerWave(s, field);
  if (t >= 110 && t <= 119) Shot(field, BulletKind::WallBurstShot, s.x, s.y, s.moveAngle, 20.0f, 1.0f, 1.0f);
}

void Rings(Enemy& s, FieldWorld& field) {
  constexpr int16_t kAt[] = {30, 40, 50, 140, 150, 160};
  for (int16_t at : kAt) {
    if (s.timerE != at) continue;
    Shot(field, BulletKind::Ring8, s.x, s.y, AngleToPlayer(s), 3.0f, 1.01f, 0.0f);
    PlaySound(SoundEffect::BulletCommon);
  }
}

void Poison(Enemy& s, FieldWorld& field) {
  constexpr int16_t kAt[] = {60, 80, 100, 120};
  for (int16_t at : kAt) {
    if (s.timerE == at) {
      Shot(field, BulletKind::PoisonShot, s.x, s.y, AngleToPlayer(s), 2.0f, 1.0f, 1.0f);
      PlaySound(SoundEffect::SpellFire);
      PlaySound(SoundEffect::Guard1);
    }
    if (s.timerE == at + 2) PlaySound(SoundEffect::Guard1);
  }
}

void Attack(Enemy& s, FieldWorld& field) {
  if (s.timerE == 1) s.timerB = static_cast<int16_t>(KitRandom(2));
  ++s.timerE;
  const int16_t kind = s.timerB >= 0 && s.timerB <= 2 ? s.timerB : 0;
  switch (static_cast<AttackKind>(kind)) {
    case AttackKind::LockedBeam:
      LockedBeam(s, field);
      break;
    case AttackKind::Rings:
      Rings(s, field);
      break;
    case AttackKind::Poison:
      Poison(s, field);
      break;
  }
  if (s.timerE == kEnds[kind]) ToChoosing(s);
}

// ---- Dying ----

void Die(Enemy& s, FieldWorld& field) {
  if (s.dead != 0) return;
  if (s.frame == 0) {
    s.timerA = 0;
    s.SetPose(pose::Dying, true);
  }
  if (s.frame <= 148) return;
  ++s.timerA;
  if (s.timerA <= 25) return;
  s.dead = 1;
  OnBossDefeated(field, s);
}

}  // namespace

void Appeared(Enemy& s) {
  s.fadeAlpha = 0;
  s.timerE = s.timerA = s.timerB = s.timerC = s.timerD = 0;
}

void Face(Enemy& s, FieldWorld& field) {
  const Player* player = field.GetPlayer();
  if (player == nullptr) return;
  if (s.x > player->x) {
    if (s.facing == 0) s.SetPose(pose::TurningLeft, true);
    s.facing = 1;
  } else {
    if (s.facing != 0) s.SetPose(pose::TurningRight, true);
    s.facing = 0;
  }
}

void Act(Enemy& s, FieldWorld& field) {
  switch (s.state) {
    case state::Choosing:
      Choose(s, field);
      break;
    case state::Summoning:
      Summon(s, field);
      break;
    case state::Attacking:
      Attack(s, field);
      break;
    case EnemyState::Dying:
      Die(s, field);
      break;
    default:
      break;  // any other state only draws its mark
  }
}

}  // namespace snake_boss
