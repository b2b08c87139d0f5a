// How the kit's frames reach the window: through SDL's accelerated renderer
// (the GPU), or with the kit's own software drawing shown through the
// window's surface. One presenter is made at start-up and owns what its way
// draws into; every question of which way runs is asked of it.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/present/renderer_choice.h"

class KitSoftBackBuffer;

class KitPresenter {
 public:
  virtual ~KitPresenter() = default;

  // What every draw goes through.
  virtual SDL_Renderer* renderer() const = 0;
  // The render target that is the back buffer: the GPU's back-buffer
  // texture, or nullptr where the renderer's own surface is the back buffer.
  virtual SDL_Texture* backBufferTexture() const = 0;
  // The kit's own back-buffer pixels when it draws itself, else nullptr.
  virtual KitSoftBackBuffer* softBack() const = 0;
  // Shows the back buffer in the window, letterboxed, the bars black, and
  // leaves the back buffer the draw target. False, with what failed on
  // stderr, when a step fails.
  virtual bool Present() = 0;
};

// What decides the way.
struct KitPresenterRequest {
  KitRendererForce force = KitRendererForce::Automatic;
  // A headless run has no GPU: SDL's software renderer stands in for one
  // only when fakeGlRenderer is set, and that is its OpenGL renderer string.
  bool headless = false;
  std::string fakeGlRenderer;
};

// The GPU when it is a real one (or forced), else the kit's own drawing;
// where the window has no surface for that, whatever accelerated renderer
// there is. nullptr, with what failed on stderr, when nothing can show the
// window.
std::unique_ptr<KitPresenter> KitCreatePresenter(SDL_Window* window, const KitPresenterRequest& request);
