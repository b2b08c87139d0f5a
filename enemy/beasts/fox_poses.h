// The fox boss's poses as data: sheets 98 to 100 in cells of 180 x 150
// with their top-left corner at (x - 90, y - 91), mirrored while it faces
// left; the appearing cells and the dash's flare.
#pragma once
#include <array>
#include <cstdint>

#include "enemy/boss_shared/pose_table.h"

namespace fox_boss::poses {

using pose_table::Cell;
using pose_table::End;

inline constexpr int16_t kSheetA = 98;   // ./res/gsx/enemy/kitsune_1_1.png
inline constexpr int16_t kSheetB = 99;   // ./res/gsx/enemy/kitsune_1_2.png
inline constexpr int16_t kSheetC = 100;  // ./res/gsx/enemy/kitsune_1_3.png

constexpr Cell At(int16_t first, int16_t last, int16_t sheet, int16_t column, int16_t row) {
  return {first, last, sheet, column, row, 180, 150, 90, 91};
}

// The idle cells; the cast and the wind-up show the same six from sheet 99.
constexpr std::array<Cell, 6> SixCells(int16_t sheet) {
  return {At(0, 4, sheet, 0, 0),     At(5, 9, sheet, 180, 0),     At(10, 14, sheet, 360, 0),
          At(15, 19, sheet, 0, 150), At(20, 24, sheet, 180, 150), At(25, 29, sheet, 360, 150)};
}
inline constexpr std::array<Cell, 6> kIdle = SixCells(kSheetA);
inline constexpr std::array<Cell, 6> kCast = SixCells(kSheetB);
inline constexpr Cell kCharge[] = {At(0, 4, kSheetB, 0, 300),     At(5, 9, kSheetB, 180, 300),
                                   At(10, 14, kSheetB, 0, 450),   At(15, 19, kSheetB, 180, 450),
                                   At(20, 24, kSheetB, 360, 450), At(25, 29, kSheetB, 540, 450),
                                   At(30, 34, kSheetB, 180, 300), At(35, 39, kSheetB, 0, 300)};
inline constexpr Cell kRun[] = {At(0, 7, kSheetA, 0, 300), At(8, 15, kSheetA, 180, 300), At(16, 23, kSheetA, 360, 300),
                                At(24, 31, kSheetA, 540, 300)};
inline constexpr Cell kDash[] = {At(0, 4, kSheetA, 0, 300), At(5, 9, kSheetA, 180, 300), At(10, 14, kSheetA, 360, 300),
                                 At(15, 19, kSheetA, 540, 300)};
inline constexpr Cell kDying[] = {At(0, 7, kSheetC, 0, 0),       At(8, 15, kSheetC, 180, 0),
                                  At(16, 23, kSheetC, 360, 0),   At(24, 31, kSheetC, 540, 0),
                                  At(32, 39, kSheetC, 0, 150),   At(40, 47, kSheetC, 180, 150),
                                  At(48, 55, kSheetC, 360, 150), At(56, 63, kSheetC, 540, 150),
                                  At(64, 71, kSheetC, 0, 300),   At(72, 79, kSheetC, 180, 300)};

inline constexpr int16_t kDashPose = 9;
inline constexpr int16_t kDyingPose = 30;
inline constexpr pose_table::Pose kPoses[] = {
    {0, kIdle, End::Wrap, 30},
    {3, kCast, End::ToPose, 30},
    {4, kCharge, End::ToPose, 40},
    {8, kRun, End::Wrap, 32},
    {kDashPose, kDash, End::Wrap, 20},
    {13, kCast, End::Wrap, 30},
    {kDyingPose, kDying, End::StopAt, 100},
};

inline constexpr int16_t kAppearingPose = 50;
inline constexpr Cell kAppearingCell = At(0, 0, kSheetA, 0, 0);
inline constexpr Cell kAppearingOverlay = At(0, 0, kSheetA, 0, 450);
inline constexpr int kAppearingOverlayFrom = 500;

// The dash's flare: a 256 x 256 glow of the effect sheet behind the fox.
inline constexpr int kFlareSheet = 46;  // ./data/gsx/etc/s2_ef.png
inline constexpr int kFlareSize = 256;

}  // namespace fox_boss::poses
