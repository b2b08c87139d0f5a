// Drawing rectangles of a source onto the canvas with one row formula, the
// rectangles already clipped as SDL clips them: these are SDL's lower blits
// (the blitter loop and the nearest stretch's stepping), shared by the
// surface blits and the renderer's copies.
#pragma once
#include <cstdint>

#include "platform/graphics/soft/rows/blit_rows.h"
#include "platform/graphics/soft/soft_surface.h"

// w x h pixels from (sx, sy) of the image to (dx, dy) of the canvas. A
// rectangle not inside its pixels draws nothing.
void KitSoftDrawUnscaled(const KitSoftRowOp& op, const KitSoftCanvas& canvas, const KitSoftImage& image, int sx,
                         int sy, int dx, int dy, int w, int h);

// The source rectangle (sx, sy, sw, sh) sampled onto a grid of gridW x
// gridH cells with SDL's nearest stepping (16.16 fixed point, half a step
// in); cells [gx, gx+w) x [gy, gy+h) of the grid land at (dx, dy) of the
// canvas. The source rectangle is 1 to 65535 pixels a side and inside the
// image, the drawn cells inside the grid and the canvas; anything else
// draws nothing.
struct KitSoftStretch {
  int sx = 0, sy = 0, sw = 1, sh = 1;
  int gridW = 1, gridH = 1;
};
void KitSoftDrawStretched(const KitSoftRowOp& op, const KitSoftCanvas& canvas, const KitSoftImage& image,
                          const KitSoftStretch& stretch, int gx, int gy, int dx, int dy, int w, int h);
