/*
 * Turns the arguments into one of three outcomes and, for two of them, a text that the caller
 * prints. ParseGameCommandLine looks for a help request first, then accepts a command line without
 * arguments, and refuses whatever is left by quoting its first argument. Nothing here prints or
 * exits. The non-zero exit numbers in the help come from the same constants that main and RunGame
 * return, so changing one there changes the help too.
 */
#include "app/command_line.h"

#include <string_view>

#include "app/run_game.h"

namespace {

constexpr std::string_view kHelpOptions[] = {"--help", "-h"};

// The whole argument is compared, case included, so "-help", "-H" and "--help=x" do not ask for
// the help.
bool IsHelp(std::string_view argument) {
  for (std::string_view option : kHelpOptions)
    if (argument == option) return true;
  return false;
}

}  // namespace

std::string GameHelpText() {
  // Left-aligns an exit number in five columns: 0 gets four spaces, 255 gets two. With the two
  // spaces before it, the description starts after seven characters, which is the indent typed
  // into the continuation lines below. A value may have at most five characters, since 5 -
  // text.size() is unsigned and would wrap to a huge count.
  const auto status = [](int value) {
    std::string text = std::to_string(value);
    return text + std::string(5 - text.size(), ' ');
  };
  return "usage: mistchaser [--help]\n"
         "\n"
         "Mistchaser, a 2D side-scrolling action game. It takes no other options and no\n"
         "arguments: run it from the game folder. -h, --help prints this and exits.\n"
         "\n"
         "The game folder is the working directory. The program reads there:\n"
         "  data/ res/ patch1/ patch2/  the game's data: plain folders (file names in\n"
         "                              any letter case) or their archives data.qrv,\n"
         "                              res.qrv, patch1.qrv and patch2.qrv\n"
         "  pre.dat                     the settings (keys, volumes, screen mode, the\n"
         "                              achievements), written with the defaults when\n"
         "                              missing\n"
         "  save/save1.dat to save3.dat the save slots (the slot screen writes a fresh\n"
         "                              one for each missing slot; save/ must exist)\n"
         "  cdata.dat                   the clock tower's best times\n"
         "  Trial_o.dat, Trial2_o.dat   the trial results\n"
         "and writes the settings, the slots, the best times and the trial results there.\n"
         "\n"
         "Environment:\n"
         "  MISTCHASER_RENDERER  gpu: SDL's accelerated renderer, whatever it is;\n"
         "                       software: the game's own drawing, even on a GPU;\n"
         "                       unset: the accelerated renderer on a GPU, else the\n"
         "                       game's own drawing\n"
         "  XDG_RUNTIME_DIR      where the single-instance lock file is made\n"
         "                       (mistchaser-<hash of the window title>.lock) when it\n"
         "                       is an absolute path; otherwise in /tmp/mistchaser-<user\n"
         "                       id>, a folder of the user's own made with mode 0700\n"
         "  SDL's own variables (DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER,\n"
         "  SDL_AUDIODRIVER, ...) choose the display and the sound device.\n"
         "\n"
         "Exit status:\n"
         "  " + status(0) + "Esc on any screen but the error screen, the window closed, or the\n"
         "       title's or the game-over menu's quit row\n"
         "  " + status(kErrorScreenStatus) + "ended on the error screen (no game data in the working\n"
         "       directory, or a start-up picture or the version picture is\n"
         "       missing, may not be read or does not load; said on stderr)\n"
         "  " + status(kCommandLineErrorStatus) + "a refused command line; nothing started\n"
         "  " + status(kKitStartFailedStatus) + "the kit failed to start, said on stderr in one line: no display\n"
         "       was found (DISPLAY and WAYLAND_DISPLAY name none that opens), or\n"
         "       SDL's video or sound subsystem, the window or the renderer\n"
         "       failed; or another copy with the same window title runs (said\n"
         "       nowhere)\n";
}

GameCommand ParseGameCommandLine(int argc, const char* const* argv, std::string* text) {
  text->clear();
  // Every argument is looked at before one is refused, so "foo --help" gives the help and not an
  // error.
  for (int i = 1; i < argc; ++i) {
    if (IsHelp(argv[i])) {
      *text = GameHelpText();
      return GameCommand::Help;
    }
  }
  // Also covers an argc of 0, so argv[1] below is read only when it exists.
  if (argc <= 1) return GameCommand::Run;
  const std::string_view first = argv[1];
  // The empty check must come first, because an empty view has no first[0] to read. An argument of
  // "" is therefore an unexpected argument, while "-x" and a lone "-" are unknown options.
  const char* what = !first.empty() && first[0] == '-' ? "unknown option" : "unexpected argument";
  *text = "mistchaser: " + std::string(what) + " '" + std::string(first) +
          "' (the game folder is the working directory; --help says more)\n";
  return GameCommand::Error;
}
