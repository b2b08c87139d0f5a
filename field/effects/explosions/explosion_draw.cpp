/*
 * Turns an effect's world position into screen pixels and sends its grid cells to the kit's draw
 * calls. Callers take a position from one of the two coordinate pairs, set a blend or tint, draw,
 * then reset, since nothing here restores that state.
 */
#include "field/effects/explosions/explosion_draw.h"

#include "core/draw_helpers.h"
#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/screen_position.h"
#include "field/effects/explosions/explosion_calls.h"
#include "platform/kit_graphics.h"

using explosion_calls::Trunc;

int EffectScreenX(const Explosion& effect, int offset) { return SaturatingSum(WorldToScreenX(effect.x), offset); }
int EffectScreenY(const Explosion& effect, int offset) { return SaturatingSum(WorldToScreenY(effect.y), offset); }
// The subtraction comes before the truncation, so results can differ by a pixel from the screen
// pair: x 10.6 with camera 0.8 gives 9 here and 10 there. Swapping the pairs makes a drawing
// jitter.
int EffectViewX(const Explosion& effect, int offset) { return SaturatingSum(Trunc(effect.x - Game().cameraX), offset); }
int EffectViewY(const Explosion& effect, int offset) { return SaturatingSum(Trunc(effect.y + Game().cameraY), offset); }

void DrawEffectCell(const CellGrid& grid, const CellRect& cell, float left, float top, bool shake, bool mirror) {
  DrawImageRectShaken(left, top, SheetPicture(grid), cell.x, cell.y, cell.width, cell.height, 1, mirror ? 1 : 0,
                      shake ? 1 : 0);
}

void DrawEffectCellCentred(const CellGrid& grid, const CellRect& cell, int cx, int cy, double scale, double angle,
                           bool mirror) {
  KitDrawImageRectRotated(cx, cy, cell.x, cell.y, cell.width, cell.height, scale, angle, SheetPicture(grid), 1,
                          mirror ? 1 : 0);
}

void DrawEffectPictureStretched(const CellGrid& grid, int x1, int y1, int x2, int y2) {
  KitDrawImageStretched(x1, y1, x2, y2, SheetPicture(grid), 1);
}

void TintEffect(int red, int green, int blue) { KitSetDrawBrightness(red, green, blue); }
void ResetEffectTint() { KitSetDrawBrightness(255, 255, 255); }
