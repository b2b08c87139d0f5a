// Sorane's drawing: each pose's cells by frame as data, from its two
// sheets, the cell's top-left at (x - 40, y - 60) on screen, mirrored while
// it faces left. The back-dash draws fading after-images; the defeat
// counts on also under a window and hands over to the last spell.
#include <cstdint>
#include <span>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "enemy/area6_bosses/area6_boss_support.h"
#include "enemy/area6_bosses/sorane_boss.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/pose_table_lookup.h"
#include "field/field_world.h"

namespace sorane_boss {
namespace {

using area6::PoseCell;

constexpr int16_t kSheetA = 147;  // ./res/gsx/enemy/b_sorane_1.png
constexpr int16_t kSheetB = 148;  // ./res/gsx/enemy/b_sorane_2.png
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kCellLeft = 40;
constexpr int kCellTop = 60;

// Selects how Advance treats the frame counter when it nears PoseDraw::at.
enum class End : uint8_t {
  Wrap,       // back to frame 0 at `at`
  ToIdle,     // pose 0 at `at`
  Frozen,     // the counter does not move
  IdleCycle,  // frame 0 at `at`, and Entity::timer counts the cycles
  Defeat,     // counts to `at` even under a window, then the last spell
};

// Ties a pose to its cells and its ending. `at` is one past the last frame for the wrapping, idle
// and returning poses, the last frame itself for Defeat, and is not read for Frozen.
struct PoseDraw {
  Pose pose;
  std::span<const PoseCell> cells;
  End end;
  int16_t at;
};

constexpr PoseCell kIdle[] = {{0, 4, kSheetA, 0, 0},     {5, 9, kSheetA, 120, 0},   {10, 14, kSheetA, 240, 0},
                              {15, 19, kSheetA, 360, 0}, {20, 24, kSheetA, 0, 108}, {25, 29, kSheetA, 120, 108}};
constexpr int16_t kIdleSecondRowsTimer = 5;  // this cycle shows rows 216 and 324
// Moves the source y of the kIdle cells, so 0 becomes 216 and 108 becomes 324 while the frame
// ranges stay shared.
constexpr int kIdleSecondRowsDown = 216;
constexpr int16_t kIdleCycles = 5;           // above this Entity::timer wraps to 0
// Five cells of five frames, then one held from 25 to 39, fill the 40 frames of the pose.
constexpr PoseCell kShot[] = {{0, 4, kSheetA, 0, 512},     {5, 9, kSheetA, 120, 512},   {10, 14, kSheetA, 240, 512},
                              {15, 19, kSheetA, 360, 512}, {20, 24, kSheetA, 0, 620},   {25, 39, kSheetA, 120, 620}};
// The first six cells last two frames and the other four last four, 28 in all, which has to agree
// with the row in kPoses.
constexpr PoseCell kCast[] = {{0, 1, kSheetA, 512, 512},   {2, 3, kSheetA, 632, 512},   {4, 5, kSheetA, 752, 512},
                              {6, 7, kSheetA, 872, 512},   {8, 9, kSheetA, 512, 620},   {10, 11, kSheetA, 632, 620},
                              {12, 15, kSheetA, 752, 620}, {16, 19, kSheetA, 872, 620}, {20, 23, kSheetA, 512, 728},
                              {24, 27, kSheetA, 632, 728}};
constexpr PoseCell kHovering[] = {{0, 15, kSheetA, 512, 836}};
constexpr PoseCell kRunning[] = {{0, 3, kSheetA, 512, 216},   {4, 7, kSheetA, 632, 216},   {8, 11, kSheetA, 752, 216},
                                 {12, 15, kSheetA, 872, 216}, {16, 19, kSheetA, 512, 324}, {20, 23, kSheetA, 632, 324},
                                 {24, 27, kSheetA, 752, 324}, {28, 31, kSheetA, 872, 324}};
// The full int16_t range lets the cell be found whatever frame the frozen counter holds.
constexpr PoseCell kBackDash[] = {{INT16_MIN, INT16_MAX, kSheetA, 512, 512}};
constexpr PoseCell kCharging[] = {{INT16_MIN, INT16_MAX, kSheetA, 0, 728}};
constexpr PoseCell kJumping[] = {
    {0, 3, kSheetB, 0, 0}, {4, 7, kSheetB, 120, 0}, {8, 11, kSheetB, 240, 0}, {12, 15, kSheetB, 120, 0}};
constexpr PoseCell kFalling[] = {
    {0, 3, kSheetB, 0, 108}, {4, 7, kSheetB, 120, 108}, {8, 11, kSheetB, 240, 108}, {12, 15, kSheetB, 120, 108}};
// Has to reach 68 inclusive: Advance leaves the counter there, and the boss would vanish on a
// frame without a cell.
constexpr PoseCell kDefeated[] = {{0, 7, kSheetB, 0, 216},    {8, 15, kSheetB, 120, 216},  {16, 43, kSheetB, 240, 216},
                                  {44, 51, kSheetB, 0, 324},  {52, 59, kSheetB, 120, 324}, {60, 68, kSheetB, 240, 324}};

constexpr PoseDraw kPoses[] = {
    {Pose::Idle, kIdle, End::IdleCycle, 30},   {Pose::Shot, kShot, End::ToIdle, 40},
    {Pose::Cast, kCast, End::ToIdle, 28},      {Pose::Hovering, kHovering, End::Wrap, 16},
    {Pose::Running, kRunning, End::Wrap, 32},  {Pose::BackDash, kBackDash, End::Frozen, 0},
    {Pose::Charging, kCharging, End::Frozen, 0}, {Pose::Jumping, kJumping, End::Wrap, 16},
    {Pose::Falling, kFalling, End::Wrap, 16},  {Pose::Defeated, kDefeated, End::Defeat, 68},
};

// The back-dash's after-images, oldest first: history 4 down to 0.
constexpr int kAfterImageAlpha[] = {40, 60, 80, 100, 128};

// Gives null when the pose has no row, and Draw then neither draws nor counts.
const PoseDraw* FindPose(int16_t pose) { return FindPoseRow<PoseDraw>(kPoses, pose); }

// Takes the source corner apart from the cell, so the caller can shift the idle rows before the
// call.
void DrawCell(const Enemy& s, int16_t sheet, int srcX, int srcY, float x, float y) {
  DrawImageRectShaken(static_cast<float>(EnemyScreenX(x) - kCellLeft), static_cast<float>(EnemyScreenY(y) - kCellTop),
                      EnemySprite(sheet), srcX, srcY, kCellWidth, kCellHeight, 1, s.facing, 1);
}

// Defeat is handled before the test of `running`, so it goes on while the field is stopped; the
// other poses wait.
void Advance(Enemy& s, const PoseDraw& pose, bool running) {
  if (pose.end == End::Defeat) {
    if (s.frame < pose.at) {
      ++s.frame;
    } else {
      // Reached on the call after the counter has come to 68, so a defeat starting at frame 0 is
      // drawn 69 times first. Pose and frame are left as they are, so the state is set again on
      // each further call in this pose.
      s.state = state::LastSpell;
    }
    return;
  }
  if (!running) return;
  switch (pose.end) {
    case End::Frozen:
    // Defeat has already returned above; the label keeps the switch naming every End value.
    case End::Defeat:
      return;
    case End::Wrap:
      ++s.frame;
      if (s.frame >= pose.at) s.frame = 0;
      return;
    case End::ToIdle:
      ++s.frame;
      // For Shot, frame 39 is the last one drawn: the count then reaches 40 and the pose changes
      // in the same call.
      if (s.frame >= pose.at) SetPose(s, Pose::Idle);
      return;
    case End::IdleCycle:
      ++s.frame;
      if (s.frame < pose.at) return;
      s.frame = 0;
      ++s.timer;
      // The timer passes through 0 to 5, so the second rows come up in one idle cycle of six.
      if (s.timer > kIdleCycles) s.timer = 0;
      return;
  }
}

}  // namespace

// The picture is drawn from the present frame before Advance changes it. Advance is called even
// when no cell matches the frame, so a gap in a table would hide the boss but not stop its count.
void Draw(Enemy& s, FieldWorld& field) {
  const PoseDraw* pose = FindPose(s.pose);
  if (pose == nullptr) return;  // any other pose draws nothing
  if (const PoseCell* cell = area6::CellAt(pose->cells, s.frame)) {
    const int down = pose->pose == Pose::Idle && s.timer == kIdleSecondRowsTimer ? kIdleSecondRowsDown : 0;
    if (pose->pose == Pose::BackDash) {
      // The oldest position is drawn first and faintest: i = 0 takes history 4 at alpha 40, i = 4
      // takes history 0 at alpha 128. Newer images therefore cover older ones, and the boss's own
      // cell, drawn after the reset, covers them all.
      for (int i = 0; i < 5; ++i) {
        SetAlphaBlend(kAfterImageAlpha[i]);
        DrawCell(s, cell->sheet, cell->srcX, cell->srcY, s.historyX[4 - i], s.historyY[4 - i]);
      }
      ResetBlend();
    }
    DrawCell(s, cell->sheet, cell->srcX, cell->srcY + down, s.x, s.y);
  }
  // The running state is passed on instead of being tested here, because the defeat has to count
  // without it.
  Advance(s, *pose, IsFieldRunning(field));
}

// Collects the source corners that Draw can use, the idle ones for both pairs of rows. Cells
// shared by poses come out more than once, such as the one at (512, 512) in both Cast and
// BackDash.
std::vector<SheetCell> SheetCells() {
  std::vector<SheetCell> cells;
  for (const PoseDraw& pose : kPoses) {
    for (const PoseCell& c : pose.cells) {
      cells.push_back({c.sheet, c.srcX, c.srcY});
      if (pose.pose == Pose::Idle) cells.push_back({c.sheet, c.srcX, c.srcY + kIdleSecondRowsDown});
    }
  }
  return cells;
}

}  // namespace sorane_boss
