// The default font (IPA Gothic, a fixed-pitch Japanese face) and its cache
// of rendered characters.
#pragma once
#include <SDL.h>

#include <cstdint>

struct KitGlyph {
  SDL_Texture* texture = nullptr;  // white; nullptr for a blank character
  int width = 0;
  int height = 0;
};

// True when the font file was found and opens.
bool KitFontAvailable();
// The character (one or two Shift-JIS bytes) rendered without
// anti-aliasing at the size and weight; rendered once, then cached.
const KitGlyph* KitFindGlyph(const char* sjis, int length, int size, bool bold);
