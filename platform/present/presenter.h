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
  // Whether the kit draws the back buffer itself, into softBack(), rather
  // than SDL's renderer into a texture on the GPU.
  bool DrawsItself() const { return softBack() != nullptr; }
  // Makes the back buffer the renderer's draw target. False, with what
  // failed on stderr, when SDL cannot.
  virtual bool UseBackBuffer() const = 0;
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
  // A test's stand-ins for a route whose set-up fails: the GPU's (its back
  // buffer cannot be made) and the kit's own drawing's (no window surface).
  bool gpuSetUpFails = false;
  bool ownDrawingSetUpFails = false;
};

// The GPU when it is a real one (or forced), else the kit's own drawing;
// the other route when the chosen one cannot be set up (the rule stands in
// create_presenter.cpp). nullptr, with what failed on stderr, when nothing
// can show the window.
std::unique_ptr<KitPresenter> KitCreatePresenter(SDL_Window* window, const KitPresenterRequest& request);
