// The software renderer's picture copies, drawn on the kit's own pixels:
// each call leaves exactly the bytes SDL 2.26's software renderer leaves
// for SDL_RenderCopyF / SDL_RenderCopyExF with a texture in `state`, drawn
// on a target the canvas's size (whole viewport, scale 1).
#pragma once
#include <SDL.h>

#include "platform/graphics/soft/soft_surface.h"

class KitSoftScratch;

// SDL_RenderCopyF. `srcrect` lies within the image.
void KitSoftCopy(const KitSoftCanvas& canvas, const KitSoftImage& image, const KitSoftTextureState& state,
                 const SDL_Rect& srcrect, const SDL_FRect& dstrect);

// SDL_RenderCopyExF. `scratch` holds the pixels a turned copy needs on its
// way, kept from call to call so a frame allocates nothing once it has
// grown.
void KitSoftCopyEx(const KitSoftCanvas& canvas, const KitSoftImage& image, const KitSoftTextureState& state,
                   const SDL_Rect& srcrect, const SDL_FRect& dstrect, double angle, const SDL_FPoint& center,
                   SDL_RendererFlip flip, KitSoftScratch& scratch);
