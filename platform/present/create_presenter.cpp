// Which way the kit presents, decided once at start-up from the renderer SDL
// can make and the player's setting.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/kit_internal.h"
#include "platform/present/presenter.h"
#include "platform/present/renderer_present.h"
#include "platform/present/window_surface_present.h"

namespace {

bool DisplayIsAbout60Hz(SDL_Window* window) {
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode mode{};
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return false;
  return mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

// glGetString's name for the renderer string (GL_RENDERER).
constexpr unsigned kGlRendererName = 0x1F01;

// The renderer string of the OpenGL context SDL's renderer made current;
// empty when the renderer is not an OpenGL one or the string cannot be read.
std::string GlRendererString(const SDL_RendererInfo& info) {
  const std::string_view name = info.name != nullptr ? info.name : "";
  if (name != "opengl" && name != "opengles2" && name != "opengles") return {};
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return {};
  const unsigned char* text = getString(kGlRendererName);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// SDL's accelerated renderer on the window, or nullptr when there is none.
SDL_Renderer* MakeAcceleratedRenderer(SDL_Window* window, KitAcceleratedRenderer* found) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (DisplayIsAbout60Hz(window)) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (renderer == nullptr) {
    KitReportSdlError("SDL_CreateRenderer (accelerated), drawing in software");
    return nullptr;
  }
  found->made = true;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    KitReportSdlError("SDL_GetRendererInfo");
  } else {
    found->glRenderer = GlRendererString(info);
  }
  return renderer;
}

}  // namespace

KitPresenterRoutes KitPresenterRoutesOf(bool headless) {
  KitPresenterRoutes routes;
  routes.accelerated = [headless](SDL_Window* window, KitAcceleratedRenderer* found) -> SDL_Renderer* {
    return headless ? nullptr : MakeAcceleratedRenderer(window, found);
  };
  routes.gpu = [](SDL_Renderer* renderer) -> std::unique_ptr<KitPresenter> {
    return KitRendererPresenter::Create(renderer, kKitBackBufferWidth, kKitBackBufferHeight);
  };
  routes.ownDrawing = [](SDL_Window* window) -> std::unique_ptr<KitPresenter> {
    return KitWindowSurfacePresenter::Create(window, kKitBackBufferWidth, kKitBackBufferHeight);
  };
  return routes;
}

// Which route runs, and what if its set-up fails:
// - One route is chosen, once (KitChooseRenderer): the GPU when SDL made an
//   accelerated renderer that is a real GPU (or the setting forces the GPU
//   and SDL made one at all), otherwise the kit's own drawing shown through
//   the window's surface.
// - When the chosen route cannot be set up, the other one is, even against
//   the setting: a GPU whose back buffer cannot be made falls back to the
//   kit's own drawing, and a window without a surface to whatever
//   accelerated renderer SDL can make. A game that shows is worth more than
//   the setting's way of showing it.
// - When neither can be set up, nothing can show the window: nullptr, and
//   KitInit fails, with each failure on stderr.
std::unique_ptr<KitPresenter> KitCreatePresenter(SDL_Window* window, KitRendererForce force,
                                                 const KitPresenterRoutes& routes) {
  KitAcceleratedRenderer accelerated;
  SDL_Renderer* renderer = force == KitRendererForce::Software ? nullptr : routes.accelerated(window, &accelerated);
  if (KitChooseRenderer(force, accelerated) == KitRendererChoice::Gpu) {
    if (std::unique_ptr<KitPresenter> gpu = routes.gpu(renderer)) return gpu;
    if (std::unique_ptr<KitPresenter> own = routes.ownDrawing(window)) return own;
  } else {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (std::unique_ptr<KitPresenter> own = routes.ownDrawing(window)) return own;
    KitAcceleratedRenderer again;
    renderer = routes.accelerated(window, &again);
    if (renderer != nullptr) {
      if (std::unique_ptr<KitPresenter> gpu = routes.gpu(renderer)) return gpu;
    }
  }
  fprintf(stderr, "KitInit: no renderer can show the window\n");
  return nullptr;
}
