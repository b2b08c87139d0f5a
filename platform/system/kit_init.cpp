// KitInit and KitEnd: SDL, the window, the renderer, the back buffer and the
// kit's modules, brought up in order and taken down in reverse.
#include <SDL.h>

#include <cstdio>

#include "platform/kit_handles.h"
#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/kit_trace.h"
#include "platform/system/instance_lock.h"
#include "platform/system/kit_input_devices.h"
#include "platform/system/kit_state.h"

namespace {

constexpr int kScreenWidth = kKitBackBufferWidth;
constexpr int kScreenHeight = kKitBackBufferHeight;

bool Headless() { return Kit().testActive && Kit().test.headless; }

// The offscreen and dummy drivers need no display or sound card.
void ChooseDrivers() {
  if (Headless()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The window's own surface, not a GL texture behind it: keeps EGL and
    // the GPU drivers out of headless runs.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // Thousands of cells a frame come from a few sheets: let SDL batch them.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Pad input counts without the focus too: a window that never gets the
  // focus (no window manager) must still be playable with a pad, and the
  // pump holds the game anyway once a focused window loses it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
}

bool DisplayIsAbout60Hz(SDL_Window* window) {
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode mode{};
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return false;
  return mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

bool CreateWindow(KitState& s) {
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (!s.windowed && !Headless()) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (s.windowed) flags |= SDL_WINDOW_RESIZABLE;
  s.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                              kScreenHeight, flags);
  if (s.window == nullptr) {
    KitReportSdlError("SDL_CreateWindow");
    return false;
  }
  KitApplyWindowSettings(s.window);
  return true;
}

bool CreateRenderer(KitState& s) {
  if (!Headless()) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (DisplayIsAbout60Hz(s.window)) flags |= SDL_RENDERER_PRESENTVSYNC;
    s.windowRenderer = SDL_CreateRenderer(s.window, -1, flags);
    if (s.windowRenderer == nullptr) KitReportSdlError("SDL_CreateRenderer (accelerated), trying software");
  }
  if (s.windowRenderer == nullptr) {
    s.windowRenderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (s.windowRenderer == nullptr) {
      KitReportSdlError("SDL_CreateRenderer (software)");
      return false;
    }
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(s.windowRenderer, &info) != 0) {
    KitReportSdlError("SDL_GetRendererInfo");
    return false;
  }
  s.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  if (SDL_RenderSetLogicalSize(s.windowRenderer, kScreenWidth, kScreenHeight) != 0) {
    KitReportSdlError("SDL_RenderSetLogicalSize");
    return false;
  }
  // Without a GPU the kit draws pictures into pixels of its own, as SDL's
  // software renderer would but much faster.
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    s.softBack = KitSoftBackBuffer::Create(kScreenWidth, kScreenHeight);
    if (s.softBack == nullptr) return false;
    s.renderer = s.softBack->renderer();
  } else {
    s.renderer = s.windowRenderer;
  }
  return true;
}

bool CreateBackBuffer(KitState& s) {
  const SDL_TextureAccess access = s.softBack != nullptr ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET;
  s.backBuffer = SDL_CreateTexture(s.windowRenderer, SDL_PIXELFORMAT_ARGB8888, access, kScreenWidth, kScreenHeight);
  if (s.backBuffer == nullptr) {
    KitReportSdlError("SDL_CreateTexture (back buffer)");
    return false;
  }
  if (SDL_SetTextureScaleMode(s.backBuffer, SDL_ScaleModeNearest) != 0) {
    KitReportSdlError("SDL_SetTextureScaleMode (back buffer)");
  }
  // The flip copies the back buffer over the window; nothing shows through.
  if (SDL_SetTextureBlendMode(s.backBuffer, SDL_BLENDMODE_NONE) != 0) {
    KitReportSdlError("SDL_SetTextureBlendMode (back buffer)");
  }
  if (SDL_SetRenderTarget(s.renderer, KitBackBufferTarget()) != 0) {
    KitReportSdlError("SDL_SetRenderTarget (back buffer)");
    return false;
  }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
  SDL_RenderClear(s.renderer);
  return true;
}

// Undoes whatever of the start-up got done.
void TearDown(KitState& s) {
  KitCloseAllPads();
  if (s.backBuffer != nullptr) SDL_DestroyTexture(s.backBuffer);
  s.softBack.reset();
  if (s.windowRenderer != nullptr) SDL_DestroyRenderer(s.windowRenderer);
  if (s.window != nullptr) SDL_DestroyWindow(s.window);
  s.backBuffer = nullptr;
  s.renderer = nullptr;
  s.windowRenderer = nullptr;
  s.window = nullptr;
  if (s.sdlUp) SDL_Quit();
  s.sdlUp = false;
  KitReleaseInstanceLock(s.instanceLockFd);
  s.instanceLockFd = -1;
}

struct Module {
  const char* name;
  int (*start)();
  void (*stop)();
};

const Module kModules[] = {
    {"files", KitFilesStart, KitFilesStop},
    {"graphics", KitGraphicsStart, KitGraphicsStop},
    {"audio", KitAudioStart, KitAudioStop},
    {"movie", KitMovieStart, KitMovieStop},
};

int StartUp(KitState& s) {
  if (!(s.testActive && s.test.skipInstanceLock)) {
    const int lock = KitAcquireInstanceLock(s.title);
    if (lock == -1) return -1;  // another copy runs: no window, no message
    s.instanceLockFd = lock;  // -2 (the lock file is unusable) runs unguarded
  }
  ChooseDrivers();
  Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS;
  if (!Headless() || s.test.pads) subsystems |= SDL_INIT_GAMECONTROLLER;
  if (SDL_Init(subsystems) != 0) {
    KitReportSdlError("SDL_Init");
    return -1;
  }
  s.sdlUp = true;
  if (!CreateWindow(s) || !CreateRenderer(s) || !CreateBackBuffer(s)) return -1;
  s.activity = WindowActivity{};
  s.running = true;  // the modules' start may already use the kit
  size_t started = 0;
  for (; started < std::size(kModules); ++started) {
    if (kModules[started].start() != 0) {
      fprintf(stderr, "KitInit: the %s module did not start\n", kModules[started].name);
      break;
    }
  }
  if (started < std::size(kModules)) {
    while (started > 0) kModules[--started].stop();
    KitDestroyAllHandles();
    s.running = false;
    return -1;
  }
  SDL_ShowWindow(s.window);
  KitOpenFirstPad();
  s.flipCount = 0;
  KitSeedRandom(s.testActive && s.test.seedRandom ? s.test.seed : static_cast<uint32_t>(KitClockMs()));
  s.limiter = FrameLimiter{};
  s.limiter.Start(KitRealClockMs());
  return 0;
}

}  // namespace

int KitInit() {
  KitState& s = Kit();
  if (s.running) return 0;
  const int result = StartUp(s);
  if (result != 0) TearDown(s);
  KitTrace("KitInit", {double(result)});
  return result;
}

int KitEnd() {
  KitState& s = Kit();
  if (!s.running) return 0;
  KitTrace("KitEnd", {});
  for (size_t i = std::size(kModules); i > 0; --i) kModules[i - 1].stop();
  KitDestroyAllHandles();
  s.running = false;
  TearDown(s);
  return 0;
}
