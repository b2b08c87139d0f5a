// The doll formation's drawing by its pose table: the after-images of the
// flying pose and the level-2 aura, whose 117 x 150 cells sit at the
// screen position + (-60, -94), never mirrored.
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/scene_base.h"
#include "enemy/boss_shared/aura_sheet.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/dolls/doll_formation.h"
#include "enemy/dolls/doll_formation_poses.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace doll_formation {
namespace {

using pose_table::Cell;
using poses::Id;
using poses::kPoses;

constexpr int kAfterImages = 5;
constexpr int kAfterImageAlpha = 96;  // a draw of 0..96 each

// The aura: the player's aura sheet, eight cells over two rows, five
// frames each; the last cell holds from frame 35.
constexpr int kAuraLeft = -60;
constexpr int kAuraTop = -94;
constexpr uint8_t kAuraLevel = 2;

int AuraCell(int16_t frame) {
  using namespace aura_sheet;
  const int cell = frame / kFramesPerCell;
  if (cell < 0) return 0;
  return cell < kCells ? cell : kCells - 1;
}

void DrawAura(Enemy& d, FieldWorld& field) {
  using namespace aura_sheet;
  const int cell = AuraCell(d.auxFrame);
  DrawImageRectShaken(static_cast<float>(SaturatingSum(EnemyScreenX(d.x), kAuraLeft)), static_cast<float>(SaturatingSum(EnemyScreenY(d.y), kAuraTop)),
                      Game().playerSprites[kSheet], (cell % kColumns) * kCellWidth,
                      (cell / kColumns) * kCellHeight, kCellWidth, kCellHeight, 1, 0, 1);
  if (field.GetOverlayMode() != 0) return;
  ++d.auxFrame;
  if (d.auxFrame >= kWrap) d.auxFrame = 0;
}

}  // namespace

void Draw(Enemy& d, FieldWorld& field) {
  if (const pose_table::Pose* pose = pose_table::FindPose(kPoses, d.pose)) {
    if (const Cell* cell = pose_table::FindCell(*pose, d.frame)) {
      if (pose->pose == Id(Pose::Flying)) {
        for (int i = 0; i < kAfterImages; ++i) {
          SetAlphaBlend(KitRandom(kAfterImageAlpha));
          pose_table::DrawCell(d, *cell, d.history.x[i], d.history.y[i]);
          ResetBlend();
        }
      }
      pose_table::DrawCell(d, *cell);
    }
    if (IsFieldRunning(field)) pose_table::Advance(d, *pose);
  }
  if (d.level == kAuraLevel) DrawAura(d, field);
}

}  // namespace doll_formation
