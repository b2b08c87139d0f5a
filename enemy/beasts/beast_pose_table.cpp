/*
 * Finds, draws and counts the table-driven poses of the beast bosses. A pose number leads to its
 * row, the frame counter to a cell in that row, and the cell to a rectangle on a sheet. Both
 * lookups are separate from the drawing, which takes a cell that has been found.
 */
#include "enemy/beasts/beast_pose_table.h"

#include "core/draw_helpers.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/pose_table_lookup.h"

namespace beast_pose {

// The first row with the number wins; null means the pose has none.
const Pose* FindPose(std::span<const Pose> poses, int16_t pose) {
  for (const Pose& p : poses) {
    if (p.pose == pose) return &p;
  }
  return nullptr;
}

const Cell* FindCell(const Pose& pose, int16_t frame) { return FindFrameCell(pose.cells, frame); }

void DrawCell(const Enemy& boss, const Cell& cell) {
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
  // Subtracts in 64 bits, so an extreme position cannot overflow before the conversion to float.
  const float x = static_cast<float>(int64_t(EnemyScreenX(boss.x)) - cell.left);
  const float y = static_cast<float>(int64_t(EnemyScreenY(boss.y)) - cell.top);
  DrawImageRectShaken(x, y, EnemySprite(cell.sheet), cell.srcX, cell.srcY, cell.width, cell.height, 1, mirror, 1);
}

void Advance(Enemy& boss, const Pose& pose) {
  switch (pose.end) {
    case End::Frozen:
      return;
    case End::StopAt:
      if (boss.frame < pose.at) ++boss.frame;
      return;
    case End::Counting:
      // Holds at kLastFrame instead of counting on without limit.
      if (boss.frame < kLastFrame) ++boss.frame;
      return;
    case End::Wrap:
      ++boss.frame;
      if (boss.frame >= pose.at) boss.frame = 0;
      return;
    case End::BackToIdle:
      ++boss.frame;
      if (boss.frame >= pose.at) boss.SetPose(0, true);
      return;
  }
}

}  // namespace beast_pose
