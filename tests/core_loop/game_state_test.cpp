/*
 * Checks what ResetGame leaves in the single state object that Game() hands out: default values,
 * empty handle tables, and handles given back to the kit. That state is shared by the whole
 * program and outlives a test, so each test that reads it calls ResetGame before its checks. The
 * last test stands apart and looks at an InventoryArrays of its own.
 */
#include <gtest/gtest.h>

#include "common/game_folder.h"
#include "core/game_state.h"
#include "platform/harness/harness.h"
#include "platform/kit_audio.h"
#include "platform/kit_graphics.h"

namespace {

TEST(GameState, StartsWithNoBannerAndTheDocumentedDefaults) {
  ResetGame();
  const GameState& g = Game();
  EXPECT_EQ(g.popupTrigger, 99);
  EXPECT_EQ(g.popupIndex, 99);
  EXPECT_EQ(g.queuedAchievement, 99);
  EXPECT_EQ(g.popupBusy, 0);
  EXPECT_EQ(g.fieldFadeLevel, -1);
  EXPECT_EQ(g.achievementZeroFlag, 1);
  EXPECT_EQ(g.musicVolume, 100);
  EXPECT_EQ(g.soundVolume, 100);
  EXPECT_FLOAT_EQ(g.musicFade, 1.0f);
  EXPECT_EQ(g.stageSkinSet, 1);
  EXPECT_EQ(g.currentSaveSlot, 1);
  EXPECT_EQ(g.fullScreen, 0);
  // The default table is the identity: button k raises action k.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(g.buttonActions[k], k);
  for (const auto& row : g.bestTimes)
    for (const auto& place : row)
      for (uint8_t value : place) EXPECT_EQ(value, 59);
}

TEST(GameState, ProgressDefaultsHoldInTheLiveBlockAndTheSnapshot) {
  ResetGame();
  const GameState& g = Game();
  // GameState derives from ProgressValues and holds a second one as its snapshot. The cast gives
  // both pointers one type, which the braced list needs.
  for (const ProgressValues* block : {static_cast<const ProgressValues*>(&g), &g.snapshot}) {
    EXPECT_EQ(block->selectedQuickItem, 99);
    for (int16_t count : block->itemCounts) EXPECT_EQ(count, -1);
    EXPECT_EQ(block->areaId, 1);
    EXPECT_EQ(block->stageId, 1);
    EXPECT_EQ(block->roomId, 2);
    EXPECT_EQ(block->entryDoor, 1);
    EXPECT_EQ(block->character, 0);
    EXPECT_EQ(block->money, 0);
  }
  EXPECT_EQ(g.eventPending, 0);
}

TEST(GameState, EveryPictureAndSoundTableStartsEmpty) {
  ResetGame();
  const GameState& g = Game();
  // Tables differ in length, so the lambda is generic and walks each to its real end. Empty means
  // 0; a failed load's -1 would count as filled.
  auto empty = [](const auto& table) {
    for (KitHandle handle : table)
      if (handle != 0) return false;
    return true;
  };
  EXPECT_TRUE(empty(g.playerSprites));
  EXPECT_TRUE(empty(g.enemySprites));
  EXPECT_TRUE(empty(g.bulletSheets));
  EXPECT_TRUE(empty(g.explosionSheets));
  EXPECT_TRUE(empty(g.blockSkins));
  EXPECT_TRUE(empty(g.uiSheets));
  EXPECT_TRUE(empty(g.effectSheets));
  EXPECT_TRUE(empty(g.particleSheets));
  EXPECT_TRUE(empty(g.bgChipPictures));
  EXPECT_TRUE(empty(g.farBackgrounds));
  EXPECT_TRUE(empty(g.moviePictures));
  EXPECT_TRUE(empty(g.soundEffects));
  EXPECT_TRUE(empty(g.heroineVoices));
  EXPECT_TRUE(empty(g.bossVoices));
}

TEST(GameState, ResetPutsChangedMembersBack) {
  Game().popupTrigger = 3;
  Game().money = 5000;
  Game().snapshot.money = 7;
  // No kit runs in this test and no load gave this number, so the reset must also cope with a
  // handle that stands for nothing.
  Game().enemySprites[10] = 12345;
  ResetGame();
  EXPECT_EQ(Game().popupTrigger, 99);
  EXPECT_EQ(Game().money, 0);
  EXPECT_EQ(Game().snapshot.money, 0);
  EXPECT_EQ(Game().enemySprites[10], 0);
}

TEST(GameState, ResetReleasesTheHandlesItsTablesHeld) {
  GameFolder folder;
  folder.WritePicture("p.bmp");
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  // Resetting before the count keeps handles left in the tables by earlier code out of the
  // baseline.
  ResetGame();
  const int before = kit_harness::LiveHandleCount();
  GameState& g = Game();
  // One entry in a few tables of each kind, the last slots included.
  g.playerSprites[0] = KitLoadImage("p.bmp");
  // A release loop that stops one entry short would leave this last slot's picture alive.
  g.bgChipPictures[kBgChipPictureCount - 1] = KitLoadImage("p.bmp");
  g.farBackgrounds[2] = KitLoadImage("p.bmp");
  g.moviePictures[kMoviePictureCount - 1] = KitLoadImage("p.bmp");
  g.soundEffects[0] = KitLoadImage("p.bmp");  // any handle will do for the count
  g.bossVoices[kBossVoiceCount - 1] = KitLoadImage("p.bmp");
  // Six loads of one file make six separate handles; a failed load would show here, before the
  // reset is judged.
  ASSERT_EQ(kit_harness::LiveHandleCount(), before + 6);
  ResetGame();
  EXPECT_EQ(kit_harness::LiveHandleCount(), before);
  EXPECT_EQ(Game().playerSprites[0], 0);
  EXPECT_EQ(Game().bossVoices[kBossVoiceCount - 1], 0);
}

TEST(GameState, InventoryArraysHaveTheirSizesInOrder) {
  InventoryArrays inventory;
  int total = 0;
  for (int n = 0; n < 7; ++n) {
    ASSERT_NE(inventory.Array(n), nullptr);
    total += InventoryArrays::kSizes[n];
  }
  EXPECT_EQ(total, 90);
  // Array() counts from 0 but the members from 1, so Array(1) is array2 and Array(6) is array7.
  EXPECT_EQ(inventory.Array(1), inventory.array2);
  EXPECT_EQ(inventory.Array(6), inventory.array7);
  EXPECT_EQ(inventory.Array(7), nullptr);
  EXPECT_EQ(inventory.Array(-1), nullptr);
}

}  // namespace
