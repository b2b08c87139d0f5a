/*
 * Draws table cells and steps the frame counter that selects them. A caller finds the pose's row,
 * finds the cell for the current frame, draws it, then calls Advance, so a frame is shown before
 * the counter leaves it. The counter lives in the boss, while the tables stay constant and can be
 * shared.
 */
#include "enemy/boss_shared/pose_table.h"

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"

namespace pose_table {

const Pose* FindPose(std::span<const Pose> poses, int16_t pose) {
  for (const Pose& p : poses) {
    if (p.pose == pose) return &p;
  }
  return nullptr;
}

const Cell* FindCell(std::span<const Cell> cells, int16_t frame) {
  for (const Cell& cell : cells) {
    // Both ends count and the first match wins, so overlapping ranges are settled by table order.
    if (frame >= cell.first && frame <= cell.last) return &cell;
  }
  return nullptr;
}

void DrawCellAt(const Enemy& boss, const Cell& cell, int64_t left, int64_t top) {
  int mirror = 0;
  switch (cell.mirror) {
    case Mirror::ByFacing:
      mirror = boss.facing != 0 ? 1 : 0;
      break;
    case Mirror::Always:
      mirror = 1;
      break;
    case Mirror::Never:
      break;
  }
  DrawImageRectShaken(static_cast<float>(left), static_cast<float>(top), EnemySprite(cell.sheet), cell.srcX,
                      cell.srcY, cell.width, cell.height, 1, mirror, 1);
}

void DrawCell(const Enemy& boss, const Cell& cell, float x, float y) {
  // The offsets are widened to 64 bits and added with saturation, so an extreme screen position
  // can't overflow.
  DrawCellAt(boss, cell, SaturatingSum(EnemyScreenX(x), -int64_t{cell.left}),
             SaturatingSum(EnemyScreenY(y), -int64_t{cell.top}));
}

void DrawCell(const Enemy& boss, const Cell& cell) { DrawCell(boss, cell, boss.x, boss.y); }

namespace {

void StepHeld(Enemy& boss, const Pose& pose) {
  ++boss.frame;
  // A hold.to of 0 means no hold. With from 5 and to 10 the counter goes 9, then 5; only equality
  // triggers it, so a counter moved beyond 10 runs on.
  if (pose.hold.to != 0 && boss.frame == pose.hold.to) boss.frame = pose.hold.from;
}

}  // namespace

void Advance(Enemy& boss, const Pose& pose) {
  switch (pose.end) {
    case End::Frozen:
      return;
    case End::StopAt:
      if (boss.frame < pose.at) ++boss.frame;
      return;
    case End::Counting:
      // Stopping at the largest int16_t keeps the counter from turning negative and losing its
      // open-ended last cell.
      if (boss.frame < kLastFrame) ++boss.frame;
      return;
    case End::Wrap:
      StepHeld(boss, pose);
      if (boss.frame >= pose.at) boss.frame = pose.back;
      return;
    case End::ToPose:
      StepHeld(boss, pose);
      if (boss.frame >= pose.at) boss.SetPose(pose.next, true);
      return;
    case End::Cycle:
      ++boss.frame;
      if (boss.frame < pose.at) return;
      boss.frame = pose.back;
      ++boss.timer;
      // The timer may equal count before it clears: with count 2 it runs 0, 1, 2, 0.
      if (boss.timer > pose.count) boss.timer = 0;
      return;
    case End::Loop:
      ++boss.frame;
      if (boss.frame < pose.at) return;
      boss.frame = pose.back;
      ++boss.timer;
      // Here the timer must equal count, so with count 2 the second return leaves the pose.
      if (boss.timer != pose.count) return;
      boss.frame = 0;
      boss.timer = 0;
      boss.SetPose(pose.next, true);
      return;
  }
}

}  // namespace pose_table
