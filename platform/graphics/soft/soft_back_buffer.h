// The back buffer on SDL's software renderer: the kit's own pixels, which
// the kit draws pictures into itself, with a software renderer of SDL's
// over the same pixels for what the kit leaves to SDL (primitives, text,
// models, movie frames). Both write one buffer in draw order: the kit lets
// SDL's queued draws land before it writes pixels itself.
#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/graphics/soft/soft_surface.h"

class KitSoftBackBuffer {
 public:
  // nullptr, with what failed on stderr, when SDL cannot make the surface
  // or its renderer.
  static std::unique_ptr<KitSoftBackBuffer> Create(int width, int height);
  ~KitSoftBackBuffer();
  KitSoftBackBuffer(const KitSoftBackBuffer&) = delete;
  KitSoftBackBuffer& operator=(const KitSoftBackBuffer&) = delete;

  // The renderer over the pixels: every texture drawn into the back buffer
  // is made on it.
  SDL_Renderer* renderer() const { return renderer_; }
  // The pixels, for the kit's own draws: call Settle() first.
  const KitSoftCanvas& canvas() const { return canvas_; }
  // Carries out SDL's queued draws, so the pixels are up to date.
  void Settle();

 private:
  KitSoftBackBuffer() = default;

  std::vector<uint32_t> pixels_;
  KitSoftCanvas canvas_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};
