// The save-slot screen's summaries of its slots, and the empty slots it
// writes for missing ones when it opens.
#include <filesystem>

#include "data_load_fixture.h"

namespace {

TEST_F(DataLoadTest, MissingSlotsAreWrittenAsEmptySlotsWhenTheScreenOpens) {
  ASSERT_FALSE(Exists("save"));
  SceneDataLoad& s = Open();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::vector<uint8_t> bytes = ReadFile("save/save" + std::to_string(n) + ".dat");
    ASSERT_EQ(bytes.size(), 2048u);
    EXPECT_EQ(bytes[99], 0) << "an empty slot";
    EXPECT_FALSE(s.slots[n - 1].used);
  }
  // An existing slot is left as it is; only the missing one is written.
  scene.reset();
  WriteSlot(1, {.character = 2, .retries = 4});
  std::filesystem::remove(File("save/save3.dat"));
  const std::vector<uint8_t> first = ReadFile("save/save1.dat");
  SceneDataLoad& again = Open();
  EXPECT_EQ(ReadFile("save/save1.dat"), first);
  EXPECT_EQ(ReadFile("save/save3.dat").size(), 2048u);
  EXPECT_TRUE(again.slots[0].used);
  EXPECT_EQ(again.slots[0].character, 2);
  EXPECT_FALSE(again.slots[2].used);
}

TEST_F(DataLoadTest, UsedSlotsShowDateNameAndRetryCountEmptyOnesTheirLabel) {
  WriteSlot(1, {.character = 1, .year = 2024, .month = 3, .day = 7, .hour = 9, .minute = 5, .retries = 150});
  WriteSlot(2, {.character = 2, .year = 1999, .month = 12, .day = 31, .hour = 23, .minute = 59, .retries = 255});
  WriteFile("save/save3.dat", std::vector<uint8_t>(2048, 0));
  Open();
  KitTraceClear();
  Frame();

  struct Expected {
    int y;
    std::string date, name, retry;
  };
  const Expected cases[] = {
      {120, "2024/03/07  09:05", kNameFirst, kRetryPrefix + "100 over"},  // over 100
      {314, "1999/12/31  23:59", kNameSecond, kRetryPrefix + "0"},        // 255: none counted yet
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(TextsAt(130, c.y + 80), std::vector<std::string>{c.date});
    EXPECT_EQ(TextsAt(130, c.y + 110), std::vector<std::string>{c.name});
    EXPECT_EQ(TextsAt(130, c.y + 140), std::vector<std::string>{c.retry});
  }
  for (const KitTraceEvent& e : Texts()) EXPECT_EQ(e.args[2], KitMakeColor(196, 196, 255));
  // Font size 18 for the summaries, back to 20 after each.
  std::vector<double> sizes;
  for (const KitTraceEvent& e : KitTraceEvents()) {
    if (e.op == "KitSetDefaultFontSize") sizes.push_back(e.args[0]);
  }
  EXPECT_EQ(sizes, (std::vector<double>{18, 20, 18, 20}));
  // Slot 1 is under the cursor: its portrait at full brightness; slot 2's is
  // dimmed. Slot 3 shows the empty label, not the highlighted one.
  for (const KitTraceEvent& e : DrawsOf(kParts)) {
    if (e.args[2] == 0 && e.args[3] == 576) {
      EXPECT_EQ(e.red, 255) << "portrait of the first heroine";
    }
    if (e.args[2] == 384 && e.args[3] == 576) {
      EXPECT_EQ(e.red, 168) << "portrait of the second";
    }
  }
  EXPECT_TRUE(Drew(kLabels, 670, 512, 253, 508 + 87));
  EXPECT_FALSE(Drew(kLabels, 670, 424, 253, 508 + 87));
}

TEST_F(DataLoadTest, RetryCountsUpToOneHundredAreShownAsNumbers) {
  const std::pair<int, std::string> cases[] = {{0, "0"}, {7, "7"}, {100, "100"}, {101, "100 over"}};
  for (const auto& [retries, shown] : cases) {
    SCOPED_TRACE(retries);
    WriteSlot(1, {.retries = retries});
    WriteSlot(2, {.character = 0});
    WriteSlot(3, {.character = 0});
    Open();
    KitTraceClear();
    Frame();
    EXPECT_EQ(TextsAt(130, 260), std::vector<std::string>{kRetryPrefix + shown});
  }
}

// Missing slots that cannot be written (a full disk) are told once the
// screen opens, each named on stderr; the slots show empty and the screen
// works on.
TEST_F(DataLoadTest, FreshSlotsThatCannotBeWrittenAreTold) {
  KitTestFailGameFileWrites(ENOSPC);
  testing::internal::CaptureStderr();
  SceneDataLoad& s = Open();
  const std::string said = testing::internal::GetCapturedStderr();
  KitTestFailGameFileWrites(0);
  EXPECT_EQ(game.saveNoticeFrames, kSaveNoticeFrames);
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(Exists("save/save" + std::to_string(n) + ".dat"));
    EXPECT_NE(said.find("saving save/save" + std::to_string(n) + ".dat: writing: "), std::string::npos) << said;
    EXPECT_FALSE(s.slots[n - 1].used);
  }
  Frames(kFadeFrames);
  EXPECT_EQ(s.state, SceneDataLoad::kMain);
  Press(kDecide);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
}

}  // namespace
