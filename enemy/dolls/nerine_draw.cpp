// The doll-user's drawing: the magic circle, the body by its pose table and
// the aura. The aura's 117 x 150 cells sit at + (-50, -90) from the screen
// position, never mirrored; the circle (400 x 400) turns around the screen
// position + (20, 0).
#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "enemy/boss_shared/aura_sheet.h"
#include "enemy/boss_shared/pose_table.h"
#include "enemy/dolls/nerine.h"
#include "enemy/dolls/nerine_poses.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace nerine {
namespace {

using pose_table::Cell;
using poses::kCircleSheet;
using poses::kCircleSize;
using poses::Id;

// ---- The circle ----

constexpr int kCircleRight = 20;
constexpr int kFewestPasses = 3;
constexpr int kMorePasses = 3;      // a draw of 0..3 more
constexpr int kFirstPassAlpha = 128;
constexpr int kGlowBase = 16;       // the other passes add 16 + a draw of 0..32
constexpr int kGlowRandom = 32;
constexpr int16_t kFullTurn = 360;

// ---- The aura ----

constexpr int kAuraLeft = -50;
constexpr int kAuraTop = -90;

// The fade counter as the blend strength of the defeat: above 255 opaque,
// 0 or below nothing seen.
void DrawPose(Enemy& n, const pose_table::Pose& pose) {
  const bool rare = pose.pose == Id(Pose::Waiting) && n.timer == poses::kRareCycle;
  const Cell* cell = pose_table::FindCell(rare ? poses::kWaitingRare : pose, n.frame);
  const bool defeated = pose.pose == Id(Pose::Defeated);
  if (defeated) SetAlphaBlend(n.fadeAlpha);
  if (cell != nullptr) pose_table::DrawCell(n, *cell);
  if (defeated) ResetBlend();
}

}  // namespace

void DrawCircle(Enemy& n, FieldWorld& field) {
  const KitHandle circle = Game().effectSheets[kCircleSheet];
  const double angle = static_cast<double>(Radians(static_cast<float>(n.auxTimer)));
  for (int pass = 0; pass < KitRandom(kMorePasses) + kFewestPasses; ++pass) {
    if (pass == 0) SetAlphaBlend(kFirstPassAlpha);
    else SetAddBlend(kGlowBase + KitRandom(kGlowRandom));
    KitDrawImageRectRotated(SaturatingSum(EnemyScreenX(n.x), kCircleRight), EnemyScreenY(n.y), 0, 0, kCircleSize, kCircleSize, 1.0,
                            angle, circle, 1, 0);
    ResetBlend();
  }
  if (!IsFieldRunning(field)) return;
  ++n.auxTimer;
  if (n.auxTimer >= kFullTurn) n.auxTimer = 0;
}

void DrawBody(Enemy& n, FieldWorld& field) {
  const pose_table::Pose* pose = pose_table::FindPose(poses::kPoses, n.pose);
  if (pose == nullptr) return;
  DrawPose(n, *pose);
  if (IsFieldRunning(field)) pose_table::Advance(n, *pose);
}

void DrawAura(Enemy& n) {
  using namespace aura_sheet;
  int cell = n.auxFrame / kFramesPerCell;
  if (cell < 0 || cell >= kCells) cell = 0;
  DrawImageRectShaken(static_cast<float>(SaturatingSum(EnemyScreenX(n.x), kAuraLeft)), static_cast<float>(SaturatingSum(EnemyScreenY(n.y), kAuraTop)),
                      Game().playerSprites[kSheet], (cell % kColumns) * kCellWidth,
                      (cell / kColumns) * kCellHeight, kCellWidth, kCellHeight, 1, 0, 1);
  ++n.auxFrame;
  if (n.auxFrame >= kWrap) n.auxFrame = 0;
}

}  // namespace nerine
