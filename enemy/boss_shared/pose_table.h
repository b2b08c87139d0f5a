// The bosses' drawing as data: each pose is a list of cells by frame range,
// and an end rule for its frame counter. A cell names its sheet
// (GameState::enemySprites), its source rectangle and where its top-left
// corner lies from the boss's screen position.
#pragma once
#include <cstdint>
#include <span>

class Enemy;

namespace pose_table {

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
  Wrap,      // back to frame `back` at `at`
  ToPose,    // pose `next`, its counter restarted, at `at`
  StopAt,    // the counter stops at `at`
  Counting,  // the counter keeps counting
  Frozen,    // the counter does not move
  Cycle,     // frame `back` at `at`, and Entity::timer counts the cycles,
             // back to 0 once it passes `count`
  Loop,      // frame `back` at `at`, counted on Entity::timer; on the
             // `count`th return frame 0, the timer 0 and pose `next`
};

// Frames that repeat: on reaching `to` the counter goes back to `from`,
// until the boss moves it past them.
struct Hold {
  int16_t from = 0, to = 0;
};

struct Pose {
  int16_t pose;
  std::span<const Cell> cells;
  End end;
  int16_t at = 0;
  int16_t back = 0;
  int16_t next = 0;
  int16_t count = 0;
  Hold hold = {};
};

constexpr int16_t kFirstFrame = INT16_MIN;
constexpr int16_t kLastFrame = INT16_MAX;

// The pose's row of the table, or none.
const Pose* FindPose(std::span<const Pose> poses, int16_t pose);
// The cell the frame shows, or none (the pose shows nothing then).
const Cell* FindCell(std::span<const Cell> cells, int16_t frame);
inline const Cell* FindCell(const Pose& pose, int16_t frame) { return FindCell(pose.cells, frame); }
// The cell, transparent, with the shake and the boss's mirroring, its
// top-left corner at (left, top) on screen.
void DrawCellAt(const Enemy& boss, const Cell& cell, int64_t left, int64_t top);
// The cell at the screen position of (x, y), or of the boss.
void DrawCell(const Enemy& boss, const Cell& cell, float x, float y);
void DrawCell(const Enemy& boss, const Cell& cell);
// One step of the pose's frame counter by its end rule.
void Advance(Enemy& boss, const Pose& pose);

}  // namespace pose_table
