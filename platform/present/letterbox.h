// Where the back buffer lands in a window of another size: as large as its
// aspect lets it, centred, with black bars on the two sides it leaves.
#pragma once
#include <SDL.h>

// The back buffer's rectangle in a window of windowWidth x windowHeight
// pixels, placed as SDL's logical size places it on the GPU path, so both
// paths show the same picture.
SDL_Rect KitLetterbox(int windowWidth, int windowHeight, int backWidth, int backHeight);

// The window's parts outside the letterbox, `count` of them (two for a
// letterbox SDL would make, none when it fills the window).
struct KitLetterboxBars {
  SDL_Rect bars[4];
  int count = 0;
};
KitLetterboxBars KitLetterboxBarsOf(int windowWidth, int windowHeight, const SDL_Rect& box);
