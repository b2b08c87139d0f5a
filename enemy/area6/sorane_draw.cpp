// Sorane's drawing by its pose table. The back-dash draws fading
// after-images; the defeat counts on also under a window and hands over to
// the last spell.
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/scene_base.h"
#include "enemy/area6/area6_boss_support.h"
#include "enemy/area6/sorane_boss.h"
#include "enemy/area6/sorane_poses.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"

namespace sorane_boss {
namespace {

using pose_table::Cell;

// The back-dash's after-images, oldest first: history 4 down to 0.
constexpr int kAfterImageAlpha[] = {40, 60, 80, 100, 128};

}  // namespace

void Draw(Enemy& s, FieldWorld& field) {
  const pose_table::Pose* pose = pose_table::FindPose(poses::kPoses, s.pose);
  if (pose == nullptr) return;  // any other pose draws nothing
  const Pose shown = static_cast<Pose>(pose->pose);
  const bool rare = shown == Pose::Idle && s.timer == poses::kIdleRareCycle;
  if (const Cell* cell = pose_table::FindCell(rare ? poses::kIdleRare : *pose, s.frame)) {
    if (shown == Pose::BackDash) {
      for (int i = 0; i < 5; ++i) {
        SetAlphaBlend(kAfterImageAlpha[i]);
        pose_table::DrawCell(s, *cell, s.history.x[4 - i], s.history.y[4 - i]);
      }
      ResetBlend();
    }
    pose_table::DrawCell(s, *cell);
  }
  if (shown == Pose::Defeated) {
    if (s.frame < pose->at) {
      pose_table::Advance(s, *pose);
    } else {
      s.state = state::LastSpell;
    }
    return;
  }
  if (IsFieldRunning(field)) pose_table::Advance(s, *pose);
}

}  // namespace sorane_boss
