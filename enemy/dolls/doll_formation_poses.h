// The doll formation's poses as data: cells by frame, 120 x 108 with their
// top-left at the screen position + (-60, -54), mirrored while the doll
// faces left.
#pragma once
#include <cstdint>

#include "enemy/boss_shared/pose_table.h"
#include "enemy/dolls/doll_formation.h"

namespace doll_formation::poses {

using pose_table::Cell;
using pose_table::End;

inline constexpr int16_t kFlyingSheet = 96;   // ./res/gsx/enemy/doll_1.png: flying, charging, cutting
inline constexpr int16_t kCastingSheet = 97;  // ./res/gsx/enemy/doll_2.png: casting, dying

// The cell in the column and row of the sheet's 120 x 108 grid.
constexpr Cell At(int16_t first, int16_t last, int16_t sheet, int16_t column, int16_t row) {
  // The products are computed as int, so the casts are needed: brace initialisation refuses a
  // narrowing conversion to int16_t. Column 3, row 2 gives the source corner (360, 216). Column
  // and row count from 0 and are not range-checked.
  return {first, last, sheet, static_cast<int16_t>(column * 120), static_cast<int16_t>(row * 108), 120, 108, 60, 54};
}
constexpr Cell Flying(int16_t first, int16_t last, int16_t column, int16_t row) {
  return At(first, last, kFlyingSheet, column, row);
}
constexpr Cell Casting(int16_t first, int16_t last, int16_t column, int16_t row) {
  return At(first, last, kCastingSheet, column, row);
}

// Both ends of a frame range are inclusive, so each cell here lasts five frames. The columns run
// 0, 1, 2, 3, 2, 1, which lets the wrap to column 0 continue the swing without showing a cell
// twice.
inline constexpr Cell kFlying[] = {Flying(0, 4, 0, 2),   Flying(5, 9, 1, 2),   Flying(10, 14, 2, 2),
                                   Flying(15, 19, 3, 2), Flying(20, 24, 2, 2), Flying(25, 29, 1, 2)};
inline constexpr Cell kCharging[] = {Flying(0, 4, 0, 0), Flying(5, 9, 1, 0), Flying(10, 14, 2, 0),
                                     Flying(15, 19, 1, 0)};
// The first two cells last eight frames and the other eight last five: 16 + 40 = 56, the row's end
// frame in kPoses.
inline constexpr Cell kCasting[] = {Casting(0, 7, 0, 0),   Casting(8, 15, 1, 0),  Casting(16, 20, 2, 0),
                                    Casting(21, 25, 3, 0), Casting(26, 30, 0, 1), Casting(31, 35, 3, 0),
                                    Casting(36, 40, 2, 0), Casting(41, 45, 3, 0), Casting(46, 50, 0, 1),
                                    Casting(51, 55, 3, 0)};
// Columns 0, 1, 2, 1 of row 1, played twice at seven frames a cell: 8 x 7 = 56.
inline constexpr Cell kCutting[] = {Flying(0, 6, 0, 1),   Flying(7, 13, 1, 1),  Flying(14, 20, 2, 1),
                                    Flying(21, 27, 1, 1), Flying(28, 34, 0, 1), Flying(35, 41, 1, 1),
                                    Flying(42, 48, 2, 1), Flying(49, 55, 1, 1)};
// From frame 63 on the dying doll is gone.
inline constexpr Cell kDying[] = {Casting(0, 6, 3, 1),   Casting(7, 13, 0, 2),  Casting(14, 20, 1, 2),
                                  Casting(21, 27, 2, 2), Casting(28, 34, 3, 2), Casting(35, 41, 0, 3),
                                  Casting(42, 48, 1, 3), Casting(49, 55, 2, 3), Casting(56, 62, 3, 3)};

constexpr int16_t Id(Pose pose) { return static_cast<int16_t>(pose); }

// Except for dying, the end frame is one past the last cell's range, so a change to a cell's
// timing must be carried over here. Dying has cells only up to frame 62 but ends at 100.
inline constexpr pose_table::Pose kPoses[] = {
    {Id(Pose::Flying), kFlying, End::Wrap, 30},
    {Id(Pose::Charging), kCharging, End::Wrap, 20},
    {.pose = Id(Pose::Casting), .cells = kCasting, .end = End::ToPose, .at = 56, .next = Id(Pose::Flying)},
    {.pose = Id(Pose::Cutting), .cells = kCutting, .end = End::ToPose, .at = 56, .next = Id(Pose::Flying)},
    {Id(Pose::Dying), kDying, End::StopAt, 100},
};

}  // namespace doll_formation::poses
