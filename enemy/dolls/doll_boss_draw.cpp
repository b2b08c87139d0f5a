// The doll boss's drawing by its pose table: the idle pose's after-images,
// the appearing overlay and the level-2 aura.
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "core/scene_base.h"
#include "enemy/boss_shared/aura_sheet.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/dolls/doll_boss.h"
#include "enemy/dolls/doll_boss_poses.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace doll_boss {
namespace {

using pose_table::Cell;
using poses::Id;
using poses::kAppearingCell;
using poses::kAppearingOverlay;
using poses::kPoses;

// The overlay's alpha is this minus fadeAlpha, so it thins as fadeAlpha grows: 400 leaves 100, 500
// leaves 0.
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

void DrawAura(Enemy& d, FieldWorld& field) {
  using namespace aura_sheet;
  const int cell = d.auxFrame / kFramesPerCell;
  const int srcX = (cell % kColumns) * kCellWidth;
  const int srcY = (cell / kColumns) * kCellHeight;
  DrawImageRectShaken(ScreenX(d.x) - kAuraLeft, ScreenY(d.y) - kAuraTop, Game().playerSprites[kSheet], srcX, srcY,
                      kCellWidth, kCellHeight, 1, 0, 1);
  // With an overlay mode set the aura is still drawn, but its counter holds and it stays on its
  // cell.
  if (field.GetOverlayMode() != 0) return;
  ++d.auxFrame;
  if (d.auxFrame >= kWrap) d.auxFrame = 0;
}

}  // namespace

void Draw(Enemy& d, FieldWorld& field) {
  // Appearing has no entry in kPoses, so it must be caught before the lookup; its frame is not
  // advanced here.
  if (d.pose == static_cast<int16_t>(Pose::Appearing)) {
    DrawAppearing(d);
  } else if (const pose_table::Pose* pose = pose_table::FindPose(kPoses, d.pose)) {
    if (const Cell* cell = pose_table::FindCell(*pose, d.frame)) {
      if (pose->pose == Id(Pose::Idle)) {
        for (int i = 0; i < 5; ++i) {
          // Each after-image draws a new alpha from 96 to 192 on every call, so the trail
          // flickers.
          SetAlphaBlend(kAfterImageBase + KitRandom(kAfterImageRandom));
          pose_table::DrawCell(d, *cell, d.history.x[i], d.history.y[i]);
        }
        // Without this the doll itself, drawn next, would take the last after-image's alpha.
        ResetBlend();
      }
      pose_table::DrawCell(d, *cell);
    }
    // Outside the cell test on purpose of order: a frame with no cell, such as 63 of the dying
    // pose, draws nothing yet still counts on.
    if (IsFieldRunning(field)) pose_table::Advance(d, *pose);
  }
  // The vanished pose has no cells, but the aura does not depend on the table, so without this
  // test it would show where the doll hides during a teleport.
  if (d.level != 1 && d.pose != static_cast<int16_t>(Pose::Vanished)) DrawAura(d, field);
}

}  // namespace doll_boss
