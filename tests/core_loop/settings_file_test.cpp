#include <gtest/gtest.h>

#include <filesystem>

#include "common/game_folder.h"
#include "core/game_state.h"
#include "core/settings_file.h"
#include "default_settings.h"

namespace {

TEST(SettingsFile, MissingFileIsCreatedWithTheDefaults) {
  GameFolder folder;
  ResetGame();
  ReadSettings(Game());
  EXPECT_EQ(folder.Read("pre.dat"), DefaultSettingsBytes());
}

TEST(SettingsFile, ReadUnpacksEveryField) {
  GameFolder folder;
  std::vector<uint8_t> bytes(100, 0);
  const uint8_t buttons[8] = {8, 7, 6, 5, 4, 3, 2, 0};
  for (int k = 0; k < 8; ++k) bytes[1 + k] = buttons[k];
  bytes[9] = 30;
  bytes[10] = 250;  // no range check
  bytes[11] = 2;
  bytes[12] = 0;    // auto-save on
  bytes[13] = 7;    // any non-zero is full screen
  bytes[15] = 1;    // achievement 1
  bytes[46] = 1;    // achievement 32
  bytes[80] = 1;    // flag 49
  bytes[90] = 1;    // flag 59
  bytes[47] = 1;    // reserved: not a flag
  folder.Write("pre.dat", bytes);
  ResetGame();
  GameState& g = Game();
  ReadSettings(g);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(g.buttonActions[k + 1], buttons[k]);
  EXPECT_EQ(g.musicVolume, 30);
  EXPECT_EQ(g.soundVolume, 250);
  EXPECT_EQ(g.graphicsLevel, 2);
  EXPECT_EQ(g.autoSave, 1);
  EXPECT_EQ(g.fullScreen, 1);
  EXPECT_EQ(g.gameFlags[0], 1);
  EXPECT_EQ(g.gameFlags[31], 1);
  EXPECT_EQ(g.gameFlags[32], 0);
  EXPECT_EQ(g.gameFlags[49], 1);
  EXPECT_EQ(g.gameFlags[59], 1);
  EXPECT_EQ(g.gameFlags[48], 0);
  EXPECT_EQ(g.gameFlags[60], 0);
  // The file is only read.
  EXPECT_EQ(folder.Read("pre.dat"), bytes);
}

TEST(SettingsFile, WriteStoresInvertedAutoSaveAndNormalisedFullScreenAndKeepsReservedBytes) {
  GameFolder folder;
  std::vector<uint8_t> bytes = DefaultSettingsBytes();
  bytes[0] = 0xAA;
  bytes[13] = 7;
  bytes[14] = 0xBB;
  bytes[60] = 0xCC;
  bytes[95] = 0xDD;
  folder.Write("pre.dat", bytes);
  ResetGame();
  GameState& g = Game();
  ReadSettings(g);
  g.autoSave = 1;
  g.gameFlags[40] = 1;  // not part of the file
  ASSERT_TRUE(WriteSettings(g, 0));
  std::vector<uint8_t> expected = bytes;
  expected[12] = 0;
  expected[13] = 1;
  EXPECT_EQ(folder.Read("pre.dat"), expected);
}

TEST(SettingsFile, ShortFileLeavesTheRestOfTheImage) {
  GameFolder folder;
  folder.Write("pre.dat", {0, 2, 2});
  ResetGame();
  GameState& g = Game();
  g.settingsImage[9] = 40;
  g.settingsImage[10] = 60;
  ReadSettings(g);
  EXPECT_EQ(g.buttonActions[1], 2);
  EXPECT_EQ(g.buttonActions[2], 2);
  EXPECT_EQ(g.buttonActions[3], 0);
  EXPECT_EQ(g.musicVolume, 40);
  EXPECT_EQ(g.soundVolume, 60);
}

TEST(SettingsFile, FailedWriteReportsAndLeavesTheOldFile) {
  GameFolder folder;
  ResetGame();
  // A folder in the way: nothing can be renamed over it.
  std::filesystem::create_directory(folder.path() + "/pre.dat");
  EXPECT_FALSE(WriteSettings(Game(), 0));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/pre.dat"));
  // Nothing but the folder is left behind.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

}  // namespace
