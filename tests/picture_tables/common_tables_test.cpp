// LoadCommonGraphics, ReloadLoadingPicture and DrawLoadingScreen.
#include <algorithm>
#include <cstdio>

#include "picture_tables/picture_fixture.h"

namespace {

// Checks the common picture loading against real files: the tests write pictures, set the variant
// flags in the game state, call the loader, and compare the paths in the kit trace and the handles
// in the tables. The loading screen is judged by pixels read back from the back buffer instead.
class CommonTablesTest : public PictureTest {
 protected:
  static void WriteCommonPictures() {
    for (const CommonPictureTable& t : CommonPictureTables()) WritePictures(t.files);
    // The two variants are written separately from the table files, so that choosing one does not
    // fail for want of a file.
    WritePicture(kLoadingPictureH);
    WritePicture(kLoadingPictureX);
  }
  // The loading pictures among the loaded paths.
  static std::vector<std::string> LoadingPathsLoaded() {
    // Repeats are kept, so comparing with a one-element list also proves that no second variant
    // was loaded.
    std::vector<std::string> found;
    for (const std::string& p : LoadedPaths())
      if (p == kLoadingPicture || p == kLoadingPictureH || p == kLoadingPictureX) found.push_back(p);
    return found;
  }
};

TEST_F(CommonTablesTest, TheChosenLoadingPictureVariantIsLoaded) {
  struct Case {
    uint8_t h, x;
    const char* path;
  };
  // With both flags set the H variant wins.
  const Case cases[] = {{0, 0, kLoadingPicture}, {1, 0, kLoadingPictureH}, {0, 1, kLoadingPictureX},
                        {1, 1, kLoadingPictureH}};
  WriteCommonPictures();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ResetGame();
    // Set after ResetGame, so the reset cannot wipe the choice.
    Game().loadingVariantH = c.h;
    Game().loadingVariantX = c.x;
    kit_harness::ClearTrace();
    LoadCommonGraphics(Game());
    EXPECT_EQ(LoadingPathsLoaded(), std::vector<std::string>{c.path});
    EXPECT_TRUE(IsLivePicture(Game().uiSheets[kLoadingPictureEntry]));
    EXPECT_EQ(Game().assetLoadFailed, 0);
  }
}

TEST_F(CommonTablesTest, ReloadingTheLoadingPictureLooksOnlyAtTheXVariant) {
  struct Case {
    uint8_t h, x;
    const char* path;
  };
  // The H flag has no effect here: with both set, a reload takes the X picture where
  // LoadCommonGraphics takes H.
  const Case cases[] = {{0, 0, kLoadingPicture}, {1, 0, kLoadingPicture}, {0, 1, kLoadingPictureX},
                        {1, 1, kLoadingPictureX}};
  WriteCommonPictures();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Game().loadingVariantH = c.h;
    Game().loadingVariantX = c.x;
    // A live picture goes in first so its release can be observed. It is loaded before the trace
    // is cleared, which keeps it out of the compared paths.
    Game().uiSheets[kLoadingPictureEntry] = KitLoadImage(kLoadingPicture);
    const KitHandle old = Game().uiSheets[kLoadingPictureEntry];
    kit_harness::ClearTrace();
    ReloadLoadingPicture();
    EXPECT_EQ(LoadedPaths(), std::vector<std::string>{c.path});
    EXPECT_FALSE(IsLivePicture(old));
    EXPECT_TRUE(IsLivePicture(Game().uiSheets[kLoadingPictureEntry]));
  }
}

TEST_F(CommonTablesTest, OnlyTheFirstShotSheetIsChecked) {
  // Each common picture missing in turn: only the first shot sheet counts.
  WriteCommonPictures();
  // Tables may name the same file more than once; each path is kept once so that every file gets
  // exactly one round.
  std::vector<std::string> paths;
  for (const CommonPictureTable& t : CommonPictureTables())
    for (const PictureFile& f : t.files)
      if (std::find(paths.begin(), paths.end(), f.path) == paths.end()) paths.push_back(f.path);
  for (const std::string& missing : paths) {
    SCOPED_TRACE(missing);
    ResetGame();
    const std::string file = DemoPath(missing.c_str());
    ASSERT_EQ(std::rename(file.c_str(), (file + ".away").c_str()), 0);
    LoadCommonGraphics(Game());
    // Put back before any check, so the next round again lacks just its own file.
    ASSERT_EQ(std::rename((file + ".away").c_str(), file.c_str()), 0);
    EXPECT_EQ(Game().assetLoadFailed, missing == "./data/gsx/bullet_01.png" ? 1 : 0);
    int missingEntries = 0;
    for (const CommonPictureTable& t : CommonPictureTables())
      for (KitHandle& h : t.entries(Game())) {
        // A failed load shows as kKitNoHandle in its entry. Each handle is deleted in the same
        // pass, so pictures do not pile up over the rounds.
        missingEntries += h == kKitNoHandle;
        KitDeleteHandle(h);
      }
    // Movie entries 0 and 1 (and 13 to 16) share a file.
    EXPECT_GE(missingEntries, 1);
    // Four is the largest group sharing one file, entries 13 to 16.
    EXPECT_LE(missingEntries, 4);
  }
}

TEST_F(CommonTablesTest, TheLoadingScreenIsBlackWithThePictureAtItsCorner) {
  constexpr uint32_t kPictureColour = Rgba(200, 40, 90, 255);
  // At 300 by 230 the picture's top left corner falls on 1024 - 300 = 724 and 768 - 230 = 538, the
  // edge probed below.
  WritePicture(kLoadingPicture, kPictureColour, 300, 230);
  Game().uiSheets[kLoadingPictureEntry] = KitLoadImage(kLoadingPicture);
  ASSERT_TRUE(IsLivePicture(Game().uiSheets[kLoadingPictureEntry]));
  // Whatever was drawn before is covered.
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(255, 255, 255), 1);
  DrawLoadingScreen();
  auto rgb = [](int x, int y) { return kit_harness::ReadBackBufferPixel(x, y) & 0xFFFFFFu; };
  // The shift drops the alpha byte, leaving the 24-bit colour that rgb returns.
  const uint32_t picture = kPictureColour >> 8;
  EXPECT_EQ(rgb(0, 0), 0u);
  EXPECT_EQ(rgb(723, 600), 0u);
  EXPECT_EQ(rgb(800, 537), 0u);
  // One pixel outside the corner on both axes; the next check is the picture's first pixel.
  EXPECT_EQ(rgb(723, 537), 0u);
  EXPECT_EQ(rgb(724, 538), picture);
  EXPECT_EQ(rgb(1023, 767), picture);
  EXPECT_EQ(rgb(900, 700), picture);
  const auto draws = kit_harness::TraceOf("KitDrawImage");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].args[3], 1);  // with transparency
}

TEST_F(CommonTablesTest, AnEmptyLoadingPictureLeavesABlackScreen) {
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(255, 255, 255), 1);
  DrawLoadingScreen();
  // This point lies inside the picture area of the test above, so black here shows the fill does
  // not depend on a picture being loaded.
  EXPECT_EQ(kit_harness::ReadBackBufferPixel(900, 700) & 0xFFFFFFu, 0u);
  EXPECT_EQ(kit_harness::ReadBackBufferPixel(10, 10) & 0xFFFFFFu, 0u);
}

}  // namespace
