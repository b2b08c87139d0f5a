// Filled rectangles on the kit's own pixels, each giving exactly the bytes
// SDL 2.26's software renderer gives for SDL_RenderFillRects in a draw
// colour and blend mode on a target the canvas's size.
#pragma once
#include <SDL.h>

#include "platform/graphics/soft/soft_surface.h"

// The draw colour and blend mode of a fill.
struct KitSoftFillColour {
  KitSoftBlend blend = KitSoftBlend::None;
  uint8_t red = 0, green = 0, blue = 0, alpha = 255;
};

// Integer rectangles as the renderer queues them (a size below 1 made 1),
// each clipped to the canvas.
void KitSoftFillRects(const KitSoftCanvas& canvas, const SDL_Rect* rects, int count, const KitSoftFillColour& colour);
