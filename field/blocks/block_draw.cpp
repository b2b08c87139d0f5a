/*
 * Draws cells of the block pictures: DrawCell adds the screen shake, DrawCellAdd wraps it in an
 * additive blend that it resets afterwards, and TintTiles sets a brightness that stays on for
 * later draws.
 */
#include "field/blocks/block_draw.h"

#include "core/draw_helpers.h"
#include "platform/kit_graphics.h"

namespace block_draw {

void TintTiles() {
  const int b = Game().tileBrightness;
  KitSetDrawBrightness(b, b, b);
}

void DrawCell(KitHandle picture, int x, int y, int srcX, int srcY, int w, int h) {
  const GameState& game = Game();
  KitDrawImageRect(TruncToInt(float(x) + game.shakeX), TruncToInt(float(y) + game.shakeY), srcX, srcY, w, h, picture,
                   1, 0);
}

void DrawCellAdd(KitHandle picture, int level, int x, int y, int srcX, int srcY, int w, int h) {
  SetAddBlend(level);
  DrawCell(picture, x, y, srcX, srcY, w, h);
  ResetBlend();
}

}  // namespace block_draw
