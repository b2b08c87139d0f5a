// The doll formation's drawing: each pose's cells by frame as data, the
// after-images of the flying pose and the level-2 aura. Doll cells are
// 120 x 108 with their top-left at the screen position + (-60, -54),
// mirrored while the doll faces left; the aura's 117 x 150 cells sit at
// + (-60, -94), never mirrored.
#include <span>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "enemy/dolls/doll_formation.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/pose_table_lookup.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace doll_formation {
namespace {

constexpr int kFlyingSheet = 96;  // ./res/gsx/enemy/doll_1.png: flying, charging, cutting
constexpr int kCastingSheet = 97; // ./res/gsx/enemy/doll_2.png: casting, dying
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kCellLeft = -60;
constexpr int kCellTop = -54;

struct PoseCell {
  int16_t first, last;  // frames, both included
  int16_t column, row;
};

enum class PoseEnd : uint8_t {
  Wrap,     // back to frame 0 at `at`
  ToFlying, // pose 0, counter restarted, at `at`
  StopAt,   // the counter stops at `at`
};

struct PoseDraw {
  Pose pose;
  int sheet;
  std::span<const PoseCell> cells;
  PoseEnd end;
  int16_t at;
};

constexpr PoseCell kFlying[] = {{0, 4, 0, 2},   {5, 9, 1, 2},   {10, 14, 2, 2},
                                {15, 19, 3, 2}, {20, 24, 2, 2}, {25, 29, 1, 2}};
constexpr PoseCell kCharging[] = {{0, 4, 0, 0}, {5, 9, 1, 0}, {10, 14, 2, 0}, {15, 19, 1, 0}};
constexpr PoseCell kCasting[] = {{0, 7, 0, 0},   {8, 15, 1, 0},  {16, 20, 2, 0},   {21, 25, 3, 0},
                                 {26, 30, 0, 1}, {31, 35, 3, 0}, {36, 40, 2, 0},   {41, 45, 3, 0},
                                 {46, 50, 0, 1}, {51, 55, 3, 0}};
constexpr PoseCell kCutting[] = {{0, 6, 0, 1},   {7, 13, 1, 1},  {14, 20, 2, 1},  {21, 27, 1, 1},
                                 {28, 34, 0, 1}, {35, 41, 1, 1}, {42, 48, 2, 1},  {49, 55, 1, 1}};
// From frame 63 on the dying doll is gone.
constexpr PoseCell kDying[] = {{0, 6, 3, 1},   {7, 13, 0, 2},  {14, 20, 1, 2},  {21, 27, 2, 2}, {28, 34, 3, 2},
                               {35, 41, 0, 3}, {42, 48, 1, 3}, {49, 55, 2, 3},  {56, 62, 3, 3}};

constexpr PoseDraw kPoses[] = {
    {Pose::Flying, kFlyingSheet, kFlying, PoseEnd::Wrap, 30},
    {Pose::Charging, kFlyingSheet, kCharging, PoseEnd::Wrap, 20},
    {Pose::Casting, kCastingSheet, kCasting, PoseEnd::ToFlying, 56},
    {Pose::Cutting, kFlyingSheet, kCutting, PoseEnd::ToFlying, 56},
    {Pose::Dying, kCastingSheet, kDying, PoseEnd::StopAt, 100},
};

constexpr int kAfterImages = 5;
constexpr int kAfterImageAlpha = 96;  // a draw of 0..96 each

// The aura: the player's aura sheet, eight cells over two rows, five
// frames each; the last cell holds from frame 35.
constexpr int kAuraSheet = 24;
constexpr int kAuraWidth = 117;
constexpr int kAuraHeight = 150;
constexpr int kAuraLeft = -60;
constexpr int kAuraTop = -94;
constexpr int kAuraColumns = 4;
constexpr int kAuraCells = 8;
constexpr int kAuraFramesPerCell = 5;
constexpr int16_t kAuraWrap = 40;
constexpr uint8_t kAuraLevel = 2;

const PoseDraw* FindPose(int16_t pose) { return FindPoseRow<PoseDraw>(kPoses, pose); }

const PoseCell* FindCell(const PoseDraw& pose, int16_t frame) { return FindFrameCell(pose.cells, frame); }

void DrawCellAt(const Enemy& d, int sheet, const PoseCell& cell, float x, float y) {
  DrawImageRectShaken(static_cast<float>(EnemyScreenX(x) + kCellLeft), static_cast<float>(EnemyScreenY(y) + kCellTop),
                      EnemySprite(sheet), cell.column * kCellWidth, cell.row * kCellHeight, kCellWidth, kCellHeight, 1,
                      d.facing != 0 ? 1 : 0, 1);
}

void Advance(Enemy& d, const PoseDraw& pose) {
  switch (pose.end) {
    case PoseEnd::StopAt:
      if (d.frame < pose.at) ++d.frame;
      return;
    case PoseEnd::Wrap:
      ++d.frame;
      if (d.frame >= pose.at) d.frame = 0;
      return;
    case PoseEnd::ToFlying:
      ++d.frame;
      if (d.frame >= pose.at) d.SetPose(static_cast<int16_t>(Pose::Flying), true);
      return;
  }
}

int AuraCell(int16_t frame) {
  const int cell = frame / kAuraFramesPerCell;
  if (cell < 0) return 0;
  return cell < kAuraCells ? cell : kAuraCells - 1;
}

void DrawAura(Enemy& d, FieldWorld& field) {
  const int cell = AuraCell(d.auxFrame);
  DrawImageRectShaken(static_cast<float>(EnemyScreenX(d.x) + kAuraLeft), static_cast<float>(EnemyScreenY(d.y) + kAuraTop),
                      Game().playerSprites[kAuraSheet], (cell % kAuraColumns) * kAuraWidth,
                      (cell / kAuraColumns) * kAuraHeight, kAuraWidth, kAuraHeight, 1, 0, 1);
  if (field.GetOverlayMode() != 0) return;
  ++d.auxFrame;
  if (d.auxFrame >= kAuraWrap) d.auxFrame = 0;
}

}  // namespace

std::vector<dolls::SheetCell> SheetCells() {
  std::vector<dolls::SheetCell> cells;
  for (const PoseDraw& pose : kPoses)
    for (const PoseCell& c : pose.cells)
      cells.push_back({dolls::SheetTable::Enemy, pose.sheet, c.column * kCellWidth, c.row * kCellHeight, kCellWidth,
                       kCellHeight});
  for (int cell = 0; cell < kAuraCells; ++cell)
    cells.push_back({dolls::SheetTable::Player, kAuraSheet, (cell % kAuraColumns) * kAuraWidth,
                     (cell / kAuraColumns) * kAuraHeight, kAuraWidth, kAuraHeight});
  return cells;
}

void Draw(Enemy& d, FieldWorld& field) {
  if (const PoseDraw* pose = FindPose(d.pose)) {
    if (const PoseCell* cell = FindCell(*pose, d.frame)) {
      if (pose->pose == Pose::Flying) {
        for (int i = 0; i < kAfterImages; ++i) {
          SetAlphaBlend(KitRandom(kAfterImageAlpha));
          DrawCellAt(d, pose->sheet, *cell, d.historyX[i], d.historyY[i]);
          ResetBlend();
        }
      }
      DrawCellAt(d, pose->sheet, *cell, d.x, d.y);
    }
    if (IsFieldRunning(field)) Advance(d, *pose);
  }
  if (d.level == kAuraLevel) DrawAura(d, field);
}

}  // namespace doll_formation
