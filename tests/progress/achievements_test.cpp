// Unlocking achievements: the banner record, the single waiting slot, ids
// already unlocked and ids outside the table.
#include <algorithm>
#include <iterator>
#include <vector>

#include "core/achievements.h"
#include "progress_fixture.h"

namespace {

using AchievementTest = ProgressTest;

// A snapshot for checking that a call changed nothing. It copies the whole flag array, so a write
// to a wrong flag shows up as well.
struct BannerState {
  std::vector<uint8_t> flags;
  uint8_t zeroFlag, busy, index, reserved, trigger, queued;
  int16_t delay;
  bool operator==(const BannerState&) const = default;
};

BannerState Capture(const GameState& g) {
  // The values fill the struct by position, and neighbours share a type, so a swapped pair would
  // still compile. Keep this order equal to the member order.
  return {std::vector<uint8_t>(std::begin(g.gameFlags), std::end(g.gameFlags)),
          g.achievementZeroFlag, g.popupBusy, g.popupIndex, g.popupReserved, g.popupTrigger,
          g.queuedAchievement, g.queuedAchievementDelay};
}

TEST_F(AchievementTest, ThreeUnlocksInOneFrameShowTheFirstAndQueueTheThird) {
  UnlockAchievement(game, AchievementId::AllSwordSkills);
  UnlockAchievement(game, AchievementId::AllSpells);
  UnlockAchievement(game, AchievementId::AllUpgrades);

  EXPECT_EQ(game.popupBusy, 1);
  EXPECT_EQ(game.popupIndex, 4);
  EXPECT_EQ(game.popupReserved, 0);
  EXPECT_EQ(game.popupTrigger, 4);
  EXPECT_EQ(game.gameFlags[4], 1);
  // The second was replaced in the waiting slot and stays locked.
  EXPECT_EQ(game.gameFlags[5], 0);
  // The slot holds one more than the flag's index: the third unlock owns flag 6 and waits as 7.
  EXPECT_EQ(game.queuedAchievement, 7);
  EXPECT_EQ(game.queuedAchievementDelay, 450);
  EXPECT_EQ(game.gameFlags[6], 0);  // set only when its banner starts
}

TEST_F(AchievementTest, BannerStartsWhenNoneShows) {
  UnlockAchievement(game, AchievementId::AllAchievements);
  EXPECT_EQ(game.popupBusy, 1);
  EXPECT_EQ(game.popupIndex, 31);
  EXPECT_EQ(game.popupTrigger, 31);
  EXPECT_EQ(game.gameFlags[31], 1);
  // The neighbouring flag is checked to catch an index that is off by one.
  EXPECT_EQ(game.gameFlags[32], 0);
  EXPECT_EQ(game.queuedAchievement, kNoAchievement);
}

TEST_F(AchievementTest, AlreadyUnlockedChangesNothingEvenWhileABannerShows) {
  game.gameFlags[2] = 1;
  BannerState before = Capture(game);
  UnlockAchievement(game, AchievementId::MetSecondCharacter);
  EXPECT_EQ(Capture(game), before);

  UnlockAchievement(game, AchievementId::BambooStageCleared);  // now a banner shows
  before = Capture(game);
  // The unlocked flag has to be tested before the queue is touched. Otherwise a repeated unlock
  // would take the single waiting slot and could push out a real one.
  UnlockAchievement(game, AchievementId::MetSecondCharacter);
  EXPECT_EQ(Capture(game), before);
  EXPECT_EQ(game.queuedAchievement, kNoAchievement);
}

TEST_F(AchievementTest, IdsOutsideTheTableDoNothing) {
  // Both states are tried because a valid id takes a different path in each: it starts a banner
  // when idle and goes to the waiting slot when busy.
  for (bool busy : {false, true}) {
    game.popupBusy = busy ? 1 : 0;
    for (int id : {0, 33, 61, 99, 255, -1}) {
      SCOPED_TRACE(id);
      const BannerState before = Capture(game);
      UnlockAchievement(game, static_cast<AchievementId>(id));
      EXPECT_EQ(Capture(game), before);
    }
  }
}

}  // namespace
