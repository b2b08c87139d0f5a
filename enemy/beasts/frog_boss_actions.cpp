// The frog boss's states: idle (15) counts to its next choice, a hop (1)
// carries it to another perch and drops water on the way, a hop across the
// middle may end in a ground pound (4), and an attack (2) spits a poison
// cloud or a poison shot. The perch is kept in the defeat-slot byte; the
// counters are named in FrogSlots.
#include <cmath>

#include "core/content_tables.h"
#include "core/game_math.h"
#include "core/sound.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/shots/bullet_kind.h"

namespace frog_boss {
namespace {

using boss_calls::Effect;
using boss_calls::Shot;

namespace state {
constexpr uint8_t Hop = 1;
constexpr uint8_t Attack = 2;
constexpr uint8_t Pound = 4;
constexpr uint8_t Idle = 15;
}  // namespace state

namespace pose {
constexpr int16_t Idle = 0;
constexpr int16_t MouthOpen = 3;
constexpr int16_t Pound = 4;
constexpr int16_t Hop = 8;
}  // namespace pose

constexpr float kFloorY = 720.0f;
constexpr float kPoundZoneLeft = 2050.0f;  // both ends outside the zone
constexpr float kPoundZoneRight = 2110.0f;
constexpr float kHopFrames = 58.2f;  // the horizontal speed covers the way in this many frames
constexpr float kHopRise = 30.0f;    // the hop rises this much in its first frame
constexpr int16_t kIdleFrames = 60;  // the choice comes once the count passes this
constexpr int16_t kHopStart = 10;    // the hop's goal is drawn at this frame
constexpr int16_t kDropEvery = 13;
constexpr int16_t kPoundHang = 5;    // frames the pound hangs before it falls

enum Perch : uint8_t { Middle = 0, Left = 1, Right = 2 };
constexpr float kPerchX[] = {2080.0f, 1760.0f, 2400.0f};

uint8_t CurrentPerch(const Enemy& f) { return f.spawnParams[10]; }
void SetPerch(Enemy& f, uint8_t perch) { f.spawnParams[10] = perch; }

float RandomThrow() { return static_cast<float>(KitRandom(3) - 2); }

void ResetMotion(Enemy& f) {
  FrogSlots slots(f);
  slots.stateFrames = slots.idleCount = slots.willPound = 0;
  f.velocityX = f.velocityY = 0.0f;
}

void BackToIdle(Enemy& f) {
  f.state = state::Idle;
  f.SetPose(pose::Idle, true);
}

// ---- Idle and choosing ----

void Idle(Enemy& f, FieldWorld& field) {
  FrogSlots slots(f);
  slots.stateFrames = slots.willPound = 0;
  f.velocityX = f.velocityY = 0.0f;
  ++slots.idleCount;
  if (slots.idleCount <= kIdleFrames) return;
  slots.idleCount = 0;
  if (KitRandom(10) < 5) {
    f.state = state::Hop;
  } else {
    f.facing = FacingTowardPlayer(f, field);
    f.state = state::Attack;
  }
}

// ---- Hop ----

// The goal perch of a hop by a draw of KitRandom(100); a hop between the
// outer perches may end in a ground pound.
struct HopChoice {
  Perch low, high;  // r below 50, r 50 or more
  bool lowMayPound;
};
constexpr HopChoice kHops[] = {
    {Right, Left, false},   // from the middle
    {Right, Middle, true},  // from the left
    {Left, Middle, true},   // from the right
};

void StartHop(Enemy& f) {
  FrogSlots slots(f);
  const int r = KitRandom(100);
  f.velocityY = 0.0f;
  slots.willPound = 0;
  const uint8_t from = CurrentPerch(f) <= Right ? CurrentPerch(f) : uint8_t{Middle};
  const HopChoice& hop = kHops[from];
  const Perch to = r < 50 ? hop.low : hop.high;
  if (r < 50 && hop.lowMayPound && KitRandom(10) < 5) slots.willPound = 1;
  SetPerch(f, to);
  f.targetX = kPerchX[to];
  f.targetY = kFloorY;
  f.velocityX = std::fabs(f.targetX - f.x) / kHopFrames;
  f.SetPose(pose::Hop, true);
  PlaySound(SoundEffect::Fire1);
  PlaySound(SoundEffect::HJump1);
}

void Hop(Enemy& f, FieldWorld& field) {
  FrogSlots slots(f);
  ++slots.stateFrames;
  if (slots.stateFrames < kHopStart) return;
  if (slots.stateFrames == kHopStart) {
    StartHop(f);
    return;
  }
  bool arrived;
  if (f.targetX > f.x) {
    f.facing = 0;
    f.x += f.velocityX;
    arrived = f.x >= f.targetX;
  } else {
    f.facing = 1;
    f.x -= f.velocityX;
    arrived = f.x <= f.targetX;
  }
  if (slots.willPound == 1 && f.x > kPoundZoneLeft && f.x < kPoundZoneRight) {
    // The pound starts where it is, in mid-air; this frame's hop ends here.
    f.state = state::Pound;
    f.SetPose(pose::Pound, true);
    ResetMotion(f);
    return;
  }
  if (slots.willPound == 0 && slots.stateFrames % kDropEvery == 0) {
    Shot(field, BulletKind::WaterShot, f.x, f.y, 0.0f, 0.0f, 1.0f, 0.0f);
  }
  bool landed = false;
  if (f.y > kFloorY) {
    f.y = kFloorY;
    landed = true;
  } else {
    f.y += f.velocityY - kHopRise;
    f.velocityY += 1.0f;
  }
  if (!arrived || !landed) return;
  if (CurrentPerch(f) == Left) f.facing = 0;
  if (CurrentPerch(f) == Right) f.facing = 1;
  ResetMotion(f);
  BackToIdle(f);
  StartScreenShake(0, 10);
}

// ---- Ground pound ----

void Pound(Enemy& f, FieldWorld& field) {
  FrogSlots slots(f);
  ++slots.stateFrames;
  if (slots.stateFrames <= kPoundHang) return;
  ++slots.fallSpeed;
  f.y += static_cast<float>(slots.fallSpeed);
  if (f.y <= kFloorY) return;
  f.y = kFloorY;
  SetPerch(f, Middle);
  StartScreenShake(2, 30);
  Shot(field, BulletKind::GroundStrike, f.x, kFloorY, 0.0f, 0.0f, 1.0f, 0.0f);
  constexpr int kSplashPairs = 8;
  constexpr float kSplashStep = 60.0f;
  for (int k = 0; k < kSplashPairs; ++k) {
    Effect(field, ExplosionType::FrogSplash, f.x - kSplashStep * k, kFloorY, RandomThrow());
    Effect(field, ExplosionType::FrogSplash, f.x + kSplashStep * k, kFloorY, RandomThrow());
  }
  PlaySound(SoundEffect::Ionazun1);
  BackToIdle(f);
}

// ---- Attacks ----

enum class AttackKind : int16_t { PoisonCloud = 0, PoisonShot = 1 };
constexpr int16_t kSpitAt = 20;

// The poison cloud swells at the mouth: a glow a frame, 50 to 100 px from
// its centre in any direction.
void CloudParticle(const Enemy& f, FieldWorld& field, float mouthX) {
  const int r = KitRandom(359);
  const float dx = static_cast<float>(CosineTable[r]) / static_cast<float>(KitRandom(11) + 10);
  const float dy = static_cast<float>(SineTable[r]) / static_cast<float>(KitRandom(11) + 10);
  Effect(field, ExplosionType::AppearGlow, mouthX + dx, f.y - 40.0f + dy, RandomThrow());
}

void PoisonCloud(Enemy& f, FieldWorld& field) {
  FrogSlots slots(f);
  const float mouthX = f.facing != 0 ? f.x - 160.0f : f.x + 160.0f;
  if (slots.stateFrames == kSpitAt) {
    Shot(field, BulletKind::PoisonMist, mouthX, f.y - 40.0f, 0.0f, 10.0f, 1.01f, 1.0f);
    PlaySound(SoundEffect::Poison1);
  }
  if (slots.stateFrames >= 21 && slots.stateFrames <= 99) CloudParticle(f, field, mouthX);
  if (slots.stateFrames > 120) {
    slots.stateFrames = 0;
    BackToIdle(f);
  }
}

void PoisonShot(Enemy& f, FieldWorld& field) {
  FrogSlots slots(f);
  const bool left = f.facing != 0;
  const float mouthX = left ? f.x - 95.0f : f.x + 50.0f;
  if (slots.stateFrames == kSpitAt) {
    Shot(field, BulletKind::PoisonShot, mouthX, f.y - 25.0f, left ? kPi : 0.0f, 10.0f, 1.01f, 1.0f);
    PlaySound(SoundEffect::SpellFire);
    PlaySound(SoundEffect::Guard1);
  }
  if (slots.stateFrames == kSpitAt + 2) PlaySound(SoundEffect::Guard1);
  if (slots.stateFrames > 100) {
    slots.stateFrames = 0;
    BackToIdle(f);
  }
}

void Attack(Enemy& f, FieldWorld& field) {
  FrogSlots slots(f);
  if (slots.stateFrames == 0) {
    f.SetPose(pose::MouthOpen, true);
    slots.attackKind = static_cast<int16_t>(KitRandom(1));
  }
  ++slots.stateFrames;
  if (static_cast<AttackKind>(slots.attackKind) == AttackKind::PoisonCloud) {
    PoisonCloud(f, field);
  } else {
    PoisonShot(f, field);
  }
}

}  // namespace

void Appeared(Enemy& f) { FrogSlots(f).idleCount = 0; }

void Act(Enemy& f, FieldWorld& field) {
  switch (f.state) {
    case state::Idle:
      Idle(f, field);
      break;
    case state::Hop:
      Hop(f, field);
      break;
    case state::Pound:
      Pound(f, field);
      break;
    case state::Attack:
      Attack(f, field);
      break;
    default:
      break;  // any other state only draws its mark
  }
}

}  // namespace frog_boss
