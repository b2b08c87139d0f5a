// Drawing a cell of a menu scene's picture (the scene owns its pictures
// through its SceneResources).
#pragma once

#include "platform/kit_types.h"

// A cell of a menu picture with its top-left at (x, y) plus the shake
// offsets; transparent and unmirrored unless asked otherwise.
void DrawMenuCell(KitHandle picture, int srcX, int srcY, int width, int height, int x, int y,
                  int transparent = 1, int mirror = 0);

// A laid-out cell: its source (srcX, srcY, width, height) at its place (x, y).
template <class LaidOutCell>
void DrawMenuCell(KitHandle picture, const LaidOutCell& cell) {
  DrawMenuCell(picture, cell.srcX, cell.srcY, cell.width, cell.height, cell.x, cell.y);
}
