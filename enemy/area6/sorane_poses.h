// Sorane's poses as data: cells by frame from its two sheets, 120 x 108
// with their top-left at (x - 40, y - 60) on screen, mirrored while it
// faces left.
#pragma once
#include <cstdint>

#include "enemy/area6/sorane_boss.h"
#include "enemy/boss_shared/pose_table.h"

namespace sorane_boss::poses {

using pose_table::Cell;
using pose_table::End;
using pose_table::kFirstFrame;
using pose_table::kLastFrame;

inline constexpr int16_t kSheetA = 147;  // ./res/gsx/enemy/b_sorane_1.png
inline constexpr int16_t kSheetB = 148;  // ./res/gsx/enemy/b_sorane_2.png

// Fills in the size and origin common to all of Sorane's cells, so a table row gives only its
// frame range, sheet and source corner. Both ends of the range are inclusive: At(5, 9, kSheetA,
// 120, 0) covers five frames.
constexpr Cell At(int16_t first, int16_t last, int16_t sheet, int16_t srcX, int16_t srcY) {
  return {first, last, sheet, srcX, srcY, 120, 108, 40, 60};
}

// Six cells of five frames fill 0 to 29 without a gap, matching the row's `at` of 30.
inline constexpr Cell kIdle[] = {At(0, 4, kSheetA, 0, 0),     At(5, 9, kSheetA, 120, 0),
                                 At(10, 14, kSheetA, 240, 0), At(15, 19, kSheetA, 360, 0),
                                 At(20, 24, kSheetA, 0, 108), At(25, 29, kSheetA, 120, 108)};
// The idle cycle Entity::timer counts as 5 shows rows 216 and 324.
inline constexpr int16_t kIdleRareCycle = 5;
// The frame ranges are those of kIdle and each source y is 216 lower, so changing tables between
// cycles leaves the frame count undisturbed.
inline constexpr Cell kIdleRareCells[] = {At(0, 4, kSheetA, 0, 216),     At(5, 9, kSheetA, 120, 216),
                                          At(10, 14, kSheetA, 240, 216), At(15, 19, kSheetA, 360, 216),
                                          At(20, 24, kSheetA, 0, 324),   At(25, 29, kSheetA, 120, 324)};
// Entity::timer takes the values 0 to 5, so the rare cells show in one idle cycle out of six.
inline constexpr int16_t kIdleCycles = 5;  // above this Entity::timer wraps to 0
// The last cell is held for 15 frames, 25 to 39, which fills the pose up to its `at` of 40.
inline constexpr Cell kShot[] = {At(0, 4, kSheetA, 0, 512),     At(5, 9, kSheetA, 120, 512),
                                 At(10, 14, kSheetA, 240, 512), At(15, 19, kSheetA, 360, 512),
                                 At(20, 24, kSheetA, 0, 620),   At(25, 39, kSheetA, 120, 620)};
// Six cells of two frames and four of four give 12 + 16 = 28 frames, the `at` of the Cast row. A
// change to one range has to be carried through to that number.
inline constexpr Cell kCast[] = {At(0, 1, kSheetA, 512, 512),   At(2, 3, kSheetA, 632, 512),
                                 At(4, 5, kSheetA, 752, 512),   At(6, 7, kSheetA, 872, 512),
                                 At(8, 9, kSheetA, 512, 620),   At(10, 11, kSheetA, 632, 620),
                                 At(12, 15, kSheetA, 752, 620), At(16, 19, kSheetA, 872, 620),
                                 At(20, 23, kSheetA, 512, 728), At(24, 27, kSheetA, 632, 728)};
inline constexpr Cell kHovering[] = {At(0, 15, kSheetA, 512, 836)};
inline constexpr Cell kRunning[] = {At(0, 3, kSheetA, 512, 216),   At(4, 7, kSheetA, 632, 216),
                                    At(8, 11, kSheetA, 752, 216),  At(12, 15, kSheetA, 872, 216),
                                    At(16, 19, kSheetA, 512, 324), At(20, 23, kSheetA, 632, 324),
                                    At(24, 27, kSheetA, 752, 324), At(28, 31, kSheetA, 872, 324)};
// The range spans the whole frame counter, so the cell is found whatever value a frozen pose
// holds. The picture is the first one of kCast.
inline constexpr Cell kBackDash[] = {At(kFirstFrame, kLastFrame, kSheetA, 512, 512)};
inline constexpr Cell kCharging[] = {At(kFirstFrame, kLastFrame, kSheetA, 0, 728)};
// The middle cell returns in the fourth range, so the wrap at 16 swings back to the first cell
// instead of jumping.
inline constexpr Cell kJumping[] = {At(0, 3, kSheetB, 0, 0), At(4, 7, kSheetB, 120, 0), At(8, 11, kSheetB, 240, 0),
                                    At(12, 15, kSheetB, 120, 0)};
inline constexpr Cell kFalling[] = {At(0, 3, kSheetB, 0, 108), At(4, 7, kSheetB, 120, 108),
                                    At(8, 11, kSheetB, 240, 108), At(12, 15, kSheetB, 120, 108)};
// The last range includes 68 because the pose stops on that frame and still needs a cell there.
// The wrapping poses differ: their `at` is one past the last cell.
inline constexpr Cell kDefeated[] = {At(0, 7, kSheetB, 0, 216),     At(8, 15, kSheetB, 120, 216),
                                     At(16, 43, kSheetB, 240, 216), At(44, 51, kSheetB, 0, 324),
                                     At(52, 59, kSheetB, 120, 324), At(60, 68, kSheetB, 240, 324)};

// Pose table rows hold the pose as a plain int16_t, so the enum has to be converted for each row.
constexpr int16_t Id(Pose pose) { return static_cast<int16_t>(pose); }

// The defeat counts on also under a window; at its stop the last spell
// begins.
inline constexpr pose_table::Pose kPoses[] = {
    {.pose = Id(Pose::Idle), .cells = kIdle, .end = End::Cycle, .at = 30, .count = kIdleCycles},
    {.pose = Id(Pose::Shot), .cells = kShot, .end = End::ToPose, .at = 40, .next = Id(Pose::Idle)},
    {.pose = Id(Pose::Cast), .cells = kCast, .end = End::ToPose, .at = 28, .next = Id(Pose::Idle)},
    {Id(Pose::Hovering), kHovering, End::Wrap, 16},
    {Id(Pose::Running), kRunning, End::Wrap, 32},
    {Id(Pose::BackDash), kBackDash, End::Frozen},
    {Id(Pose::Charging), kCharging, End::Frozen},
    {Id(Pose::Jumping), kJumping, End::Wrap, 16},
    {Id(Pose::Falling), kFalling, End::Wrap, 16},
    {Id(Pose::Defeated), kDefeated, End::StopAt, 68},
};
// Differs from the Idle row of kPoses only in its cells. Both carry the same pose number, so a
// search by number cannot tell them apart; the cycle count has to decide.
inline constexpr pose_table::Pose kIdleRare = {
    .pose = Id(Pose::Idle), .cells = kIdleRareCells, .end = End::Cycle, .at = 30, .count = kIdleCycles};

}  // namespace sorane_boss::poses
