// The frog boss's poses as data: sheet 116 in cells of 180 x 150 with
// their top-left corner at (x - 90, y - 85), and the wide 250 x 150 cells
// of the pound and the hop's height at (x - 125, y - 85); mirrored while it
// faces left.
#pragma once
#include <cstdint>

#include "enemy/boss_shared/pose_table.h"

namespace frog_boss::poses {

using pose_table::Cell;
using pose_table::End;
using pose_table::kLastFrame;

inline constexpr int16_t kSheet = 116;  // ./res/gsx/enemy/kaeru_1.png

// A 180 x 150 cell and a wide one.
constexpr Cell Narrow(int16_t first, int16_t last, int16_t column, int16_t row) {
  return {first, last, kSheet, column, row, 180, 150, 90, 85};
}
constexpr Cell Wide(int16_t first, int16_t last, int16_t column, int16_t row) {
  return {first, last, kSheet, column, row, 250, 150, 125, 85};
}

inline constexpr Cell kIdle[] = {Narrow(0, 4, 0, 0),       Narrow(5, 9, 180, 0),    Narrow(10, 14, 360, 0),
                                 Narrow(15, 19, 540, 0),   Narrow(20, 24, 360, 0),  Narrow(25, 29, 180, 0)};
inline constexpr Cell kMouthOpen[] = {Narrow(0, 6, 0, 150), Narrow(7, 13, 180, 150), Narrow(14, 24, 360, 150),
                                      Narrow(25, 31, 540, 150)};
inline constexpr Cell kPound[] = {Wide(0, kLastFrame, 0, 450)};
inline constexpr Cell kHop[] = {Narrow(0, 4, 0, 300), Narrow(5, 9, 180, 300), Wide(10, 14, 360, 300),
                                Wide(15, kLastFrame, 610, 300)};
inline constexpr Cell kDying[] = {Narrow(0, 17, 0, 600),    Narrow(18, 24, 180, 600), Narrow(25, 31, 360, 600),
                                  Narrow(32, 99, 540, 600), Narrow(100, 129, 720, 600)};

inline constexpr pose_table::Pose kPoses[] = {
    {0, kIdle, End::Wrap, 30},       {3, kMouthOpen, End::ToPose, 32}, {4, kPound, End::Frozen, 0},
    {8, kHop, End::StopAt, 100},     {30, kDying, End::StopAt, 140},
};

// Appearing: the first idle cell opaque, then the overlay fading off it.
inline constexpr int16_t kAppearingPose = 50;
inline constexpr Cell kAppearingCell = Narrow(0, 0, 0, 0);
inline constexpr Cell kAppearingOverlay = Narrow(0, 0, 720, 0);
inline constexpr int kAppearingOverlayFrom = 500;

}  // namespace frog_boss::poses
