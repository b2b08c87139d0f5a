// The repeated additive passes many shots draw as after-images: how many
// passes a frame gets is rolled anew before each one, so the glow flickers.
#pragma once
#include "core/draw_helpers.h"
#include "platform/kit_system.h"

// Draws pass 0, 1, ... while the passes drawn so far stay below
// base + rand(k), with a fresh roll before every pass (the first pass is
// drawn whenever base is at least 1). Blending is switched off after each
// pass; a tint is the caller's. Returns the number of passes drawn.
template <class DrawPass>
int DrawPasses(int base, int k, DrawPass&& drawPass) {
  int drawn = 0;
  while (drawn < base + KitRandom(k)) {
    drawPass(drawn);
    ResetBlend();
    ++drawn;
  }
  return drawn;
}
