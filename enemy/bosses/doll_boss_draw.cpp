// The doll boss's drawing by its pose table: the idle pose's after-images,
// the appearing overlay and the level-2 aura.
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/scene_base.h"
#include "enemy/bosses/doll_boss.h"
#include "enemy/bosses/doll_boss_poses.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/pose_table.h"
#include "field/entity.h"
#include "platform/kit_system.h"

namespace doll_boss {
namespace {

using pose_table::Cell;
using poses::Id;
using poses::kAppearingCell;
using poses::kAppearingOverlay;
using poses::kAuraColumns;
using poses::kAuraFramesPerCell;
using poses::kAuraHeight;
using poses::kAuraSheet;
using poses::kAuraWidth;
using poses::kAuraWrap;
using poses::kPoses;

constexpr int kAppearingOverlayFrom = 500;

constexpr int kAuraLeft = 60;
constexpr int kAuraTop = 94;

constexpr int kAfterImageBase = 96;
constexpr int kAfterImageRandom = 96;

float ScreenX(float x) { return static_cast<float>(EnemyScreenX(x)); }
float ScreenY(float y) { return static_cast<float>(EnemyScreenY(y)); }

void DrawAppearing(const Enemy& d) {
  pose_table::DrawCell(d, kAppearingCell);
  SetAlphaBlend(kAppearingOverlayFrom - d.fadeAlpha);
  pose_table::DrawCell(d, kAppearingOverlay);
  ResetBlend();
}

void DrawAura(Enemy& d, SceneBase* scene) {
  const int cell = d.auxFrame / kAuraFramesPerCell;
  const int srcX = (cell % kAuraColumns) * kAuraWidth;
  const int srcY = (cell / kAuraColumns) * kAuraHeight;
  DrawImageRectShaken(ScreenX(d.x) - kAuraLeft, ScreenY(d.y) - kAuraTop, Game().playerSprites[kAuraSheet], srcX, srcY,
                      kAuraWidth, kAuraHeight, 1, 0, 1);
  if (scene == nullptr || scene->GetOverlayMode() != 0) return;
  ++d.auxFrame;
  if (d.auxFrame >= kAuraWrap) d.auxFrame = 0;
}

}  // namespace

void Draw(Enemy& d, SceneBase* scene) {
  if (d.pose == static_cast<int16_t>(Pose::Appearing)) {
    DrawAppearing(d);
  } else if (const pose_table::Pose* pose = pose_table::FindPose(kPoses, d.pose)) {
    if (const Cell* cell = pose_table::FindCell(*pose, d.frame)) {
      if (pose->pose == Id(Pose::Idle)) {
        for (int i = 0; i < 5; ++i) {
          SetAlphaBlend(kAfterImageBase + KitRandom(kAfterImageRandom));
          pose_table::DrawCell(d, *cell, d.history.x[i], d.history.y[i]);
        }
        ResetBlend();
      }
      pose_table::DrawCell(d, *cell);
    }
    if (IsFieldRunning(scene)) pose_table::Advance(d, *pose);
  }
  if (d.level != 1 && d.pose != static_cast<int16_t>(Pose::Vanished)) DrawAura(d, scene);
}

}  // namespace doll_boss
