// What the block branches share for drawing: the screen position, culling,
// the tile tint and cells of the picture tables at the shaken position.
#pragma once
#include <cstdint>

#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/wrapped_sum.h"
#include "field/blocks/block.h"
#include "platform/kit_types.h"

namespace block_draw {

// The last screen column and row a block can start on and still show.
constexpr int kCullRight = 1074;
constexpr int kCullBottom = 818;

struct ScreenPos {
  int x;
  int y;
};

// Position and camera are truncated separately, as everything on the grid
// is placed; positions beyond the int range (a script's block) wrap.
inline ScreenPos ScreenOf(const Block& block) {
  const GameState& game = Game();
  return {WrappedDifference(TruncToInt(block.x), TruncToInt(game.cameraX)),
          WrappedSum(TruncToInt(block.y), TruncToInt(game.cameraY))};
}

// Whether a w x h block at screen position s is off screen (drawn nothing).
inline bool Culled(ScreenPos s, int w, int h) {
  return s.x <= -w || s.x >= kCullRight || s.y <= -h || s.y >= kCullBottom;
}

// The tile brightness of the stage header on all three channels.
void TintTiles();
// A cell drawn transparent, unmirrored, at the screen position plus the
// shake offsets.
void DrawCell(KitHandle picture, int x, int y, int srcX, int srcY, int w, int h);
// The same, additive at the level for this one draw.
void DrawCellAdd(KitHandle picture, int level, int x, int y, int srcX, int srcY, int w, int h);

}  // namespace block_draw
