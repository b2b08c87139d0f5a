// The snake boss's poses as data: sheet 127 in cells of 120 x 108 with
// their top-left corner at (x - 60, y - 68), mirrored in every cell but the
// turning and appearing ones whatever its facing (the idle row follows the
// facing instead); and the guard's seal.
#pragma once
#include <cstdint>

#include "enemy/boss_shared/pose_table.h"

namespace snake_boss::poses {

using pose_table::Cell;
using pose_table::End;
using pose_table::kLastFrame;
using pose_table::Mirror;

inline constexpr int16_t kSheet = 127;  // ./res/gsx/enemy/boss_snake_1.png

constexpr Cell At(int16_t first, int16_t last, int16_t column, int16_t row, Mirror mirror = Mirror::Always) {
  return {first, last, kSheet, column, row, 120, 108, 60, 68, mirror};
}

inline constexpr Cell kIdleRight[] = {At(0, 6, 0, 108), At(7, 13, 120, 108), At(14, 20, 240, 108),
                                      At(21, 27, 120, 108)};
inline constexpr Cell kIdleLeft[] = {At(0, 6, 0, 0), At(7, 13, 120, 0), At(14, 20, 240, 0), At(21, 27, 120, 0)};
inline constexpr Cell kTurnRight[] = {At(0, 3, 0, 0), At(4, 7, 360, 0, Mirror::Never), At(8, 11, 0, 108)};
inline constexpr Cell kTurnLeft[] = {At(0, 3, 0, 108), At(4, 7, 360, 0, Mirror::Never), At(8, 11, 0, 0)};
inline constexpr int16_t kFadingFrom = 141;  // the last cell fades out by the dying fade
inline constexpr Cell kDying[] = {At(0, 119, 0, 216), At(120, 126, 120, 216), At(127, 133, 240, 216),
                                  At(134, 140, 360, 216), At(kFadingFrom, kLastFrame, 0, 324)};

inline constexpr int16_t kIdlePose = 0;
inline constexpr int16_t kDyingPose = 30;
inline constexpr pose_table::Pose kPoses[] = {
    {kIdlePose, kIdleLeft, End::Wrap, 28},
    {1, kTurnRight, End::ToPose, 12},
    {2, kTurnLeft, End::ToPose, 12},
    {kDyingPose, kDying, End::Counting, 0},
};
inline constexpr pose_table::Pose kIdleFacingRight = {kIdlePose, kIdleRight, End::Wrap, 28};

inline constexpr int16_t kAppearingPose = 50;
inline constexpr Cell kAppearingCell = At(0, 0, 360, 324, Mirror::Never);
inline constexpr int kAppearingOverlayFrom = 500;

// The guard's seal: a 48 x 48 cell of the effect sheet.
inline constexpr int kSealSheet = 104;  // ./res/gsx/etc/guard_01.png
inline constexpr int kSealSize = 48;

}  // namespace snake_boss::poses
