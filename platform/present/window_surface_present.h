// Shows the kit's own back-buffer pixels in the window without OpenGL:
// through SDL's window surface (the X server's shared memory), one copy a
// frame, scaled into the letterbox when the window is not the back
// buffer's size.
#pragma once
#include <SDL.h>

#include <memory>

#include "platform/graphics/soft/soft_surface.h"

class KitWindowSurfacePresenter {
 public:
  // nullptr, with what failed on stderr, when the window has no surface
  // SDL can give (a video driver without one) or the pixels cannot be
  // wrapped. SDL's framebuffer acceleration must already be off.
  static std::unique_ptr<KitWindowSurfacePresenter> Create(SDL_Window* window, const KitSoftCanvas& back);
  ~KitWindowSurfacePresenter();
  KitWindowSurfacePresenter(const KitWindowSurfacePresenter&) = delete;
  KitWindowSurfacePresenter& operator=(const KitWindowSurfacePresenter&) = delete;

  // Copies the back buffer into the window's surface (its bars black) and
  // shows it. The back buffer must be settled. False, with what failed on
  // stderr, when a step fails.
  bool Present();

 private:
  KitWindowSurfacePresenter() = default;

  SDL_Window* window_ = nullptr;
  // The back-buffer pixels as an SDL surface that ignores their alpha: the
  // window shows colour only, whatever alpha the draws left.
  SDL_Surface* back_ = nullptr;
};
