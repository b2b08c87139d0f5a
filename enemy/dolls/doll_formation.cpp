// The doll formation's frame and states. It fills the boss gauge, draws,
// and while no window is open runs its states and the common tail: an
// intro (12), the flight to the next of its two points (1), the choice of
// an attack (15) and the attack (2), until it dies (10). Its counters are
// named in DollFormationSlots.
#include <cmath>
#include <span>

#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/boss_shared/area_boss_actions.h"
#include "enemy/boss_shared/area_boss_frame.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/boss_shared/boss_gauge.h"
#include "enemy/dolls/doll_behaviours.h"
#include "enemy/dolls/doll_formation.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet_kind.h"

namespace doll_formation {
namespace {

using boss_calls::Effect;
using boss_calls::Shot;

// Its states are numbered as the area bosses' are.
namespace state = area_boss::state;

constexpr int16_t kIntroFrames = 60;  // the intro ends once its counter passes this

// The two points it shuttles between, the first one first.
struct Point {
  float x, y;
};
constexpr Point kPoints[] = {{1800.0f, 720.0f}, {2320.0f, 720.0f}};
constexpr float kFlightSpeed = 9.0f;
constexpr float kSlowest = 5.0f;
constexpr float kSlowing = 0.1f;
constexpr int kArrived = 40;
constexpr float kFaceOffset = 20.0f;

namespace step {
constexpr int16_t NextPoint = 0;
constexpr int16_t Flying = 1;
constexpr int16_t Arrived = 2;
}  // namespace step

enum class Attack : int16_t { Ice = 0, Blades = 1 };

constexpr uint8_t kSparseLevel = 1;

// ---- Helpers ----

bool Sparse(const Enemy& d) { return d.level == kSparseLevel; }

// x ± d: ahead of the doll by d.
float Ahead(const Enemy& d, float distance) { return d.facing == 1 ? d.x - distance : d.x + distance; }

// Back to the flight, toward the other point.
void EndAttack(Enemy& d) {
  DollFormationSlots slots(d);
  slots.moveStep = slots.counter = slots.bladePhase = 0;
  d.state = state::Moving;
}

// ---- States ----

void Intro(Enemy& d) {
  DollFormationSlots slots(d);
  ++slots.counter;
  if (slots.counter <= kIntroFrames) return;
  d.state = state::Moving;
  slots.moveStep = slots.counter = slots.nextPoint = slots.bladePhase = 0;
}

void Move(Enemy& d, FieldWorld& field) {
  DollFormationSlots slots(d);
  switch (slots.moveStep) {
    case step::NextPoint: {
      const Point& p = kPoints[slots.nextPoint == 0 ? 0 : 1];
      d.targetX = p.x;
      d.targetY = p.y;
      slots.nextPoint = slots.nextPoint == 0 ? 1 : 0;
      d.speed = kFlightSpeed;
      slots.moveStep = step::Flying;
      break;
    }
    case step::Flying: {
      const float a = std::atan2(d.targetY - d.y, d.targetX - d.x);
      d.velocityX = std::cos(a) * d.speed;
      d.velocityY = std::sin(a) * d.speed;
      if (d.speed > kSlowest) d.speed -= kSlowing;
      d.x += d.velocityX;
      d.y += d.velocityY;
      if (PointDistance(d.targetX, d.targetY, d.x, d.y) < kArrived) {
        d.FacePlayer(field, kFaceOffset);
        slots.moveStep = step::Arrived;
        slots.bladePhase = 0;
      }
      break;
    }
    case step::Arrived:
      d.state = state::Choosing;
      break;
    default:
      break;
  }
}

void Choose(Enemy& d) {
  DollFormationSlots slots(d);
  slots.attack = static_cast<int16_t>(KitRandom(1));
  slots.counter = slots.bladePhase = 0;
  d.velocityX = d.velocityY = 0.0f;
  d.state = state::Attacking;
}

// The shards at speed 8 by the attack counter: ahead of the doll by dx, dy
// from its height.
struct Shard {
  int16_t at;
  float ahead, dy;
};
constexpr Shard kSparseShards[] = {{50, 20.0f, -20.0f}, {70, 40.0f, 0.0f}, {90, 20.0f, 20.0f}};
constexpr Shard kDenseShards[] = {
    {50, 20.0f, -50.0f}, {65, 40.0f, -25.0f}, {80, 60.0f, 0.0f}, {95, 40.0f, 25.0f}, {110, 20.0f, 50.0f}};
constexpr int16_t kCastAt = 50;
constexpr float kFastShard = 20.0f;
constexpr float kShard = 8.0f;
constexpr float kShardVariant = 1.0f;
constexpr int16_t kSparseIceEnd = 150;
constexpr int16_t kDenseIceEnd = 130;

void Ice(Enemy& d, FieldWorld& field) {
  DollFormationSlots slots(d);
  ++slots.counter;
  if (slots.counter == kCastAt) {
    d.SetPose(static_cast<int16_t>(Pose::Casting), true);
    Shot(field, BulletKind::IceShard, d.x, d.y, 0.0f, kFastShard, 1.0f, kShardVariant);
  }
  const std::span<const Shard> shards = Sparse(d) ? std::span<const Shard>(kSparseShards) : kDenseShards;
  for (const Shard& s : shards)
    if (slots.counter == s.at) Shot(field, BulletKind::IceShard, Ahead(d, s.ahead), d.y + s.dy, 0.0f, kShard, 1.0f, kShardVariant);
  if (slots.counter > (Sparse(d) ? kSparseIceEnd : kDenseIceEnd)) EndAttack(d);
}

// Two slash strips sliding apart and two strikes flying apart, h from the
// doll's height.
void Cut(const Enemy& d, FieldWorld& field, float h) {
  constexpr float kStrikeSpeed = 20.0f;
  const float y = d.y + h;
  Effect(field, ExplosionType::Slash2, d.x - 50.0f, y, 0.0f, 0.0f, 1);  // mirrored
  Effect(field, ExplosionType::Slash2, d.x + 50.0f, y, 0.0f, 0.0f, 0);
  Shot(field, BulletKind::RushStrike, d.x - 10.0f, y, kPi, kStrikeSpeed, 1.0f, 0.0f);
  Shot(field, BulletKind::RushStrike, d.x + 10.0f, y, 0.0f, kStrikeSpeed, 1.0f, 0.0f);
  PlaySound(SoundEffect::Vesper1);
}

// The dense charge's cuts by its counter, up to two heights at once.
struct CutBurst {
  int16_t at;
  float heights[2];
  int count;
};
constexpr CutBurst kDenseCuts[] = {{60, {-5.0f}, 1}, {63, {-25.0f, 20.0f}, 2}, {66, {-45.0f, 40.0f}, 2}};
constexpr int16_t kSparseCharge = 60;  // the cut comes once the counter passes this
constexpr float kSparseCutHeight = -5.0f;
constexpr int16_t kDenseChargeEnd = 70;
constexpr int16_t kRecovery = 50;

namespace phase {
constexpr int16_t Charge = 0;
constexpr int16_t Recovery = 1;
}  // namespace phase

void StartRecovery(Enemy& d) {
  DollFormationSlots slots(d);
  slots.bladePhase = phase::Recovery;
  slots.counter = 0;
}

void Blades(Enemy& d, FieldWorld& field) {
  DollFormationSlots slots(d);
  if (slots.bladePhase == phase::Charge) {
    d.SetPose(static_cast<int16_t>(Pose::Charging), true);  // the first charge cell holds
    ++slots.counter;
    if (Sparse(d)) {
      if (slots.counter > kSparseCharge) {
        StartRecovery(d);
        d.SetPose(static_cast<int16_t>(Pose::Cutting), true);
        Cut(d, field, kSparseCutHeight);
      }
      return;
    }
    for (const CutBurst& b : kDenseCuts) {
      if (slots.counter != b.at) continue;
      if (b.at == kDenseCuts[0].at) d.SetPose(static_cast<int16_t>(Pose::Cutting), true);
      for (int i = 0; i < b.count; ++i) Cut(d, field, b.heights[i]);
    }
    if (slots.counter > kDenseChargeEnd) StartRecovery(d);
    return;
  }
  ++slots.counter;
  if (slots.counter > kRecovery) EndAttack(d);
}

void Dying(Enemy& d, FieldWorld& field) {
  constexpr int16_t kDyingPoseFrame = 1;
  if (d.frame == kDyingPoseFrame) d.SetPose(static_cast<int16_t>(Pose::Dying), false);
  area_boss::RunDyingFade(d, field);
}

}  // namespace

void Act(Enemy& d, FieldWorld& field) {
  DollFormationSlots slots(d);
  switch (d.state) {
    case EnemyState::New:
      Intro(d);
      break;
    case state::Moving:
      Move(d, field);
      break;
    case state::Choosing:
      Choose(d);
      break;
    case state::Attacking:
      if (slots.attack == static_cast<int16_t>(Attack::Ice)) Ice(d, field);
      else if (slots.attack == static_cast<int16_t>(Attack::Blades)) Blades(d, field);
      break;
    case EnemyState::Dying:
      Dying(d, field);
      break;
    default:
      break;
  }
}

}  // namespace doll_formation

// The gauge first, then the drawing; an open window stops the frame there,
// without the states and the common tail.
bool UpdateDollFormation(Enemy& doll, FieldWorld& field) {
  WriteBossGauge(doll, field);
  doll_formation::Draw(doll, field);
  if (!IsFieldRunning(field)) return false;
  doll_formation::Act(doll, field);
  return true;
}
