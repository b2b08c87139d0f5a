// The title scene driven on its own: music hand-over on entry and the grant
// of the last achievement.
#include <gtest/gtest.h>

#include <vector>

#include "core/achievements.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "menu_folder.h"
#include "platform/harness/harness.h"
#include "scenes/scene_title.h"

namespace {

class TitleSceneTest : public ::testing::Test {
 protected:
  TitleSceneTest() {
    ResetGame();
    folder_.WriteTitleSet();
  }
  ~TitleSceneTest() override { ResetGame(); }

  // Loads the title as the factory does, then runs its 25-frame fade-in and
  // a few frames more.
  void EnterTitle() {
    SceneTitle title;
    title.Load();
    kit_harness::RunFrames(30, [&](int) { title.Update(); });
  }

  MenuFolder folder_;
};

TEST_F(TitleSceneTest, EnteringWithKeepMusicLeavesTheMusicRunning) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  Game().keepMusic = 1;
  Game().currentSceneId = static_cast<int>(SceneId::Option);
  EnterTitle();
  EXPECT_EQ(kit_harness::CountTrace("KitStopBackgroundMusic"), 0);
  EXPECT_EQ(kit_harness::CountTrace("KitPlayBackgroundMusic"), 0);
  // Cleared at the end of the fade-in, so the next start plays again.
  EXPECT_EQ(Game().keepMusic, 0);
  // The volume is still set as the music would start.
  EXPECT_FALSE(FramesOf("KitSetMusicVolume", 200).empty());
}

TEST_F(TitleSceneTest, EnteringWithoutKeepMusicStopsAtOnceAndRestartsAfterTheFadeIn) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  Game().finalChapter = 1;
  Game().returnToMansion = 1;
  EnterTitle();
  const std::vector<TracedCall> stops = CallsOf("KitStopBackgroundMusic");
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].frame, 0);
  EXPECT_EQ(FramesWithText("KitPlayBackgroundMusic", "res/bgm/title.ogg"),
            (std::vector<int>{24}));
  EXPECT_EQ(Game().finalChapter, 0);
  EXPECT_EQ(Game().returnToMansion, 0);
}

TEST_F(TitleSceneTest, TheLastAchievementIsGrantedOnceAllOthersAreUnlocked) {
  struct Case {
    const char* what;
    int lockedFlag;  // -1: all of 0..30 unlocked
    bool alreadyGranted;
    bool bannerBusy;
    bool granted;
    bool queued;
  };
  const Case cases[] = {
      {"all unlocked", -1, false, false, true, false},
      {"one missing", 17, false, false, false, false},
      {"the 31st missing", 30, false, false, false, false},
      {"already granted", -1, true, false, false, false},
      {"a banner showing", -1, false, true, false, true},
  };
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  for (const Case& c : cases) {
    ResetGame();
    GameState& game = Game();
    for (int i = 0; i < 31; ++i) game.gameFlags[i] = i == c.lockedFlag ? 0 : 1;
    game.gameFlags[31] = c.alreadyGranted ? 1 : 0;
    game.popupBusy = c.bannerBusy ? 1 : 0;
    SceneTitle title;
    title.Load();
    EXPECT_EQ(game.gameFlags[31], c.granted || c.alreadyGranted ? 1 : 0) << c.what;
    EXPECT_EQ(game.popupTrigger, c.granted ? 31 : kNoAchievement) << c.what;
    EXPECT_EQ(game.queuedAchievement, c.queued ? 32 : kNoAchievement) << c.what;
    if (c.queued) {
      EXPECT_EQ(game.queuedAchievementDelay, 450) << c.what;
    }
  }
}

TEST_F(TitleSceneTest, TheOptionRowLabelFollowsTheStoryFlag) {
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  for (int flag : {0, 1}) {
    ResetGame();
    Game().gameFlags[43] = static_cast<uint8_t>(flag);
    SceneTitle title;
    title.Load();
    title.cursor = 1;
    kit_harness::ClearTrace();
    kit_harness::RunFrames(1, [&](int) { title.Update(); });
    int labelX = -1;
    for (const TracedCall& call : CallsOf("KitDrawImageRect")) {
      const std::vector<double>& a = call.event.args;
      if (a[0] == 409 && a[1] == 625 && a[3] == 40) labelX = int(a[2]);
    }
    EXPECT_EQ(labelX, flag == 1 ? 0 : 210) << flag;
  }
}

}  // namespace
