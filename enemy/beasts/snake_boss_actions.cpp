// The snake boss's states: choosing (15) summons a small snake (4) when
// none is listed and attacks (2) while one is; a small snake guards it. It
// turns toward the player every frame, in every state. Its counters are
// named in SnakeSlots.
#include <span>

#include "core/sound.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/boss_shared/area_boss_actions.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace snake_boss {
namespace {

using boss_calls::Shot;

namespace state {
using area_boss::state::Attacking;
using area_boss::state::Choosing;
constexpr uint8_t Summoning = 4;
}  // namespace state

namespace pose {
constexpr int16_t TurningRight = 1;
constexpr int16_t TurningLeft = 2;
constexpr int16_t Dying = 30;
}  // namespace pose

// Being in the list is all that counts: no dead flag or health is looked at, so a small snake
// holds off the next summon until it leaves the list.
bool AnySmallSnakeListed(FieldWorld& field) {
  for (Enemy* e : field.enemies) {
    if (e->type == static_cast<int16_t>(EnemyType::SmallSnake)) return true;
  }
  return false;
}

void PowerWave(const Enemy& s, FieldWorld& field) {
  field.SpawnExplosion(ExplosionType::PowerWave, s.x, s.y + 40.0f, 0.0f, 0.0f, 4, 0, 0, 0);
}

// Clears stateFrames for the next state, whose steps are matched against exact frame numbers.
// Unlike Choose on its way to a summon, it leaves clearedD alone.
void ToChoosing(Enemy& s) {
  SnakeSlots slots(s);
  slots.dyingFade = slots.attackKind = slots.clearedC = slots.stateFrames = 0;
  s.state = state::Choosing;
}

// ---- Choosing ----

void Choose(Enemy& s, FieldWorld& field) {
  SnakeSlots slots(s);
  slots.stateFrames = slots.dyingFade = slots.attackKind = slots.clearedC = 0;
  if (AnySmallSnakeListed(field)) {
    s.state = state::Attacking;
  } else {
    slots.clearedD = 0;
    s.state = state::Summoning;
  }
}

// ---- Summoning ----

struct Spot {
  float x, y;
};
// The draw in Summon runs from 0 to 3, so its limit must change along with the number of spots.
constexpr Spot kSummonSpots[] = {{1680.0f, 440.0f}, {1680.0f, 640.0f}, {2440.0f, 640.0f}, {2400.0f, 440.0f}};

// One timeline on stateFrames: the warning at 70, the small snake at 120, the guard count at 160,
// and back to choosing at 221. If the small snake has left the list by then, Choose summons again.
void Summon(Enemy& s, FieldWorld& field) {
  SnakeSlots slots(s);
  ++slots.stateFrames;
  if (slots.stateFrames == 70) {
    PlaySound(SoundEffect::Ghost2);
    PowerWave(s, field);
  }
  if (slots.stateFrames == 120) {
    const Spot& spot = kSummonSpots[KitRandom(3)];
    const EnemySpawnBytes bytes = {static_cast<uint8_t>(KitRandom(2)), 1, 1, 1, 0, 0, 0, 0, 1, 0, 0};
    field.SpawnEnemy(1, EnemyType::SmallSnake, spot.x, spot.y, s.facing, bytes);
    PlaySound(SoundEffect::Spawn1);
  }
  // The limit keeps the count from passing 255.
  if (slots.stateFrames == 160 && s.guarding < 255) ++s.guarding;
  if (slots.stateFrames > 220) ToChoosing(s);
}

// ---- Attacks ----

enum class AttackKind : int16_t { LockedBeam = 0, Rings = 1, Poison = 2 };
// Because the end is an exact match, the count must climb by one per call from below these values;
// a count already past its end would never meet it.
constexpr int16_t kEnds[] = {200, 270, 220};  // by kind: the attack ends at exactly this state frame

// The aim is taken once, at frame 60, and kept in moveAngle. The ten shots of frames 110 to 119
// all follow that angle, so a player who has moved since the mark appeared is no longer aimed at.
void LockedBeam(Enemy& s, FieldWorld& field) {
  SnakeSlots slots(s);
  const int16_t t = slots.stateFrames;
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
  SnakeSlots slots(s);
  constexpr int16_t kAt[] = {30, 40, 50, 140, 150, 160};
  for (int16_t at : kAt) {
    if (slots.stateFrames != at) continue;
    // Aimed afresh for each ring, unlike the locked beam, so both groups of three follow the
    // player.
    Shot(field, BulletKind::Ring8, s.x, s.y, AngleToPlayer(s), 3.0f, 1.01f, 0.0f);
    PlaySound(SoundEffect::BulletCommon);
  }
}

void Poison(Enemy& s, FieldWorld& field) {
  SnakeSlots slots(s);
  constexpr int16_t kAt[] = {60, 80, 100, 120};
  for (int16_t at : kAt) {
    if (slots.stateFrames == at) {
      Shot(field, BulletKind::PoisonShot, s.x, s.y, AngleToPlayer(s), 2.0f, 1.0f, 1.0f);
      PlaySound(SoundEffect::SpellFire);
      PlaySound(SoundEffect::Guard1);
    }
    // The second sound comes two frames after its shot, at 62 for the shot at 60; it needs its own
    // test because the shot's test has passed by then.
    if (slots.stateFrames == at + 2) PlaySound(SoundEffect::Guard1);
  }
}

void Attack(Enemy& s, FieldWorld& field) {
  SnakeSlots slots(s);
  // The first call comes with the count at 0 and runs as kind 0, which Choose has set; the draw
  // follows on the second call. No attack may therefore act on frame 1, and the earliest one here
  // acts at 30.
  if (slots.stateFrames == 1) slots.attackKind = static_cast<int16_t>(KitRandom(2));
  ++slots.stateFrames;
  // Any other number falls back to the locked beam, which also keeps the index into kEnds within
  // its three entries.
  const int16_t kind = slots.attackKind >= 0 && slots.attackKind <= 2 ? slots.attackKind : 0;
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
  if (slots.stateFrames == kEnds[kind]) ToChoosing(s);
}

// ---- Dying ----

void Die(Enemy& s, FieldWorld& field) {
  SnakeSlots slots(s);
  // The death is reported once: later calls stop here after dead is set below.
  if (s.dead != 0) return;
  if (s.frame == 0) {
    slots.dyingFade = 0;
    s.SetPose(pose::Dying, true);
  }
  // Two waits in a row: the pose's frame must pass 148, which this function does not count itself,
  // then dyingFade takes 26 more calls.
  if (s.frame <= 148) return;
  ++slots.dyingFade;
  if (slots.dyingFade <= 25) return;
  s.dead = 1;
  OnBossDefeated(field, s);
}

}  // namespace

void Appeared(Enemy& s) {
  SnakeSlots slots(s);
  s.fadeAlpha = 0;
  slots.stateFrames = slots.dyingFade = slots.attackKind = slots.clearedC = slots.clearedD = 0;
}

// The old facing is tested before it is overwritten, so the turning pose starts only when the side
// changes and is not restarted each frame. At equal x the snake faces right; without a player it
// keeps its facing.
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

// A state set by a handler takes effect on the next call, so choosing costs one frame between two
// actions.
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
