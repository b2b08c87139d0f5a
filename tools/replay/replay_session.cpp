/*
 * Plays one scripted run of the game: RunReplay resets the game state, hands the harness a
 * configuration with two hooks, and calls RunGame, which returns when the game ends. The input
 * hook supplies each frame's keys and close request, and the flip hook counts frames, switches
 * watching and writes captures. Both hooks hold references to RunReplay's options and result, so
 * they must not be called after it returns.
 */
#include "tools/replay/replay_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/game_state.h"
#include "app/run_game.h"
#include "platform/kit_files.h"
#include "platform/kit_test_control.h"
#include "platform/kit_trace.h"

namespace {

void FillInput(const ReplayOptions& options, int frame, KitTestInput* out) {
  const kit_harness::FrameInput held = options.input.At(frame);
  out->padMask = held.padMask;
  for (int key : held.keys) {
    // Key codes outside the array are dropped. Keys are set here but not cleared.
    if (key >= 0 && key < static_cast<int>(std::size(out->keys))) out->keys[key] = true;
  }
  // With a limit of 600, frames 0 to 599 follow the script and 600 onward report a closed window;
  // a negative limit is none.
  out->closeWindow = held.closeWindow || (options.frameLimit >= 0 && frame >= options.frameLimit);
}

std::string CapturePath(const std::string& folder, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", frame);
  return folder + "/" + name;
}

// Trace and drawing as the options ask inside the watched frames, off
// outside them.
void Watch(const ReplayOptions& options, bool watched) {
  KitTraceSetEnabled(options.trace && watched);
  KitTestSetDrawing(options.drawing && watched);
}

}  // namespace

bool ParseFrameList(const std::string& text, std::vector<int>* out) {
  out->clear();
  size_t start = 0;
  while (start <= text.size()) {
    // The last item has no comma, so the text's end stands in and start then passes the size,
    // ending the loop. For "10," start equals the size instead, and the empty item is refused, as
    // is an empty text.
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    if (item.empty()) return false;
    char* end = nullptr;
    const long value = std::strtol(item.c_str(), &end, 10);
    if (*end != '\0' || value < 0 || value > 100000000) return false;
    out->push_back(static_cast<int>(value));
    start = comma + 1;
  }
  return true;
}

ReplayResult RunReplay(const ReplayOptions& options) {
  ReplayResult result;
  ResetGame();

  KitTestConfig config;
  config.headless = true;
  config.virtualClock = true;
  config.seedRandom = true;
  config.seed = options.seed;
  config.skipInstanceLock = !options.instanceLock;
  config.input = [&options](int frame, KitTestInput* input) { FillInput(options, frame, input); };
  config.afterFlip = [&options, &result](int frame) {
    result.framesPresented = frame + 1;
    // Runs after the flip, so it sets up the next frame: watchFrom 100 switches on after frame 99,
    // and watchTo 120 switches off after frame 120.
    if (frame + 1 == options.watchFrom) Watch(options, true);
    if (frame == options.watchTo) Watch(options, false);
    if (std::find(options.captureFrames.begin(), options.captureFrames.end(), frame) ==
        options.captureFrames.end())
      return;
    const std::string path = CapturePath(options.captureDir, frame);
    if (!kit_harness::CaptureBackBufferPng(path)) {
      std::fprintf(stderr, "replay: could not write the capture %s\n", path.c_str());
      ++result.capturesFailed;
    }
  };
  // A capture folder that does not exist yet is made, so the first run of a
  // script does not lose its pictures.
  if (!options.captureFrames.empty() && KitMakeGameDirectory(options.captureDir.c_str()) != 0)
    std::fprintf(stderr, "replay: cannot make the capture folder %s\n", options.captureDir.c_str());
  KitTraceClear();
  KitTestConfigure(config);
  // A watchFrom of 0 has to be handled before the first frame, as the hook first acts after a
  // flip.
  Watch(options, options.watchFrom <= 0);

  result.status = RunGame();

  KitTestReset();
  KitTraceSetEnabled(false);
  return result;
}
