// Sorane's frame: the boss gauge, the drawing, the stop under a window,
// gravity and standing on the first block that holds it, the state
// machine, the strike mark, then the common tail. The intro, the pause
// before each attack and the defeat are here; moves, attacks and the last
// spell have files of their own.
#include "enemy/area6/area6_behaviours.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/sorane_boss.h"
#include "enemy/boss_shared/boss_gauge.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/blocks/block.h"
#include "field/field_world.h"

namespace sorane_boss {
namespace {

constexpr float kFallStep = 0.4f;
constexpr float kFallLimit = 9.0f;
constexpr float kRunningFallsAbove = 0.8f;
constexpr float kFootBelowTop = 40.0f;  // standing, y is the block's top less this
constexpr int16_t kWait = 60;           // intro and pause: frames less one

void Gravity(Enemy& s, FieldWorld& field) {
  if (s.flagA != 0) return;
  s.flagB = 0;
  if (s.fallSpeed < kFallLimit) s.fallSpeed += kFallStep;
  if (s.fallSpeed > kRunningFallsAbove && s.pose == static_cast<int16_t>(Pose::Running)) SetPose(s, Pose::Falling);
  if (s.velocityY < s.fallSpeed) {  // moving down
    if (const Block* block = area6::FirstBlockUnder(s, field, true)) {
      s.flagB = 1;
      s.y = block->y - kFootBelowTop;
    }
  }
  if (s.flagB == 0) {
    s.y += s.fallSpeed;
    return;
  }
  s.fallSpeed = 0.0f;
  if (s.pose == static_cast<int16_t>(Pose::Falling)) {
    SetPose(s, s.x != s.history.x[1] ? Pose::Running : Pose::Idle);
  }
}

void Intro(Enemy& s) {
  ++s.timerB;
  if (s.timerB <= kWait) return;
  s.timerB = 0;
  SetPose(s, Pose::Idle);
  s.state = state::Pause;
}

void Pause(Enemy& s, FieldWorld& field) {
  ++s.timerB;
  if (s.timerB <= kWait) return;
  s.timerA = s.timerB = s.timerC = 0;
  s.state = state::Attacking;
  s.FacePlayer(field, 20.0f);
}

// The pose-30 drawing counts the defeat on and hands over to the last
// spell.
void Defeat(Enemy& s) {
  if (s.invulnerable == 0) {
    s.invulnerable = 1;
    s.timerA = 0;
  }
  s.SetPose(static_cast<int16_t>(Pose::Defeated), false);
}

}  // namespace

void SetPose(Enemy& s, Pose pose) { s.SetPose(static_cast<int16_t>(pose), true); }

}  // namespace sorane_boss

bool UpdateSorane(Enemy& s, FieldWorld& field) {
  using namespace sorane_boss;
  WriteBossGauge(s, field);
  Draw(s, field);
  if (!IsFieldRunning(field)) return false;
  Gravity(s, field);
  switch (s.state) {
    case state::Intro:
      Intro(s);
      break;
    case state::Pause:
      Pause(s, field);
      break;
    case state::Moving:
      Move(s, field);
      break;
    case state::Attacking:
      Attack(s, field);
      break;
    case state::Defeated:
      Defeat(s);
      break;
    case state::LastSpell:
      LastSpell(s, field);
      break;
    default:
      break;  // a state an event set: only the drawing and the mark
  }
  s.DrawStrikeMark(20, 20);
  return true;
}
