// What the block branches share for drawing: the screen position, culling,
// the tile tint and cells of the picture tables at the shaken position.
#pragma once
#include <cstdint>

#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/screen_position.h"
#include "field/blocks/block.h"
#include "platform/kit_types.h"

namespace block_draw {

// The last screen column and row a block can start on and still show.
constexpr int kCullRight = 1074;
constexpr int kCullBottom = 818;

struct ScreenPos {
  int x;
  int y;
  // x + dx and y + dy, saturating as screen sums do (core/screen_position.h).
  int X(int dx) const { return SaturatingSum(x, dx); }
  int Y(int dy) const { return SaturatingSum(y, dy); }
};

// Position and camera are truncated separately, as everything on the grid
// is placed.
inline ScreenPos ScreenOf(const Block& block) { return {WorldToScreenX(block.x), WorldToScreenY(block.y)}; }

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
