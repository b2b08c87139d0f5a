// The doll-user's poses as data: body cells of 120 x 108 with their
// top-left at the screen position + (-40, -60), mirrored while she faces
// left; and her magic circle's picture.
#pragma once
#include <cstdint>

#include "enemy/boss_shared/pose_table.h"
#include "enemy/dolls/nerine.h"

namespace nerine::poses {

using pose_table::Cell;
using pose_table::End;
using pose_table::kLastFrame;

inline constexpr int16_t kWaitingSheet = 120;   // ./res/gsx/player/nerine_wait_r.png
inline constexpr int16_t kCastingSheet = 122;   // ./res/gsx/player/nerine_atk_r.png
inline constexpr int16_t kDefeatedSheet = 123;  // ./res/gsx/player/nerine_death_r.png

constexpr Cell At(int16_t first, int16_t last, int16_t sheet, int16_t srcX, int16_t srcY) {
  return {first, last, sheet, srcX, srcY, 120, 108, 40, 60};
}
constexpr Cell Waiting(int16_t first, int16_t last, int16_t srcX, int16_t srcY) {
  return At(first, last, kWaitingSheet, srcX, srcY);
}

// Waiting: the second half of the cycle one row lower; every sixth cycle
// (Entity::timer 5, the last before it wraps) the rows 216 and 324.
inline constexpr Cell kWaiting[] = {Waiting(0, 4, 0, 0),     Waiting(5, 9, 120, 0),  Waiting(10, 14, 240, 0),
                                    Waiting(15, 19, 360, 0), Waiting(20, 24, 0, 108), Waiting(25, 29, 120, 108)};
inline constexpr Cell kWaitingRareCells[] = {Waiting(0, 4, 0, 216),     Waiting(5, 9, 120, 216),
                                             Waiting(10, 14, 240, 216), Waiting(15, 19, 360, 216),
                                             Waiting(20, 24, 0, 324),   Waiting(25, 29, 120, 324)};
inline constexpr int16_t kRareCycle = 5;
inline constexpr Cell kCasting[] = {
    At(0, 5, kCastingSheet, 0, 0),     At(6, 11, kCastingSheet, 120, 0), At(12, 17, kCastingSheet, 240, 0),
    At(18, 23, kCastingSheet, 360, 0), At(24, 29, kCastingSheet, 240, 0), At(30, 35, kCastingSheet, 120, 0),
    At(36, 41, kCastingSheet, 0, 0)};
// From frame 51 on the last cell holds.
inline constexpr Cell kDefeated[] = {At(0, 29, kDefeatedSheet, 0, 0),     At(30, 36, kDefeatedSheet, 0, 108),
                                     At(37, 43, kDefeatedSheet, 120, 108), At(44, 50, kDefeatedSheet, 240, 108),
                                     At(51, kLastFrame, kDefeatedSheet, 360, 108)};

constexpr int16_t Id(Pose pose) { return static_cast<int16_t>(pose); }

inline constexpr pose_table::Pose kPoses[] = {
    {.pose = Id(Pose::Waiting), .cells = kWaiting, .end = End::Cycle, .at = 30, .count = kRareCycle},
    {.pose = Id(Pose::Casting), .cells = kCasting, .end = End::ToPose, .at = 42, .next = Id(Pose::Waiting)},
    {Id(Pose::Defeated), kDefeated, End::StopAt, 100},
};
inline constexpr pose_table::Pose kWaitingRare = {
    .pose = Id(Pose::Waiting), .cells = kWaitingRareCells, .end = End::Cycle, .at = 30, .count = kRareCycle};

// The circle: one 400 x 400 picture of GameState::effectSheets.
inline constexpr int kCircleSheet = 50;  // ./data/gsx/etc/magic_circle_2.png
inline constexpr int kCircleSize = 400;

}  // namespace nerine::poses
