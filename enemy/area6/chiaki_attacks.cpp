// Chiaki's attacks (state 2), drawn when timerA is 0 into timerB (2 and 7
// are the same charging slash); timerA counts the attack's frames, timerC
// is the step inside it, and every attack ends in the pause. Its voices
// are the second character's, the ghost flag off.
#include <cmath>
#include <cstdlib>

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/chiaki_boss.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace chiaki_boss {
namespace {

using boss_calls::Ahead;
using boss_calls::Effect;
using boss_calls::EndAttack;
using boss_calls::Forward;
using boss_calls::Shot;
using boss_calls::Voice;

// The values are the results of KitRandom(7) in Attack, 0 to 7. The charging slash holds two of
// the eight, so removing or renumbering a kind also means changing that draw.
enum class AttackKind : int16_t {
  DashSlash = 0,
  SwordWaves = 1,
  ChargingSlash = 2,
  IceVolley = 3,
  JumpingWave = 4,
  IceRain = 5,
  SlashRows = 6,
  ChargingSlashToo = 7,
};

constexpr float kChargeSpeed = 10.0f;
constexpr float kChargeReach = 80.0f;
constexpr float kChargeShort = 20.0f;  // the dash aims this far left of the player
constexpr float kLiftLoss = 0.3f;
constexpr float kRiseX = 2080.0f;
constexpr float kRiseY = 320.0f;
constexpr float kRiseSpeed = 3.0f;
constexpr float kRiseGrowth = 1.05f;
constexpr int kRiseArrived = 40;
constexpr float kGatherRadius = 80.0f;
constexpr float kStrikeMarkY = 760.0f;
constexpr float kStrikeY = 720.0f;
constexpr float kSlashY = 560.0f;

// The cut: its sound, a voice, the katana movie and the hidden dash from
// x + 55 (facing right) or x - 35 (facing left).
void Cut(Enemy& c, FieldWorld& field, int voice) {
  PlaySound(SoundEffect::Kama1);
  Voice(kVoices, voice, 100);
  // The offsets differ because the cut is centred 10 px to the right of x, not on x itself. The
  // movie and the hidden dash share this point, so picture and hit begin together.
  const float x = c.facing != 0 ? c.x - 35.0f : c.x + 55.0f;
  const float y = c.y - 10.0f;
  Effect(field, ExplosionType::KatanaMovie, x, y, 0.0f, 0.0f, 0, c.facing != 0 ? 1 : 0, 30);
  Shot(field, BulletKind::HiddenDash, x, y, Forward(c), 10.0f, 1.0f, 60.0f, 8.0f);
}

void IceVolleyShot(Enemy& c, FieldWorld& field) {
  // Picks a variant from 1 to 4 for each shard.
  const float variant = static_cast<float>(1 + KitRandom(3));
  Shot(field, BulletKind::IceShard, Ahead(c, 60.0f), c.y - 5.0f, 0.0f, 8.0f, 1.03f, variant, 0.0f);
  Effect(field, ExplosionType::SparkRing, c.facing != 0 ? c.x - 55.0f : c.x + 60.0f, c.y - 5.0f);
  PlaySound(SoundEffect::BulletCommon);
}

// Rises by the lift, the lift replacing the fall; true at the top.
bool Rise(Enemy& c) {
  c.y -= c.velocityY + c.fallSpeed;
  c.velocityY -= kLiftLoss;
  // The top is reached when the shrinking lift falls below the fall speed; until then the caller's
  // step stays at 0.
  if (c.velocityY >= c.fallSpeed) return false;
  c.velocityY = c.fallSpeed = 0.0f;
  // Restarts the count for the part in the air, so the callers' later frame numbers run from the
  // top of the jump. It must not be 0, which Attack would take as the start of a new attack.
  c.timerA = 1;
  c.timerC = 1;
  return true;
}

void DashSlash(Enemy& c, FieldWorld& field) {
  if (c.timerA == 1) SetPose(c, Pose::Slash);
  // Cuts seven frames after the pose begins; the attack then holds until frame 101.
  if (c.timerA == 8) {
    Cut(c, field, 8);
  }
  if (c.timerA > 100) EndAttack(c, state::Pause);
}

void SwordWaves(Enemy& c, FieldWorld& field) {
  const int16_t t = c.timerA;
  // Two slashes, each followed by its wave: poses at 1 and 60, waves at 8 and 68.
  if (t == 1 || t == 60) SetPose(c, Pose::Slash);
  if (t == 8 || t == 68) {
    PlaySound(SoundEffect::SpellTou1);
    Shot(field, BulletKind::SwordWave, c.x, c.y - 10.0f, Forward(c), 5.0f, 1.0f, 100.0f, 8.0f);
  }
  if (t > 140) EndAttack(c, state::Pause);
}

void ChargingSlash(Enemy& c, FieldWorld& field) {
  switch (c.timerC) {
    case 0:
      SetPose(c, Pose::Dashing);
      PlaySound(SoundEffect::Cqc1);
      if (const Player* p = field.GetPlayer()) {
        // Taken once, so the run does not follow the player. From x 1000 with the player at 1520
        // the goal is 1500; she runs 43 frames to 1430, the first point less than 80 px away, and
        // cuts on the next.
        c.targetX = p->x - kChargeShort;
        c.facing = p->x < c.x ? 1 : 0;
      }
      c.velocityX = kChargeSpeed;
      c.timerC = 1;
      break;
    case 1:
      // No time limit: the run ends only near its goal.
      if (std::abs(c.targetX - c.x) >= kChargeReach) {
        c.x += c.facing != 0 ? -kChargeSpeed : kChargeSpeed;
        break;
      }
      c.timerC = 2;
      Cut(c, field, 10);
      break;
    case 2:
      // timerA has been counting since the attack began, so a longer run leaves less time between
      // the cut and the end.
      if (c.timerA == 120) SetPose(c, Pose::Ready);
      if (c.timerA > 150) EndAttack(c, state::Pause);
      break;
    default:
      break;
  }
}

void IceVolley(Enemy& c, FieldWorld& field) {
  const int16_t t = c.timerA;
  if (t == 1) {
    SetPose(c, Pose::CastingHeld);
    Voice(kVoices, 32, 50);
  }
  c.FacePlayer(field, 20.0f);
  // Seven shards, at 45, 50 and so on up to 75; both bounds are excluded. Facing is renewed just
  // before, so a player who crosses over is still shot at from the right side.
  if (t > 40 && t < 80 && t % 5 == 0) IceVolleyShot(c, field);
  if (t == 180) EndAttack(c, state::Pause);
}

void JumpingWave(Enemy& c, FieldWorld& field) {
  if (c.timerC == 0) {
    if (c.timerA == 1) {
      PlaySound(SoundEffect::HJump1);
      SetPose(c, Pose::Jumping);
      c.velocityY = 18.0f;
    }
    // Called from the first frame on, right after the lift is set. At the top it moves timerC to
    // 1, which sends the next frame to the hanging part.
    Rise(c);
    return;
  }
  // Hanging, sinking by one gravity step a frame unless it stands.
  c.FacePlayer(field, 20.0f);
  c.fallSpeed = 0.0f;
  if (c.timerA == 40) {
    SetPose(c, Pose::Slash);
    PlaySound(SoundEffect::SpellTou1);
    const Player* p = field.GetPlayer();
    // Aimed at the player's position at this moment; without a player the wave goes straight
    // ahead.
    const float angle = p != nullptr ? std::atan2(p->y - c.y, p->x - c.x) : Forward(c);
    const bool right = c.facing == 0;
    Shot(field, BulletKind::SwordWave, right ? c.x + 20.0f : c.x, c.y - 10.0f, angle, 5.0f, right ? 1.01f : 1.0f,
         100.0f, 8.0f);
  }
  if (c.timerA > 140) {
    c.flagA = 0;
    EndAttack(c, state::Pause);
  }
}

void IceRain(Enemy& c, FieldWorld& field) {
  c.FacePlayer(field, 20.0f);
  if (c.timerC == 0) {
    if (c.timerA == 1) {
      PlaySound(SoundEffect::HJump1);
      SetPose(c, Pose::Jumping);
      c.velocityY = 17.0f;
    }
    // The pose and voice hang on Rise's answer, which is true on just one frame, since timerC is 1
    // afterwards.
    if (Rise(c)) {
      SetPose(c, Pose::Diving);
      Voice(kVoices, 32, 50);
    }
    return;
  }
  c.fallSpeed = 0.0f;
  const int16_t t = c.timerA;
  if (t == 40) SetPose(c, Pose::Casting);
  // Eleven shards, from 45 to 95 in steps of 5, counted from the top of the jump.
  if (t > 40 && t < 100 && t % 5 == 0) IceVolleyShot(c, field);
  if (t > 200) EndAttack(c, state::Pause);
}

void GatherPower(Enemy& c, FieldWorld& field) {
  // A random whole degree turned into radians; the spark starts on a circle of 80 px around a
  // point 20 px right of c.x.
  const float a = static_cast<float>(KitRandom(359)) * kPi / 180.0f;
  const float x = c.x + 20.0f + kGatherRadius * std::sin(a);
  const float y = c.y + kGatherRadius * std::cos(a);
  Effect(field, ExplosionType::Spark, x, y);
  Effect(field, ExplosionType::HomingPower2, x, y, 0.0f, 0.0f, KitRandom(2), 0, TruncToInt(c.x),
         TruncToInt(c.y));
}

void SlashRow(Enemy& c, FieldWorld& field) {
  for (float col : area6::StrikeColumns(c.timerE))
    Shot(field, BulletKind::SlashStrike, col, kStrikeY, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
}

void SlashRows(Enemy& c, FieldWorld& field) {
  const int16_t t = c.timerA;
  switch (c.timerC) {
    case 0: {
      // Raised for the rise and the hanging, and cleared in step 4 when she is to come down.
      c.flagA = 1;
      c.targetX = kRiseX;
      c.targetY = kRiseY;
      // The direction is fixed at the start and the growth scales both parts alike, so the path
      // stays straight. From 3 px a frame, growing by a twentieth, she covers about 360 px in 40
      // frames.
      const float a = std::atan2(kRiseY - c.y, kRiseX - c.x);
      c.velocityX = std::cos(a) * kRiseSpeed;
      c.velocityY = std::sin(a) * kRiseSpeed;
      c.timerC = 1;
      PlaySound(SoundEffect::HJump1);
      SetPose(c, Pose::Jumping);
      break;
    }
    case 1:
      // The rise speeds up on the way.
      c.x += c.velocityX;
      c.y += c.velocityY;
      c.velocityX *= kRiseGrowth;
      c.velocityY *= kRiseGrowth;
      if (PointDistance(c.x + 20.0f, c.y, kRiseX, kRiseY) >= kRiseArrived) break;
      c.timerC = 2;
      PlaySound(SoundEffect::Ghost2);
      Voice(kVoices, 14, 100);
      SetPose(c, Pose::Diving);
      break;
    case 2:
      // t still counts from the start of the attack, so a longer rise leaves fewer frames of
      // gathering.
      if (t < 90) GatherPower(c, field);
      if (t == 100) {
        // The pattern is kept in timerE because the marks at 100 and the rows at 170 and 174 must
        // use the same columns; the marks give the player 70 frames of warning.
        c.timerE = static_cast<int16_t>(KitRandom(1));
        for (float col : area6::StrikeColumns(c.timerE)) Effect(field, ExplosionType::Charge, col, kStrikeMarkY);
      }
      if (t == 170) {
        SlashRow(c, field);
        for (float col : area6::StrikeColumns(c.timerE)) Effect(field, ExplosionType::Slash2b, col, kSlashY);
        PlaySound(SoundEffect::SoraneSpell1);
      }
      if (t == 174) {
        // A second row catches a player who jumped over the first.
        SlashRow(c, field);
        c.timerC = 3;
      }
      break;
    case 3:
      c.fallSpeed = 0.0f;
      c.timerC = 4;
      break;
    case 4:
      c.flagA = 0;  // falls back
      if (t > 280) {
        // Cleared here because the pattern is this attack's own use of timerE.
        c.timerE = 0;
        EndAttack(c, state::Pause);
      }
      break;
    default:
      break;
  }
}

}  // namespace

// timerA 0 means a new attack is to be drawn, and the count is raised before the dispatch, so an
// attack sees 1 on its first frame. timerC must also be 0 on entry: it is not cleared here, and
// the stepped attacks begin at their step 0.
void Attack(Enemy& c, FieldWorld& field) {
  if (c.timerA == 0) {
    SetPose(c, Pose::Ready);
    c.timerB = static_cast<int16_t>(KitRandom(7));
  }
  ++c.timerA;
  switch (static_cast<AttackKind>(c.timerB)) {
    case AttackKind::DashSlash:
      DashSlash(c, field);
      break;
    case AttackKind::SwordWaves:
      SwordWaves(c, field);
      break;
    case AttackKind::ChargingSlash:
    case AttackKind::ChargingSlashToo:
      ChargingSlash(c, field);
      break;
    case AttackKind::IceVolley:
      IceVolley(c, field);
      break;
    case AttackKind::JumpingWave:
      JumpingWave(c, field);
      break;
    case AttackKind::IceRain:
      IceRain(c, field);
      break;
    case AttackKind::SlashRows:
      SlashRows(c, field);
      break;
    default:
      break;
  }
}

}  // namespace chiaki_boss
