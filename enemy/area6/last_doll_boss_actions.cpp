// The last doll's states: appearing (12), the pause facing the player (15),
// the moves (1: a glide by its place and the player's side, two sways, a
// pause), the attacks (2, in their own file) and the defeat (10). timerA
// counts the frames of a move or attack (0 chooses one), timerB holds the
// choice or a wait.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/game_math.h"
#include "enemy/area6/last_doll_boss.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "platform/kit_system.h"
#include "player/player.h"

namespace last_doll {
namespace {

constexpr int16_t kAppearFrames = 31;
constexpr int16_t kPauseFrames = 61;

enum class Move : int16_t { Glide = 0, SmallSway = 1, WideSway = 2, Rest = 3 };

// The glide's goal x by where the doll is and whether the player is ahead
// of it (right of x + 60).
struct GlideGoal {
  float upToX;  // for a doll at this x or left of it
  float ahead, behind;
};
constexpr GlideGoal kGlideGoals[] = {
    {1840.0f, 2520.0f, 2080.0f},
    {2320.0f, 2520.0f, 1640.0f},
    {INFINITY, 2080.0f, 1640.0f},
};
constexpr float kGlideY = 920.0f;
constexpr float kAheadMargin = 60.0f;
constexpr float kGlideSpeed = 2.0f;
constexpr float kGlideTop = 9.0f;
constexpr float kGlideRise = 0.1f;
constexpr int kArrived = 40;

struct Sway {
  float amplitude;
  float frequency;
  int16_t frames;
};
constexpr Sway kSmallSway = {3.0f, 3.0f, 150};
constexpr Sway kWideSway = {5.0f, 6.0f, 200};
constexpr int32_t kPhaseWrap = 1440;
constexpr int16_t kRestFrames = 31;

void EndMove(Enemy& doll) {
  doll.timerA = doll.timerB = doll.timerC = 0;
  doll.state = state::Pause;
}

float GlideGoalX(const Enemy& doll, const Player* player) {
  const bool ahead = player != nullptr && player->x > doll.x + kAheadMargin;
  for (const GlideGoal& g : kGlideGoals) {
    if (doll.x <= g.upToX) return ahead ? g.ahead : g.behind;
  }
  return kGlideGoals[0].behind;  // a doll at no x (NaN)
}

void Glide(Enemy& doll, FieldWorld& field) {
  if (doll.timerA == 1) {
    doll.targetX = GlideGoalX(doll, field.GetPlayer());
    doll.targetY = kGlideY;
    doll.speed = kGlideSpeed;
    return;
  }
  const float angle = std::atan2(doll.targetY - doll.y, doll.targetX - doll.x);
  doll.velocityX = std::cos(angle) * doll.speed;
  doll.velocityY = std::sin(angle) * doll.speed;
  if (doll.speed < kGlideTop) doll.speed += kGlideRise;
  doll.x += doll.velocityX;
  doll.y += doll.velocityY;
  if (PointDistance(doll.targetX, doll.targetY, doll.x, doll.y) < kArrived) EndMove(doll);
}

void SwayStep(Enemy& doll, const Sway& sway) {
  AdvanceWobblePhase(doll);
  if (doll.wobblePhase >= kPhaseWrap) doll.wobblePhase = 0;
  const float radians = static_cast<float>(doll.wobblePhase) * kPi / 180.0f;
  doll.x += 0.5f * sway.amplitude * std::sin(sway.frequency * radians);
  if (doll.timerA == sway.frames) EndMove(doll);
}

void MoveStep(Enemy& doll, FieldWorld& field) {
  if (doll.timerA == 0) doll.timerB = static_cast<int16_t>(KitRandom(3));
  doll.FacePlayer(field, 60.0f);
  ++doll.timerA;
  switch (static_cast<Move>(doll.timerB)) {
    case Move::Glide:
      Glide(doll, field);
      break;
    case Move::SmallSway:
      SwayStep(doll, kSmallSway);
      break;
    case Move::WideSway:
      SwayStep(doll, kWideSway);
      break;
    case Move::Rest:
      if (doll.timerA == kRestFrames) EndMove(doll);
      break;
  }
}

void Defeated(Enemy& doll, FieldWorld& field) {
  if (doll.dead != 0) return;
  if (doll.frame == 1) doll.SetPose(static_cast<int16_t>(Pose::Defeated), false);
  if (doll.pose == static_cast<int16_t>(Pose::Defeated) && doll.frame >= kCollapseEnd) {
    doll.dead = 1;
    OnBossDefeated(field, doll);
  }
}

}  // namespace

void Appear(Enemy& doll, FieldWorld& /*field*/) {
  if (++doll.timerB < kAppearFrames) return;
  doll.timerB = 0;
  doll.state = state::Pause;
  doll.SetPose(static_cast<int16_t>(Pose::Idle), true);
}

void Act(Enemy& doll, FieldWorld& field) {
  switch (doll.state) {
    case state::Pause:
      doll.FacePlayer(field, 20.0f);
      if (++doll.timerB >= kPauseFrames) {
        doll.timerA = doll.timerB = doll.timerC = 0;
        doll.state = state::Attacking;
      }
      break;
    case state::Moving:
      MoveStep(doll, field);
      break;
    case state::Attacking:
      Attack(doll, field);
      break;
    case state::Defeated:
      Defeated(doll, field);
      break;
    default:
      break;  // any other state only draws and shows its mark
  }
}

}  // namespace last_doll
