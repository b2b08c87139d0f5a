// Chiaki's drawing by its pose table. The dash draws after-images; the
// defeat shows the collapse while standing and one cell in the air.
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/scene_base.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/chiaki_boss.h"
#include "enemy/area6/chiaki_poses.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"

namespace chiaki_boss {
namespace {

using pose_table::Cell;

constexpr int kAfterImageAlpha = 64;

void DrawDefeated(const Enemy& c, const pose_table::Pose& pose) {
  if (c.flagB == 0) {
    pose_table::DrawCell(c, poses::kDefeatedInAir);
    return;
  }
  if (const Cell* cell = pose_table::FindCell(pose, c.frame)) pose_table::DrawCell(c, *cell);
}

}  // namespace

void Draw(Enemy& c, FieldWorld& field) {
  const pose_table::Pose* pose = pose_table::FindPose(poses::kPoses, c.pose);
  if (pose == nullptr) return;  // any other pose draws nothing
  const Pose shown = static_cast<Pose>(pose->pose);
  if (shown == Pose::Defeated) {
    DrawDefeated(c, *pose);
  } else {
    const bool rare = shown == Pose::Idle && c.timer == poses::kIdleRareCycle;
    if (const Cell* cell = pose_table::FindCell(rare ? poses::kIdleRare : *pose, c.frame)) {
      if (shown == Pose::Dashing) {
        SetAlphaBlend(kAfterImageAlpha);
        for (int i = 4; i >= 0; --i) pose_table::DrawCell(c, *cell, c.history.x[i], c.history.y[i]);
        ResetBlend();
      }
      pose_table::DrawCell(c, *cell);
    }
  }
  if (!IsFieldRunning(field)) return;
  if (shown != Pose::Defeated || c.flagB != 0) pose_table::Advance(c, *pose);
}

}  // namespace chiaki_boss
