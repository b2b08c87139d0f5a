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

}  // namespace

std::unique_ptr<KitPresenter> KitCreatePresenter(SDL_Window* window, const KitPresenterRequest& request) {
  constexpr int width = kKitBackBufferWidth;
  constexpr int height = kKitBackBufferHeight;
  KitAcceleratedRenderer accelerated;
  SDL_Renderer* renderer =
      request.force == KitRendererForce::Software ? nullptr : MakeAcceleratedRenderer(window, request, &accelerated);
  if (KitChooseRenderer(request.force, accelerated) == KitRendererChoice::Gpu) {
    return KitRendererPresenter::Create(renderer, width, height);
  }
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (std::unique_ptr<KitPresenter> own = KitWindowSurfacePresenter::Create(window, width, height)) return own;
  // No window surface: whatever accelerated renderer there is must do,
  // even against the setting.
  KitAcceleratedRenderer again;
  renderer = MakeAcceleratedRenderer(window, request, &again);
  if (renderer != nullptr) return KitRendererPresenter::Create(renderer, width, height);
  fprintf(stderr, "KitInit: no renderer can show the window\n");
  return nullptr;
}
