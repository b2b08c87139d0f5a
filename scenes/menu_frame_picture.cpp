/*
 * Forwards a menu cell to DrawImageRectShaken, turning the whole-pixel position into the floats
 * passed to that function.
 */
#include "scenes/menu_frame_picture.h"

#include "core/draw_helpers.h"

void DrawMenuCell(KitHandle picture, int srcX, int srcY, int width, int height, int x, int y,
                  int transparent, int mirror) {
  DrawImageRectShaken(static_cast<float>(x), static_cast<float>(y), picture, srcX, srcY, width, height,
                      transparent, mirror, 1);
}
