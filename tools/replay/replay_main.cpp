// replay: runs the game headless from the current folder (replay --help).
// Exits with the game's own status (0 after --help, 2 for a bad command
// line).
#include <cstdio>
#include <string>

#include "tools/replay/replay_command_line.h"
#include "tools/replay/replay_session.h"

int main(int argc, char** argv) {
  ReplayOptions options;
  std::string text;
  switch (ParseReplayCommandLine(argc, argv, &options, &text)) {
    case ReplayCommand::Help:
      std::fputs(text.c_str(), stdout);
      return 0;
    case ReplayCommand::Error:
      std::fputs(text.c_str(), stderr);
      return 2;
    case ReplayCommand::Run:
      break;
  }
  options.trace = false;
  const ReplayResult result = RunReplay(options);
  std::fprintf(stderr, "replay: %d frames presented, status %d\n", result.framesPresented,
               result.status);
  return result.status;
}
