// The fox boss's drawing by its pose table; the dash's flare after the
// body, and the level-2 aura the frame draws before the fox moves.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/scene_base.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/beasts/fox_poses.h"
#include "enemy/boss_shared/aura_sheet.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace fox_boss {
namespace {

using poses::kDashPose;
using poses::kDyingPose;
using poses::kFlareSheet;
using poses::kFlareSize;

constexpr int kFlareBehind = 100;
constexpr double kAuraScale = 1.3;
constexpr int kAuraAbove = 20;

// Size and glow are drawn anew each call, so the flare flickers even while the field stands still.
// The cast before the division matters: a draw of 2 gives -3 / 10.0 and a scale of 1.2, where
// whole-number division would give 0 and leave 1.5.
void DrawFlare(const Enemy& fox) {
  const int behind = fox.facing != 0 ? kFlareBehind : -kFlareBehind;
  const double scale = 1.5 + static_cast<double>(KitRandom(10) - 5) / 10.0;
  SetAddBlend(64 + KitRandom(32));
  KitDrawImageRectRotated(SaturatingSum(EnemyScreenX(fox.x), behind), EnemyScreenY(fox.y), 0, 0, kFlareSize, kFlareSize, scale,
                          0.0, Game().effectSheets[kFlareSheet], 1, 0);
  ResetBlend();
}

}  // namespace

void Draw(Enemy& fox, FieldWorld& field) {
  if (fox.pose == poses::kAppearingPose) {
    pose_table::DrawCell(fox, poses::kAppearingCell);
    // The overlay thins out as fadeAlpha rises: 400 gives 100, 500 gives 0.
    SetAlphaBlend(poses::kAppearingOverlayFrom - fox.fadeAlpha);
    pose_table::DrawCell(fox, poses::kAppearingOverlay);
    ResetBlend();
    return;
  }
  const pose_table::Pose* pose = pose_table::FindPose(poses::kPoses, fox.pose);
  if (pose == nullptr) return;
  // A frame without a cell is a normal case: kDying's last cell ends at frame 79 while its counter
  // may run to 100, and nothing is drawn from 80 on.
  if (const pose_table::Cell* cell = pose_table::FindCell(*pose, fox.frame)) pose_table::DrawCell(fox, *cell);
  if (fox.pose == kDashPose) DrawFlare(fox);
  // Advancing last lets frame 0 be shown and keeps the pose unchanged until the flare's test is
  // done.
  if (IsFieldRunning(field)) pose_table::Advance(fox, *pose);
}

void DrawAura(Enemy& fox, FieldWorld& field) {
  using namespace aura_sheet;
  // Levels above 2 wear the aura as level 2 does.
  if (fox.level == 1 || fox.pose == kDyingPose) return;
  // Checked before the division, since a counter outside 0 to kWrap - 1 would pick a rectangle
  // outside the aura's cells.
  if (fox.auxFrame < 0 || fox.auxFrame >= kWrap) fox.auxFrame = 0;
  const int cell = fox.auxFrame / kFramesPerCell;
  KitDrawImageRectRotated(EnemyScreenX(fox.x), SaturatingSum(EnemyScreenY(fox.y), -kAuraAbove), (cell % kColumns) * kCellWidth,
                          (cell / kColumns) * kCellHeight, kCellWidth, kCellHeight, kAuraScale, 0.0,
                          Game().playerSprites[kSheet], 1, 0);
  // An overlay freezes the aura on its present cell but still shows it.
  if (field.GetOverlayMode() != 0) return;
  ++fox.auxFrame;
  if (fox.auxFrame >= kWrap) fox.auxFrame = 0;
}

}  // namespace fox_boss
