/*
 * Turns the argument list into a ReplayOptions, or into a text to print. Arguments are read left
 * to right, and the first help request or mistake ends the reading, with the fields set before it
 * left as they are. Options not given keep the values the caller passed in.
 */
#include "tools/replay/replay_command_line.h"

#include <cstdlib>

namespace {

constexpr const char kUsage[] =
    "usage: replay [--input FILE] [--seed N] [--frames N] [--capture F1,F2,...] [--out DIR]\n"
    "              [--instance-lock]\n";

constexpr const char kOptions[] =
    "Runs the game headless (no window, no sound, a virtual clock of exactly 60\n"
    "frames a second) from the current folder, which must be a game folder, with\n"
    "scripted input, and ends with the game's own exit status.\n"
    "  --input FILE      the input of each frame (below); without it nothing is held\n"
    "  --seed N          the random seed (default 5489)\n"
    "  --frames N        from frame N on the window counts as closed, so the game ends\n"
    "  --capture LIST    frames whose picture is written as DIR/frame_NNNNN.png\n"
    "  --out DIR         where the captures go (default .; made when missing)\n"
    "  --instance-lock   take the single-instance lock as the game does\n"
    "  --help            this text\n"
    "It prints \"replay: N frames presented, status S\" to stderr at the end.\n\n";

bool ParseNumber(const char* text, long min, long max, long* out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // The whole text must be a number: "12x" stops at the x, and an empty text leaves end at its
  // start. On failure *out is untouched.
  if (end == text || *end != '\0' || value < min || value > max) return false;
  *out = value;
  return true;
}

// Returns Error so that the parser can set the text and leave in one statement.
ReplayCommand Fail(const std::string& why, std::string* text) {
  *text = "replay: " + why + "\n" + kUsage;
  return ReplayCommand::Error;
}

}  // namespace

ReplayCommand ParseReplayCommandLine(int argc, const char* const* argv, ReplayOptions* options,
                                     std::string* text) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      *text = std::string(kUsage).append(kOptions).append(kit_harness::InputScript::FormatHelp());
      return ReplayCommand::Help;
    }
    if (arg == "--instance-lock") {
      options->instanceLock = true;
      continue;
    }
    // Names are checked before the value is looked for, so an unknown last option is reported as
    // unknown, not as lacking a value. This also leaves --out as the one case for the final else.
    if (arg != "--input" && arg != "--seed" && arg != "--frames" && arg != "--capture" &&
        arg != "--out")
      return Fail("unknown option " + arg, text);
    if (i + 1 >= argc) return Fail("missing value after " + arg, text);
    // Taken whatever it looks like: "--out --help" names a folder --help.
    const char* value = argv[++i];
    long number = 0;
    if (arg == "--input") {
      std::string error;
      if (!kit_harness::InputScript::Load(value, &options->input, &error))
        return Fail(std::string(value) + ": " + error, text);
    } else if (arg == "--seed") {
      if (!ParseNumber(value, 0, 4294967295L, &number)) return Fail("bad --seed", text);
      options->seed = static_cast<uint32_t>(number);
    } else if (arg == "--frames") {
      if (!ParseNumber(value, 0, 100000000L, &number)) return Fail("bad --frames", text);
      options->frameLimit = static_cast<int>(number);
    } else if (arg == "--capture") {
      // A second --capture replaces the first list, since ParseFrameList clears it.
      if (!ParseFrameList(value, &options->captureFrames)) return Fail("bad --capture list", text);
    } else {
      options->captureDir = value;
    }
  }
  return ReplayCommand::Run;
}
