/*
 * Runs one boss frame in a fixed order: gauge, drawing, window test, the beforeStates hook, one
 * state branch, then marks. Drawing comes before the states, so a pose or fade changed here shows
 * on the next frame. The boss's slots carry the progress of appearing from frame to frame.
 */
#include "enemy/boss_shared/area_boss_frame.h"

#include "enemy/boss_shared/boss_gauge.h"
#include "enemy/enemy.h"
#include "field/field_world.h"

namespace area_boss {
namespace {

constexpr uint8_t kAppearingState = EnemyState::New;
constexpr int16_t kAppearingPose = 50;
constexpr int16_t kIdlePose = 0;
constexpr int16_t kAppearFadeStep = 10;
// From a fade of 0, the 49th step gives 490, the first value above this, and the hold starts
// counting in that same frame.
constexpr int16_t kAppearFadeFull = 480;  // the hold counts once the fade is above this
constexpr int16_t kAppearHold = 60;       // frames of hold, less one
constexpr int16_t kDyingFadeStep = 2;
constexpr int16_t kDyingFadeEnd = 253;

void Appear(Enemy& boss, const Hooks& hooks) {
  boss.SetPose(kAppearingPose, true);
  boss.fadeAlpha = static_cast<int16_t>(boss.fadeAlpha + kAppearFadeStep);
  if (boss.fadeAlpha <= kAppearFadeFull) return;
  AppearingSlots slots(boss);
  ++slots.holdCount;
  // Passes when the count reaches 61. The count stays in timerB afterwards, so a first state that
  // uses timerB must clear it, as Choose does.
  if (slots.holdCount <= kAppearHold) return;
  boss.fadeAlpha = 0;
  boss.SetPose(kIdlePose, true);
  boss.state = hooks.firstState;
  if (hooks.appeared != nullptr) hooks.appeared(boss);
}

void DrawMarks(Enemy& boss, Marks marks) {
  if (marks == Marks::None) return;
  boss.DrawStrikeMark(5, 15);
  if (marks == Marks::StrikeAndStack) boss.DrawStackMark(5);
}

}  // namespace

void RunDyingFade(Enemy& boss, FieldWorld& field) {
  // The window test is repeated here because a BossItself boss gets past the one in RunFrame; the
  // dead test keeps the defeat from being handled twice.
  if (!IsFieldRunning(field) || boss.dead != 0) return;
  boss.fadeAlpha = static_cast<int16_t>(boss.fadeAlpha + kDyingFadeStep);
  // In steps of 2 from 0 the fade skips 253 and ends at 254, on the 127th step.
  if (boss.fadeAlpha < kDyingFadeEnd) return;
  boss.dead = 1;
  OnBossDefeated(field, boss);
}

bool RunFrame(Enemy& boss, FieldWorld& field, const Hooks& hooks) {
  WriteBossGauge(boss, field);
  hooks.draw(boss, field);
  if (hooks.windowStop == WindowStop::AtDrawing && !IsFieldRunning(field)) return false;
  if (hooks.beforeStates != nullptr) hooks.beforeStates(boss, field);

  if (boss.state == kAppearingState) {
    if (hooks.appear != nullptr) {
      hooks.appear(boss, field);
    } else {
      Appear(boss, hooks);
    }
  } else if (boss.state == EnemyState::Dying && hooks.dyingPoseFrame != kOwnDeath) {
    if (boss.frame == hooks.dyingPoseFrame) boss.SetPose(kDyingPose, false);
    RunDyingFade(boss, field);
  } else {
    hooks.act(boss, field);
  }

  DrawMarks(boss, hooks.marks);
  return true;
}

}  // namespace area_boss
