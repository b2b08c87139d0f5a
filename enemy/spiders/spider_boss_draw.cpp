// The spider boss's drawing: its thread from the top of the world down to
// the body in every state, then the pose's cell by frame from its table.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/spiders/spider_boss.h"
#include "enemy/spiders/spider_boss_poses.h"
#include "field/field_world.h"

namespace spider_boss {
namespace {

using pose_table::Cell;
using poses::kAppearingCell;
using poses::kAppearingOverlay;
using poses::kDyingLast;

constexpr int kThreadAboveBody = 25;
constexpr int kDyingLastFrom = 300;
constexpr int kAppearingOverlayFrom = 500;

// Two one-pixel lines from the world's top (screen y = camera y) down to
// 25 px above the body.
void DrawThread(const Enemy& s) {
  const int x = SaturatingSum(EnemyScreenX(s.x), TruncToInt(s.hitCentreX));
  const int top = EnemyScreenY(0.0f);
  const int bottom = SaturatingSum(EnemyScreenY(s.y), -kThreadAboveBody);
  DrawLineThin(MakeColor(168, 168, 168), x, top, x, bottom);
  const int x2 = SaturatingSum(x, 1);
  DrawLineThin(MakeColor(128, 128, 128), x2, top, x2, bottom);
}

}  // namespace

void Draw(Enemy& s, FieldWorld& field) {
  DrawThread(s);
  const bool running = IsFieldRunning(field);
  if (s.pose == static_cast<int16_t>(Pose::Appearing)) {
    pose_table::DrawCell(s, kAppearingCell);
    SetAlphaBlend(kAppearingOverlayFrom - s.fadeAlpha);
    pose_table::DrawCell(s, kAppearingOverlay);
    ResetBlend();
    return;
  }
  const pose_table::Pose* pose = pose_table::FindPose(poses::kPoses, s.pose);
  if (pose == nullptr) return;  // only the thread
  if (const Cell* cell = pose_table::FindCell(*pose, s.frame)) {
    pose_table::DrawCell(s, *cell);
  } else if (s.pose == static_cast<int16_t>(Pose::Dying) && s.frame >= kDyingLast.first) {
    SetAlphaBlend(kDyingLastFrom - s.fadeAlpha);
    pose_table::DrawCell(s, kDyingLast);
    ResetBlend();
  }
  if (running) pose_table::Advance(s, *pose);
}

}  // namespace spider_boss
