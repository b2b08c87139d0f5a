// The kit's own software drawing: pictures and the back buffer as plain
// ARGB8888 pixel rows (0xAARRGGBB), drawn into without SDL's blitters.
// Where the kit draws on SDL's software renderer, it draws these itself,
// pixel for pixel as that renderer would, and much faster.
#pragma once
#include <cstdint>

// Pixels drawn from: `pitch` pixels from one row's start to the next.
struct KitSoftImage {
  const uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// Pixels drawn into; every draw is clipped to the whole of it.
struct KitSoftCanvas {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;

  KitSoftImage image() const { return KitSoftImage{pixels, width, height, pitch}; }
};

// How a picture's pixels meet the canvas: the blend mode and the colour and
// alpha they are multiplied by, as a texture's state holds them.
enum class KitSoftBlend : uint8_t { None, Blend, Add };

struct KitSoftTextureState {
  KitSoftBlend blend = KitSoftBlend::None;
  uint8_t red = 255, green = 255, blue = 255, alpha = 255;
};
