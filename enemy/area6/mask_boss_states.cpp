// The mask's states. Moving (1) draws a move kind on its second frame and
// runs the kind held in timerB: a ram, a corner patrol, a chase or a
// looping figure; a pause (15) of five frames; the centre stream (2); and
// dying (10), whose own counter splits the mask and ends it once the
// rolling half has rolled its course. timerE counts the frames of a state.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "enemy/area6/area6_behaviours.h"
#include "enemy/area6/mask_boss.h"
#include "enemy/boss_shared/area_boss_frame.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace mask_boss {
namespace {

using boss_calls::Effect;
using boss_calls::Shot;

// timerB while moving.
enum class Kind : int16_t { Ram = 0, CornerPatrol = 1, Chase = 2, Loop = 3 };

struct KindDraw {
  int below;  // taken while KitRandom(100) is below this
  Kind kind;
};
constexpr KindDraw kKindDraws[] = {
    {20, Kind::Ram}, {35, Kind::CornerPatrol}, {60, Kind::Chase}, {101, Kind::Loop}};

struct Point {
  float x, y;
};
constexpr Point kCorners[] = {{1760.0f, 280.0f}, {1760.0f, 680.0f}, {2360.0f, 680.0f}, {2360.0f, 280.0f}};
constexpr Point kCentre = {2080.0f, 480.0f};

constexpr int kNear = 80;            // a ram or a chase is close enough
constexpr int kSlowWithin = 160;     // a chase slows down inside this
constexpr float kRamSpeed = 8.0f;
constexpr float kPatrolSpeed = 15.0f;
constexpr int kCornerReached = 40;
constexpr int16_t kCornerWait = 40;  // frames at a corner, less one
constexpr int16_t kPatrolLength = 500;
constexpr int16_t kChaseLength = 400;
constexpr int16_t kLoopLength = 450;
constexpr int16_t kChaseShotEvery = 60;
constexpr int16_t kLoopShotEvery = 90;
constexpr int16_t kPauseLength = 5;

constexpr int16_t kStreamWave = 240;
constexpr int16_t kStreamFirst = 301;
constexpr int16_t kStreamLast = 389;
constexpr int16_t kStreamEvery = 5;
constexpr int16_t kStreamEnd = 460;
constexpr int kCentreReached = 20;

constexpr int16_t kLooseHalfFadesAfter = 130;
constexpr int16_t kRollLength = 100;

void ZeroCounters(Enemy& m) { m.timerA = m.timerB = m.timerC = m.timerD = m.timerE = 0; }

void EndMove(Enemy& m) {
  m.state = state::Pausing;
  m.SetPose(static_cast<int16_t>(Pose::Flying), true);
  ZeroCounters(m);
}

float AngleTo(const Enemy& m, float x, float y) { return std::atan2(y - m.y, x - m.x); }

void HeadFor(Enemy& m, float x, float y, float speed) {
  const float a = AngleTo(m, x, y);
  m.velocityX = std::cos(a) * speed;
  m.velocityY = std::sin(a) * speed;
}

void Travel(Enemy& m) {
  m.x += m.velocityX;
  m.y += m.velocityY;
}

int DistanceToGoal(const Enemy& m) { return PointDistance(m.x, m.y, m.targetX, m.targetY); }

// An aimed cross of four shots from the mask; the emitter aims itself, so
// the angle passed is only carried along.
void Cross(Enemy& m, FieldWorld& field, float angle) {
  Shot(field, BulletKind::AimedCross, m.x, m.y, angle, 3.0f, 1.01f, 0.0f, 0.0f);
}

bool SetUpFrame(const Enemy& m) { return m.timerE == 1; }

void Ram(Enemy& m, FieldWorld& field) {
  if (SetUpFrame(m)) {
    if (const Player* p = field.GetPlayer()) {
      m.targetX = p->x;
      m.targetY = p->y;
    }
    HeadFor(m, m.targetX, m.targetY, kRamSpeed);
    return;
  }
  Travel(m);
  if (DistanceToGoal(m) < kNear) EndMove(m);
}

void AimAtCorner(Enemy& m) {
  const Point& c = kCorners[static_cast<size_t>(m.timerC) % std::size(kCorners)];
  m.targetX = c.x;
  m.targetY = c.y;
  HeadFor(m, c.x, c.y, kPatrolSpeed);
}

void CornerPatrol(Enemy& m) {
  switch (m.timerA) {
    case 0:
      m.timerA = 1;
      m.timerC = 0;
      break;
    case 1:
      AimAtCorner(m);
      m.timerA = 2;
      break;
    case 2:
      Travel(m);
      if (DistanceToGoal(m) < kCornerReached) {
        m.timerA = 3;
        m.timerD = 0;
      }
      break;
    case 3:
      ++m.timerD;
      if (m.timerD <= kCornerWait) break;
      if (m.timerE > kPatrolLength) {
        EndMove(m);
        break;
      }
      m.timerA = 1;
      m.timerC = static_cast<int16_t>((m.timerC + 1) % static_cast<int16_t>(std::size(kCorners)));
      break;
    default:
      break;
  }
}

void Chase(Enemy& m, FieldWorld& field) {
  if (SetUpFrame(m)) m.speed = 5.0f;
  if (m.timerE < kChaseLength) {
    if (const Player* p = field.GetPlayer()) {
      m.targetX = p->x;
      m.targetY = p->y;
    }
    const int d = DistanceToGoal(m);
    if (d >= kNear) {
      if (d < kSlowWithin) {
        if (m.speed > 1.0f) m.speed -= 0.3f;
      } else if (m.speed < 8.0f) {
        m.speed += 0.3f;
      }
      HeadFor(m, m.targetX, m.targetY, m.speed);
      Travel(m);
    }
  }
  if (m.timerE % kChaseShotEvery == 0) Cross(m, field, 0.0f);
  if (m.timerE == kChaseLength) EndMove(m);
}

void Loop(Enemy& m, FieldWorld& field) {
  if (SetUpFrame(m)) {
    m.velocityX = m.velocityY = 0.0f;
    m.wobblePhase = 0;
  }
  AdvanceWobblePhase(m);  // 0 to 2 degrees by a draw, 1 once steady
  const float a = static_cast<float>(m.wobblePhase) * kPi / 180.0f;
  m.velocityX = std::sin(3.0f * a) * 4.0f;
  m.velocityY = std::sin(4.0f * a) * 4.0f;
  m.x += m.velocityX * 0.5f;
  m.y += m.velocityY * 0.5f;
  if (m.timerE % kLoopShotEvery == 0) Cross(m, field, 0.0f);
  if (m.timerE > kLoopLength) EndMove(m);
}

Kind DrawKind() {
  const int r = KitRandom(100);
  for (const KindDraw& d : kKindDraws) {
    if (r < d.below) return d.kind;
  }
  return Kind::Loop;
}

// The kind held on entry runs its set-up on the state's first frame; the
// kind drawn on the second frame then runs on without one.
void Move(Enemy& m, FieldWorld& field) {
  if (m.timerE == 1) {
    m.timerB = static_cast<int16_t>(DrawKind());
    PlaySound(SoundEffect::Ghost1);
  }
  ++m.timerE;
  switch (static_cast<Kind>(m.timerB)) {
    case Kind::Ram:
      Ram(m, field);
      break;
    case Kind::CornerPatrol:
      CornerPatrol(m);
      break;
    case Kind::Chase:
      Chase(m, field);
      break;
    case Kind::Loop:
      Loop(m, field);
      break;
    default:
      break;
  }
}

void Pause(Enemy& m) {
  ++m.timerE;
  if (m.timerE != kPauseLength) return;
  ZeroCounters(m);
  m.state = state::Attacking;
}

void Stream(Enemy& m, FieldWorld& field) {
  ++m.timerE;
  switch (m.timerA) {
    case 0:
      m.speed = 7.0f;
      m.timerA = 1;
      break;
    case 1:
      m.targetX = kCentre.x;
      m.targetY = kCentre.y;
      HeadFor(m, kCentre.x, kCentre.y, m.speed);
      if (m.speed > 4.0f) m.speed -= 0.2f;
      Travel(m);
      if (DistanceToGoal(m) < kCentreReached) {
        m.timerA = 2;
        m.timerD = 0;
      }
      break;
    case 2:
      if (m.timerE == kStreamWave) {
        PlaySound(SoundEffect::Ghost2);
        Effect(field, ExplosionType::PowerWave, m.x, m.y + 40.0f, 0.0f, 0.0f, 4);
      }
      if (m.timerE >= kStreamFirst && m.timerE <= kStreamLast && m.timerE % kStreamEvery == 0) {
        PlaySound(SoundEffect::WallHit1);
        Cross(m, field, static_cast<float>(m.timerD));
        m.timerD = static_cast<int16_t>(m.timerD == 359 ? 0 : m.timerD + 1);
      }
      break;
    default:
      break;
  }
  if (m.timerE != kStreamEnd) return;
  m.state = state::Moving;
  m.SetPose(static_cast<int16_t>(Pose::Flying), true);
  m.timerA = 0;
  m.timerB = static_cast<int16_t>(KitRandom(3));  // the kind whose set-up runs first
  m.timerC = m.timerE = 0;
}

void Die(Enemy& m, FieldWorld& field) {
  if (m.frame == 0) {
    m.timerA = m.timerB = 0;
    m.SetPose(static_cast<int16_t>(Pose::Dying), true);
  }
  ++m.frame;
  if (m.frame > kLooseHalfFadesAfter) ++m.timerA;
  if (m.timerB > kRollLength && m.dead == 0) {
    m.dead = 1;
    OnBossDefeated(field, m);
  }
}

constexpr area_boss::Hooks kHooks = {
    &Draw, &Act, state::Moving, area_boss::kOwnDeath, area_boss::WindowStop::AtDrawing, area_boss::Marks::Strike,
};

}  // namespace

void Act(Enemy& m, FieldWorld& field) {
  switch (m.state) {
    case state::Moving:
      Move(m, field);
      break;
    case state::Pausing:
      Pause(m);
      break;
    case state::Attacking:
      Stream(m, field);
      break;
    case EnemyState::Dying:
      Die(m, field);
      break;
    default:
      break;  // any other state only draws its strike mark
  }
}

}  // namespace mask_boss

bool UpdateMaskBoss(Enemy& m, FieldWorld& field) {
  using namespace mask_boss;
  const bool appearing = m.state == EnemyState::New;
  const bool tail = area_boss::RunFrame(m, field, kHooks);
  // The appearance ends with every work counter at 0, so the first move
  // runs the ram's set-up.
  if (appearing && m.state != EnemyState::New) ZeroCounters(m);
  return tail;
}
