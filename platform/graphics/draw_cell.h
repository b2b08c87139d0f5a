// The one way a picture reaches the back buffer: a source cell placed,
// scaled, flipped and turned on screen under the current draw state.
#pragma once
#include "platform/kit_types.h"

struct KitCellPlacement {
  // Top-left of the whole, unturned cell on screen and its scale (> 0).
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;
  // Clockwise on screen, about the centre of the whole cell.
  double angleDegrees = 0;
  bool flipX = false, flipY = false;
};

// Draws the cell (srcX, srcY, width, height) of a picture. The part of the
// cell outside the picture is left out and the rest keeps its place; an
// empty cell draws nothing. -1 when the handle names no picture (a movie
// picture counts as a picture and draws its current frame).
int KitDrawPictureCell(KitHandle image, int srcX, int srcY, int width, int height,
                       const KitCellPlacement& placement, bool transparent);
// The picture's size, or false for a handle that names no drawable picture.
bool KitPictureSize(KitHandle image, int* width, int* height);
// 0 for a handle naming a picture or a movie picture, -1 otherwise.
int KitCheckPictureHandle(KitHandle image);
