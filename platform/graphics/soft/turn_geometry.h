// The arithmetic of a turned copy, step for step as SDL 2.26's software
// renderer does it: the conversions of the compiled library (an x86
// truncation gives INT_MIN for what does not fit), the turned surface's
// bounds and the trigonometry behind them, and the blit's clipping.
#pragma once
#include <SDL.h>
#include <emmintrin.h>

#include <cstdint>

// The truncating conversions as the library's compiled code performs them:
// a value out of the int range, or NaN, gives INT_MIN.
inline int KitTruncToInt(double value) { return _mm_cvttsd_si32(_mm_set_sd(value)); }
inline int KitTruncToInt(float value) { return _mm_cvttss_si32(_mm_set_ss(value)); }

// Two's-complement addition, as the library's int arithmetic wraps.
inline int KitWrapAdd(int a, int b) { return int(uint32_t(a) + uint32_t(b)); }
inline int KitWrapSub(int a, int b) { return int(uint32_t(a) - uint32_t(b)); }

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

// The part of a `width` x `height` surface placed at (x, y) that a blit
// onto a `canvasWidth` x `canvasHeight` canvas draws, as SDL_UpperBlit
// clips it: `shown` on the canvas and the surface's pixel at its corner.
// False when nothing is drawn.
struct KitBlitClip {
  SDL_Rect shown;
  int sourceX = 0, sourceY = 0;
};
bool KitClipBlit(int x, int y, int width, int height, int canvasWidth, int canvasHeight, KitBlitClip* clip);
