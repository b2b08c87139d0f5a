// The last doll's seven attacks, each 1 in 7: the charging slash, two doll
// bombs, three or five blade dolls gathering behind it, the glowing doll and
// the long chase. Every attack ends in a move.
#include <cmath>
#include <cstdlib>
#include <span>

#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "core/sound.h"
#include "enemy/area6/last_doll_boss.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"
#include "player/shots/bullet.h"

namespace last_doll {
namespace {

using boss_calls::Effect;
using boss_calls::EndAttack;
using boss_calls::Shot;

enum class AttackKind : int16_t {
  ChargingSlash = 0,
  ExplodingDollBomb = 1,
  ShootingDollBomb = 2,
  ThreeBladeDolls = 3,
  FiveBladeDolls = 4,
  GlowingDoll = 5,
  Chase = 6,
};
constexpr int kAttackDraw = 6;  // KitRandom(6): attacks 0 to 6

void SetPose(Enemy& doll, Pose pose) { doll.SetPose(static_cast<int16_t>(pose), true); }

// ---- Attack 0: the charging slash, its step in timerC ----

constexpr float kChargeSpeed = 15.0f;
constexpr float kChargeSlowing = 0.5f;
constexpr float kChargeFloor = 5.0f;
constexpr int kChargeNear = 50;

// Level 1 strikes 31 frames after the charge stops; every other level 11
// (the wait was only ever given for levels 1 and 2, and a longer one would
// leave the doll in the attack for good).
int16_t StrikeWait(const Enemy& doll) { return doll.level == 1 ? 31 : 11; }

void ChargingSlash(Enemy& doll, FieldWorld& field) {
  const Player* player = field.GetPlayer();
  switch (doll.timerC) {
    case 0:
      if (doll.timerA < 31) break;
      doll.timerA = 0;
      doll.timerC = 1;
      doll.speed = kChargeSpeed;
      break;
    case 1:
      if (player == nullptr) break;
      doll.moveAngle = std::atan2(player->y - doll.y, player->x - doll.x);
      doll.targetX = player->x;
      doll.targetY = player->y;
      doll.timerC = 2;
      doll.FacePlayer(field, 60.0f);
      SetPose(doll, Pose::Charging);
      break;
    case 2:
      if (player == nullptr) break;
      if (doll.speed > kChargeFloor) doll.speed -= kChargeSlowing;
      if (PointDistance(player->x, player->y, doll.x, doll.y) < kChargeNear ||
          PointDistance(doll.targetX, doll.targetY, doll.x, doll.y) < kChargeNear) {
        doll.timerA = 0;
        doll.timerC = 3;
      } else {
        doll.x += std::cos(doll.moveAngle) * doll.speed;  // on the angle fixed at the start
        doll.y += std::sin(doll.moveAngle) * doll.speed;
      }
      break;
    case 3:
      if (doll.timerA < StrikeWait(doll)) break;
      SetPose(doll, Pose::Throw);
      Shot(field, BulletKind::Slash, doll.x, doll.y, 0.0f, 0.0f);
      Effect(field, ExplosionType::Slash1, doll.x, doll.y, 0.0f, 0.0f, doll.facing);
      PlaySound(SoundEffect::Cqc1);
      PlaySound(SoundEffect::KatanaHit4);
      doll.timerA = 0;
      doll.timerC = 4;
      break;
    case 4:
      if (doll.timerA >= 41) EndAttack(doll, state::Moving);
      break;
  }
}

// ---- Attacks 1 and 2: a doll thrown as far as the player, which explodes
// (variant 0) or shoots (1) ----

// The player's distance rounded up to a range class.
constexpr int kRangeClasses[] = {150, 250, 350, 450};
constexpr int kFarthestClass = 550;
constexpr float kThrowOffset = 60.0f;

int RangeClass(float distance) {
  for (int limit : kRangeClasses) {
    if (distance < static_cast<float>(limit)) return limit;
  }
  return kFarthestClass;
}

void DollBomb(Enemy& doll, FieldWorld& field, float variant) {
  if (doll.timerA == 30) SetPose(doll, Pose::Throw);
  if (doll.timerA == 40) {
    const Player* player = field.GetPlayer();
    const float px = player != nullptr ? player->x : doll.x + kThrowOffset;
    const int range = RangeClass(std::fabs(doll.x + kThrowOffset - px));
    PlaySound(SoundEffect::Ghost2);
    const float angle = px < doll.x + kThrowOffset ? kPi : 0.0f;
    Shot(field, BulletKind::DollBomb, doll.x, doll.y - 40.0f, angle, 7.0f, 1.0f, variant, static_cast<float>(range));
  }
  if (doll.timerA > 100) EndAttack(doll, state::Moving);
}

// ---- Attacks 3 and 4: blade dolls gathering behind the doll ----

struct BladeVolley {
  std::span<const int16_t> frames;
  std::span<const float> heights;  // py - y
  int16_t lastSound;
  int16_t end;
};
constexpr int16_t kThreeFrames[] = {30, 50, 70};
constexpr float kThreeHeights[] = {-100.0f, 0.0f, 100.0f};
constexpr int16_t kFiveFrames[] = {30, 45, 60, 75, 90};
constexpr float kFiveHeights[] = {-150.0f, -75.0f, 0.0f, 75.0f, 150.0f};
constexpr BladeVolley kThreeBlades = {kThreeFrames, kThreeHeights, 150, 150};
constexpr BladeVolley kFiveBlades = {kFiveFrames, kFiveHeights, 170, 170};
constexpr float kBehind = 160.0f;

void BladeDolls(Enemy& doll, FieldWorld& field, const BladeVolley& volley) {
  for (size_t i = 0; i < volley.frames.size(); ++i) {
    if (doll.timerA != volley.frames[i]) continue;
    const float px = doll.facing != 0 ? doll.x + kBehind : doll.x - kBehind;
    Shot(field, BulletKind::DollBlade, doll.x, doll.y - 40.0f, 0.0f, 3.0f, 1.0f, px, doll.y + volley.heights[i]);
  }
  if (doll.timerA >= 30 && doll.timerA <= volley.lastSound && doll.timerA % 5 == 0) {
    PlaySound(SoundEffect::KatanaSwing1);
  }
  if (doll.timerA > volley.end) EndAttack(doll, state::Moving);
}

// ---- Attack 5: the glowing doll ----

float GlowX(const Enemy& doll) { return doll.facing != 0 ? doll.x - 15.0f : doll.x + 15.0f; }
float GlowY(const Enemy& doll) { return doll.y - 33.0f; }

void GlowingDoll(Enemy& doll, FieldWorld& field) {
  switch (doll.timerA) {
    case 1:
      Effect(field, ExplosionType::Charge, GlowX(doll), GlowY(doll));
      break;
    case 50:
      doll.FacePlayer(field, 20.0f);
      Effect(field, ExplosionType::SparkAlt, GlowX(doll), GlowY(doll));
      PlaySound(SoundEffect::Ghost2);
      break;
    case 80:
      Effect(field, ExplosionType::ScreenFlash3, 0.0f, 0.0f);
      PlaySound(SoundEffect::SpExp2);
      // The variant is the shot's direction: 0 right, 1 left.
      Shot(field, BulletKind::GlowDoll, GlowX(doll), GlowY(doll), 0.0f, 3.0f, 1.0f, doll.facing != 0 ? 1.0f : 0.0f);
      break;
  }
  if (doll.timerA > 100) EndAttack(doll, state::Moving);
}

// ---- Attack 6: the chase ----

constexpr int16_t kChaseFrom = 121;
constexpr int16_t kChaseTo = 559;
constexpr float kChaseSpeed = 3.7f;

void Chase(Enemy& doll) {
  if (doll.timerA == 1) SetPose(doll, Pose::Chase);
  if (doll.timerA >= kChaseFrom && doll.timerA <= kChaseTo) {
    const float angle = AngleToPlayer(doll);
    doll.x += std::cos(angle) * kChaseSpeed;
    doll.y += std::sin(angle) * kChaseSpeed;
    if (doll.timerA % 8 == 0) PlaySound(SoundEffect::Cqc1);
  }
  if (doll.timerA == kChaseTo + 1) doll.frame = kChaseRelease;
  if (doll.timerA > 680) EndAttack(doll, state::Moving);
}

}  // namespace

void Attack(Enemy& doll, FieldWorld& field) {
  // The charging slash restarts its counter between steps; only its first
  // step, like every other attack's start, chooses.
  if (doll.timerA == 0 && doll.timerC == 0) {
    doll.FacePlayer(field, 20.0f);
    doll.timerB = static_cast<int16_t>(KitRandom(kAttackDraw));
  }
  ++doll.timerA;
  switch (static_cast<AttackKind>(doll.timerB)) {
    case AttackKind::ChargingSlash:
      ChargingSlash(doll, field);
      break;
    case AttackKind::ExplodingDollBomb:
      DollBomb(doll, field, 0.0f);
      break;
    case AttackKind::ShootingDollBomb:
      DollBomb(doll, field, 1.0f);
      break;
    case AttackKind::ThreeBladeDolls:
      BladeDolls(doll, field, kThreeBlades);
      break;
    case AttackKind::FiveBladeDolls:
      BladeDolls(doll, field, kFiveBlades);
      break;
    case AttackKind::GlowingDoll:
      GlowingDoll(doll, field);
      break;
    case AttackKind::Chase:
      Chase(doll);
      break;
  }
}

}  // namespace last_doll
