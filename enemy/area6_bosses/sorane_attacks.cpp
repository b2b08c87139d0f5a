// Sorane's seven attacks (state 2), drawn when timerA is 0 into timerB;
// timerA counts the attack's frames and every attack ends in a move. Its
// voices are the heroine's, the ghost flag off.
#include <cmath>

#include "core/game_state.h"
#include "core/scene_base.h"
#include "enemy/area6_bosses/area6_boss_support.h"
#include "enemy/area6_bosses/sorane_boss.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"

namespace sorane_boss {
namespace {

using area6::Ahead;
using area6::Effect;
using area6::kPi;
using area6::Shot;
using area6::Sound;

// The values are the numbers Attack draws into timerB, so they must stay 0 to 6 without gaps and
// agree with the bound of that draw.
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

void Voice(int index, int percent) { PlayVoiceByChance(index, VoiceTableKind::Heroine, Game(), false, percent); }

// The zero in timerA makes the next Attack draw a new kind. timerC and timerD must be cleared too:
// JumpAndFire and YinYangOrb branch on timerC, and AmuletFan adds to timerD from 0. timerE is left
// alone, as LightningRows sets it before reading it.
void EndAttack(Enemy& s) {
  s.timerA = s.timerB = s.timerC = s.timerD = 0;
  s.state = state::Moving;
}

// The shot angle for the facing: 0 points right, pi points left.
float Forward(const Enemy& s) { return s.facing != 0 ? kPi : 0.0f; }
// x + d facing right, x facing left.
float AheadOnly(const Enemy& s, float d) { return s.facing != 0 ? s.x : s.x + d; }

void PowerWave(Enemy& s, SceneBase* scene) {
  Sound(SoundEffect::Ghost2);
  Effect(scene, ExplosionType::PowerWave, AheadOnly(s, 50.0f), s.y, 5);
}

// Takes the player's angle at the moment of firing, so each of the three shots in FireShots is
// aimed afresh.
void SpellFire(Enemy& s, SceneBase* scene) {
  Shot(scene, BulletKind::SpellFire, s.x, s.y - 15.0f, AngleToPlayer(s), 20.0f, 1.0f, 0.0f, 0.0f);
}

// Charges from frame 1, fires one shot on each frame from 60 to 65, six in all, and ends at 180.
void ShotBurst(Enemy& s, SceneBase* scene) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    Effect(scene, ExplosionType::Charge, AheadOnly(s, 40.0f), s.y);
    s.FacePlayer(scene, 20.0f);
    // Draws below 30 voice 17, 30 to 59 voice 25.
    PlayOneOfTwoVoices(25, 17, VoiceTableKind::Heroine, Game(), false, 30, 30);
  }
  if (t == 60) {
    SetPose(s, Pose::Shot);
    Sound(SoundEffect::Vesper1);
  }
  if (t >= 60 && t <= 65) Shot(scene, BulletKind::WallBurstShot, s.x, s.y, Forward(s), 25.0f, 1.0f, 1.0f, 0.0f);
  // The exact test holds because Attack raises timerA by one per call, so 180 cannot be stepped
  // over.
  if (t == 180) EndAttack(s);
}

void FireShots(Enemy& s, SceneBase* scene) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    PowerWave(s, scene);
    s.FacePlayer(scene, 20.0f);
    Voice(23, 50);
  }
  if (t == 60) SetPose(s, Pose::Cast);
  if (t == 65 || t == 90 || t == 115) SpellFire(s, scene);
  if (t == 180) EndAttack(s);
}

// Runs in two phases kept in timerC: 0 is the climb, 1 the hang with its single shot. Each phase
// counts timerA from its own start.
void JumpAndFire(Enemy& s, SceneBase* scene) {
  if (s.timerC == 0) {
    if (s.timerA == 1) {
      SetPose(s, Pose::Jumping);
      s.velocityY = kJumpLift;
    }
    s.y -= s.velocityY + s.fallSpeed;  // the lift replaces the fall
    s.velocityY -= kLiftLoss;
    // The climb loses 0.3 of lift a frame from 15 and ends once the lift is below the fall speed,
    // so a growing fall speed ends it before the lift is used up.
    if (s.velocityY < s.fallSpeed) {
      s.velocityY = s.fallSpeed = 0.0f;
      // Attack adds one before the next call, so the hang first runs with timerA at 2; that is why
      // its opening step tests for 2. A 0 here would make Attack draw another kind in mid-air.
      s.timerA = 1;
      s.timerC = 1;
      SetPose(s, Pose::Hovering);
    }
    return;
  }
  // Hanging at the top, sinking by one gravity step a frame.
  s.FacePlayer(scene, 20.0f);
  s.fallSpeed = 0.0f;
  const int16_t t = s.timerA;
  if (t == 2) {
    PowerWave(s, scene);
    Voice(23, 75);
  }
  if (t == 50) SpellFire(s, scene);
  if (t == 80) SetPose(s, Pose::Falling);
  if (t > 120) {
    s.flagA = 0;
    EndAttack(s);
  }
}

// Marks the columns at 50, drops the bolts at 120 and lands the strikes at 124, which leaves 70
// frames between the marks and the bolts.
void LightningRows(Enemy& s, SceneBase* scene) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    PowerWave(s, scene);
    s.FacePlayer(scene, 20.0f);
    Voice(27, 75);
  }
  if (t == 50) {
    // Drawn once and kept, because the marks, bolts, slashes and strikes each ask StrikeColumns
    // again and must get the same columns.
    s.timerE = static_cast<int16_t>(KitRandom(1));
    for (float c : area6::StrikeColumns(s.timerE)) Effect(scene, ExplosionType::Charge, c, kStrikeMarkY);
  }
  if (t == 120) {
    Sound(SoundEffect::Electric1);
    for (float c : area6::StrikeColumns(s.timerE))
      Shot(scene, BulletKind::LightningBolt, c, kBoltY, 0.0f, 20.0f, 1.0f, 0.0f, 0.0f);
    for (float c : area6::StrikeColumns(s.timerE)) Effect(scene, ExplosionType::Slash2b, c, kSlashY);
  }
  if (t == 124) {
    for (float c : area6::StrikeColumns(s.timerE))
      Shot(scene, BulletKind::SlashStrike, c, kStrikeY, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
  }
  if (t > 170) {
    s.flagA = 0;
    EndAttack(s);
  }
}

void IceSpray(Enemy& s, SceneBase* scene) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    s.FacePlayer(scene, 20.0f);
  }
  if (t == 40) {
    SetPose(s, Pose::Cast);
    Voice(33, 75);
  }
  // Both ends are excluded, so shards leave at 45, 50 and so on up to 95, eleven in all.
  if (t > 40 && t < 100 && t % 5 == 0) {
    Sound(SoundEffect::BulletCommon);
    // The shard takes its flight direction from its variant.
    const float variant = static_cast<float>(1 + KitRandom(3));
    Shot(scene, BulletKind::IceShard, Ahead(s, 60.0f), s.y - 5.0f, 0.0f, 8.0f, 1.03f, variant, 0.0f);
    Effect(scene, ExplosionType::SparkRing, s.facing != 0 ? s.x - 55.0f : s.x + 60.0f, s.y - 5.0f);
  }
  if (t > 150) EndAttack(s);
}

// A live yin-yang orb: one that has ended is only waiting to be unlinked.
bool IsOrb(const Enemy& e) { return e.dead == 0 && IsEnemyType(e.type, EnemyType::YinYangOrb); }

// Whether an orb is already out is settled on frame 1 and kept in timerC. Later frames follow that
// choice even if the orb ends meanwhile. With no field the search finds none and the charge plays
// without a spawn.
void YinYangOrb(Enemy& s, SceneBase* scene) {
  FieldWorld* field = EnemyField(scene);
  const int16_t t = s.timerA;
  if (t == 1) {
    bool orbThere = false;
    if (field != nullptr) {
      for (Enemy* e : field->enemies) orbThere |= IsOrb(*e);
    }
    s.timerC = orbThere ? 1 : 0;
    if (!orbThere) {
      SetPose(s, Pose::Charging);
      s.FacePlayer(scene, 20.0f);
    }
  }
  if (s.timerC == 1) {
    // An orb is out: it bursts instead of a new one coming.
    if (t == 10 && field != nullptr) {
      // Tested again because an orb seen on frame 1 may have ended by frame 10.
      for (Enemy* e : field->enemies)
        if (IsOrb(*e)) e->ForceState4();
    }
    if (t > 120) EndAttack(s);
    return;
  }
  // Shown at the height where the orb appears 30 frames later.
  if (t == 20) Effect(scene, ExplosionType::Charge, s.x, s.y - kOrbAbove);
  if (t == 50) {
    if (field != nullptr) field->SpawnEnemy(1, EnemyType::YinYangOrb, s.x, s.y - kOrbAbove, s.facing, kOrbBytes);
    Sound(SoundEffect::Spawn1);
    Voice(39, 75);
  }
  if (t > 150) EndAttack(s);
}

// Fires six amulets, at 30, 33, 36, 39, 42 and 45, each turned 5 degrees further than the last.
void AmuletFan(Enemy& s, SceneBase* scene) {
  const int16_t t = s.timerA;
  if (t == 1) {
    SetPose(s, Pose::Charging);
    Effect(scene, ExplosionType::Charge, s.x, s.y);
    s.FacePlayer(scene, 20.0f);
    Voice(35, 75);
  }
  // The direction is kept in whole degrees, since timerC is an integer, and goes back to radians
  // for each shot. With the player straight to the right the aim is 0, so the shots leave at -15,
  // -10, -5, 0, 5 and 10 degrees.
  if (t == 30) s.timerC = static_cast<int16_t>(-15 + static_cast<int>(AngleToPlayer(s) * 180.0f / kPi));
  if (t >= 30 && t <= 45 && t % 3 == 0) {
    Shot(scene, BulletKind::Amulet, Ahead(s, 40.0f), s.y - 10.0f, static_cast<float>(s.timerC) * kPi / 180.0f, 2.0f,
         1.03f, static_cast<float>(s.timerD + 30), 0.0f);
    s.timerC = static_cast<int16_t>(s.timerC + 5);
    // Raised after the shot, so the value passed with the amulets runs 30, 40 and so on up to 80.
    s.timerD = static_cast<int16_t>(s.timerD + 10);
  }
  if (t > 120) EndAttack(s);
}

}  // namespace

// timerA is raised after the draw and before the attack runs, so an attack sees 1 on its first
// frame and its opening steps test for that.
void Attack(Enemy& s, SceneBase* scene) {
  if (s.timerA == 0) s.timerB = static_cast<int16_t>(KitRandom(6));
  ++s.timerA;
  switch (static_cast<AttackKind>(s.timerB)) {
    case AttackKind::ShotBurst:
      ShotBurst(s, scene);
      break;
    case AttackKind::FireShots:
      FireShots(s, scene);
      break;
    case AttackKind::JumpAndFire:
      JumpAndFire(s, scene);
      break;
    case AttackKind::LightningRows:
      LightningRows(s, scene);
      break;
    case AttackKind::IceSpray:
      IceSpray(s, scene);
      break;
    case AttackKind::YinYangOrb:
      YinYangOrb(s, scene);
      break;
    case AttackKind::AmuletFan:
      AmuletFan(s, scene);
      break;
    default:
      break;
  }
}

}  // namespace sorane_boss
