// The program's command line: it takes no options but --help (or -h), which
// prints what the program reads, the environment it looks at and how it
// ends; anything else is refused before anything starts.
#pragma once
#include <string>

enum class GameCommand {
  Run,    // no arguments: start the game
  Help,   // the text is the help, for stdout; exit 0
  Error,  // the text is one line saying what was refused, for stderr
};

// The exit status for a refused command line (nothing has started).
constexpr int kCommandLineErrorStatus = 2;

// Reads the arguments after argv[0]. --help or -h anywhere asks for the
// help, whatever else is given.
GameCommand ParseGameCommandLine(int argc, const char* const* argv, std::string* text);

// The help text.
std::string GameHelpText();
