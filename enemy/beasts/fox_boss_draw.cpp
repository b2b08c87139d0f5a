// The fox boss's drawing: sheets 98 to 100 in cells of 180 x 150 with their
// top-left corner at (x - 90, y - 91), mirrored while it faces left; the
// dash's flare after the body, and the level-2 aura the frame draws before
// the fox moves.
#include <array>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "enemy/beasts/beast_bosses.h"
#include "enemy/beasts/beast_pose_table.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace fox_boss {
namespace {

using beast_pose::Cell;
using beast_pose::End;

constexpr int16_t kSheetA = 98;   // ./res/gsx/enemy/kitsune_1_1.png
constexpr int16_t kSheetB = 99;   // ./res/gsx/enemy/kitsune_1_2.png
constexpr int16_t kSheetC = 100;  // ./res/gsx/enemy/kitsune_1_3.png

constexpr Cell At(int16_t first, int16_t last, int16_t sheet, int16_t column, int16_t row) {
  return {first, last, sheet, column, row, 180, 150, 90, 91};
}

// The idle cells; the cast and the wind-up show the same six from sheet 99.
constexpr std::array<Cell, 6> SixCells(int16_t sheet) {
  return {At(0, 4, sheet, 0, 0),       At(5, 9, sheet, 180, 0),     At(10, 14, sheet, 360, 0),
          At(15, 19, sheet, 0, 150),   At(20, 24, sheet, 180, 150), At(25, 29, sheet, 360, 150)};
}
constexpr std::array<Cell, 6> kIdle = SixCells(kSheetA);
constexpr std::array<Cell, 6> kCast = SixCells(kSheetB);
constexpr Cell kCharge[] = {At(0, 4, kSheetB, 0, 300),     At(5, 9, kSheetB, 180, 300),
                            At(10, 14, kSheetB, 0, 450),   At(15, 19, kSheetB, 180, 450),
                            At(20, 24, kSheetB, 360, 450), At(25, 29, kSheetB, 540, 450),
                            At(30, 34, kSheetB, 180, 300), At(35, 39, kSheetB, 0, 300)};
constexpr Cell kRun[] = {At(0, 7, kSheetA, 0, 300), At(8, 15, kSheetA, 180, 300), At(16, 23, kSheetA, 360, 300),
                         At(24, 31, kSheetA, 540, 300)};
constexpr Cell kDash[] = {At(0, 4, kSheetA, 0, 300), At(5, 9, kSheetA, 180, 300), At(10, 14, kSheetA, 360, 300),
                          At(15, 19, kSheetA, 540, 300)};
constexpr Cell kDying[] = {At(0, 7, kSheetC, 0, 0),       At(8, 15, kSheetC, 180, 0),   At(16, 23, kSheetC, 360, 0),
                           At(24, 31, kSheetC, 540, 0),   At(32, 39, kSheetC, 0, 150),  At(40, 47, kSheetC, 180, 150),
                           At(48, 55, kSheetC, 360, 150), At(56, 63, kSheetC, 540, 150), At(64, 71, kSheetC, 0, 300),
                           At(72, 79, kSheetC, 180, 300)};

constexpr int16_t kDashPose = 9;
constexpr int16_t kDyingPose = 30;
constexpr beast_pose::Pose kPoses[] = {
    {0, kIdle, End::Wrap, 30},     {3, kCast, End::BackToIdle, 30},  {4, kCharge, End::BackToIdle, 40},
    {8, kRun, End::Wrap, 32},      {kDashPose, kDash, End::Wrap, 20}, {13, kCast, End::Wrap, 30},
    {kDyingPose, kDying, End::StopAt, 100},
};

constexpr int16_t kAppearingPose = 50;
constexpr Cell kAppearingCell = At(0, 0, kSheetA, 0, 0);
constexpr Cell kAppearingOverlay = At(0, 0, kSheetA, 0, 450);
constexpr int kAppearingOverlayFrom = 500;

// The dash's flare: a 256 x 256 glow of the effect sheet behind the fox.
constexpr int kFlareSheet = 46;  // ./data/gsx/etc/s2_ef.png
constexpr int kFlareSize = 256;
constexpr int kFlareBehind = 100;

// The aura: eight 117 x 150 cells of the player's aura sheet over two rows,
// five frames each.
constexpr int kAuraSheet = 24;
constexpr int kAuraWidth = 117;
constexpr int kAuraHeight = 150;
constexpr int kAuraColumns = 4;
constexpr int kAuraFramesPerCell = 5;
constexpr int16_t kAuraWrap = 40;
constexpr double kAuraScale = 1.3;
constexpr int kAuraAbove = 20;

void DrawFlare(const Enemy& fox) {
  const int behind = fox.facing != 0 ? kFlareBehind : -kFlareBehind;
  const double scale = 1.5 + static_cast<double>(KitRandom(10) - 5) / 10.0;
  SetAddBlend(64 + KitRandom(32));
  KitDrawImageRectRotated(EnemyScreenX(fox.x) + behind, EnemyScreenY(fox.y), 0, 0, kFlareSize, kFlareSize, scale,
                          0.0, Game().effectSheets[kFlareSheet], 1, 0);
  ResetBlend();
}

}  // namespace

std::vector<beast_bosses::SheetCell> SheetCells() {
  std::vector<beast_bosses::SheetCell> cells;
  auto add = [&](const Cell& c) {
    cells.push_back({beast_bosses::SheetTable::Enemy, c.sheet, c.srcX, c.srcY, c.width, c.height});
  };
  for (const beast_pose::Pose& pose : kPoses)
    for (const Cell& c : pose.cells) add(c);
  add(kAppearingCell);
  add(kAppearingOverlay);
  cells.push_back({beast_bosses::SheetTable::Effect, kFlareSheet, 0, 0, kFlareSize, kFlareSize});
  for (int cell = 0; cell < kAuraWrap / kAuraFramesPerCell; ++cell) {
    cells.push_back({beast_bosses::SheetTable::Player, kAuraSheet, (cell % kAuraColumns) * kAuraWidth,
                     (cell / kAuraColumns) * kAuraHeight, kAuraWidth, kAuraHeight});
  }
  return cells;
}

void Draw(Enemy& fox, FieldWorld& field) {
  if (fox.pose == kAppearingPose) {
    beast_pose::DrawCell(fox, kAppearingCell);
    SetAlphaBlend(kAppearingOverlayFrom - fox.fadeAlpha);
    beast_pose::DrawCell(fox, kAppearingOverlay);
    ResetBlend();
    return;
  }
  const beast_pose::Pose* pose = beast_pose::FindPose(kPoses, fox.pose);
  if (pose == nullptr) return;
  if (const Cell* cell = beast_pose::FindCell(*pose, fox.frame)) beast_pose::DrawCell(fox, *cell);
  if (fox.pose == kDashPose) DrawFlare(fox);
  if (IsFieldRunning(field)) beast_pose::Advance(fox, *pose);
}

void DrawAura(Enemy& fox, FieldWorld& field) {
  // Levels above 2 wear the aura as level 2 does.
  if (fox.level == 1 || fox.pose == kDyingPose) return;
  if (fox.auxFrame < 0 || fox.auxFrame >= kAuraWrap) fox.auxFrame = 0;
  const int cell = fox.auxFrame / kAuraFramesPerCell;
  KitDrawImageRectRotated(EnemyScreenX(fox.x), EnemyScreenY(fox.y) - kAuraAbove, (cell % kAuraColumns) * kAuraWidth,
                          (cell / kAuraColumns) * kAuraHeight, kAuraWidth, kAuraHeight, kAuraScale, 0.0,
                          Game().playerSprites[kAuraSheet], 1, 0);
  if (field.GetOverlayMode() != 0) return;
  ++fox.auxFrame;
  if (fox.auxFrame >= kAuraWrap) fox.auxFrame = 0;
}

}  // namespace fox_boss
