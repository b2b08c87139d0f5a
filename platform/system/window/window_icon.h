// The window's built-in icon.
#pragma once
#include <SDL.h>

// A 32x32 ARGB picture drawn in code; the caller frees the surface.
SDL_Surface* KitCreateWindowIcon();
