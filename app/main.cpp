/*
 * Prints the help or the refusal and exits, or hands the run and its exit status to RunGame.
 */
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/run_game.h"

int main(int argc, char** argv) {
  std::string text;
  switch (ParseGameCommandLine(argc, argv, &text)) {
    case GameCommand::Help:
      std::fputs(text.c_str(), stdout);
      // Stdout may be buffered, so a full disk can show only at the flush.
      return std::fflush(stdout) == 0 ? 0 : 1;
    case GameCommand::Error:
      std::fputs(text.c_str(), stderr);
      return kCommandLineErrorStatus;
    case GameCommand::Run:
      break;
  }
  return RunGame();
}
