// Akari's poses as data: cells by frame, 180 x 150 with their top-left at
// (x - 90, y - 75) on screen and never mirrored; the cells of the fall,
// landing and fade of pose 30, and the pillar of light's two sheets.
#pragma once
#include <cstdint>

#include "enemy/area6/akari.h"
#include "enemy/boss_shared/pose_table.h"

namespace akari::poses {

using pose_table::Cell;
using pose_table::End;
using pose_table::Mirror;

inline constexpr int16_t kBodySheet = 140;  // ./res/gsx/enemy/akari_01.png
inline constexpr int16_t kCastSheet = 141;  // ./res/gsx/enemy/akari_02.png

constexpr Cell At(int16_t first, int16_t last, int16_t srcX, int16_t srcY, int16_t sheet = kBodySheet) {
  return {first, last, sheet, srcX, srcY, 180, 150, 90, 75, Mirror::Never};
}
constexpr Cell Cast(int16_t first, int16_t last, int16_t srcX, int16_t srcY) {
  return At(first, last, srcX, srcY, kCastSheet);
}

inline constexpr Cell kIdle[] = {At(0, 5, 0, 0),     At(6, 11, 180, 0),  At(12, 17, 360, 0),
                                 At(18, 23, 540, 0), At(24, 29, 720, 0), At(30, 35, 0, 150)};
inline constexpr Cell kSlash[] = {At(0, 7, 360, 150),  At(8, 15, 540, 150),  At(16, 21, 720, 150),
                                  At(22, 27, 0, 300),  At(28, 33, 180, 300), At(34, 59, 360, 300)};
inline constexpr Cell kPillar[] = {At(0, 19, 360, 150), At(20, 75, 540, 150), At(76, 81, 720, 150),
                                   At(82, 87, 0, 300),  At(88, 93, 180, 300), At(94, 129, 360, 300)};
inline constexpr Cell kCast[] = {Cast(0, 7, 0, 0),     Cast(8, 15, 180, 0),    Cast(16, 23, 360, 0),
                                 Cast(24, 31, 540, 0), Cast(32, 39, 0, 150),   Cast(40, 47, 180, 150),
                                 Cast(48, 55, 0, 0),   Cast(56, 63, 180, 0),   Cast(64, 71, 360, 0),
                                 Cast(72, 79, 540, 0), Cast(80, 87, 0, 150),   Cast(88, 99, 180, 150)};
inline constexpr Cell kSweep[] = {At(0, 7, 0, 450), At(8, 15, 180, 450), At(16, 21, 360, 450), At(22, 27, 540, 450),
                                  At(28, 33, 720, 450)};

constexpr int16_t Id(Pose pose) { return static_cast<int16_t>(pose); }

inline constexpr pose_table::Pose kPoses[] = {
    {Id(Pose::Idle), kIdle, End::Wrap, 36},
    {Id(Pose::Slash), kSlash, End::ToPose, 60},
    {Id(Pose::Pillar), kPillar, End::ToPose, 130},
    {Id(Pose::Cast), kCast, End::ToPose, 100},
    {.pose = Id(Pose::Sweep), .cells = kSweep, .end = End::Wrap, .at = 34, .back = 16},  // the last three cells loop
};

// Pose 30: falling, then on the floor line, then fading.
inline constexpr Cell kFalling[] = {At(0, 5, 0, 600), At(6, 11, 180, 600), At(12, 17, 360, 600), At(18, 23, 180, 600)};
inline constexpr Cell kLanded[] = {At(0, 9, 540, 600), At(10, 19, 720, 600)};
inline constexpr Cell kFading = At(20, 80, 0, 750);

// The pillar: two 512 x 768 halves of either sheet, one above the other.
inline constexpr int16_t kPillarSheetA = 142;
inline constexpr int16_t kPillarSheetB = 143;
inline constexpr int kPillarHalfWidth = 512;
inline constexpr int kPillarHeight = 768;

}  // namespace akari::poses
