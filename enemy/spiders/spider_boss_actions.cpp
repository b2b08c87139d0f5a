// The spider boss's states: it climbs out of sight (16), drops to a spot
// (17), bobs there through one of six attacks (15) and climbs again; killed,
// it sinks and its last cell fades in before it is gone (10). Its counters
// are named in SpiderBossSlots. Everything here also runs while a window
// is open.
#include <span>

#include "core/game_math.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/spiders/spider_boss.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace spider_boss {
namespace {

constexpr uint8_t kEnemySide = 1;

// ---- Climbing and dropping ----

constexpr float kHideAbove = -150.0f;  // out of sight above this
constexpr float kClimbSpeed = 6.0f;
constexpr float kClimbGrowth = 0.2f;
constexpr int16_t kClimbFrames = 120;  // counted from the climb's start, before the drop

constexpr float kDropSpeed = 13.0f;
constexpr float kDropEasing = 0.2f;
constexpr float kDropSlowest = 7.0f;
constexpr int16_t kDropStarts = 61;  // the state frame of the first frame of the fall

struct Spot {
  float x, y;
  bool atPlayer;  // x is the player's
};
constexpr Spot kSpots[] = {{1920.0f, 440.0f, false}, {2060.0f, 600.0f, false}, {2200.0f, 440.0f, false},
                           {0.0f, 680.0f, true}};

// ---- Attacks ----

enum class Kind : int16_t { Brood = 0, AimedPoison = 1, PoisonFan = 2, DarkOrbs = 3, Thread = 4, Barrage = 5 };
constexpr int kKinds = 6;

// The state frames above which each kind ends, by kind.
constexpr int16_t kKindEnds[kKinds] = {180, 300, 280, 250, 150, 320};

enum class Beat : uint8_t {
  Shot,    // a bullet at the fixed angle
  Aimed,   // a bullet at the player
  Wave,    // a power wave under the body, the parameter given
  Sound,   // a sound alone
  Brood,   // four small spiders
  Thread,  // one sticky thread
};

// No sound with the beat.
constexpr SoundEffect kNone = static_cast<SoundEffect>(-1);

// One thing a kind does at state frame `at` (and every `every` frames up to
// `last`, when `every` is set), with up to two sounds.
struct AttackBeat {
  Kind kind;
  int16_t at;
  Beat beat;
  BulletKind bullet = BulletKind::Pellet;
  float angle = 0.0f;
  float speed = 0.0f;
  float factor = 1.0f;
  int32_t param = 0;
  SoundEffect sound = kNone;
  SoundEffect sound2 = kNone;
  int16_t last = 0;
  int16_t every = 0;
};

constexpr AttackBeat kBeats[] = {
    {Kind::Brood, 30, Beat::Brood, BulletKind::Pellet, 0, 0, 1, 0, SoundEffect::Spawn1},

    {Kind::AimedPoison, 60, Beat::Aimed, BulletKind::PoisonShot, 0, 5.0f, 1.0f, 0, SoundEffect::SpellFire,
     SoundEffect::Guard1, 180, 60},
    {Kind::AimedPoison, 62, Beat::Sound, BulletKind::Pellet, 0, 0, 1, 0, SoundEffect::Guard1, kNone, 182, 60},

    {Kind::PoisonFan, 60, Beat::Wave, BulletKind::Pellet, 0, 0, 1, 3, SoundEffect::Ghost2},
    {Kind::PoisonFan, 62, Beat::Wave, BulletKind::Pellet, 0, 0, 1, 4, kNone},
    {Kind::PoisonFan, 64, Beat::Wave, BulletKind::Pellet, 0, 0, 1, 5, kNone},
    {Kind::PoisonFan, 140, Beat::Shot, BulletKind::PoisonShot, kPi, 3.0f, 1.0f, 0, SoundEffect::SpellFire,
     SoundEffect::Guard1},
    {Kind::PoisonFan, 140, Beat::Shot, BulletKind::PoisonShot, 0.0f, 3.0f, 1.0f, 0, kNone},
    {Kind::PoisonFan, 180, Beat::Shot, BulletKind::PoisonShot, kPi / 4, 3.0f, 1.0f, 0, SoundEffect::SpellFire,
     SoundEffect::Guard1},
    {Kind::PoisonFan, 180, Beat::Shot, BulletKind::PoisonShot, 3 * kPi / 4, 3.0f, 1.0f, 0, kNone},
    {Kind::PoisonFan, 220, Beat::Shot, BulletKind::PoisonShot, kPi / 2, 3.0f, 1.0f, 0, SoundEffect::SpellFire,
     SoundEffect::Guard1},
    {Kind::PoisonFan, 142, Beat::Sound, BulletKind::Pellet, 0, 0, 1, 0, SoundEffect::Guard1, kNone, 222, 40},

    {Kind::DarkOrbs, 30, Beat::Aimed, BulletKind::DarkOrb, 0, 8.0f, 1.0f, 0, SoundEffect::Vesper1,
     SoundEffect::Ghost1},
    {Kind::DarkOrbs, 160, Beat::Aimed, BulletKind::DarkOrb, 0, 8.0f, 1.0f, 0, SoundEffect::Vesper1,
     SoundEffect::Ghost1},

    {Kind::Thread, 30, Beat::Thread, BulletKind::Pellet, 0, 0, 1, 0, SoundEffect::Ghost2},

    {Kind::Barrage, 30, Beat::Wave, BulletKind::Pellet, 0, 0, 1, 3, SoundEffect::Ghost2},
    {Kind::Barrage, 220, Beat::Wave, BulletKind::Pellet, 0, 0, 1, 3, SoundEffect::Ghost2},
    {Kind::Barrage, 90, Beat::Shot, BulletKind::AimedCross, 0, 3.0f, 1.01f, 0, SoundEffect::WallHit1, kNone, 110,
     10},
    {Kind::Barrage, 150, Beat::Shot, BulletKind::Ring8, 0, 3.0f, 1.01f, 0, SoundEffect::WallHit1, kNone, 170, 10},
    {Kind::Barrage, 262, Beat::Aimed, BulletKind::Pellet, 0, 6.0f, 1.01f, 0, SoundEffect::Vesper1, kNone, 274, 2},
};

bool BeatsAt(const AttackBeat& b, int16_t t) {
  if (b.every == 0) return t == b.at;
  return t >= b.at && t <= b.last && (t - b.at) % b.every == 0;
}

void Sound(SoundEffect effect) {
  if (effect != kNone) PlaySound(effect);
}

// The spawn bytes of the minions: p1 to p3 and p8 set, p4 the small
// spider's run speed.
EnemySpawnBytes MinionBytes(uint8_t p4) { return {0, 1, 1, 1, p4, 0, 0, 0, 1, 0, 0}; }

void Play(Enemy& s, FieldWorld& field, const AttackBeat& b) {
  switch (b.beat) {
    case Beat::Shot:
    case Beat::Aimed: {
      const float angle = b.beat == Beat::Aimed ? AngleToPlayer(s) : b.angle;
      field.SpawnBullet(b.bullet, s.x, s.y, angle, b.speed, kEnemySide, b.factor, 0, 0.0f, 0.0f);
      break;
    }
    case Beat::Wave:
      field.SpawnExplosion(ExplosionType::PowerWave, s.x, s.y + 40.0f, 0, 0, b.param, 0, 0, 0);
      break;
    case Beat::Sound:
      break;
    case Beat::Brood: {
      constexpr uint8_t kFacings[] = {1, 1, 0, 0};
      for (uint8_t k = 0; k < 4; ++k)
        field.SpawnEnemy(1, EnemyType::SmallSpider, s.x, s.y, kFacings[k], MinionBytes(k));
      break;
    }
    case Beat::Thread:
      field.SpawnEnemy(1, EnemyType::SpiderThread, s.x, s.y, 1, MinionBytes(0));
      break;
  }
  Sound(b.sound);
  Sound(b.sound2);
}

void ZeroCounters(Enemy& s) {
  SpiderBossSlots slots(s);
  slots.dyingFrames = slots.attackKind = slots.clearedC = slots.stateFrames = 0;
}

void Enter(Enemy& s, uint8_t next) {
  s.state = next;
  ZeroCounters(s);
}

void Climb(Enemy& s) {
  SpiderBossSlots slots(s);
  if (slots.stateFrames == 0) s.velocityY = kClimbSpeed;
  if (s.y > kHideAbove) {
    s.y -= s.velocityY;
    s.velocityY += kClimbGrowth;
    ++slots.stateFrames;
    return;
  }
  ++slots.stateFrames;
  if (slots.stateFrames > kClimbFrames) {
    s.state = state::Dropping;
    slots.stateFrames = 0;
  }
}

void Drop(Enemy& s, FieldWorld& field) {
  SpiderBossSlots slots(s);
  if (slots.stateFrames == 1) {
    s.velocityY = kDropSpeed;
    const Spot& spot = kSpots[KitRandom(3)];
    const Player* player = field.GetPlayer();
    s.targetX = spot.atPlayer ? (player != nullptr ? player->x : s.x) : spot.x;
    s.targetY = spot.y;
    s.x = s.targetX;  // moved sideways while out of sight
  }
  if (slots.stateFrames >= kDropStarts) {
    s.y += s.velocityY;
    if (s.velocityY > kDropSlowest) s.velocityY -= kDropEasing;
    if (s.y > s.targetY) {
      Enter(s, state::Attacking);
      return;
    }
  }
  ++slots.stateFrames;
}

void Attack(Enemy& s, FieldWorld& field) {
  SpiderBossSlots slots(s);
  s.WobbleY();
  if (slots.stateFrames == 1) slots.attackKind = static_cast<int16_t>(KitRandom(kKinds - 1));
  ++slots.stateFrames;
  const auto kind = static_cast<Kind>(slots.attackKind);
  for (const AttackBeat& b : kBeats) {
    if (b.kind == kind && BeatsAt(b, slots.stateFrames)) Play(s, field, b);
  }
  const int16_t end = slots.attackKind >= 0 && slots.attackKind < kKinds ? kKindEnds[slots.attackKind] : 0;
  if (slots.stateFrames > end) {
    Enter(s, state::Climbing);
    s.SetPose(static_cast<int16_t>(Pose::Idle), true);
  }
}

constexpr int16_t kSinkAfter = 45;   // Entity::frame above which it sinks
constexpr int16_t kFadeAfter = 60;   // and above which its last cell fades in
constexpr float kSinkSpeed = 1.0f;
constexpr int16_t kFadeStart = 255;
constexpr int16_t kFadeStep = 8;
constexpr int16_t kFadeEnd = -120;

void Die(Enemy& s, FieldWorld& field) {
  SpiderBossSlots slots(s);
  if (s.dead != 0) return;
  if (slots.dyingFrames == 1) {
    s.SetPose(static_cast<int16_t>(Pose::Dying), true);
    s.fadeAlpha = kFadeStart;
  }
  ++slots.dyingFrames;
  if (s.frame > kSinkAfter) s.y += kSinkSpeed;
  if (s.frame > kFadeAfter) s.fadeAlpha = static_cast<int16_t>(s.fadeAlpha - kFadeStep);
  if (s.fadeAlpha < kFadeEnd) {
    s.dead = 1;
    OnBossDefeated(field, s);
  }
}

}  // namespace

void Appeared(Enemy& s) {
  s.SetPose(static_cast<int16_t>(Pose::Idle), true);
  ZeroCounters(s);
}

void Act(Enemy& s, FieldWorld& field) {
  switch (s.state) {
    case state::Climbing:
      Climb(s);
      break;
    case state::Dropping:
      Drop(s, field);
      break;
    case state::Attacking:
      Attack(s, field);
      break;
    case EnemyState::Dying:
      Die(s, field);
      break;
    default:
      break;
  }
}

}  // namespace spider_boss
