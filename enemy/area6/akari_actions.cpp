// Akari's states: waiting for the event script (30), starting (35), the
// pause before an attack (15), the attacks (2, in their own file), the
// moves (1) and the defeat (10). timerA counts the frames of a move or
// attack (0 chooses one), timerB holds the choice or a wait.
#include <cmath>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/area6/akari.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "platform/kit_system.h"

namespace akari {
namespace {

constexpr int16_t kStartingFrames = 60;  // waits, less one
constexpr int16_t kPauseFrames = 60;

enum class Move : int16_t { Glide = 0, Sink = 1, Teleport = 2 };

struct Goal {
  float x, y;
};
constexpr Goal kGlideGoals[] = {{kCentreX, kCentreY}, {1840.0f, 520.0f}, {2280.0f, 520.0f}};
constexpr float kGlideSpeed = 8.0f;
constexpr float kGlideEasing = 0.1f;
constexpr float kGlideFloor = 5.0f;
constexpr int kArrived = 40;

constexpr float kSinkTo = 680.0f;
constexpr float kSinkStep = 2.0f;

constexpr int16_t kTeleportReappear = 90;
constexpr int16_t kTeleportEnd = 150;

// The defeat's fade: the voice when it first falls, the end at 10.
constexpr int16_t kDefeatFade = 275;
constexpr int16_t kDefeatVoiceAt = 273;
constexpr int16_t kDefeatEnd = 10;

void EndMove(Enemy& boss) {
  boss.timerA = boss.timerB = boss.timerC = 0;
  boss.state = state::Pause;
}

void Glide(Enemy& boss) {
  if (boss.timerA == 1) {
    const Goal& goal = kGlideGoals[KitRandom(2)];
    boss.targetX = goal.x;
    boss.targetY = goal.y;
    boss.speed = kGlideSpeed;
    return;
  }
  const float angle = std::atan2(boss.targetY - boss.y, boss.targetX - boss.x);
  boss.velocityX = std::cos(angle) * boss.speed;
  boss.velocityY = std::sin(angle) * boss.speed;
  if (boss.speed > kGlideFloor) boss.speed -= kGlideEasing;
  boss.x += boss.velocityX;
  boss.y += boss.velocityY;
  if (PointDistance(boss.targetX, boss.targetY, boss.x, boss.y) < kArrived) EndMove(boss);
}

void Sink(Enemy& boss) {
  if (boss.y < kSinkTo) {
    boss.y += kSinkStep;
  } else {
    EndMove(boss);
  }
}

// She vanishes where she is and comes back at the arena's middle point;
// while away she can neither be hurt nor hurt by touch.
void Teleport(Enemy& boss, FieldWorld& field) {
  if (boss.timerA == 1) {
    boss.invulnerable = 1;
    area6::AppearBurst(field, boss.x, boss.y);
    PlaySound(SoundEffect::Spawn1);
  } else if (boss.timerA == kTeleportReappear) {
    boss.invulnerable = 0;
    boss.x = kCentreX;
    boss.y = kCentreY;
    area6::AppearBurst(field, boss.x, boss.y);
    PlaySound(SoundEffect::Spawn1);
  } else if (boss.timerA == kTeleportEnd) {
    EndMove(boss);
  }
}

void MoveStep(Enemy& boss, FieldWorld& field) {
  if (boss.timerA == 0) boss.timerB = static_cast<int16_t>(KitRandom(2));
  ++boss.timerA;
  switch (static_cast<Move>(boss.timerB)) {
    case Move::Glide:
      Glide(boss);
      break;
    case Move::Sink:
      Sink(boss);
      break;
    case Move::Teleport:
      Teleport(boss, field);
      break;
  }
}

void Defeated(Enemy& boss, FieldWorld& field) {
  if (boss.dead != 0) return;
  // The counter reads 1 on her first dying frame and again while she falls
  // and as she lands, so the fade holds until she lies on the floor.
  if (boss.frame == 1) {
    boss.SetPose(static_cast<int16_t>(Pose::Defeated), false);
    boss.fadeAlpha = kDefeatFade;
  }
  if (boss.fadeAlpha == kDefeatVoiceAt) {
    // Draws below 50 play voice 11, the rest voice 12.
    PlayOneOfTwoVoices(12, 11, VoiceTableKind::Boss, Game(), false, 50, 51);
  }
  if (boss.fadeAlpha <= kDefeatEnd) {
    boss.dead = 1;
    OnBossDefeated(field, boss);
  }
}

}  // namespace

void EnterWaiting(Enemy& boss, FieldWorld& /*field*/) {
  boss.state = state::Waiting;
  boss.SetPose(static_cast<int16_t>(Pose::Idle), true);
  boss.invulnerable = 1;
}

void Act(Enemy& boss, FieldWorld& field) {
  switch (boss.state) {
    case state::Waiting:
      break;  // the event script starts her
    case state::Starting:
      boss.invulnerable = 0;
      if (++boss.timerB > kStartingFrames) {
        boss.timerB = 0;
        boss.state = state::Pause;
        boss.SetPose(static_cast<int16_t>(Pose::Idle), true);
      }
      break;
    case state::Pause:
      if (++boss.timerB > kPauseFrames) {
        boss.timerA = boss.timerB = boss.timerC = 0;
        boss.state = state::Attacking;
      }
      break;
    case state::Moving:
      MoveStep(boss, field);
      break;
    case state::Attacking:
      Attack(boss, field);
      break;
    case state::Defeated:
      Defeated(boss, field);
      break;
    default:
      break;  // any other state only draws and shows its mark
  }
}

}  // namespace akari
