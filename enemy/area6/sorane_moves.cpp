// Sorane's moves (state 1), drawn when timerA is 0 into timerB: a walk, a
// walk and jump, a back-dash, a leap to a ledge, a stand; move 10 is the
// jump in place a walk turns into at the arena's sides. timerA counts the
// move's frames, timerC is the step inside it.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/sound.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/sorane_boss.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace sorane_boss {
namespace {


enum class MoveKind : int16_t { Walk = 0, WalkAndJump = 1, BackDash = 2, Leap = 3, Stand = 4, JumpInPlace = 10 };

constexpr float kWalkStep = 5.0f;
constexpr float kJumpLift = 15.0f;
constexpr float kLiftLoss = 0.3f;
constexpr int16_t kWaitAfterJump = 50;
constexpr int kDashSkippedBeyond = 250;
constexpr int16_t kDashStartFrame = 30;
constexpr float kDashSpeed = 12.0f;
constexpr float kDashSlowing = 0.5f;
constexpr float kDashSlowest = 5.0f;
constexpr float kDashLength = 300.0f;
constexpr int kLeapArrived = 40;
constexpr int16_t kLeapLiftFrames = 10;  // before this, standing does not end a leap
constexpr int16_t kStandLength = 60;

// A walk's goal by where it starts: the goal and facing for draws 0 and 1.
struct WalkGoal {
  float upTo;  // taken while x is at most this
  float goal[2];
  uint8_t facing[2];
};
constexpr WalkGoal kWalkGoals[] = {
    {1880.0f, {2080.0f, 2360.0f}, {0, 0}},
    {2240.0f, {1760.0f, 2360.0f}, {1, 0}},
    {1.0e9f, {1760.0f, 2080.0f}, {1, 1}},
};
// A walk that ends strictly between these ends without the jump.
constexpr float kNoJumpLeft = 1920.0f;
constexpr float kNoJumpRight = 2240.0f;

struct Leap {
  float goalX, goalY, speed, lift;
};
constexpr Leap kLeapsFromMiddle[] = {  // x 2000 to 2160, by KitRandom(3)
    {1680.0f, 480.0f, 5.0f, 15.0f},
    {1800.0f, 560.0f, 5.0f, 13.0f},
    {2440.0f, 480.0f, 5.0f, 15.0f},
    {2320.0f, 560.0f, 5.0f, 13.0f},
};
constexpr Leap kLeapsFromRight[] = {{1800.0f, 560.0f, 7.0f, 15.0f}, {2080.0f, 720.0f, 3.0f, 15.0f}};
constexpr Leap kLeapsFromLeft[] = {{2320.0f, 560.0f, 7.0f, 15.0f}, {2080.0f, 720.0f, 3.0f, 15.0f}};
constexpr float kMiddleLeft = 2000.0f;
constexpr float kMiddleRight = 2160.0f;

// Every move ends with its counters at 0 and the pause; all but the
// back-dash face the player.
void EndMove(Enemy& s, FieldWorld& field, bool facePlayer = true) {
  s.timerA = s.timerB = s.timerC = s.timerD = 0;
  s.state = state::Pause;
  if (facePlayer) s.FacePlayer(field, 20.0f);
}

uint8_t FacingAwayFromLeft(const Enemy& s, const Player& p) { return s.x < p.x ? 0 : 1; }

void FaceThePlayer(Enemy& s, FieldWorld& field) {
  if (const Player* p = field.GetPlayer()) s.facing = FacingAwayFromLeft(s, *p);
}

// Walks on to the goal; true once it has passed it.
bool Walk(Enemy& s) {
  if (s.timerA == 1) {
    const int r = area6::DrawIndex(1);
    for (const WalkGoal& g : kWalkGoals) {
      if (s.x > g.upTo) continue;
      s.targetX = g.goal[r];
      s.facing = g.facing[r];
      break;
    }
    SetPose(s, Pose::Running);
    return false;
  }
  const bool passed = s.facing == 0 ? s.x > s.targetX : s.x < s.targetX;
  if (passed) return true;
  s.x += s.facing == 0 ? kWalkStep : -kWalkStep;
  return false;
}

void JumpInPlace(Enemy& s, FieldWorld& field) {
  switch (s.timerC) {
    case 0:
      if (s.timerA == 2) {
        SetPose(s, Pose::Jumping);
        s.velocityY = kJumpLift;
        PlaySound(SoundEffect::HJump1);
      }
      s.y -= s.velocityY + s.fallSpeed;  // the lift replaces the fall
      s.velocityY -= kLiftLoss;
      if (s.velocityY < s.fallSpeed) {
        s.velocityY = s.fallSpeed = 0.0f;
        s.timerA = 1;
        s.timerC = 1;
        SetPose(s, Pose::Falling);
      }
      break;
    case 1:
      if (s.fallSpeed > 0.0f) break;
      s.FacePlayer(field, 20.0f);
      s.timerA = 1;
      s.timerC = 2;
      break;
    case 2:
      if (s.timerA > kWaitAfterJump) EndMove(s, field);
      break;
    default:
      break;
  }
}

void BackDash(Enemy& s, FieldWorld& field) {
  const Player* p = field.GetPlayer();
  if (s.timerA == 1) {
    if (p == nullptr || PointDistance(p->x, p->y, s.x, s.y) > kDashSkippedBeyond) EndMove(s, field, false);
    return;
  }
  if (s.timerA == kDashStartFrame) {
    s.speed = kDashSpeed;
    s.velocityX = 0.0f;
    SetPose(s, Pose::BackDash);
    if (p != nullptr) s.facing = FacingAwayFromLeft(s, *p);
    PlaySound(SoundEffect::HJump1);
    return;
  }
  if (s.timerA < kDashStartFrame) return;
  // Away from the player; a wall stops the boss but not the count.
  if (s.facing == 0) {
    if (s.x >= kArenaLeft) s.x -= s.speed;
  } else if (s.x <= kArenaRight) {
    s.x += s.speed;
  }
  s.velocityX += s.speed;
  if (s.speed > kDashSlowest) s.speed -= kDashSlowing;
  if (s.velocityX > kDashLength) EndMove(s, field, false);  // the pose stays until the next
}

const Leap& DrawLeap(float x) {
  if (x >= kMiddleLeft && x <= kMiddleRight) return kLeapsFromMiddle[area6::DrawIndex(3)];
  if (x > kMiddleRight) return kLeapsFromRight[area6::DrawIndex(1)];
  return kLeapsFromLeft[area6::DrawIndex(1)];
}

void LeapToLedge(Enemy& s, FieldWorld& field) {
  if (s.timerA == 1) {
    const Leap& leap = DrawLeap(s.x);
    s.targetX = leap.goalX;
    s.targetY = leap.goalY;
    s.speed = s.x > leap.goalX ? -leap.speed : leap.speed;
    s.velocityY = leap.lift;
    FaceThePlayer(s, field);
    s.fallSpeed = 0.0f;
    PlaySound(SoundEffect::HJump1);
    return;
  }
  const bool far = PointDistance(s.targetX, s.targetY, s.x, s.y) >= kLeapArrived;
  if (far && (s.fallSpeed > 0.0f || s.timerA <= kLeapLiftFrames)) {
    const bool short_of_goal = s.speed > 0.0f ? s.x <= s.targetX : s.x >= s.targetX;
    if (short_of_goal) s.x += s.speed;
    s.y -= s.velocityY + s.fallSpeed;
    s.velocityY -= kLiftLoss;
    // Past the top the falling cell holds; the lift keeps shrinking, so the
    // fall speeds up until a block stops it.
    if (s.velocityY < s.fallSpeed) SetPose(s, Pose::Falling);
    return;
  }
  SetPose(s, Pose::Idle);
  s.FacePlayer(field, 20.0f);
  s.state = state::Pause;
  s.timerA = s.timerB = s.timerC = s.timerE = 0;
}

}  // namespace

void Move(Enemy& s, FieldWorld& field) {
  if (s.timerA == 0) s.timerB = static_cast<int16_t>(KitRandom(4));
  ++s.timerA;
  switch (static_cast<MoveKind>(s.timerB)) {
    case MoveKind::Walk:
      if (Walk(s)) {
        SetPose(s, Pose::Idle);
        EndMove(s, field);
      }
      break;
    case MoveKind::WalkAndJump:
      if (!Walk(s)) break;
      if (s.x > kNoJumpLeft && s.x < kNoJumpRight) {
        SetPose(s, Pose::Idle);
        EndMove(s, field);
        break;
      }
      s.timerB = static_cast<int16_t>(MoveKind::JumpInPlace);
      s.timerA = 1;
      s.timerC = s.timerD = 0;
      break;
    case MoveKind::BackDash:
      BackDash(s, field);
      break;
    case MoveKind::Leap:
      LeapToLedge(s, field);
      break;
    case MoveKind::Stand:
      if (s.timerA > kStandLength) EndMove(s, field);
      break;
    case MoveKind::JumpInPlace:
      JumpInPlace(s, field);
      break;
    default:
      break;
  }
}

}  // namespace sorane_boss
