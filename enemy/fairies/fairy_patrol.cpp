/*
 * Moves patrolling fairies by numbered patterns and lets them notice the player. A pattern pairs a
 * sub-state with a movement function, and RunPattern applies both. In the straight patrols and
 * runs velocityX and velocityY hold the distance covered since the leg began, not a speed, while
 * the dash and the circle use them as real velocities. PatrolEntryStep has to come before the
 * first move, as the vertical patterns read the direction it sets.
 */
#include "enemy/fairies/fairy_patrol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/float_to_int.h"
#include "core/game_math.h"
#include "enemy/enemy.h"
#include "enemy/fairies/fairy_support.h"
#include "field/field_world.h"
#include "player/player.h"

namespace fairy {

namespace {

constexpr uint8_t kUp = 2;
constexpr uint8_t kDown = 3;
constexpr int kFadeStep = 20;
constexpr int kFadeOutBeforeEnd = 30;  // px before a run's end the fairy fades
constexpr int16_t kBobInterval = 10;   // frames between moves: 11
constexpr float kBobLastStep = 10.0f;
constexpr float kDashSpeed = 4.0f;
constexpr float kCellSize = 40.0f;
constexpr float kCircleSpeed = 2.0f;

// p6 multiplies the length, and 0 counts as 1: p4 = 100 gives 100 px with p6 = 0 and 300 px with
// p6 = 3.
int LegLength(const Enemy& e) { return int(e.spawnParams[4]) * std::max(1, int(e.spawnParams[6])); }
float Step(const Enemy& e, bool backward) { return backward ? -e.speed : e.speed; }
bool FacesLeft(const Enemy& e) { return e.facing == 1; }

void TurnRound(Enemy& e) {
  e.facing = e.facing != 0 ? 0 : 1;
  e.SyncFacingAngle();
}

void MoveTurning(Enemy& e, FieldWorld&) {
  PatrolFairySlots slots(e);
  // The count has to exceed p5, so with p5 = 60 the turn comes on the 61st call.
  if (++slots.turnCount > e.spawnParams[5]) {
    slots.turnCount = 0;
    TurnRound(e);
  }
}

// A run's fade: out near the end of the leg (below 0 it draws nothing),
// else in, up to full.
void FadeAlongRun(Enemy& e, float run) {
  // On a 300 px leg the fade-out starts past 270 px. From 255 it takes 13 steps of 20 to drop
  // below 0. The distance is signed, hence the abs.
  if (std::abs(run) > float(LegLength(e) - kFadeOutBeforeEnd))
    e.fadeAlpha = int16_t(e.fadeAlpha - kFadeStep);
  else
    e.fadeAlpha = int16_t(std::min(e.fadeAlpha + kFadeStep, 255));
}

// Alpha 0 makes the next run fade in from nothing, and the cleared count lets the pause start from
// its beginning.
void EndRun(Enemy& e) {
  PatrolFairySlots slots(e);
  e.fadeAlpha = 0;
  slots.pauseCount = 0;
  e.state = EnemyState::Pause;
}

void MoveDash(Enemy& e, FieldWorld& field) {
  PatrolFairySlots slots(e);
  // The course is worked out once, on the first call; later calls just keep adding the velocity,
  // so the fairy flies on past the goal cell. A cell is 40 px wide: p6 = 10 aims at x = 400.
  if (slots.setupPending) {
    slots.setupPending = 0;
    e.subState = 1;
    const float a = std::atan2(float(e.spawnParams[7]) * kCellSize - e.y, float(e.spawnParams[6]) * kCellSize - e.x);
    e.velocityX = kDashSpeed * std::cos(a);
    e.velocityY = kDashSpeed * std::sin(a);
    if (const Player* player = field.GetPlayer()) {
      e.targetX = player->x;
      e.targetY = player->y;
    }
    e.facing = e.velocityX < 0.0f ? 1 : 0;
  }
  e.x += e.velocityX;
  e.y += e.velocityY;
}

// Follows a circle by turning the direction one degree a call and moving 2/3 px along it. A full
// turn covers 240 px, which gives a radius of about 38 px. Facing right counts the phase up
// through 0 to 359, facing left counts it down through 360 to 1.
void MoveCircle(Enemy& e, FieldWorld&) {
  const float phi = float(e.wobblePhase) * kRadiansPerDegree;
  e.velocityX = kCircleSpeed * std::cos(phi);
  e.velocityY = kCircleSpeed * std::sin(phi);
  if (!FacesLeft(e)) {
    if (++e.wobblePhase >= 360) e.wobblePhase = 0;
  } else {
    if (--e.wobblePhase <= 0) e.wobblePhase += 360;
  }
  e.x += e.velocityX / 3.0f;
  e.y += e.velocityY / 3.0f;
}

// The index is the pattern number, so the order of the rows must not change.
constexpr PatrolPattern kSmallFairyPatterns[] = {
    {0, nullptr},                    // 0 still
    {0, MoveTurning},                // 1 turning round every p5 frames
    {1, MoveHorizontalPatrol},       // 2
    {1, MoveHorizontalRun},          // 3
    {1, MoveVerticalPatrol},         // 4 up first
    {1, MoveVerticalRun},            // 5 up
    {1, MoveVerticalPatrol},         // 6 down first
    {1, MoveVerticalRun},            // 7 down
    {1, MoveWobble},                 // 8
    {kKeepSubState, MoveDash},       // 9 toward cell (p6, p7); moving from its first frame
    {kKeepSubState, MoveCircle},     // 10
    {kKeepSubState, nullptr},        // 11
    {kKeepSubState, MoveBob},        // 12
};

}  // namespace

// A number past the table gives a pattern that changes neither the sub-state nor the position.
PatrolPattern SmallFairyPattern(uint8_t pattern) {
  if (pattern < std::size(kSmallFairyPatterns)) return kSmallFairyPatterns[pattern];
  return {kKeepSubState, nullptr};
}

void RunPattern(Enemy& enemy, FieldWorld& field, const PatrolPattern& pattern) {
  // Set before the move so that a movement function can still choose its own sub-state, as
  // MoveDash does.
  if (pattern.subState != kKeepSubState) enemy.subState = uint8_t(pattern.subState);
  if (pattern.move != nullptr) pattern.move(enemy, field);
}

void MoveHorizontalPatrol(Enemy& e, FieldWorld&) {
  const float move = Step(e, FacesLeft(e));
  e.x += move;
  e.velocityX += move;
  // Clearing the distance makes the turning point the start of the next leg. With speed 3 and a
  // leg of 100 the turn comes at 102 px, and the way back is also 102, so the patrol does not
  // drift.
  if (std::abs(e.velocityX) >= float(LegLength(e))) {
    e.velocityX = 0.0f;
    TurnRound(e);
  }
}

void MoveHorizontalRun(Enemy& e, FieldWorld&) {
  const float move = Step(e, FacesLeft(e));
  e.facingAngle = FacesLeft(e) ? 180.0f : 0.0f;
  e.x += move;
  e.velocityX += move;
  FadeAlongRun(e, e.velocityX);
  if (std::abs(e.velocityX) >= float(LegLength(e))) {
    // Taking off the whole distance covered puts the fairy back exactly where the run began, and
    // EndRun has it invisible by then.
    e.x -= e.velocityX;
    e.velocityX = 0.0f;
    EndRun(e);
  }
}

void MoveVerticalPatrol(Enemy& e, FieldWorld&) {
  // Any direction other than kUp moves down.
  const float move = Step(e, e.driftDir == kUp);
  e.y += move;
  e.velocityY += move;
  if (std::abs(e.velocityY) >= float(LegLength(e))) {
    e.velocityY = 0.0f;
    e.driftDir = e.driftDir == kUp ? kDown : kUp;
  }
}

void MoveVerticalRun(Enemy& e, FieldWorld&) {
  const float move = Step(e, e.driftDir == kUp);
  e.y += move;
  e.velocityY += move;
  FadeAlongRun(e, e.velocityY);
  if (std::abs(e.velocityY) >= float(LegLength(e))) {
    e.y -= e.velocityY;
    e.velocityY = 0.0f;
    EndRun(e);
  }
}

void MoveWobble(Enemy& e, FieldWorld&) { e.Wobble(); }

void MoveBob(Enemy& e, FieldWorld&) {
  PatrolFairySlots slots(e);
  // Any other direction value switches the bobbing off.
  if (slots.bobDirection != 0 && slots.bobDirection != 1) return;
  if (++slots.bobCount <= kBobInterval) return;
  slots.bobCount = 0;
  // The step grows by 1 px at each move, on every 11th call. The direction flips after the step of
  // 11, so each way covers 1 + 2 + ... + 11 = 66 px in 121 calls, and the way down undoes the way
  // up.
  e.velocityY += 1.0f;
  const bool rising = slots.bobDirection == 0;
  e.y += rising ? -e.velocityY : e.velocityY;
  if (e.velocityY <= kBobLastStep) return;
  e.velocityY = 0.0f;
  slots.bobDirection = rising ? 1 : 0;
}

void PatrolEntryStep(Enemy& e) {
  const uint8_t p2 = e.spawnParams[2];
  if (p2 == 4 || p2 == 5) e.driftDir = kUp;
  if (p2 == 6 || p2 == 7) e.driftDir = kDown;
  // The run patterns 3, 5 and 7 are left out because FadeAlongRun brings them in gradually; the
  // others are opaque from the start.
  if (p2 != 3 && p2 != 5 && p2 != 7) e.fadeAlpha = 255;
}

bool NoticePlayer(Enemy& e, FieldWorld& field, uint8_t from, uint8_t to, int range, int halfAngle) {
  PatrolFairySlots slots(e);
  // The change happens only out of the given state, so repeated calls do not restart the cycle
  // once the fairy has moved on. The cooldown set below is what lets FaceNoticedPlayer act.
  if (e.state != from) return false;
  if (!e.CanSeePlayerInCone(field, TruncToInt(e.x), TruncToInt(e.y), range, halfAngle)) return false;
  e.state = to;
  slots.cycle = 0;
  e.cooldown = 10;
  return true;
}

void FaceNoticedPlayer(Enemy& e, FieldWorld& field) {
  const uint8_t p2 = e.spawnParams[2];
  // Patterns 2 to 7 keep their own facing: 2 and 3 take their direction of travel from it, and
  // turning to the player would reverse them in the middle of a leg.
  if (!e.cooldown || (p2 >= 2 && p2 <= 7)) return;
  const Player* player = field.GetPlayer();
  if (player == nullptr) return;
  e.facing = player->x < e.x ? 1 : 0;
  e.SyncFacingAngle();
}

}  // namespace fairy
