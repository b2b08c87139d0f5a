// LoadPlayerGraphics, LoadBlockSkin, LoadFarBackgrounds and
// LoadBGChipPictures: what each releases, which files each opens.
#include <cstdio>

#include "picture_tables/picture_fixture.h"

namespace {

// The tests write pictures under the names in the loaders' own file tables, set the character or
// stage fields in the game state, run a loader and look at its table, the handles and the trace.
// Handles saved before a second load show whether the old pictures were really released, since a
// table entry of 0 doesn't prove that. Files stay in the test's folder between the cases of one
// test, while ResetGame renews the game state.
class PlayerAndFieldTest : public PictureTest {
 protected:
  static void WriteAllPlayerPictures() {
    for (int c = 1; c <= 3; ++c) {
      WritePictures(PlayerPictureFiles(c));
      // HpBarPicture gives null for a character without a bar, and then there is nothing to write.
      if (const char* bar = HpBarPicture(c)) WritePicture(bar);
    }
  }
};

TEST_F(PlayerAndFieldTest, EachCharacterLoadsItsSheetsAndHpBar) {
  WriteAllPlayerPictures();
  // The characters follow one another in the same game state, so each load also has to clear what
  // the one before left behind.
  for (int c : {1, 2, 3}) {
    SCOPED_TRACE(c);
    Game().character = uint8_t(c);
    kit_harness::ClearTrace();
    LoadPlayerGraphics(Game());
    // Marks the entries this character's table fills; the loop further down expects 0 in all
    // others.
    std::vector<bool> listed(kPlayerSpriteCount, false);
    for (const PictureFile& f : PlayerPictureFiles(c)) {
      listed[size_t(f.entry)] = true;
      EXPECT_TRUE(IsLivePicture(Game().playerSprites[f.entry])) << f.path;
    }
    for (int e = 0; e < kPlayerSpriteCount; ++e)
      if (!listed[size_t(e)]) {
        EXPECT_EQ(Game().playerSprites[e], 0) << e;
      }
    if (c == 3)
      EXPECT_EQ(Game().uiSheets[kHpBarEntry], 0);
    else
      EXPECT_TRUE(IsLivePicture(Game().uiSheets[kHpBarEntry]));
    // One load for each listed sheet plus one for the bar, which character 3 lacks. An extra or
    // repeated load would break the count.
    EXPECT_EQ(kit_harness::CountTrace("KitLoadImage"), int(PlayerPictureFiles(c).size()) + (c == 3 ? 0 : 1));
    EXPECT_EQ(Game().assetLoadFailed, 0);
  }
}

TEST_F(PlayerAndFieldTest, CharacterThreeReleasesTheHpBarAndTheOldSheets) {
  WriteAllPlayerPictures();
  Game().character = 1;
  LoadPlayerGraphics(Game());
  // Copies of the handles, because the second load overwrites or clears the entries that held
  // them.
  const KitHandle oldBar = Game().uiSheets[kHpBarEntry];
  const KitHandle oldAttack = Game().playerSprites[20];  // character 3 has no entry 20
  const KitHandle oldGhost = Game().playerSprites[60];
  ASSERT_TRUE(IsLivePicture(oldBar));
  ASSERT_TRUE(IsLivePicture(oldAttack));
  Game().character = 3;
  LoadPlayerGraphics(Game());
  EXPECT_EQ(Game().uiSheets[kHpBarEntry], 0);
  EXPECT_FALSE(IsLivePicture(oldBar));
  EXPECT_EQ(Game().playerSprites[20], 0);
  // The entry being 0 shows that it was cleared; the dead handle shows that the picture itself was
  // released.
  EXPECT_FALSE(IsLivePicture(oldAttack));
  EXPECT_FALSE(IsLivePicture(oldGhost));
  EXPECT_TRUE(IsLivePicture(Game().playerSprites[19]));
}

TEST_F(PlayerAndFieldTest, OnlyAMissingFirstPlayerSheetIsAFailure) {
  struct Case {
    int character;
    int missingEntry;
    uint8_t failed;
  };
  // Without the sheet of entry 0 the failure flag is set, for character 1 as for character 3.
  // Without entry 14 or 63 it stays 0.
  for (const Case c : {Case{1, 0, 1}, Case{3, 0, 1}, Case{2, 14, 0}, Case{1, 63, 0}}) {
    // Character and entry in one number: character 1 without entry 63 is traced as 163.
    SCOPED_TRACE(c.character * 100 + c.missingEntry);
    ResetGame();
    // Written again for each case, because the case before removed one of the files.
    WriteAllPlayerPictures();
    for (const PictureFile& f : PlayerPictureFiles(c.character))
      if (f.entry == c.missingEntry) std::remove(DemoPath(f.path).c_str());
    Game().character = uint8_t(c.character);
    LoadPlayerGraphics(Game());
    EXPECT_EQ(Game().assetLoadFailed, c.failed);
    // A sheet that can't be opened leaves kKitNoHandle in its entry.
    EXPECT_EQ(Game().playerSprites[c.missingEntry], kKitNoHandle);
  }
}

// Arguments that the format doesn't use are ignored, so the same call serves paths with two
// numbers, one or none, such as the shared torii picture. The buffer holds 63 characters and the
// terminator; a longer path would be cut.
std::string Format(const char* format, int a, int b = 0) {
  char path[64];
  std::snprintf(path, sizeof path, format, a, b);
  return path;
}

TEST_F(PlayerAndFieldTest, BlockSkinsComeFromTheSetFolderWithSetNineTurnedToNineteen) {
  struct Case {
    int set, character, route, expected;
  };
  // Set 9 becomes 19 for character 2 or on route 2: 9/2/0 and 9/1/2 change, 9/1/1 and 9/3/0 do
  // not. Other sets stay as they are, even with both conditions met, as 5/2/2 shows.
  const Case cases[] = {
      {9, 2, 0, 19}, {9, 1, 2, 19}, {9, 3, 2, 19}, {9, 1, 1, 9}, {9, 3, 0, 9},
      {5, 2, 2, 5},  {19, 2, 0, 19}, {1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set << "/" << c.character << "/" << c.route);
    ResetGame();
    for (const PictureFile& f : BlockSkinFormats()) WritePicture(Format(f.path, c.expected));
    Game().stageSkinSet = uint8_t(c.set);
    Game().character = uint8_t(c.character);
    Game().humanGhostRoute = uint8_t(c.route);
    kit_harness::ClearTrace();
    LoadBlockSkin();
    // The loader stores the changed set in the game state as well as using it for the paths.
    EXPECT_EQ(Game().stageSkinSet, c.expected);
    const auto paths = LoadedPaths();
    ASSERT_EQ(paths.size(), BlockSkinFormats().size());
    const std::string folder = "./res/gsx/block_skin_1/" + std::to_string(c.expected) + "/";
    // Searching backwards from position 0 can match just at the start, so this tests for the
    // folder as a prefix. The torii picture is shared by the sets and lies outside their folders.
    for (const std::string& p : paths)
      EXPECT_TRUE(p.rfind(folder, 0) == 0 || p == "./res/gsx/block_skin_1/common/torii.png") << p;
    for (const PictureFile& f : BlockSkinFormats()) EXPECT_TRUE(IsLivePicture(Game().blockSkins[f.entry])) << f.path;
  }
}

TEST_F(PlayerAndFieldTest, FieldLoadersReleaseTheirTableFirst) {
  Game().stageBackgroundSet = 3;
  Game().stageSkinSet = 2;
  // Far backgrounds are numbered from 1 and chip files from 0, hence the different loop bounds.
  for (int i = 1; i <= kFarBackgroundFiles; ++i) WritePicture(Format(kFarBackgroundFormat, 3, i));
  for (int i = 0; i < kBgChipFiles; ++i) WritePicture(Format(kBgChipFormat, 3, i));
  for (const PictureFile& f : BlockSkinFormats()) WritePicture(Format(f.path, 2));
  LoadFarBackgrounds();
  LoadBGChipPictures();
  LoadBlockSkin();
  // Entry 1 is used for the chips because their entry 0 stays empty.
  const KitHandle far0 = Game().farBackgrounds[0], chip1 = Game().bgChipPictures[1],
                  skin1 = Game().blockSkins[1];
  ASSERT_TRUE(IsLivePicture(far0));
  ASSERT_TRUE(IsLivePicture(chip1));
  ASSERT_TRUE(IsLivePicture(skin1));
  // A stray handle in an unlisted entry goes too.
  Game().blockSkins[0] = KitLoadImage("./res/gsx/block_skin_1/2/10.png");
  const KitHandle stray = Game().blockSkins[0];
  kit_harness::ClearTrace();
  LoadFarBackgrounds();
  LoadBGChipPictures();
  LoadBlockSkin();
  EXPECT_FALSE(IsLivePicture(far0));
  EXPECT_FALSE(IsLivePicture(chip1));
  EXPECT_FALSE(IsLivePicture(skin1));
  EXPECT_FALSE(IsLivePicture(stray));
  EXPECT_EQ(Game().blockSkins[0], 0);
  const auto paths = LoadedPaths();
  // Five far backgrounds and nine chips come before the skins, so index 13 is the last one read
  // below and the size must be checked first.
  ASSERT_GE(paths.size(), 14u);
  EXPECT_EQ(paths[0], "./res/gsx/bg_0/3/back_bg_1_1.png");
  EXPECT_EQ(paths[4], "./res/gsx/bg_0/3/back_bg_1_5.png");
  // The chips follow the five backgrounds: files 150 to 158 are at positions 5 to 13 of the trace.
  EXPECT_EQ(paths[5], "./res/gsx/bg/bg_3/150.png");
  EXPECT_EQ(paths[13], "./res/gsx/bg/bg_3/158.png");
  for (int i = 0; i < kFarBackgroundFiles; ++i) EXPECT_TRUE(IsLivePicture(Game().farBackgrounds[i]));
  EXPECT_EQ(Game().bgChipPictures[0], 0);
  for (int i = 1; i <= kBgChipFiles; ++i) EXPECT_TRUE(IsLivePicture(Game().bgChipPictures[i]));
  for (int i = kBgChipFiles + 1; i < kBgChipPictureCount; ++i) EXPECT_EQ(Game().bgChipPictures[i], 0);
}

}  // namespace
