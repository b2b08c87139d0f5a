// The arithmetic of a turned copy, step for step as SDL 2.26's software
// renderer does it: the turned surface's bounds and the trigonometry
// behind them (the conversions and the blit's clipping are the surface
// blits' own, soft_rect.h and blit_clip.h).
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/graphics/soft/soft_rect.h"

// A whole number of turns: the renderer draws such an unmirrored copy as a
// plain one.
bool KitWholeTurns(double angleDegrees);

// 0 to 3 for an angle that is a whole number of quarter turns (the turn is
// then an exact transposition), or -1.
int KitQuarterTurns(double angleDegrees);

// The turned surface of a `width` x `height` cell: where it lies relative
// to the cell's corner and the sine and cosine it is sampled with (the sine
// reversed, the turns being clockwise).
struct KitTurnFrame {
  SDL_Rect bounds;
  double cosine = 1, sine = 0;
};
KitTurnFrame KitTurnBounds(int width, int height, double angleDegrees, const SDL_FPoint& center);

// A surface of `width` x `height` ARGB pixels the library could make: a
// size neither negative nor overflowing its pitch, and no larger than the
// bound below.
bool KitSoftSurfaceFits(int width, int height);

