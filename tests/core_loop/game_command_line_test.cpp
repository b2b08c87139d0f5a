// The game's command line: --help answers without starting anything, any
// other argument is refused in one line, and no argument starts the game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_game.h"
#include "core/settings_file.h"
#include "platform/harness/harness.h"
#include "scenes/trial_record.h"

namespace {

// Puts a program name in front, so the arguments under test start at index 1 as in a real argv.
// Unlike a real argv the array has no closing null pointer, so the parser has to stop at the
// count.
GameCommand Parse(std::vector<const char*> args, std::string* text) {
  args.insert(args.begin(), "mistchaser");
  return ParseGameCommandLine(static_cast<int>(args.size()), args.data(), text);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(GameCommandLine, HelpWinsWhereverItStands) {
  // Help is tried alone, after an unknown option and after a stray path, so a parser that stops at
  // the first bad argument fails here.
  for (const std::vector<const char*>& args : {std::vector<const char*>{"--help"}, {"-h"}, {"--bogus", "--help"},
                                              {"/some/folder", "-h"}}) {
    std::string text;
    EXPECT_EQ(Parse(args, &text), GameCommand::Help) << args.front();
    EXPECT_EQ(text, GameHelpText()) << args.front();
  }
}

TEST(GameCommandLine, HelpNamesTheFilesTheVariablesAndTheStatuses) {
  const std::string help = GameHelpText();
  for (const std::string& part :
       {std::string("usage: mistchaser"), std::string("working directory"), std::string(kSettingsFileName),
        std::string(kTrialRecordPath), std::string("save/save1.dat"), std::string("data.qrv"),
        std::string("patch2/"), std::string("MISTCHASER_RENDERER"), std::string("XDG_RUNTIME_DIR"),
        std::string("no display"), std::string("no game data")}) {
    EXPECT_TRUE(Has(help, part)) << part;
  }
  // Each status heads a line of its own.
  for (int status : {0, kErrorScreenStatus, kCommandLineErrorStatus, kKitStartFailedStatus}) {
    // The newline, two spaces and trailing space tie the number to the start of a help line: for
    // status 0 the text searched is "\n  0 ", which a 0 inside a longer number cannot match.
    EXPECT_TRUE(Has(help, "\n  " + std::to_string(status) + " ")) << status;
  }
}

TEST(GameCommandLine, AnythingElseIsRefusedInOneLine) {
  struct Case {
    const char* argument;
    const char* reason;
  };
  const Case cases[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"--HELP", "unknown option '--HELP'"},
      {"-", "unknown option '-'"},
      {"/path/to/game", "unexpected argument '/path/to/game'"},
      {"", "unexpected argument ''"},
  };
  for (const Case& c : cases) {
    std::string text;
    // A second unwanted argument follows each case, so the checks below also show that two bad
    // arguments still give one line, about the first.
    EXPECT_EQ(Parse({c.argument, "more"}, &text), GameCommand::Error) << c.reason;
    EXPECT_TRUE(Has(text, c.reason)) << text;
    EXPECT_TRUE(Has(text, "--help")) << text;
    // The first newline has to be the last character. An empty text would pass too, since npos
    // equals size() - 1 wrapped round, but the two checks above rule that out.
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
  }
}

TEST(GameCommandLine, NoArgumentRunsTheGame) {
  // Filled beforehand to show that a plain run clears the text.
  std::string text = "left over";
  EXPECT_EQ(Parse({}, &text), GameCommand::Run);
  EXPECT_TRUE(text.empty());
}

// The status stays -1 when the fork or wait fails or a signal ends the program, so it cannot be
// taken for an exit status.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program itself, in `folder` (an empty game folder), with a runtime
// folder of its own and a video driver that does not exist: a game that
// started anyway would write its settings there and end at once with the
// kit's start failure, instead of opening a window.
ProgramRun RunProgram(const std::string& folder, const std::string& runtime, const std::string& outputs,
               const std::vector<std::string>& args) {
  // Both files are truncated by each run, so a second run in the same outputs folder reads none of
  // the first one's text.
  const std::string outPath = outputs + "/out.txt", errPath = outputs + "/err.txt";
  const std::string xdg = "XDG_RUNTIME_DIR=" + runtime;
  std::vector<std::string> argStrings = {MC_GAME_COMMAND};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of argStrings, which must not grow or change from here
  // until execve; the same holds for envStrings below.
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  // This is the whole environment of the program; nothing is inherited from the test process.
  std::string envStrings[] = {xdg, "SDL_VIDEODRIVER=no-such-driver", "SDL_AUDIODRIVER=dummy"};
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  ProgramRun run;
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The output files are opened before chdir, so their paths are still resolved from the test's
    // own directory. The statuses 120 and 121 tell a failed set-up from a failed execve, and _exit
    // keeps the child from running the test process's exit handlers.
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(folder.c_str()) != 0) _exit(120);
    // No PATH search is made: argv[0] is used as a path, and a relative one would be looked up in
    // the game folder after the chdir.
    execve(argv[0], argv.data(), envp.data());
    _exit(121);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return run;
  run.status = WEXITSTATUS(status);
  run.out = ReadAll(outPath);
  run.err = ReadAll(errPath);
  return run;
}

bool Empty(const std::string& folder) { return std::filesystem::is_empty(folder); }

TEST(GameCommandLine, TheProgramAnswersHelpAndRefusalsWithoutStarting) {
  kit_harness::TempDir dir;
  // Two subfolders are used because the output files go into the folder above them; otherwise
  // those files would break the emptiness checks at the end.
  const std::string game = dir.File("game"), runtime = dir.File("run");
  std::filesystem::create_directory(game);
  std::filesystem::create_directory(runtime);

  const ProgramRun help = RunProgram(game, runtime, dir.path(), {"--help"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_EQ(help.out, GameHelpText());
  EXPECT_EQ(help.err, "");

  const ProgramRun refused = RunProgram(game, runtime, dir.path(), {"--bogus"});
  EXPECT_EQ(refused.status, kCommandLineErrorStatus) << refused.err;
  EXPECT_EQ(refused.out, "");
  EXPECT_TRUE(Has(refused.err, "unknown option '--bogus'")) << refused.err;

  // Neither wrote the settings nor took the single-instance lock.
  EXPECT_TRUE(Empty(game));
  EXPECT_TRUE(Empty(runtime));
}

}  // namespace
