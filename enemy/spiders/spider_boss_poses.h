// The spider boss's poses as data: sheet 118 in cells of 120 x 108 with
// their top-left corner at (x - 60, y - 54) on screen, mirrored while the
// spider faces left; the dying pose's last cell and the appearing cells.
#pragma once
#include <cstdint>

#include "enemy/boss_shared/pose_table.h"
#include "enemy/spiders/spider_boss.h"

namespace spider_boss::poses {

using pose_table::Cell;
using pose_table::End;
using pose_table::kLastFrame;

inline constexpr int16_t kSheet = 118;  // ./res/gsx/enemy/boss_kumo_1.png

constexpr Cell At(int16_t first, int16_t last, int16_t srcX, int16_t srcY) {
  return {first, last, kSheet, srcX, srcY, 120, 108, 60, 54};
}

inline constexpr Cell kIdle[] = {At(0, 5, 0, 0), At(6, 11, 120, 0), At(12, 17, 240, 0), At(18, 23, 120, 0)};
// The dying cells; from frame 32 on the last one, which grows more opaque
// as the fade falls.
inline constexpr Cell kDying[] = {At(0, 7, 0, 108), At(8, 15, 120, 108), At(16, 23, 240, 108), At(24, 31, 360, 108)};
inline constexpr Cell kDyingLast = At(32, kLastFrame, 0, 216);

constexpr int16_t Id(Pose pose) { return static_cast<int16_t>(pose); }

// The dying counter stops short of the int16 end.
inline constexpr pose_table::Pose kPoses[] = {
    {Id(Pose::Idle), kIdle, End::Wrap, 24},
    {Id(Pose::Dying), kDying, End::Counting},
};

inline constexpr Cell kAppearingCell = At(0, 0, 0, 0);
inline constexpr Cell kAppearingOverlay = At(0, 0, 0, 324);

}  // namespace spider_boss::poses
