/*
 * Runs the kit without a display for tests. StartHeadless turns the options into a KitTestConfig
 * whose callbacks feed scripted input, replace presenter routes and save chosen frames, and hands
 * it over before KitInit. RunFrames then drives the pump, draw and flip cycle, and Stop takes
 * everything down again. The trace helpers read the one event list the kit keeps, so what they
 * return depends on when it was last cleared.
 */
#include "platform/harness/harness.h"

#include <ftw.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/kit_test_control.h"
#include "platform/movie/movie_module.h"
#include "platform/present/presenter.h"
#include "platform/present/renderer_present.h"
#include "platform/present/window_surface_present.h"
#include "platform/system/kit_state.h"

namespace kit_harness {

namespace {

// Adds the script's input for one frame to out. Keys are switched on but not off, so out has to
// arrive with its keys clear; codes outside the array are dropped.
void FillInput(const InputScript& script, int frame, KitTestInput* out) {
  const FrameInput input = script.At(frame);
  out->padMask = input.padMask;
  for (int code : input.keys) {
    if (code >= 0 && code < int(std::size(out->keys))) out->keys[code] = true;
  }
  out->closeWindow = input.closeWindow;
}

// The routes as the options have them. A made-up GPU is SDL's software
// renderer, named as the options say. A failing set-up is the route's real
// one asked for a back buffer of a size SDL refuses, so what the route does
// with a failure runs as it would on a machine.
void StandInRoutes(const HarnessOptions& options, KitPresenterRoutes* routes) {
  // Each option replaces just its own route; a route whose option is unset stays as the kit filled
  // it in.
  if (!options.fakeGlRenderer.empty()) {
    // The name is captured by value because the route can run after the options are gone.
    routes->accelerated = [name = options.fakeGlRenderer](SDL_Window* window, KitAcceleratedRenderer* found) {
      SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
      if (renderer == nullptr) {
        KitReportSdlError("SDL_CreateRenderer (standing in for the GPU)");
        return renderer;
      }
      found->made = true;
      found->glRenderer = name;
      return renderer;
    };
  }
  if (options.gpuSetUpFails) {
    routes->gpu = [](SDL_Renderer* renderer) -> std::unique_ptr<KitPresenter> {
      return KitRendererPresenter::Create(renderer, -1, -1);
    };
  }
  if (options.ownDrawingSetUpFails) {
    routes->ownDrawing = [](SDL_Window* window) -> std::unique_ptr<KitPresenter> {
      return KitWindowSurfacePresenter::Create(window, -1, -1);
    };
  }
}

}  // namespace

bool StartHeadless(const HarnessOptions& options) {
  KitTestConfig config;
  config.headless = true;
  config.virtualClock = options.virtualClock;
  config.seedRandom = true;
  config.seed = options.seed;
  config.skipInstanceLock = !options.instanceLock;
  config.audioDevice = options.audioDevice;
  config.pads = options.pads;
  config.rendererSetting = options.rendererSetting;
  config.moviePixelBudget = options.moviePixelBudget;
  // These callbacks hold copies of what they need from the options, so the caller's options need
  // not outlive this call.
  config.presenterRoutes = [options](KitPresenterRoutes* routes) { StandInRoutes(options, routes); };
  config.input = [script = options.input](int frame, KitTestInput* input) { FillInput(script, frame, input); };
  if (!options.captureFrames.empty()) {
    config.afterFlip = [frames = options.captureFrames, dir = options.captureDir](int frame) {
      for (int wanted : frames) {
        if (wanted != frame) continue;
        char name[32];
        // The name starts with the slash that joins it to the folder: folder "out" and frame 7
        // give "out/frame_00007.png".
        snprintf(name, sizeof name, "/frame_%05d.png", frame);
        CaptureBackBufferPng(dir + name);
      }
    };
  }
  // The configuration must be in place before KitInit, which runs under it. The trace is cleared
  // and switched on first too, so calls recorded during KitInit are kept.
  KitTestConfigure(config);
  KitTraceClear();
  KitTraceSetEnabled(true);
  if (KitInit() != 0) {
    KitTraceSetEnabled(false);
    KitTestReset();
    return false;
  }
  return true;
}

// KitEnd runs first, while the test configuration still holds. The trace is cleared after it, so
// events have to be read before Stop.
void Stop() {
  KitEnd();
  KitTraceSetEnabled(false);
  KitTraceClear();
  KitTestReset();
}

int RunFrames(int n, const std::function<void(int frame)>& frame) {
  int done = 0;
  for (; done < n; ++done) {
    // A close request ends the loop before drawing, so that frame is neither flipped nor counted:
    // a close seen on the fourth pass returns 3.
    if (KitPumpMessages() != 0) break;
    // The index is the running flip count, not the loop counter, so it carries on across calls:
    // after 10 flips the next call starts at 10. An empty function just flips.
    if (frame) frame(KitTestFlipCount());
    KitFlipScreen();
  }
  return done;
}

int FrameCount() { return KitTestFlipCount(); }
uint64_t ClockMs() { return KitClockMs(); }

const std::vector<KitTraceEvent>& Trace() { return KitTraceEvents(); }
void ClearTrace() { KitTraceClear(); }

// Returns copies, which stay valid after ClearTrace, unlike the reference from Trace.
std::vector<KitTraceEvent> TraceOf(const std::string& op) {
  std::vector<KitTraceEvent> out;
  for (const KitTraceEvent& event : KitTraceEvents()) {
    if (event.op == op) out.push_back(event);
  }
  return out;
}

int LiveHandleCount() { return static_cast<int>(Kit().handles.size()); }

void UseMovieModuleAt(const std::string& path) { KitUseMovieModuleAt(path); }

int CountTrace(const std::string& op) {
  int count = 0;
  for (const KitTraceEvent& event : KitTraceEvents()) count += event.op == op ? 1 : 0;
  return count;
}

TempDir::TempDir() {
  const char* base = getenv("TMPDIR");
  // TMPDIR counts only when it is an absolute path; unset, empty or relative values fall back to
  // /tmp.
  std::string pattern = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/mistchaser-test-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    // On failure path_ stays empty, which tells the destructor that there is nothing to remove.
    perror("mkdtemp");
    return;
  }
  path_ = buffer.data();
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  // FTW_DEPTH visits contents before their folder, since remove fails on a folder that is not
  // empty. FTW_PHYS keeps the walk from following symbolic links, so the link goes and its target
  // stays. The walk stops at the first entry that cannot be removed.
  nftw(
      path_.c_str(),
      [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

}  // namespace kit_harness
