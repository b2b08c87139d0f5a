// KitInit and KitEnd: SDL, the window, its presenter (the renderer and the
// back buffer) and the kit's modules, brought up in order and taken down in
// reverse.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/kit_handles.h"
#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/kit_trace.h"
#include "platform/present/presenter.h"
#include "platform/present/renderer_choice.h"
#include "platform/system/instance_lock.h"
#include "platform/system/input/kit_input_devices.h"
#include "platform/system/kit_state.h"
#include "platform/system/window/wayland_display.h"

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

bool WaylandCannotConnect() {
  return !KitWaylandCanConnect(std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"));
}

// SDL's video drivers in its own order, Wayland left out, for a start in
// which Wayland cannot connect and the player named no video driver; empty
// otherwise. SDL then tries the rest as it always would.
std::string VideoDriversWithoutWayland() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((asked != nullptr && asked[0] != '\0') || !WaylandCannotConnect()) return "";
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* name = SDL_GetVideoDriver(i);
    if (name == nullptr || SDL_strcasecmp(name, "wayland") == 0) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += name;
  }
  return drivers;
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

// The player's setting; headless runs take the test's stand-in instead.
KitRendererForce RendererForce(const KitState& s) {
  const char* value = Headless() ? s.test.rendererSetting.c_str() : std::getenv(kKitRendererVariable);
  bool known = true;
  const KitRendererForce force = KitParseRendererForce(value, &known);
  if (!known) fprintf(stderr, "%s=%s: not gpu or software, choosing by the machine\n", kKitRendererVariable, value);
  return force;
}

bool CreatePresenter(KitState& s) {
  KitPresenterRoutes routes = KitPresenterRoutesOf(Headless());
  if (s.testActive && s.test.presenterRoutes) s.test.presenterRoutes(&routes);
  s.present = KitCreatePresenter(s.window, RendererForce(s), routes);
  return s.present != nullptr;
}

// Undoes whatever of the start-up got done.
void TearDown(KitState& s) {
  KitCloseAllPads();
  s.present.reset();
  if (s.window != nullptr) SDL_DestroyWindow(s.window);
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
  // For this start only: the hint outranks the (empty) variable, and is
  // dropped once SDL has chosen, so no later start inherits it.
  const std::string drivers = Headless() ? std::string() : VideoDriversWithoutWayland();
  if (!drivers.empty()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS;
  if (!Headless() || s.test.pads) subsystems |= SDL_INIT_GAMECONTROLLER;
  const int sdlResult = SDL_Init(subsystems);
  if (!drivers.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (sdlResult != 0) {
    KitReportSdlError("SDL_Init");
    return -1;
  }
  s.sdlUp = true;
  // A refused start releases the lock in the tear-down, so the next start,
  // from a desktop, is not turned away.
  if (!VideoDriverShowsAWindow()) return -1;
  if (!CreateWindow(s) || !CreatePresenter(s) || !s.present->ClearBackBuffer()) return -1;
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
