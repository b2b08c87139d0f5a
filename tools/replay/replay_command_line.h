// The replay tool's command line: the options of a run, or the help.
#pragma once
#include <string>

#include "tools/replay/replay_session.h"

enum class ReplayCommand {
  Run,    // run with the options read
  Help,   // print the text and exit 0
  Error,  // print the text to stderr and exit 2
};

// argv[1..argc-1] into *options. For Help, *text is the usage with the
// input format; for Error, the reason and the usage.
ReplayCommand ParseReplayCommandLine(int argc, const char* const* argv, ReplayOptions* options,
                                     std::string* text);
