// Surface blits on the kit's own pixels, each giving exactly the bytes
// SDL 2.26's surface blits give for the same surfaces: which blitter SDL
// would pick for the source's state decides the arithmetic.
#pragma once
#include <SDL.h>

#include "platform/graphics/soft/soft_surface.h"

// A source surface with its state. `alphaChannel` off reads the pixels as
// having none (every pixel opaque), as a surface made without an alpha mask.
struct KitSoftBlitSource {
  KitSoftImage image;
  KitSoftTextureState state;
  bool alphaChannel = true;
};

// SDL_BlitSurface: clipped to the source and the canvas; `dstrect` (may be
// nullptr) gets the rectangle drawn, as SDL writes it back. 0, or -1 where
// SDL fails.
int KitSoftBlitSurface(const KitSoftBlitSource& source, const SDL_Rect* srcrect, const KitSoftCanvas& canvas,
                       SDL_Rect* dstrect);

// SDL_BlitScaled with nearest sampling (SDL_PrivateUpperBlitScaled).
int KitSoftBlitScaled(const KitSoftBlitSource& source, const SDL_Rect* srcrect, const KitSoftCanvas& canvas,
                      SDL_Rect* dstrect);
