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
#include "platform/system/kit_state.h"

namespace kit_harness {

namespace {

void FillInput(const InputScript& script, int frame, KitTestInput* out) {
  const FrameInput input = script.At(frame);
  out->padMask = input.padMask;
  for (int code : input.keys) {
    if (code >= 0 && code < int(std::size(out->keys))) out->keys[code] = true;
  }
  out->closeWindow = input.closeWindow;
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
  config.fakeGlRenderer = options.fakeGlRenderer;
  config.rendererSetting = options.rendererSetting;
  config.moviePixelBudget = options.moviePixelBudget;
  config.gpuSetUpFails = options.gpuSetUpFails;
  config.ownDrawingSetUpFails = options.ownDrawingSetUpFails;
  config.input = [script = options.input](int frame, KitTestInput* input) { FillInput(script, frame, input); };
  if (!options.captureFrames.empty()) {
    config.afterFlip = [frames = options.captureFrames, dir = options.captureDir](int frame) {
      for (int wanted : frames) {
        if (wanted != frame) continue;
        char name[32];
        snprintf(name, sizeof name, "/frame_%05d.png", frame);
        CaptureBackBufferPng(dir + name);
      }
    };
  }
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

void Stop() {
  KitEnd();
  KitTraceSetEnabled(false);
  KitTraceClear();
  KitTestReset();
}

int RunFrames(int n, const std::function<void(int frame)>& frame) {
  int done = 0;
  for (; done < n; ++done) {
    if (KitPumpMessages() != 0) break;
    if (frame) frame(KitTestFlipCount());
    KitFlipScreen();
  }
  return done;
}

int FrameCount() { return KitTestFlipCount(); }
uint64_t ClockMs() { return KitClockMs(); }

const std::vector<KitTraceEvent>& Trace() { return KitTraceEvents(); }
void ClearTrace() { KitTraceClear(); }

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
  std::string pattern = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/mistchaser-test-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    perror("mkdtemp");
    return;
  }
  path_ = buffer.data();
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  nftw(
      path_.c_str(),
      [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

}  // namespace kit_harness
