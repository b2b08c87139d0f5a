// The doll boss's drawing: each pose's cells by frame as data, the idle
// pose's after-images, the appearing overlay and the level-2 aura. Cells
// are 120 x 108, their top-left corner at (x - 60, y - 54) on screen,
// mirrored while the doll faces left.
#include <span>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "enemy/bosses/doll_boss.h"
#include "enemy/enemy.h"
#include "enemy/pose_table_lookup.h"
#include "field/entity.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace doll_boss {
namespace {

constexpr int kSheetA = 96;  // ./res/gsx/enemy/doll_1.png
constexpr int kSheetB = 97;  // ./res/gsx/enemy/doll_2.png
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kCellLeft = 60;
constexpr int kCellTop = 54;

// Size and screen offset are left out because all the doll's cells share the constants above.
struct PoseCell {
  int16_t first, last;  // frames, both included
  int16_t sheet;
  int16_t srcX, srcY;
};

enum class PoseEnd : uint8_t {
  Wrap,         // back to frame 0 at `at`
  BackToIdle,   // pose 0 at `at`
  StopAt,       // the counter stops at `at`
  Frozen,       // the counter does not move
};

// Empty cells draw no body, as for Vanished; `at` is a counter value, not a cell index.
struct PoseDraw {
  Pose pose;
  std::span<const PoseCell> cells;
  PoseEnd end;
  int16_t at;
};

// The columns run 0, 120, 240, 360, 240, 120, so wrapping at 30 swings back without showing either
// end cell twice in a row.
constexpr PoseCell kIdle[] = {{0, 4, kSheetA, 0, 216},     {5, 9, kSheetA, 120, 216},   {10, 14, kSheetA, 240, 216},
                              {15, 19, kSheetA, 360, 216}, {20, 24, kSheetA, 240, 216}, {25, 29, kSheetA, 120, 216}};
constexpr PoseCell kFloating[] = {{0, 4, kSheetA, 0, 324},     {5, 9, kSheetA, 120, 324},
                                  {10, 14, kSheetA, 240, 324}, {15, 19, kSheetA, 360, 324},
                                  {20, 24, kSheetA, 240, 324}, {25, 29, kSheetA, 120, 324}};
constexpr PoseCell kCharge[] = {
    {0, 4, kSheetA, 0, 0}, {5, 9, kSheetA, 120, 0}, {10, 14, kSheetA, 240, 0}, {15, 19, kSheetA, 120, 0}};
// Two cells of eight frames and eight of five fill frames 0 to 55, so the pose ends at 56 with no
// empty frame.
constexpr PoseCell kCast[] = {{0, 7, kSheetB, 0, 0},     {8, 15, kSheetB, 120, 0},  {16, 20, kSheetB, 240, 0},
                              {21, 25, kSheetB, 360, 0}, {26, 30, kSheetB, 0, 108}, {31, 35, kSheetB, 360, 0},
                              {36, 40, kSheetB, 240, 0}, {41, 45, kSheetB, 360, 0}, {46, 50, kSheetB, 0, 108},
                              {51, 55, kSheetB, 360, 0}};
constexpr PoseCell kStrike[] = {{0, 6, kSheetA, 0, 108},     {7, 13, kSheetA, 120, 108},  {14, 20, kSheetA, 240, 108},
                                {21, 27, kSheetA, 120, 108}, {28, 34, kSheetA, 0, 108},   {35, 41, kSheetA, 120, 108},
                                {42, 48, kSheetA, 240, 108}, {49, 55, kSheetA, 120, 108}};
// Nine cells of seven frames end at 62, while the counter runs on to 100; frames from 63 have no
// cell.
constexpr PoseCell kDying[] = {{0, 6, kSheetB, 360, 108},    {7, 13, kSheetB, 0, 216},    {14, 20, kSheetB, 120, 216},
                               {21, 27, kSheetB, 240, 216},  {28, 34, kSheetB, 360, 216}, {35, 41, kSheetB, 0, 324},
                               {42, 48, kSheetB, 120, 324},  {49, 55, kSheetB, 240, 324}, {56, 62, kSheetB, 360, 324}};

// Appearing has no row because Draw handles it before the lookup. For the wrapping and returning
// poses, `at` is one past the last cell's frame; changing cell lengths means changing it too.
constexpr PoseDraw kPoses[] = {
    {Pose::Idle, kIdle, PoseEnd::Wrap, 30},
    {Pose::Floating, kFloating, PoseEnd::Wrap, 30},
    {Pose::Charge, kCharge, PoseEnd::Wrap, 20},
    {Pose::Cast, kCast, PoseEnd::BackToIdle, 56},
    {Pose::Strike, kStrike, PoseEnd::BackToIdle, 56},
    {Pose::Vanished, {}, PoseEnd::Frozen, 0},
    {Pose::Dying, kDying, PoseEnd::StopAt, 100},
};

// The appearing cell and the overlay that fades off it.
constexpr PoseCell kAppearingCell = {0, 0, kSheetA, 0, 0};
constexpr PoseCell kAppearingOverlay = {0, 0, kSheetA, 360, 108};
// Subtracting fadeAlpha gives the overlay's alpha: a fade of 300 leaves 200, and 500 leaves 0.
constexpr int kAppearingOverlayFrom = 500;

// The aura: the player's aura sheet, eight cells of 117 x 150 over two
// rows, five frames each.
constexpr int kAuraSheet = 24;
constexpr int kAuraWidth = 117;
constexpr int kAuraHeight = 150;
constexpr int kAuraLeft = 60;
constexpr int kAuraTop = 94;
constexpr int kAuraColumns = 4;
constexpr int kAuraFramesPerCell = 5;
// Must stay eight cells times five frames; a larger value would select a third row of the sheet.
constexpr int16_t kAuraWrap = 40;

// The fixed part of an after-image's alpha, to which a random part is added for each image.
constexpr int kAfterImageBase = 96;
constexpr int kAfterImageRandom = 96;

const PoseDraw* FindPose(int16_t pose) { return FindPoseRow<PoseDraw>(kPoses, pose); }

const PoseCell* FindCell(const PoseDraw& pose, int16_t frame) { return FindFrameCell(pose.cells, frame); }

// Position and camera are cut to whole pixels separately: x 100.9 with camera 20.2 gives 80. The
// camera is subtracted for x but added for y.
float ScreenX(float x) { return static_cast<float>(static_cast<int>(x) - static_cast<int>(Game().cameraX)); }
float ScreenY(float y) { return static_cast<float>(static_cast<int>(y) + static_cast<int>(Game().cameraY)); }

// The position is passed apart from the doll so that after-images can use past positions with the
// present facing.
void DrawCell(const Enemy& d, const PoseCell& cell, float x, float y) {
  DrawImageRectShaken(ScreenX(x) - kCellLeft, ScreenY(y) - kCellTop, Game().enemySprites[cell.sheet], cell.srcX,
                      cell.srcY, kCellWidth, kCellHeight, 1, d.facing, 1);
}

void Advance(Enemy& d, const PoseDraw& pose) {
  switch (pose.end) {
    case PoseEnd::Frozen:
      return;
    case PoseEnd::StopAt:
      if (d.frame < pose.at) ++d.frame;
      return;
    case PoseEnd::Wrap:
      ++d.frame;
      // Frame 29 steps to 30 and becomes 0 at once, so the idle cells never have to cover 30.
      if (d.frame >= pose.at) d.frame = 0;
      return;
    case PoseEnd::BackToIdle:
      ++d.frame;
      // Restarting the counter makes idle begin at its first cell instead of at frame 56, which it
      // lacks.
      if (d.frame >= pose.at) d.SetPose(static_cast<int16_t>(Pose::Idle), true);
      return;
  }
}

void DrawAppearing(const Enemy& d) {
  DrawCell(d, kAppearingCell, d.x, d.y);
  // The plain cell is already down, so as this alpha falls the overlay gives way to it.
  SetAlphaBlend(kAppearingOverlayFrom - d.fadeAlpha);
  DrawCell(d, kAppearingOverlay, d.x, d.y);
  ResetBlend();
}

// The aura has its own counter, auxFrame, so pose changes don't restart it. At 27 the cell is 5,
// which is column 1 of row 1, source corner (117, 150).
void DrawAura(Enemy& d, FieldWorld& field) {
  const int cell = d.auxFrame / kAuraFramesPerCell;
  const int srcX = (cell % kAuraColumns) * kAuraWidth;
  const int srcY = (cell / kAuraColumns) * kAuraHeight;
  DrawImageRectShaken(ScreenX(d.x) - kAuraLeft, ScreenY(d.y) - kAuraTop, Game().playerSprites[kAuraSheet], srcX, srcY,
                      kAuraWidth, kAuraHeight, 1, 0, 1);
  // The aura is still drawn under an open overlay, but its animation holds.
  if (field.GetOverlayMode() != 0) return;
  ++d.auxFrame;
  if (d.auxFrame >= kAuraWrap) d.auxFrame = 0;
}

}  // namespace

// Lists the source rectangles this drawing uses, in table order. Repeats are kept: idle alone adds
// six entries from four distinct cells, and Vanished adds none.
std::vector<SheetCell> SheetCells() {
  std::vector<SheetCell> cells;
  // The leading flag tells the two sheet arrays apart: false for enemySprites, true for
  // playerSprites.
  auto add = [&](const PoseCell& c) { cells.push_back({false, c.sheet, c.srcX, c.srcY, kCellWidth, kCellHeight}); };
  for (const PoseDraw& pose : kPoses)
    for (const PoseCell& c : pose.cells) add(c);
  add(kAppearingCell);
  add(kAppearingOverlay);
  // 40 / 5 gives the eight cells, with the same column and row arithmetic as DrawAura; the two
  // must change together.
  for (int cell = 0; cell < kAuraWrap / kAuraFramesPerCell; ++cell) {
    cells.push_back({true, kAuraSheet, (cell % kAuraColumns) * kAuraWidth, (cell / kAuraColumns) * kAuraHeight,
                     kAuraWidth, kAuraHeight});
  }
  return cells;
}

// Draws the present frame first and steps the counter afterwards, so a newly set pose shows its
// frame 0. A pose with no row draws no body and leaves the counter alone.
void Draw(Enemy& d, FieldWorld& field) {
  if (d.pose == static_cast<int16_t>(Pose::Appearing)) {
    DrawAppearing(d);
  } else if (const PoseDraw* pose = FindPose(d.pose)) {
    if (const PoseCell* cell = FindCell(*pose, d.frame)) {
      if (pose->pose == Pose::Idle) {
        // Five past positions are drawn before the body so that it lies on top of them; the
        // history arrays need at least five entries.
        for (int i = 0; i < 5; ++i) {
          SetAlphaBlend(kAfterImageBase + KitRandom(kAfterImageRandom));
          DrawCell(d, *cell, d.historyX[i], d.historyY[i]);
        }
        // Without this the body would be drawn with the last after-image's alpha.
        ResetBlend();
      }
      DrawCell(d, *cell, d.x, d.y);
    }
    // The shared frame draws even while a window is open, so the counter needs this test of its
    // own to stand still.
    if (IsFieldRunning(field)) Advance(d, *pose);
  }
  // Drawn last, so the aura lies over the body. Any level but 1 shows it, during appearing and
  // dying too.
  if (d.level != 1 && d.pose != static_cast<int16_t>(Pose::Vanished)) DrawAura(d, field);
}

}  // namespace doll_boss
