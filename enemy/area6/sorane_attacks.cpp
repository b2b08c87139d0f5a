// Sorane's seven attacks (state 2), drawn when timerA is 0 into timerB;
// timerA counts the attack's frames and every attack ends in a move. Its
// voices are the heroine's, the ghost flag off.
#include <cmath>

#include "core/game_math.h"
#include "core/game_state.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/sorane_boss.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"

namespace sorane_boss {
namespace {

using boss_calls::Ahead;
using boss_calls::Effect;
using boss_calls::Forward;
using boss_calls::Shot;
using boss_calls::Voice;

// Runs the boss's attack state as a set of frame scripts. Attack is called once per running frame,
// after drawing and gravity, and passes that frame to the one handler named by timerB. The
// handlers compare timerA with fixed frame numbers to pose, warn, fire and finish, and keep in
// timerC, timerD and timerE whatever must last between frames. Many of those tests are for one
// exact frame, so timerA has to advance by one each time. Pause zeroes timerA, timerB and timerC
// before this state begins, and EndAttack hands control to the move state.
enum class AttackKind : int16_t {
  ShotBurst = 0,
  FireShots = 1,
  JumpAndFire = 2,
  LightningRows = 3,
  IceSpray = 4,
  YinYangOrb = 5,
  AmuletFan = 6,
};

constexpr float kJumpLift = 15.0f;
constexpr float kLiftLoss = 0.3f;
constexpr float kStrikeMarkY = 760.0f;
constexpr float kBoltY = 740.0f;
constexpr float kSlashY = 560.0f;
constexpr float kStrikeY = 720.0f;
constexpr float kOrbAbove = 100.0f;
constexpr EnemySpawnBytes kOrbBytes = {1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0};

// Sorane's attacks count in timerD too.
void EndAttack(Enemy& s) {
  boss_calls::EndAttack(s, state::Moving);
  // AmuletFan leaves this at 60 and expects 0 at its start. Neither Pause nor a leap clears it, so
  // without this reset the next fan could begin at 90 instead of 30.
  s.timerD = 0;
}

// x + d facing right, x facing left.
float AheadOnly(const Enemy& s, float d) { return s.facing != 0 ? s.x : s.x + d; }

void PowerWave(Enemy& s, FieldWorld& field) {
  PlaySound(SoundEffect::Ghost2);
  Effect(field, ExplosionType::PowerWave, AheadOnly(s, 50.0f), s.y, 0.0f, 0.0f, 5);
}

void SpellFire(Enemy& s, FieldWorld& field) {
  Shot(field, BulletKind::SpellFire, s.x, s.y - 15.0f, AngleToPlayer(s), 20.0f, 1.0f, 0.0f, 0.0f);
}

void ShotBurst(Enemy& s, FieldWorld& field) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    Effect(field, ExplosionType::Charge, AheadOnly(s, 40.0f), s.y);
    s.FacePlayer(field, 20.0f);
    // Draws below 30 voice 17, 30 to 59 voice 25.
    PlayOneOfTwoVoices(25, 17, VoiceTableKind::Heroine, Game(), false, 30, 30);
  }
  if (t == 60) {
    SetPose(s, Pose::Shot);
    PlaySound(SoundEffect::Vesper1);
  }
  // One shot a frame, six in all, the first on the same frame as the pose and sound.
  if (t >= 60 && t <= 65) Shot(field, BulletKind::WallBurstShot, s.x, s.y, Forward(s), 25.0f, 1.0f, 1.0f, 0.0f);
  if (t == 180) EndAttack(s);
}

void FireShots(Enemy& s, FieldWorld& field) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    PowerWave(s, field);
    s.FacePlayer(field, 20.0f);
    Voice(kVoices, 23, 50);
  }
  if (t == 60) SetPose(s, Pose::Cast);
  // SpellFire takes the angle to the player anew on each of these frames, so a moving player is
  // followed from shot to shot.
  if (t == 65 || t == 90 || t == 115) SpellFire(s, field);
  if (t == 180) EndAttack(s);
}

// Two phases told apart by timerC: 0 is the rise, 1 the hang in which it fires. Gravity runs
// before this in the frame and has already added fallSpeed to y.
void JumpAndFire(Enemy& s, FieldWorld& field) {
  if (s.timerC == 0) {
    if (s.timerA == 1) {
      SetPose(s, Pose::Jumping);
      s.velocityY = kJumpLift;
    }
    s.y -= s.velocityY + s.fallSpeed;  // the lift replaces the fall
    s.velocityY -= kLiftLoss;
    // From standing, the lift falls by 0.3 a frame while fallSpeed grows by 0.4, so they meet near
    // 8.4 after about 22 frames.
    if (s.velocityY < s.fallSpeed) {
      s.velocityY = s.fallSpeed = 0.0f;
      // Restarts the count at 1, not 0, because Attack draws a new attack whenever it finds 0. The
      // hang therefore sees 2 as its first frame.
      s.timerA = 1;
      s.timerC = 1;
      SetPose(s, Pose::Hovering);
    }
    return;
  }
  // Hanging at the top, sinking by one gravity step a frame.
  s.FacePlayer(field, 20.0f);
  s.fallSpeed = 0.0f;
  const int16_t t = s.timerA;
  if (t == 2) {
    PowerWave(s, field);
    Voice(kVoices, 23, 75);
  }
  if (t == 50) SpellFire(s, field);
  if (t == 80) SetPose(s, Pose::Falling);
  if (t > 120) {
    // Gravity does nothing while flagA is nonzero, so it must be 0 for the boss to drop once the
    // hang is over.
    s.flagA = 0;
    EndAttack(s);
  }
}

void LightningRows(Enemy& s, FieldWorld& field) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    PowerWave(s, field);
    s.FacePlayer(field, 20.0f);
    Voice(kVoices, 27, 75);
  }
  if (t == 50) {
    // The draw is kept so that the marks here, the bolts at 120 and the strikes at 124 use the
    // same columns. The marks give 70 frames of warning.
    s.timerE = static_cast<int16_t>(KitRandom(1));
    for (float c : area6::StrikeColumns(s.timerE)) Effect(field, ExplosionType::Charge, c, kStrikeMarkY);
  }
  if (t == 120) {
    PlaySound(SoundEffect::Electric1);
    for (float c : area6::StrikeColumns(s.timerE))
      Shot(field, BulletKind::LightningBolt, c, kBoltY, 0.0f, 20.0f, 1.0f, 0.0f, 0.0f);
    for (float c : area6::StrikeColumns(s.timerE)) Effect(field, ExplosionType::Slash2b, c, kSlashY);
  }
  if (t == 124) {
    for (float c : area6::StrikeColumns(s.timerE))
      Shot(field, BulletKind::SlashStrike, c, kStrikeY, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
  }
  if (t > 170) {
    s.flagA = 0;
    EndAttack(s);
  }
}

void IceSpray(Enemy& s, FieldWorld& field) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    s.FacePlayer(field, 20.0f);
  }
  if (t == 40) {
    SetPose(s, Pose::Cast);
    Voice(kVoices, 33, 75);
  }
  // Fires on frames 45, 50 and so on to 95, eleven shards in all.
  if (t > 40 && t < 100 && t % 5 == 0) {
    PlaySound(SoundEffect::BulletCommon);
    // The shard takes its flight direction from its variant.
    const float variant = static_cast<float>(1 + KitRandom(3));
    Shot(field, BulletKind::IceShard, Ahead(s, 60.0f), s.y - 5.0f, 0.0f, 8.0f, 1.03f, variant, 0.0f);
    Effect(field, ExplosionType::SparkRing, s.facing != 0 ? s.x - 55.0f : s.x + 60.0f, s.y - 5.0f);
  }
  if (t > 150) EndAttack(s);
}

// A live yin-yang orb: one that has ended is only waiting to be unlinked.
bool IsOrb(const Enemy& e) { return e.dead == 0 && IsEnemyType(e.type, EnemyType::YinYangOrb); }

void YinYangOrb(Enemy& s, FieldWorld& field) {
  const int16_t t = s.timerA;
  if (t == 1) {
    bool orbThere = false;
    for (Enemy* e : field.enemies) orbThere |= IsOrb(*e);
    // Decided once, on the first frame, and kept: looking again later would find the orb spawned
    // at frame 50 and switch branches midway.
    s.timerC = orbThere ? 1 : 0;
    if (!orbThere) {
      SetPose(s, Pose::Charging);
      s.FacePlayer(field, 20.0f);
    }
  }
  if (s.timerC == 1) {
    // An orb is out: it bursts instead of a new one coming.
    if (t == 10) {
      for (Enemy* e : field.enemies)
        if (IsOrb(*e)) e->ForceState4();
    }
    if (t > 120) EndAttack(s);
    return;
  }
  if (t == 20) Effect(field, ExplosionType::Charge, s.x, s.y - kOrbAbove);
  if (t == 50) {
    field.SpawnEnemy(1, EnemyType::YinYangOrb, s.x, s.y - kOrbAbove, s.facing, kOrbBytes);
    PlaySound(SoundEffect::Spawn1);
    Voice(kVoices, 39, 75);
  }
  if (t > 150) EndAttack(s);
}

void AmuletFan(Enemy& s, FieldWorld& field) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    Effect(field, ExplosionType::Charge, s.x, s.y);
    s.FacePlayer(field, 20.0f);
    Voice(kVoices, 35, 75);
  }
  // Whole degrees, starting 15 below the aim and set before the first shot of this same frame. The
  // aim is not taken again, so the fan ignores later movement.
  if (t == 30) s.timerC = static_cast<int16_t>(-15 + static_cast<int>(AngleToPlayer(s) * 180.0f / kPi));
  // Six amulets, on frames 30 to 45, each 5 degrees further on. With an aim of 90 they leave at
  // 75, 80, 85, 90, 95 and 100, so the fourth is the one on target; the timerD argument runs from
  // 30 to 80.
  if (t >= 30 && t <= 45 && t % 3 == 0) {
    Shot(field, BulletKind::Amulet, Ahead(s, 40.0f), s.y - 10.0f, static_cast<float>(s.timerC) * kPi / 180.0f, 2.0f,
         1.03f, static_cast<float>(s.timerD + 30), 0.0f);
    s.timerC = static_cast<int16_t>(s.timerC + 5);
    s.timerD = static_cast<int16_t>(s.timerD + 10);
  }
  if (t > 120) EndAttack(s);
}

}  // namespace

void Attack(Enemy& s, FieldWorld& field) {
  if (s.timerA == 0) s.timerB = static_cast<int16_t>(KitRandom(6));
  // Counted after the draw, so a handler's first frame is 1 and the attack is not drawn again
  // while it runs.
  ++s.timerA;
  switch (static_cast<AttackKind>(s.timerB)) {
    case AttackKind::ShotBurst:
      ShotBurst(s, field);
      break;
    case AttackKind::FireShots:
      FireShots(s, field);
      break;
    case AttackKind::JumpAndFire:
      JumpAndFire(s, field);
      break;
    case AttackKind::LightningRows:
      LightningRows(s, field);
      break;
    case AttackKind::IceSpray:
      IceSpray(s, field);
      break;
    case AttackKind::YinYangOrb:
      YinYangOrb(s, field);
      break;
    case AttackKind::AmuletFan:
      AmuletFan(s, field);
      break;
    default:
      break;
  }
}

}  // namespace sorane_boss
