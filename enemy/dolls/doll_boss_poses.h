// The doll boss's poses as data: cells by frame from its two sheets,
// 120 x 108 with their top-left corner at (x - 60, y - 54) on screen,
// mirrored while the doll faces left; and the appearing cells.
#pragma once
#include <cstdint>

#include "enemy/boss_shared/pose_table.h"
#include "enemy/dolls/doll_boss.h"

namespace doll_boss::poses {

using pose_table::Cell;
using pose_table::End;

inline constexpr int16_t kSheetA = 96;  // ./res/gsx/enemy/doll_1.png
inline constexpr int16_t kSheetB = 97;  // ./res/gsx/enemy/doll_2.png

// Both frames are included, so the next cell starts at last + 1; the sheets are cut in steps of
// 120 across and 108 down.
constexpr Cell At(int16_t first, int16_t last, int16_t sheet, int16_t srcX, int16_t srcY) {
  return {first, last, sheet, srcX, srcY, 120, 108, 60, 54};
}

// Four pictures played forth and back: columns 0, 1, 2, 3, 2, 1 at five frames each fill frames 0
// to 29, and the table wraps at 30.
inline constexpr Cell kIdle[] = {At(0, 4, kSheetA, 0, 216),     At(5, 9, kSheetA, 120, 216),
                                 At(10, 14, kSheetA, 240, 216), At(15, 19, kSheetA, 360, 216),
                                 At(20, 24, kSheetA, 240, 216), At(25, 29, kSheetA, 120, 216)};
inline constexpr Cell kFloating[] = {At(0, 4, kSheetA, 0, 324),     At(5, 9, kSheetA, 120, 324),
                                     At(10, 14, kSheetA, 240, 324), At(15, 19, kSheetA, 360, 324),
                                     At(20, 24, kSheetA, 240, 324), At(25, 29, kSheetA, 120, 324)};
// TwinSlash and Volleys set this pose again on each charging frame, so there the first cell holds
// and the later ones are not reached.
inline constexpr Cell kCharge[] = {At(0, 4, kSheetA, 0, 0), At(5, 9, kSheetA, 120, 0), At(10, 14, kSheetA, 240, 0),
                                   At(15, 19, kSheetA, 120, 0)};
// The first two cells last eight frames and the rest five, which brings the last frame to 55, one
// short of the table's 56.
inline constexpr Cell kCast[] = {At(0, 7, kSheetB, 0, 0),     At(8, 15, kSheetB, 120, 0),  At(16, 20, kSheetB, 240, 0),
                                 At(21, 25, kSheetB, 360, 0), At(26, 30, kSheetB, 0, 108), At(31, 35, kSheetB, 360, 0),
                                 At(36, 40, kSheetB, 240, 0), At(41, 45, kSheetB, 360, 0), At(46, 50, kSheetB, 0, 108),
                                 At(51, 55, kSheetB, 360, 0)};
// Columns 0, 1, 2, 1 at seven frames each, run twice over frames 0 to 55.
inline constexpr Cell kStrike[] = {At(0, 6, kSheetA, 0, 108),     At(7, 13, kSheetA, 120, 108),
                                   At(14, 20, kSheetA, 240, 108), At(21, 27, kSheetA, 120, 108),
                                   At(28, 34, kSheetA, 0, 108),   At(35, 41, kSheetA, 120, 108),
                                   At(42, 48, kSheetA, 240, 108), At(49, 55, kSheetA, 120, 108)};
inline constexpr Cell kDying[] = {At(0, 6, kSheetB, 360, 108),   At(7, 13, kSheetB, 0, 216),
                                  At(14, 20, kSheetB, 120, 216), At(21, 27, kSheetB, 240, 216),
                                  At(28, 34, kSheetB, 360, 216), At(35, 41, kSheetB, 0, 324),
                                  At(42, 48, kSheetB, 120, 324), At(49, 55, kSheetB, 240, 324),
                                  At(56, 62, kSheetB, 360, 324)};

constexpr int16_t Id(Pose pose) { return static_cast<int16_t>(pose); }

// Each wrap or change point is one past the pose's last cell, so changing a cell's length means
// changing it too. Cast and Strike name Idle as their next pose, which is why the attacks do not
// set it themselves. Dying runs to 100 though its cells end at 62, leaving the body undrawn from
// 63 on.
inline constexpr pose_table::Pose kPoses[] = {
    {Id(Pose::Idle), kIdle, End::Wrap, 30},
    {Id(Pose::Floating), kFloating, End::Wrap, 30},
    {Id(Pose::Charge), kCharge, End::Wrap, 20},
    {.pose = Id(Pose::Cast), .cells = kCast, .end = End::ToPose, .at = 56, .next = Id(Pose::Idle)},
    {.pose = Id(Pose::Strike), .cells = kStrike, .end = End::ToPose, .at = 56, .next = Id(Pose::Idle)},
    {Id(Pose::Vanished), {}, End::Frozen},
    {Id(Pose::Dying), kDying, End::StopAt, 100},
};

// The appearing cell and the overlay that fades off it.
inline constexpr Cell kAppearingCell = At(0, 0, kSheetA, 0, 0);
// DrawAppearing uses both cells directly, without a lookup by frame. The first dying cell has
// these same coordinates, but on sheet B.
inline constexpr Cell kAppearingOverlay = At(0, 0, kSheetA, 360, 108);

}  // namespace doll_boss::poses
