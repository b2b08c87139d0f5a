// The last doll's poses as data: cells by frame, 120 x 108 with their
// top-left at (x - 60, y - 70) on screen, mirrored while it faces left (the
// chase pose never); the throw's overlays and the collapse's ring.
#pragma once
#include <cstdint>

#include "enemy/area6/last_doll_boss.h"
#include "enemy/boss_shared/pose_table.h"

namespace last_doll::poses {

using pose_table::Cell;
using pose_table::End;
using pose_table::Mirror;

inline constexpr int16_t kBodySheet = 136;   // ./res/gsx/enemy/last_doll_1.png
inline constexpr int16_t kChaseSheet = 137;  // ./res/gsx/enemy/last_doll_2.png
inline constexpr int16_t kRingSheet = 139;   // ./res/gsx/enemy/last_doll_4.png

constexpr Cell At(int16_t first, int16_t last, int16_t srcX, int16_t srcY, int16_t sheet = kBodySheet,
                  Mirror mirror = Mirror::ByFacing) {
  return {first, last, sheet, srcX, srcY, 120, 108, 60, 70, mirror};
}
constexpr Cell Chase(int16_t first, int16_t last, int16_t srcX, int16_t srcY) {
  return At(first, last, srcX, srcY, kChaseSheet, Mirror::Never);
}

inline constexpr Cell kIdle[] = {At(0, 35, 0, 0)};
inline constexpr Cell kThrow[] = {At(0, 5, 0, 0),     At(6, 11, 120, 0),   At(12, 17, 240, 0),   At(18, 23, 360, 0),
                                  At(24, 29, 0, 108), At(30, 35, 120, 108), At(36, 41, 240, 108), At(42, 69, 360, 108)};
// Drawn over the throwing body.
inline constexpr Cell kThrowOverlay[] = {At(18, 23, 0, 324), At(24, 29, 120, 324), At(30, 35, 240, 324)};
inline constexpr Cell kCharging[] = {At(0, 5, 120, 0), At(6, 11, 240, 0), At(12, 17, 360, 0), At(18, 23, 240, 0)};
inline constexpr Cell kChase[] = {
    Chase(0, 9, 0, 0),         Chase(10, 19, 120, 0),     Chase(20, 29, 240, 0),     Chase(30, 39, 360, 0),
    Chase(40, 46, 0, 0),       Chase(47, 53, 120, 0),     Chase(54, 60, 240, 0),     Chase(61, 67, 360, 0),
    Chase(68, 72, 0, 108),     Chase(73, 77, 120, 108),   Chase(78, 82, 240, 108),   Chase(83, 87, 360, 108),
    Chase(88, 90, 0, 108),     Chase(91, 93, 120, 108),   Chase(94, 96, 240, 108),   Chase(97, 99, 360, 108),
    Chase(100, 104, 0, 216),   Chase(105, 109, 120, 216), Chase(111, 112, 0, 108),   Chase(113, 115, 120, 108),
    Chase(116, 118, 240, 108), Chase(119, 121, 360, 108), Chase(122, 126, 0, 108),   Chase(127, 131, 120, 108),
    Chase(132, 136, 240, 108), Chase(137, 141, 360, 108), Chase(142, 148, 0, 0),     Chase(149, 155, 120, 0),
    Chase(156, 162, 240, 0),   Chase(163, 169, 360, 0),   Chase(170, 179, 0, 0),     Chase(180, 189, 120, 0),
    Chase(190, 199, 240, 0),   Chase(200, 209, 360, 0)};
// The chase's frames 100-109 repeat until the attack sets kChaseRelease.
inline constexpr pose_table::Hold kChaseHold = {100, 110};
inline constexpr Cell kCollapse[] = {At(0, 299, 0, 324, kChaseSheet), At(300, 307, 120, 324, kChaseSheet),
                                     At(308, 315, 240, 324, kChaseSheet), At(316, 323, 360, 324, kChaseSheet)};

constexpr int16_t Id(Pose pose) { return static_cast<int16_t>(pose); }

// The collapse counts every running frame.
inline constexpr pose_table::Pose kPoses[] = {
    {Id(Pose::Idle), kIdle, End::Wrap, 36},
    {Id(Pose::Throw), kThrow, End::ToPose, 70},
    {Id(Pose::Charging), kCharging, End::Wrap, 24},
    {.pose = Id(Pose::Chase), .cells = kChase, .end = End::ToPose, .at = 210, .hold = kChaseHold},
    {Id(Pose::Defeated), kCollapse, End::Counting},
};

// The collapse's light ring, 256 x 256.
inline constexpr int kRingSize = 256;

}  // namespace last_doll::poses
