#include "platform/present/letterbox.h"

#include <cmath>

// The same steps and float precision as SDL's logical size: an aspect within
// 0.0001 of the back buffer's fills the window; a narrower window gets bars
// above and below, a wider one at the sides.
SDL_Rect KitLetterbox(int windowWidth, int windowHeight, int backWidth, int backHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || backWidth <= 0 || backHeight <= 0) return SDL_Rect{0, 0, 0, 0};
  const float wantAspect = float(backWidth) / float(backHeight);
  const float realAspect = float(windowWidth) / float(windowHeight);
  if (std::fabs(wantAspect - realAspect) < 0.0001f) return SDL_Rect{0, 0, windowWidth, windowHeight};
  if (wantAspect > realAspect) {
    const float scale = float(windowWidth) / float(backWidth);
    const int h = int(std::floor(float(backHeight) * scale));
    return SDL_Rect{0, (windowHeight - h) / 2, windowWidth, h};
  }
  const float scale = float(windowHeight) / float(backHeight);
  const int w = int(std::floor(float(backWidth) * scale));
  return SDL_Rect{(windowWidth - w) / 2, 0, w, windowHeight};
}

KitLetterboxBars KitLetterboxBarsOf(int windowWidth, int windowHeight, const SDL_Rect& box) {
  KitLetterboxBars out;
  const SDL_Rect candidates[4] = {
      {0, 0, windowWidth, box.y},                                        // above
      {0, box.y + box.h, windowWidth, windowHeight - (box.y + box.h)},  // below
      {0, box.y, box.x, box.h},                                          // left
      {box.x + box.w, box.y, windowWidth - (box.x + box.w), box.h},      // right
  };
  for (const SDL_Rect& bar : candidates) {
    if (bar.w > 0 && bar.h > 0) out.bars[out.count++] = bar;
  }
  return out;
}
