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
// Headless there is none, unless a test has one made up: SDL's software
// renderer stands in for it, with the test's renderer string.
SDL_Renderer* MakeAcceleratedRenderer(SDL_Window* window, const KitPresenterRequest& request,
                                      KitAcceleratedRenderer* found) {
  SDL_Renderer* renderer = nullptr;
  if (!request.headless) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (DisplayIsAbout60Hz(window)) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) KitReportSdlError("SDL_CreateRenderer (accelerated), drawing in software");
  } else if (!request.fakeGlRenderer.empty()) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) KitReportSdlError("SDL_CreateRenderer (standing in for the GPU)");
  }
  if (renderer == nullptr) return nullptr;
  found->made = true;
  if (request.headless) {
    found->glRenderer = request.fakeGlRenderer;
    return renderer;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    KitReportSdlError("SDL_GetRendererInfo");
  } else {
    found->glRenderer = GlRendererString(info);
  }
  return renderer;
}

// The GPU's route over the renderer it takes, whatever happens.
std::unique_ptr<KitPresenter> SetUpGpu(SDL_Renderer* renderer, const KitPresenterRequest& request) {
  if (request.gpuSetUpFails) {
    SDL_DestroyRenderer(renderer);
    fprintf(stderr, "KitInit: the GPU's back buffer cannot be made (the test's failing set-up)\n");
    return nullptr;
  }
  return KitRendererPresenter::Create(renderer, kKitBackBufferWidth, kKitBackBufferHeight);
}

// The kit's own drawing, shown through the window's surface.
std::unique_ptr<KitPresenter> SetUpOwnDrawing(SDL_Window* window, const KitPresenterRequest& request) {
  if (request.ownDrawingSetUpFails) {
    fprintf(stderr, "KitInit: the window has no surface (the test's failing set-up)\n");
    return nullptr;
  }
  return KitWindowSurfacePresenter::Create(window, kKitBackBufferWidth, kKitBackBufferHeight);
}

}  // namespace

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
std::unique_ptr<KitPresenter> KitCreatePresenter(SDL_Window* window, const KitPresenterRequest& request) {
  KitAcceleratedRenderer accelerated;
  SDL_Renderer* renderer =
      request.force == KitRendererForce::Software ? nullptr : MakeAcceleratedRenderer(window, request, &accelerated);
  if (KitChooseRenderer(request.force, accelerated) == KitRendererChoice::Gpu) {
    if (std::unique_ptr<KitPresenter> gpu = SetUpGpu(renderer, request)) return gpu;
    if (std::unique_ptr<KitPresenter> own = SetUpOwnDrawing(window, request)) return own;
  } else {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (std::unique_ptr<KitPresenter> own = SetUpOwnDrawing(window, request)) return own;
    KitAcceleratedRenderer again;
    renderer = MakeAcceleratedRenderer(window, request, &again);
    if (renderer != nullptr) {
      if (std::unique_ptr<KitPresenter> gpu = SetUpGpu(renderer, request)) return gpu;
    }
  }
  fprintf(stderr, "KitInit: no renderer can show the window\n");
  return nullptr;
}
