// KitInit and KitEnd: SDL, the window, the renderer, the back buffer and the
// kit's modules, brought up in order and taken down in reverse.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/kit_handles.h"
#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/kit_trace.h"
#include "platform/present/renderer_choice.h"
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
    // the GPU drivers out of headless runs, also where a made-up GPU's
    // stand-in draws into it.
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

// SDL's video drivers that open no window anyone sees: without a display SDL
// falls back to the offscreen one, and the game would run unseen for good,
// holding the single-instance lock. Only the harness (headless) may use them.
bool ShowsNoWindow(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// False, with one line on stderr, when SDL's video driver shows no window.
// A driver the player asked for by name is refused too: the game has no use
// for a window nobody sees.
bool VideoDriverShowsAWindow() {
  if (Headless()) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) {
    KitReportSdlError("SDL_GetCurrentVideoDriver");
    return false;
  }
  if (!ShowsNoWindow(driver)) return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && asked[0] != '\0') {
    fprintf(stderr,
            "KitInit: no display was found: SDL_VIDEODRIVER=%s chose SDL's %s video driver, which shows no "
            "window (unset it, with DISPLAY or WAYLAND_DISPLAY naming the desktop's display)\n",
            asked, driver);
  } else {
    fprintf(stderr,
            "KitInit: no display was found: neither DISPLAY nor WAYLAND_DISPLAY names one that opens, and SDL's "
            "%s video driver shows no window\n",
            driver);
  }
  return false;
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

// The player's setting; headless runs take the test's stand-in instead.
KitRendererForce RendererForce(const KitState& s) {
  const char* value = Headless() ? s.test.rendererSetting.c_str() : std::getenv(kKitRendererVariable);
  bool known = true;
  const KitRendererForce force = KitParseRendererForce(value, &known);
  if (!known) fprintf(stderr, "%s=%s: not gpu or software, choosing by the machine\n", kKitRendererVariable, value);
  return force;
}

// SDL's accelerated renderer on the window, or nullptr when there is none.
// Headless there is none, unless a test has one made up: SDL's software
// renderer stands in for it, with the test's renderer string.
SDL_Renderer* MakeAcceleratedRenderer(KitState& s, KitAcceleratedRenderer* found) {
  SDL_Renderer* renderer = nullptr;
  if (!Headless()) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (DisplayIsAbout60Hz(s.window)) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer = SDL_CreateRenderer(s.window, -1, flags);
    if (renderer == nullptr) KitReportSdlError("SDL_CreateRenderer (accelerated), drawing in software");
  } else if (!s.test.fakeGlRenderer.empty()) {
    renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) KitReportSdlError("SDL_CreateRenderer (standing in for the GPU)");
  }
  if (renderer == nullptr) return nullptr;
  found->made = true;
  if (Headless()) {
    found->glRenderer = s.test.fakeGlRenderer;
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

// The GPU: the window's renderer draws everything into the back-buffer
// texture and scales it into the window at the flip.
bool UseWindowRenderer(KitState& s, SDL_Renderer* renderer) {
  s.windowRenderer = renderer;
  s.renderer = renderer;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    KitReportSdlError("SDL_GetRendererInfo");
    return false;
  }
  s.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  if (SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight) != 0) {
    KitReportSdlError("SDL_RenderSetLogicalSize");
    return false;
  }
  s.backBuffer = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth,
                                   kScreenHeight);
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
  return true;
}

// The kit's own drawing, into pixels of its own, shown through the
// window's surface: on a machine whose only OpenGL runs on the CPU, this is
// many times faster than going through it. False, with nothing left made,
// when the window has no surface SDL can give without OpenGL.
bool UseOwnDrawing(KitState& s) {
  // The window's surface as the video driver's own memory, never a GL
  // texture behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  s.softBack = KitSoftBackBuffer::Create(kScreenWidth, kScreenHeight);
  if (s.softBack != nullptr) s.presenter = KitWindowSurfacePresenter::Create(s.window, s.softBack->canvas());
  if (s.presenter == nullptr) {
    s.softBack.reset();
    return false;
  }
  s.renderer = s.softBack->renderer();
  s.vsync = false;  // the frame limiter paces alone
  return true;
}

bool CreateRenderer(KitState& s) {
  const KitRendererForce force = RendererForce(s);
  KitAcceleratedRenderer accelerated;
  SDL_Renderer* renderer = force == KitRendererForce::Software ? nullptr : MakeAcceleratedRenderer(s, &accelerated);
  if (KitChooseRenderer(force, accelerated) == KitRendererChoice::Gpu) return UseWindowRenderer(s, renderer);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (UseOwnDrawing(s)) return true;
  // No window surface: whatever accelerated renderer there is must do,
  // even against the setting.
  KitAcceleratedRenderer again;
  renderer = MakeAcceleratedRenderer(s, &again);
  if (renderer != nullptr) return UseWindowRenderer(s, renderer);
  fprintf(stderr, "KitInit: no renderer can show the window\n");
  return false;
}

// The back buffer as the draw target, black.
bool ClearBackBuffer(KitState& s) {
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
  s.presenter.reset();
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
  // A refused start releases the lock in the tear-down, so the next start,
  // from a desktop, is not turned away.
  if (!VideoDriverShowsAWindow()) return -1;
  if (!CreateWindow(s) || !CreateRenderer(s) || !ClearBackBuffer(s)) return -1;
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
