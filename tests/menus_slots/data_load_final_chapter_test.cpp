// The save-slot screen's final-chapter panel: locked at first, and the
// digit keys that choose its stage.
#include "data_load_fixture.h"

namespace {

TEST_F(DataLoadTest, LockedFinalChapterPanelRefuses) {
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kLabels, 270, 505, 750, 347)) << "the locked panel";
  EXPECT_TRUE(DrawsOf(kParts).size() > 0);
  for (const KitTraceEvent& e : DrawsOf(kParts)) EXPECT_FALSE(e.args[2] == 320 && e.args[3] == 192);
  Press(kPadRight);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(Plays(kDecideSound), 0);
  EXPECT_EQ(s.state, SceneDataLoad::kMain);
}

TEST_F(DataLoadTest, FinalChapterStartsAtTheStageOfTheLastDigitKey) {
  WriteEmptySlots();
  WriteFile("Trial_o.dat", std::vector<uint8_t>(2048, 0));
  game.gameFlags[51] = 1;
  SceneDataLoad& s = OpenReady();
  const int kDigit4 = 5;
  const int kDigit7 = 8;
  KitTraceClear();
  Press(0, {kDigit4});
  EXPECT_EQ(s.finalChapterStage, 4);
  Press(0, {kDigit7});  // digits past 6 do nothing
  Press(0, {10});       // 9
  EXPECT_EQ(s.finalChapterStage, 4);
  EXPECT_EQ(Plays(kMoveSound) + Plays(kDecideSound) + Plays(kBackSound), 0) << "digits play no sound";

  Press(kPadRight);
  KitTraceClear();
  Frame();
  // The unlocked panel at brightness 168 while the cursor is on it.
  bool panel = false;
  for (const KitTraceEvent& e : DrawsOf(kParts)) {
    if (e.args[2] == 320 && e.args[3] == 192 && e.args[0] == 670 && e.args[1] == 184) panel = e.red == 168;
  }
  EXPECT_TRUE(panel);
  Press(kDecide);
  ASSERT_EQ(s.state, SceneDataLoad::kFinalChapterMenu);
  Press(kPadDown);  // the ghost side
  Press(kDecide);
  ASSERT_EQ(s.state, SceneDataLoad::kLeaveToFinalChapter);
  EXPECT_EQ(game.finalChapter, 1);
  EXPECT_EQ(game.areaId, 11);
  EXPECT_EQ(game.stageId, 4);
  EXPECT_EQ(game.pendingEventId, 3);
  game.currentSaveSlot = 3;
  FinishFade();
  EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Event));
  EXPECT_EQ(game.currentSaveSlot, 3) << "the final chapter keeps the slot";
  EXPECT_EQ(game.purchaseFlags[31], 0) << "and grants no bonus";
}

TEST_F(DataLoadTest, DigitKeysShareTheEdgeLatch) {
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  // A digit pressed while down is still held does not act.
  Hold(kPadDown);
  Frame();
  Hold(kPadDown, {3});
  Frame();
  EXPECT_EQ(s.finalChapterStage, 1);
  // Released and pressed again it does.
  Release();
  Frame();
  Press(0, {3});
  EXPECT_EQ(s.finalChapterStage, 2);
  EXPECT_EQ(s.row, 1);
}

}  // namespace
