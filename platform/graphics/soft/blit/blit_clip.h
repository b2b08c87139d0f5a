// SDL_UpperBlit's clipping: the source rectangle to the source, then the
// destination to the canvas, moving the other side along.
#pragma once
#include <SDL.h>

struct KitSoftBlitClip {
  int sx = 0, sy = 0, dx = 0, dy = 0, w = 0, h = 0;
};

// `srcrect` may be nullptr (the whole source). `dstrect` (not nullptr) gives
// the position and gets what SDL writes back: the drawn rectangle, or size
// 0. True when there is something to draw, in `clip`, always inside both.
bool KitSoftClipBlit(int sourceW, int sourceH, const SDL_Rect* srcrect, int canvasW, int canvasH,
                     SDL_Rect* dstrect, KitSoftBlitClip* clip);
