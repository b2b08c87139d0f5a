// The mask's cells: 120 x 108 cuts of its sheet, each drawn rotated about
// the mask's screen position at scale 1, never mirrored.
#pragma once
#include <cstdint>

#include "enemy/area6/mask_boss.h"
#include "enemy/boss_shared/pose_table.h"

namespace mask_boss::cells {

inline constexpr int kCellWidth = 120;
inline constexpr int kCellHeight = 108;

// A cell's top-left corner in the sheet.
struct Corner {
  int x, y;
};

constexpr pose_table::Cell Flying(int16_t first, int16_t last, int16_t srcX) {
  return {first, last, kSheet, srcX, 0, kCellWidth, kCellHeight, 0, 0, pose_table::Mirror::Never};
}

// The flying face while more than half the hit points remain.
inline constexpr pose_table::Cell kFlying[] = {Flying(0, 5, 0), Flying(6, 11, 120), Flying(12, 17, 240),
                                               Flying(18, 23, 120)};
inline constexpr Corner kCracked = {0, 108};
inline constexpr Corner kBroken = {120, 108};

inline constexpr Corner kDyingWhole[] = {{0, 216}, {120, 216}};  // frames 0-7, 8-15
inline constexpr Corner kStayingHalf = {240, 216};
inline constexpr Corner kLooseHalf = {360, 216};

inline constexpr Corner kAppearing = {0, 0};
inline constexpr Corner kAppearingOverlay = {0, 324};

}  // namespace mask_boss::cells
