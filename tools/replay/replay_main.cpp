// replay: runs the game headless from the current folder.
//   replay [--input FILE] [--seed N] [--frames N] [--capture 10,50] [--out DIR]
// Exits with the game's own status (2 for a bad command line).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/replay/replay_session.h"

namespace {

int Usage(const char* why) {
  std::fprintf(stderr,
               "replay: %s\n"
               "usage: replay [--input FILE] [--seed N] [--frames N] [--capture F1,F2,...] "
               "[--out DIR] [--instance-lock]\n",
               why);
  return 2;
}

bool ParseNumber(const char* text, long min, long max, long* out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < min || value > max) return false;
  *out = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ReplayOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--instance-lock") {
      options.instanceLock = true;
      continue;
    }
    if (arg != "--input" && arg != "--seed" && arg != "--frames" && arg != "--capture" &&
        arg != "--out")
      return Usage(("unknown option " + arg).c_str());
    if (i + 1 >= argc) return Usage(("missing value after " + arg).c_str());
    const char* value = argv[++i];
    long number = 0;
    if (arg == "--input") {
      std::string error;
      if (!kit_harness::InputScript::Load(value, &options.input, &error))
        return Usage((std::string(value) + ": " + error).c_str());
    } else if (arg == "--seed") {
      if (!ParseNumber(value, 0, 4294967295L, &number)) return Usage("bad --seed");
      options.seed = static_cast<uint32_t>(number);
    } else if (arg == "--frames") {
      if (!ParseNumber(value, 0, 100000000L, &number)) return Usage("bad --frames");
      options.frameLimit = static_cast<int>(number);
    } else if (arg == "--capture") {
      if (!ParseFrameList(value, &options.captureFrames)) return Usage("bad --capture list");
    } else {
      options.captureDir = value;
    }
  }
  options.trace = false;
  const ReplayResult result = RunReplay(options);
  std::fprintf(stderr, "replay: %d frames presented, status %d\n", result.framesPresented,
               result.status);
  return result.status;
}
