/*
 * Checks the text format for scripted input, in which a line covers one frame or a range of
 * frames. Parse turns the text into an InputScript, and At answers what is held on a given frame;
 * malformed text is refused with an exact message. The last test loads a script from disk, hands
 * it to a HeadlessKit through its options and reads the pad mask and Esc back frame by frame.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/harness/harness.h"
#include "platform/kit_system.h"

using kit_harness::FrameInput;
using kit_harness::InputScript;

TEST(InputScript, ParsesRangesMasksKeysAndClose) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::Parse("# demo\n"
                                 "0-10 pad=0x10 keys=1,59\n"
                                 "\n"
                                 "5 pad=2   # later lines win\n"
                                 "20- keys=44\r\n"
                                 "30 close\n",
                                 &script, &error))
      << error;
  const FrameInput f0 = script.At(0);
  EXPECT_EQ(f0.padMask, 0x10);
  EXPECT_EQ(f0.keys, (std::vector<int>{1, 59}));
  EXPECT_EQ(script.At(10).padMask, 0x10);
  // Frame 5 lies in both 0-10 and the later line for 5. The later line replaces the whole input
  // instead of merging with it, so the mask is 2 and keys 1 and 59 are gone.
  EXPECT_EQ(script.At(5).padMask, 2);
  EXPECT_TRUE(script.At(5).keys.empty());
  EXPECT_EQ(script.At(11).padMask, 0);
  EXPECT_TRUE(script.At(11).keys.empty());
  EXPECT_EQ(script.At(1000000).keys, std::vector<int>{44});
  EXPECT_TRUE(script.At(30).closeWindow);
  EXPECT_FALSE(script.At(31).closeWindow);
  EXPECT_EQ(script.LastFrame(), InputScript::kToEnd);
}

TEST(InputScript, RejectsMalformedLinesWithTheLineNumber) {
  // Messages are compared whole, so rewording one in the parser breaks its case here. A range may
  // lack its end, as in "20-", but not its start: "-3" is refused.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"x pad=1", "line 1: bad frame range \"x\""},
      {"0 pad=1\n5-3 pad=1", "line 2: bad frame range \"5-3\""},
      {"-3 pad=1", "line 1: bad frame range \"-3\""},
      {"0 pad=0x1000", "line 1: bad pad mask \"pad=0x1000\""},
      {"0 pad=", "line 1: bad pad mask \"pad=\""},
      {"0 keys=1,,2", "line 1: bad scan code \"\""},
      {"0 keys=128", "line 1: bad scan code \"128\""},
      {"0 jump", "line 1: unknown word \"jump\""},
      {"99999999999 pad=1", "line 1: bad frame range \"99999999999\""},
  };
  for (const auto& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, &script, &error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(InputScript, LoadsAFileAndDrivesTheKit) {
  kit_harness::TempDir dir;
  const std::string path = dir.File("input.txt");
  std::ofstream(path) << "1-2 pad=0x8 keys=17\n3 keys=1\n";
  kit_harness::HarnessOptions options;
  std::string error;
  ASSERT_TRUE(InputScript::Load(path, &options.input, &error)) << error;
  EXPECT_EQ(options.input.LastFrame(), 3);
  // A failed Load has to leave the script loaded above as it was, since the kit below runs on the
  // same options.input and still expects its frames 1 to 3.
  EXPECT_FALSE(InputScript::Load(dir.File("missing.txt"), &options.input, &error));
  EXPECT_EQ(error, "cannot open " + dir.File("missing.txt"));

  kit_harness::HeadlessKit kit(options);
  ASSERT_TRUE(kit.ok());
  std::vector<int> masks, escape;
  kit_harness::RunFrames(5, [&](int) {
    masks.push_back(KitGetPadState(KitInputType::KeyboardAndPad1));
    escape.push_back(KitCheckKey(1));
  });
  EXPECT_EQ(masks, (std::vector<int>{0, 0x808, 0x808, 0, 0}));  // key 17 is W: button 8
  EXPECT_EQ(escape, (std::vector<int>{0, 0, 0, 1, 0}));
}
