#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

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
  const uint8_t buttons[8] = {8, 7, 6, 5, 4, 3, 1, 0};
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

TEST(SettingsFile, ShortFileKeepsTheDefaultsForTheBytesItLacks) {
  GameFolder folder;
  folder.Write("pre.dat", {0, 2, 1});
  ResetGame();
  GameState& g = Game();
  g.settingsImage[9] = 40;  // what the image held before does not count
  ReadSettings(g);
  EXPECT_EQ(g.buttonActions[1], 2);
  EXPECT_EQ(g.buttonActions[2], 1);
  for (int k = 3; k <= 8; ++k) EXPECT_EQ(g.buttonActions[k], k);
  EXPECT_EQ(g.musicVolume, 100);
  EXPECT_EQ(g.soundVolume, 100);
  EXPECT_EQ(g.autoSave, 0);
  // Only read: the short file stays.
  EXPECT_EQ(folder.Read("pre.dat"), (std::vector<uint8_t>{0, 2, 1}));
}

// Files that would leave no button with the Decide action: the defaults
// stand in for what is missing or unusable, and the next write stores them.
TEST(SettingsFile, NoButtonThatDecidesGivesTheDefaultTable) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> zeros(100, 0);
  std::vector<uint8_t> ones(100, 0xFF);
  std::vector<uint8_t> scrambled = DefaultSettingsBytes();
  const uint8_t buttons[8] = {0, 9, 2, 200, 2, 3, 0x81, 8};
  std::copy(std::begin(buttons), std::end(buttons), scrambled.begin() + 1);
  scrambled[9] = 33;
  scrambled[20] = 1;  // achievement 6
  const Case cases[] = {
      {"empty", {}}, {"one byte", {7}}, {"zeros", zeros}, {"0xFF", ones}, {"scrambled", scrambled}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    folder.Write("pre.dat", c.bytes);
    ResetGame();
    GameState& g = Game();
    ReadSettings(g);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(g.buttonActions[k], k) << "button " << k;
    ASSERT_TRUE(WriteSettings(g, 0));
    // A short file's bytes over the defaults.
    std::vector<uint8_t> expected = DefaultSettingsBytes();
    std::copy(c.bytes.begin(), c.bytes.end(), expected.begin());
    for (int k = 1; k <= 8; ++k) expected[k] = static_cast<uint8_t>(k);
    // The other bytes are stored as read, the two switches normalised.
    if (c.bytes.size() == 100) {
      expected[12] = c.bytes[12] == 0 ? 0 : 1;
      expected[13] = c.bytes[13] == 0 ? 0 : 1;
      EXPECT_EQ(g.musicVolume, c.bytes[9]);
    }
    EXPECT_EQ(folder.Read("pre.dat"), expected);
  }
}

// A folder where the file would be is no missing file: the game runs on the
// defaults and tries no write over it.
TEST(SettingsFile, APathThatIsAFolderRunsOnTheDefaultsAndIsKept) {
  GameFolder folder;
  std::filesystem::create_directory(folder.path() + "/pre.dat");
  ResetGame();
  GameState& g = Game();
  testing::internal::CaptureStderr();
  ReadSettings(g);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "reading pre.dat: a folder; the file is left as it is\n");
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(g.buttonActions[k], k);
  EXPECT_EQ(g.musicVolume, 100);
  EXPECT_EQ(g.soundVolume, 100);
  PackSettings(g);
  EXPECT_EQ(std::vector<uint8_t>(g.settingsImage, g.settingsImage + 100), DefaultSettingsBytes());
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/pre.dat"));
}

// A file as the game writes it (any button table of the key screen, which
// trades actions between buttons, volumes, levels, flags) reads as it is
// and is written back byte for byte.
TEST(SettingsFile, AFileTheGameWroteReadsAndWritesBackUnchanged) {
  GameFolder folder;
  ResetGame();
  GameState& g = Game();
  const int table[9] = {0, 6, 1, 3, 2, 5, 4, 8, 7};  // Decide on button 2
  for (int k = 1; k <= 8; ++k) g.buttonActions[k] = table[k];
  g.musicVolume = 35;
  g.soundVolume = 0;
  g.graphicsLevel = 2;
  g.autoSave = 1;
  g.fullScreen = 1;
  g.gameFlags[3] = 1;
  g.gameFlags[52] = 1;
  ASSERT_TRUE(WriteSettings(g, 0));
  const std::vector<uint8_t> written = folder.Read("pre.dat");
  ResetGame();
  GameState& again = Game();
  ReadSettings(again);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(again.buttonActions[k], table[k]);
  EXPECT_EQ(again.musicVolume, 35);
  EXPECT_EQ(again.soundVolume, 0);
  EXPECT_EQ(again.graphicsLevel, 2);
  EXPECT_EQ(again.autoSave, 1);
  EXPECT_EQ(again.gameFlags[3], 1);
  EXPECT_EQ(again.gameFlags[52], 1);
  EXPECT_EQ(folder.Read("pre.dat"), written) << "reading writes nothing";
  ASSERT_TRUE(WriteSettings(again, 0));
  EXPECT_EQ(folder.Read("pre.dat"), written);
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
