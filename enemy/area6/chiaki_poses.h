// Chiaki's poses as data: cells by frame from the second character's six
// sheets, 120 x 108 with their top-left at (x - 40, y - 60) on screen,
// mirrored while it faces left.
#pragma once
#include <cstdint>

#include "enemy/area6/chiaki_boss.h"
#include "enemy/boss_shared/pose_table.h"

namespace chiaki_boss::poses {

using pose_table::Cell;
using pose_table::End;
using pose_table::kFirstFrame;
using pose_table::kLastFrame;

// Sheet numbers that At() stores in each cell. Both idle tables use this one; ready, slash and the
// defeat share kCutDamage, the dash and both casting poses kDashSkill.
inline constexpr int16_t kWait = 130;        // ./res/gsx/player/chiaki_wait_r.png
inline constexpr int16_t kDashSkill = 132;   // chiaki_dash_skil_r.png
inline constexpr int16_t kCutDamage = 133;   // chiaki_cut_damage_r.png
inline constexpr int16_t kFallAttack = 134;  // chiaki_fall_attack.png
inline constexpr int16_t kJump = 135;        // chiaki_jump_r.png

// Fixes the size and left offset the cells share. Only top can vary, and a smaller value puts the
// cell lower on screen.
constexpr Cell At(int16_t first, int16_t last, int16_t sheet, int16_t srcX, int16_t srcY, int16_t top = 60) {
  return {first, last, sheet, srcX, srcY, 120, 108, 40, top};
}

// Six cells of five frames cover 0 to 29, just short of the entry's end at 30. Ranges must leave
// no gap, since Draw shows no cell on a frame that none covers.
inline constexpr Cell kIdle[] = {At(0, 4, kWait, 0, 0),     At(5, 9, kWait, 120, 0),   At(10, 14, kWait, 240, 0),
                                 At(15, 19, kWait, 360, 0), At(20, 24, kWait, 0, 108), At(25, 29, kWait, 120, 108)};
// The idle cycle Entity::timer counts as 5 shows rows 216 and 324.
inline constexpr int16_t kIdleRareCycle = 5;
inline constexpr Cell kIdleRareCells[] = {
    At(0, 4, kWait, 0, 216),   At(5, 9, kWait, 120, 216), At(10, 14, kWait, 240, 216),
    At(15, 19, kWait, 360, 216), At(20, 24, kWait, 0, 324), At(25, 29, kWait, 120, 324)};
// The count both idle entries give End::Cycle. It equals kIdleRareCycle, the timer value at which
// Draw takes the rare cells, so change the two together.
inline constexpr int16_t kIdleCycles = 5;
inline constexpr Cell kReady[] = {At(kFirstFrame, kLastFrame, kCutDamage, 120, 0)};
// Five cells lead to the sixth, held for 16 frames (20 to 35), then return in reverse, so the
// slash ends on the cell it began with before 56 turns to Ready.
inline constexpr Cell kSlash[] = {
    At(0, 3, kCutDamage, 0, 0),     At(4, 7, kCutDamage, 120, 0),   At(8, 11, kCutDamage, 240, 0),
    At(12, 15, kCutDamage, 360, 0), At(16, 19, kCutDamage, 0, 108), At(20, 35, kCutDamage, 120, 108),
    At(36, 39, kCutDamage, 0, 108), At(40, 43, kCutDamage, 360, 0), At(44, 47, kCutDamage, 240, 0),
    At(48, 51, kCutDamage, 120, 0), At(52, 55, kCutDamage, 0, 0)};
// Frames 0 to 39 lead in, the third cell held for 32 of them; 40 to 59 go through three cells and
// back, the part that repeats.
inline constexpr Cell kCasting[] = {
    At(0, 3, kDashSkill, 0, 108),     At(4, 7, kDashSkill, 120, 108), At(8, 39, kDashSkill, 240, 108),
    At(40, 43, kDashSkill, 360, 108), At(44, 47, kDashSkill, 0, 216), At(48, 51, kDashSkill, 120, 216),
    At(52, 55, kDashSkill, 0, 216),   At(56, 59, kDashSkill, 360, 108)};
// Both casting entries go back here from 60, repeating 20 frames without the lead-in. It must stay
// the first frame of a cell, or the repeat starts partway through one.
inline constexpr int16_t kCastLoopBackTo = 40;
inline constexpr int16_t kCastLoopsToEnd = 2;
// The fourth cell repeats the second, so the wrap at 16 swings back to the first without a jump;
// jumping and diving do the same over 20 frames.
inline constexpr Cell kDashing[] = {At(0, 3, kDashSkill, 0, 0), At(4, 7, kDashSkill, 120, 0),
                                    At(8, 11, kDashSkill, 240, 0), At(12, 15, kDashSkill, 120, 0)};
inline constexpr Cell kJumping[] = {At(0, 4, kJump, 0, 0), At(5, 9, kJump, 120, 0), At(10, 14, kJump, 240, 0),
                                    At(15, 19, kJump, 120, 0)};
inline constexpr Cell kDiving[] = {At(0, 4, kFallAttack, 0, 0), At(5, 9, kFallAttack, 120, 0),
                                   At(10, 14, kFallAttack, 240, 0), At(15, 19, kFallAttack, 120, 0)};
// The collapse while standing; its last two cells sit 15 px lower.
inline constexpr Cell kDefeated[] = {
    At(0, 14, kCutDamage, 0, 216),   At(15, 29, kCutDamage, 120, 216),      At(30, 44, kCutDamage, 240, 216),
    At(45, 54, kCutDamage, 360, 216), At(55, 64, kCutDamage, 0, 324, 45), At(65, kLastFrame, kCutDamage, 120, 324, 45)};
// In the air the defeat shows one cell, cut 2 px below the grid.
inline constexpr Cell kDefeatedInAir = At(kFirstFrame, kLastFrame, kCutDamage, 0, 218);

constexpr int16_t Id(Pose pose) { return static_cast<int16_t>(pose); }

// The defeat counts only while it stands (Enemy::flagB), and holds then.
inline constexpr pose_table::Pose kPoses[] = {
    {.pose = Id(Pose::Idle), .cells = kIdle, .end = End::Cycle, .at = 30, .count = kIdleCycles},
    {Id(Pose::Ready), kReady, End::Wrap, 16},
    {.pose = Id(Pose::Slash), .cells = kSlash, .end = End::ToPose, .at = 56, .next = Id(Pose::Ready)},
    {.pose = Id(Pose::Casting), .cells = kCasting, .end = End::Loop, .at = 60, .back = kCastLoopBackTo,
     .next = Id(Pose::Ready), .count = kCastLoopsToEnd},
    {Id(Pose::Dashing), kDashing, End::Wrap, 16},
    {Id(Pose::Jumping), kJumping, End::Wrap, 20},
    {.pose = Id(Pose::CastingHeld), .cells = kCasting, .end = End::Wrap, .at = 60, .back = kCastLoopBackTo},
    {Id(Pose::Diving), kDiving, End::Wrap, 20},
    {Id(Pose::Defeated), kDefeated, End::StopAt, 80},
};
// Draw uses this entry only to find the cell and still advances by the Idle entry in kPoses, so
// its cells must cover the same 0 to 29.
inline constexpr pose_table::Pose kIdleRare = {
    .pose = Id(Pose::Idle), .cells = kIdleRareCells, .end = End::Cycle, .at = 30, .count = kIdleCycles};

}  // namespace chiaki_boss::poses
