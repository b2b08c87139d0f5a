// The replay tool's command line: --help answers with the usage and the
// input format, a bad line with the reason, a good one fills the options.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/harness/harness.h"
#include "tools/replay/replay_command_line.h"

namespace {

// Takes the arguments by value so that the program name can be put in front, where a real argv has
// it, without changing the caller's list.
ReplayCommand Parse(std::vector<const char*> args, ReplayOptions* options, std::string* text) {
  args.insert(args.begin(), "replay");
  return ParseReplayCommandLine(static_cast<int>(args.size()), args.data(), options, text);
}

// Help wins wherever it stands: after a valid option, and also ahead of an unknown one that would
// be an error by itself.
TEST(ReplayCommandLine, HelpGivesTheOptionsAndTheInputFormatWherePlaced) {
  for (const std::vector<const char*>& args :
       {std::vector<const char*>{"--help"}, {"-h"}, {"--seed", "3", "--help"}, {"--help", "--bogus"}}) {
    ReplayOptions options;
    std::string text;
    ASSERT_EQ(Parse(args, &options, &text), ReplayCommand::Help) << args.size();
    for (const char* part : {"usage: replay", "--input FILE", "--frames N", "--capture", "--out DIR",
                             "--instance-lock", "pad=<mask>", "keys=<code>", "close", "0x4 right",
                             "44 = Z = button 1"}) {
      EXPECT_NE(text.find(part), std::string::npos) << part;
    }
  }
}

TEST(ReplayCommandLine, ABadLineSaysWhatIsWrongAndGivesTheUsage) {
  // The reason is only a part to be found in the text, since the usage is in the same answer.
  struct Case {
    std::vector<const char*> args;
    const char* reason;
  };
  // The bad numbers cover a sign, trailing letters and a count that is too large; the capture list
  // has an empty item between two commas.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--frames"}, "missing value after --frames"},
      {{"--seed", "-1"}, "bad --seed"},
      {{"--seed", "12x"}, "bad --seed"},
      {{"--frames", "100000001"}, "bad --frames"},
      {{"--capture", "10,,20"}, "bad --capture list"},
      {{"--input", "/nonexistent/input.txt"}, "cannot open /nonexistent/input.txt"},
  };
  for (const Case& c : cases) {
    ReplayOptions options;
    std::string text;
    EXPECT_EQ(Parse(c.args, &options, &text), ReplayCommand::Error) << c.reason;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_NE(text.find("usage: replay"), std::string::npos) << text;
  }
}

TEST(ReplayCommandLine, EveryOptionReachesTheRun) {
  kit_harness::TempDir dir;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // parser opens it. The first line covers frames 0 to 59, the second frame 60 alone, and the text
  // after # is ignored.
  std::ofstream(dir.File("input.txt")) << "0-59 pad=0x4\n60 keys=44 # Z\n";
  ReplayOptions options;
  std::string text;
  // The path's c_str() points into a temporary string, which lives until the whole check has been
  // evaluated.
  ASSERT_EQ(Parse({"--input", dir.File("input.txt").c_str(), "--seed", "4294967295", "--frames", "120",
                   "--capture", "0,60", "--out", "shots", "--instance-lock"},
                  &options, &text),
            ReplayCommand::Run)
      << text;
  // Frame 30 lies inside the range 0-59, so it shows that the range is filled and not just its
  // ends.
  EXPECT_EQ(options.input.At(30).padMask, 0x4);
  EXPECT_EQ(options.input.At(60).keys, std::vector<int>{44});
  // The largest 32-bit unsigned value; parsing the seed as a signed 32-bit number would lose it.
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.frameLimit, 120);
  EXPECT_EQ(options.captureFrames, (std::vector<int>{0, 60}));
  EXPECT_EQ(options.captureDir, "shots");
  EXPECT_TRUE(options.instanceLock);
}

}  // namespace
