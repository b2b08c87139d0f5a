// The frog boss's drawing by its pose table, and its appearing.
#include "core/draw_helpers.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/beasts/frog_poses.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "field/entity.h"
#include "field/field_world.h"

namespace frog_boss {

void Draw(Enemy& frog, FieldWorld& field) {
  if (frog.pose == poses::kAppearingPose) {
    pose_table::DrawCell(frog, poses::kAppearingCell);
    // The overlay lies over the opaque first cell and thins as fadeAlpha rises: 450 gives 50, 500
    // gives 0.
    SetAlphaBlend(poses::kAppearingOverlayFrom - frog.fadeAlpha);
    pose_table::DrawCell(frog, poses::kAppearingOverlay);
    ResetBlend();
    return;
  }
  const pose_table::Pose* pose = pose_table::FindPose(poses::kPoses, frog.pose);
  if (pose == nullptr) return;
  // There may be no cell: kDying's cells end at frame 129 but its counter stops at 140, so the
  // frog is gone for the last frames.
  if (const pose_table::Cell* cell = pose_table::FindCell(*pose, frog.frame)) pose_table::DrawCell(frog, *cell);
  if (IsFieldRunning(field)) pose_table::Advance(frog, *pose);
}

}  // namespace frog_boss
