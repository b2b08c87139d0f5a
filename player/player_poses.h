// The player's poses: sprite cells chosen by a frame counter, and the table
// of poses the drawing walks, the first whose state applies being drawn.
#pragma once
#include <cstdint>
#include <span>

#include "platform/kit_types.h"

class Player;
struct GameState;

namespace player_poses {

struct Cell {
  int x;
  int y;
};

// A cell chosen by the frame from rows of (first frame, column, row);
// the last row whose first frame is reached applies.
struct Step {
  int from;
  Cell cell;
};
inline Cell CellAt(std::span<const Step> steps, int frame) {
  Cell cell = steps[0].cell;
  for (const Step& s : steps)
    if (frame >= s.from) cell = s.cell;
  return cell;
}

// What a pose is drawn with: the player at its screen place, the sheets of
// the ghost state, the facing's mirror. The counters move only while
// running (no overlay window open).
struct PoseDraw {
  Player& player;
  const GameState& game;
  uint8_t overlay;
  bool running;
  bool blink;
  bool moving;       // walking either way
  bool ghostSheets;  // the first character's ghost sheets stand in
  int sx;
  int sy;
  int mirror;

  // The sheet, or its ghost form unless fixed.
  KitHandle Sheet(int n, bool fixed) const;
  // The cell with its top-left corner at (px, py), and at the player's.
  void DrawAt(KitHandle picture, Cell cell, int px, int py) const;
  void Draw(KitHandle picture, Cell cell) const;
  // The pose frame one on, back to 0 at loopAt (0: never).
  void Advance(int loopAt) const;
  // The 36-frame idle cycle with its sixth, different cycle.
  void AdvanceIdle() const;
  // The pose frame one on; the state flag ends at `at` frames, or at once
  // when orNotStanding and the player has left the ground.
  void EndAt(int index, int at, bool orNotStanding) const;
};

// Draws the first pose of the table whose state applies and moves its
// counters.
void DrawPose(const PoseDraw& d);

}  // namespace player_poses
