// Chiaki's drawing: each pose's cells by frame as data, from the second
// character's six sheets, the cell's top-left at (x - 40, y - 60) on
// screen, mirrored while it faces left. The dash draws after-images; the
// defeat shows the collapse while standing and one cell in the air.
#include <cstdint>
#include <span>

#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "enemy/area6_bosses/area6_boss_support.h"
#include "enemy/area6_bosses/chiaki_boss.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/pose_table_lookup.h"
#include "field/field_world.h"

namespace chiaki_boss {
namespace {

using area6::PoseCell;

constexpr int16_t kWait = 130;       // ./res/gsx/player/chiaki_wait_r.png
constexpr int16_t kDashSkill = 132;  // chiaki_dash_skil_r.png
constexpr int16_t kCutDamage = 133;  // chiaki_cut_damage_r.png
constexpr int16_t kFallAttack = 134; // chiaki_fall_attack.png
constexpr int16_t kJump = 135;       // chiaki_jump_r.png
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 108;
constexpr int kCellLeft = 40;
constexpr int kCellTop = 60;

// Chooses the rule by which Advance moves the frame counter; PoseDraw::at is the limit for that
// rule.
enum class End : uint8_t {
  Wrap,        // back to frame 0 at `at`
  ToReady,     // pose 2 at `at`
  IdleCycle,   // frame 0 at `at`, and Entity::timer counts the cycles
  CastLoop,    // back to frame 40 at `at`; the second return ends in pose 2
  CastHeld,    // back to frame 40 at `at`, without end
  Defeat,      // counts to `at` while standing, then holds
};

// One row per pose. For Defeat `at` is a frame that is reached and held; for the other ends it is
// one past the last frame drawn. The spans point at the constant arrays below, which live as long
// as the program.
struct PoseDraw {
  Pose pose;
  std::span<const PoseCell> cells;
  End end;
  int16_t at;
};

constexpr PoseCell kIdle[] = {{0, 4, kWait, 0, 0},     {5, 9, kWait, 120, 0},   {10, 14, kWait, 240, 0},
                              {15, 19, kWait, 360, 0}, {20, 24, kWait, 0, 108}, {25, 29, kWait, 120, 108}};
constexpr int16_t kIdleSecondRowsTimer = 5;
// Added to the source y of the same kIdle cells, so rows 0 and 108 become 216 and 324 without a
// second table.
constexpr int kIdleSecondRowsDown = 216;
// The timer runs through 0 to 5 before it wraps, so the second rows appear in one cycle of six.
constexpr int16_t kIdleCycles = 5;
// Covers every frame value, so the picture stays still even though the Ready counter wraps at 16.
constexpr PoseCell kReady[] = {{INT16_MIN, INT16_MAX, kCutDamage, 120, 0}};
// Plays up to the cell at (120, 108), holds it for frames 20 to 35, then runs the earlier cells in
// reverse, ending at 55.
constexpr PoseCell kSlash[] = {
    {0, 3, kCutDamage, 0, 0},      {4, 7, kCutDamage, 120, 0},    {8, 11, kCutDamage, 240, 0},
    {12, 15, kCutDamage, 360, 0},  {16, 19, kCutDamage, 0, 108},  {20, 35, kCutDamage, 120, 108},
    {36, 39, kCutDamage, 0, 108},  {40, 43, kCutDamage, 360, 0},  {44, 47, kCutDamage, 240, 0},
    {48, 51, kCutDamage, 120, 0},  {52, 55, kCutDamage, 0, 0}};
// Shared by Casting and CastingHeld. Frames 0 to 39 are the lead-in, shown once; frames 40 to 59
// are the part that repeats.
constexpr PoseCell kCasting[] = {
    {0, 3, kDashSkill, 0, 108},    {4, 7, kDashSkill, 120, 108},   {8, 39, kDashSkill, 240, 108},
    {40, 43, kDashSkill, 360, 108}, {44, 47, kDashSkill, 0, 216},   {48, 51, kDashSkill, 120, 216},
    {52, 55, kDashSkill, 0, 216},  {56, 59, kDashSkill, 360, 108}};
// Has to stay the first frame of the repeating part of kCasting, or the lead-in would show again.
constexpr int16_t kCastLoopBackTo = 40;
// With the timer starting at 0, the pose lasts 60 frames and then 20 more, 80 in all, before it
// ends in Ready.
constexpr int16_t kCastLoopsToEnd = 2;
constexpr PoseCell kDashing[] = {
    {0, 3, kDashSkill, 0, 0}, {4, 7, kDashSkill, 120, 0}, {8, 11, kDashSkill, 240, 0}, {12, 15, kDashSkill, 120, 0}};
constexpr PoseCell kJumping[] = {{0, 4, kJump, 0, 0}, {5, 9, kJump, 120, 0}, {10, 14, kJump, 240, 0}, {15, 19, kJump, 120, 0}};
constexpr PoseCell kDiving[] = {
    {0, 4, kFallAttack, 0, 0}, {5, 9, kFallAttack, 120, 0}, {10, 14, kFallAttack, 240, 0}, {15, 19, kFallAttack, 120, 0}};
// The collapse while standing; its last two cells sit 15 px lower.
constexpr PoseCell kDefeated[] = {
    {0, 14, kCutDamage, 0, 216},  {15, 29, kCutDamage, 120, 216}, {30, 44, kCutDamage, 240, 216},
    {45, 54, kCutDamage, 360, 216}, {55, 64, kCutDamage, 0, 324}, {65, INT16_MAX, kCutDamage, 120, 324}};
// Has to match the start of the fifth cell in kDefeated, since the lowering is chosen by frame and
// not by cell.
constexpr int16_t kDefeatLowerFrom = 55;
constexpr int kDefeatLower = 15;
constexpr PoseCell kDefeatedInAir = {INT16_MIN, INT16_MAX, kCutDamage, 0, 218};

// Casting and CastingHeld differ only in how they end. Defeated counts to 80 although its last
// cell begins at 65; that cell's open range still covers the held frame.
constexpr PoseDraw kPoses[] = {
    {Pose::Idle, kIdle, End::IdleCycle, 30},          {Pose::Ready, kReady, End::Wrap, 16},
    {Pose::Slash, kSlash, End::ToReady, 56},          {Pose::Casting, kCasting, End::CastLoop, 60},
    {Pose::Dashing, kDashing, End::Wrap, 16},         {Pose::Jumping, kJumping, End::Wrap, 20},
    {Pose::CastingHeld, kCasting, End::CastHeld, 60}, {Pose::Diving, kDiving, End::Wrap, 20},
    {Pose::Defeated, kDefeated, End::Defeat, 80},
};

constexpr int kAfterImageAlpha = 64;

// Null for a pose without a row, which Draw takes as nothing to draw or count.
const PoseDraw* FindPose(int16_t pose) { return FindPoseRow<PoseDraw>(kPoses, pose); }

// `down` shifts the source rectangle on the sheet, while `lower` shifts the picture on the screen.
void DrawCell(const Enemy& c, const PoseCell& cell, int down, float x, float y, int lower = 0) {
  DrawImageRectShaken(static_cast<float>(EnemyScreenX(x) - kCellLeft),
                      static_cast<float>(EnemyScreenY(y) - kCellTop + lower), EnemySprite(cell.sheet), cell.srcX,
                      cell.srcY + down, kCellWidth, kCellHeight, 1, c.facing, 1);
}

// Runs after the drawing, so a limit value is replaced before it can be shown: with Wrap at 16,
// frame 15 is drawn, becomes 16 and is set to 0 at once.
void Advance(Enemy& c, const PoseDraw& pose) {
  switch (pose.end) {
    case End::Wrap:
      ++c.frame;
      if (c.frame >= pose.at) c.frame = 0;
      return;
    case End::ToReady:
      ++c.frame;
      if (c.frame >= pose.at) SetPose(c, Pose::Ready);
      return;
    case End::IdleCycle:
      ++c.frame;
      if (c.frame < pose.at) return;
      c.frame = 0;
      ++c.timer;
      if (c.timer > kIdleCycles) c.timer = 0;
      return;
    case End::CastLoop:
      ++c.frame;
      if (c.frame < pose.at) return;
      c.frame = kCastLoopBackTo;
      // The loop counts on Entity::timer, which the idle cycle also uses.
      ++c.timer;
      if (c.timer != kCastLoopsToEnd) return;
      // Both counters are cleared before the pose changes, so the loop count of 2 is not left
      // behind for the idle cycle to go on from.
      c.frame = 0;
      c.timer = 0;
      SetPose(c, Pose::Ready);
      return;
    case End::CastHeld:
      ++c.frame;
      // Entity::timer is untouched here, so leaving this pose is up to the boss's states.
      if (c.frame >= pose.at) c.frame = kCastLoopBackTo;
      return;
    case End::Defeat:
      // While flagB is 0 the boss is in the air and the count waits; the collapse goes on from the
      // same frame once it stands.
      if (c.flagB != 0 && c.frame < pose.at) ++c.frame;
      return;
  }
}

void DrawDefeated(const Enemy& c, const PoseDraw& pose) {
  if (c.flagB == 0) {
    DrawCell(c, kDefeatedInAir, 0, c.x, c.y);
    return;
  }
  if (const PoseCell* cell = area6::CellAt(pose.cells, c.frame))
    DrawCell(c, *cell, 0, c.x, c.y, c.frame >= kDefeatLowerFrom ? kDefeatLower : 0);
}

}  // namespace

// Draws the current frame first and counts afterwards. When the field is not running the count is
// skipped, so the same picture is drawn again.
void Draw(Enemy& c, FieldWorld& field) {
  const PoseDraw* pose = FindPose(c.pose);
  if (pose == nullptr) return;  // any other pose draws nothing
  if (pose->pose == Pose::Defeated) {
    DrawDefeated(c, *pose);
  } else if (const PoseCell* cell = area6::CellAt(pose->cells, c.frame)) {
    if (pose->pose == Pose::Dashing) {
      // The images go down before the boss's own cell, which therefore covers them, and the blend
      // is reset in between so that cell is drawn without their alpha. All five share one alpha,
      // and lower history entries lie on top.
      SetAlphaBlend(kAfterImageAlpha);
      for (int i = 4; i >= 0; --i) DrawCell(c, *cell, 0, c.historyX[i], c.historyY[i]);
      ResetBlend();
    }
    const int down = pose->pose == Pose::Idle && c.timer == kIdleSecondRowsTimer ? kIdleSecondRowsDown : 0;
    DrawCell(c, *cell, down, c.x, c.y);
  }
  if (IsFieldRunning(field)) Advance(c, *pose);
}

// Lists the sheet cells the drawing can use, with the idle cells once for each pair of rows.
// Repeats are kept: kCasting is listed twice because two poses share it. The airborne cell belongs
// to no row of kPoses and is added by hand, as a new cell outside the table would have to be.
std::vector<SheetCell> SheetCells() {
  std::vector<SheetCell> cells;
  for (const PoseDraw& pose : kPoses) {
    for (const PoseCell& c : pose.cells) {
      cells.push_back({c.sheet, c.srcX, c.srcY});
      if (pose.pose == Pose::Idle) cells.push_back({c.sheet, c.srcX, c.srcY + kIdleSecondRowsDown});
    }
  }
  cells.push_back({kDefeatedInAir.sheet, kDefeatedInAir.srcX, kDefeatedInAir.srcY});
  return cells;
}

}  // namespace chiaki_boss
