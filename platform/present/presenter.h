// How the kit's frames reach the window: through SDL's accelerated renderer
// (the GPU), or with the kit's own software drawing shown through the
// window's surface. One presenter is made at start-up and owns what its way
// draws into; every question of which way runs is asked of it.
#pragma once
#include <SDL.h>

#include <functional>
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
  // Makes the back buffer the draw target and clears it black, whatever
  // blend mode the draws left in force. False, with what failed on stderr,
  // when SDL cannot.
  bool ClearBackBuffer() const;
  // Shows the back buffer in the window, letterboxed, the bars black, and
  // leaves the back buffer the draw target. False, with what failed on
  // stderr, when a step fails.
  virtual bool Present() = 0;
};

// How each route is made. The kit's own makers (KitPresenterRoutesOf) ask
// SDL; a test may replace one, to stand for a GPU a headless run does not
// have or to fail a real set-up step.
struct KitPresenterRoutes {
  // SDL's accelerated renderer on the window, with what it is in *found;
  // nullptr when there is none.
  std::function<SDL_Renderer*(SDL_Window* window, KitAcceleratedRenderer* found)> accelerated;
  // The GPU's route over that renderer, which it takes whatever happens;
  // nullptr, with what failed on stderr, when it cannot be set up.
  std::function<std::unique_ptr<KitPresenter>(SDL_Renderer* renderer)> gpu;
  // The kit's own drawing shown through the window's surface; nullptr, with
  // what failed on stderr, when it cannot be set up.
  std::function<std::unique_ptr<KitPresenter>(SDL_Window* window)> ownDrawing;
};

// The kit's own makers: a headless run has no accelerated renderer.
KitPresenterRoutes KitPresenterRoutesOf(bool headless);

// The GPU when it is a real one (or forced), else the kit's own drawing;
// the other route when the chosen one cannot be set up (the rule stands in
// create_presenter.cpp). nullptr, with what failed on stderr, when nothing
// can show the window.
std::unique_ptr<KitPresenter> KitCreatePresenter(SDL_Window* window, KitRendererForce force,
                                                 const KitPresenterRoutes& routes);
