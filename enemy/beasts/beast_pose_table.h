// The beast bosses' drawing as data: each pose is a list of cells by frame
// range, and an end rule for its frame counter. A cell names its sheet
// (GameState::enemySprites), its source rectangle and where its top-left
// corner lies from the boss's screen position.
#pragma once
#include <cstdint>
#include <span>

class Enemy;

namespace beast_pose {

enum class Mirror : uint8_t {
  ByFacing,  // mirrored while the boss faces left
  Always,
  Never,
};

struct Cell {
  int16_t first, last;  // frames, both included
  int16_t sheet;
  int16_t srcX, srcY;
  int16_t width, height;
  int16_t left, top;  // the top-left corner at (x - left, y - top) on screen
  Mirror mirror = Mirror::ByFacing;
};

enum class End : uint8_t {
  Wrap,        // back to frame 0 at `at`
  BackToIdle,  // pose 0 (restarted) at `at`
  StopAt,      // the counter stops at `at`
  Counting,    // the counter keeps counting
  Frozen,      // the counter does not move
};

struct Pose {
  int16_t pose;
  std::span<const Cell> cells;
  End end;
  int16_t at;
};

constexpr int16_t kLastFrame = INT16_MAX;

const Pose* FindPose(std::span<const Pose> poses, int16_t pose);
// The cell the frame shows, or none (the pose shows nothing then).
const Cell* FindCell(const Pose& pose, int16_t frame);
// The cell at the boss's screen position, transparent, with the shake.
void DrawCell(const Enemy& boss, const Cell& cell);
// One step of the pose's frame counter by its end rule.
void Advance(Enemy& boss, const Pose& pose);

}  // namespace beast_pose
