// LoadEnemyGraphics and LoadEnemySheet: the large-fairy sheets first, each
// entry loaded only while empty, shared entries, types that name nothing.
#include <algorithm>

#include "core/sound.h"
#include "picture_tables/picture_fixture.h"

namespace {

// Exercises the enemy sheet loader with every picture file in place, so an entry left empty means
// the loader skipped it and not that a file was absent. Each case empties the sprite table, clears
// the trace, loads one or two types, then compares live handles and the recorded load order. The
// table is shared game state, and leftovers from an earlier type would hide loads.
class EnemySheetsTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    for (int type = 1; type <= kLastEnemyType; ++type) WritePictures(EnemyPictureFiles(type));
  }
  // Searches the paths recorded in the trace, so the answer covers the time since the last
  // ClearTrace.
  static bool Loaded(const std::string& path) {
    const auto paths = LoadedPaths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  }
  static void ReleaseAll() {
    for (KitHandle& h : Game().enemySprites) {
      KitDeleteHandle(h);
      // Zero marks the entry as empty. A deleted handle left here would look like a loaded picture
      // and keep the loader from filling the entry again.
      h = 0;
    }
  }
};

// These entries belong to the first six files of type 4, which are loaded ahead of any type's own
// sheets.
constexpr int kLargeFairyEntries[] = {21, 22, 23, 24, 92, 93};

TEST_F(EnemySheetsTest, EveryTypeFillsItsEntriesAfterTheLargeFairySheets) {
  for (int type = 1; type <= kLastEnemyType; ++type) {
    SCOPED_TRACE(type);
    ReleaseAll();
    kit_harness::ClearTrace();
    LoadEnemyGraphics(int16_t(type));
    const auto paths = LoadedPaths();
    // Must stop the test when it fails, since the next loop indexes the first six paths.
    ASSERT_GE(paths.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(paths[i], EnemyPictureFiles(4)[i].path);
    // Checks both the handle and the path: a live entry alone could have been filled by another
    // file.
    for (const PictureFile& f : EnemyPictureFiles(type)) {
      EXPECT_TRUE(IsLivePicture(Game().enemySprites[f.entry])) << f.path;
      EXPECT_TRUE(Loaded(f.path)) << f.path;
    }
    for (int entry : kLargeFairyEntries) EXPECT_TRUE(IsLivePicture(Game().enemySprites[entry]));
  }
}

TEST_F(EnemySheetsTest, TypesNamingNoPicturesLoadOnlyTheLargeFairySheets) {
  // Listed as loading nothing, and numbers outside 1..95 as stage data may
  // hold them.
  for (int type : {11, 15, 17, 19, 21, 24, 29, 34, 50, 52, 60, 61, 65, 68, 77, 78, 80, 83, 88, 90,
                   91, 93, 94, 0, 96, 255, -1, 32767, -32768}) {
    SCOPED_TRACE(type);
    EXPECT_TRUE(EnemyPictureFiles(type).empty());
    ReleaseAll();
    kit_harness::ClearTrace();
    LoadEnemyGraphics(int16_t(type));
    EXPECT_EQ(LoadedPaths().size(), 6u);
    for (int entry = 0; entry < kEnemySpriteCount; ++entry) {
      // Each entry is tested both ways: the six fairy entries must be live and all the others must
      // not be.
      const bool fairy = std::find(std::begin(kLargeFairyEntries), std::end(kLargeFairyEntries), entry) !=
                         std::end(kLargeFairyEntries);
      EXPECT_EQ(IsLivePicture(Game().enemySprites[entry]), fairy) << entry;
    }
    // Such types bring no voices either.
    EXPECT_EQ(kit_harness::CountTrace("KitLoadSound"), 0);
  }
}

TEST_F(EnemySheetsTest, ASecondCallForTheSameTypeLoadsNothing) {
  for (int type : {1, 4, 9, 31, 62, 87, 95}) {
    SCOPED_TRACE(type);
    ReleaseAll();
    LoadEnemyGraphics(int16_t(type));
    // A copy of the whole table, so a handle replaced or cleared anywhere shows up, even if no
    // image load was traced.
    std::vector<KitHandle> before(std::begin(Game().enemySprites), std::end(Game().enemySprites));
    kit_harness::ClearTrace();
    LoadEnemyGraphics(int16_t(type));
    EXPECT_EQ(kit_harness::CountTrace("KitLoadImage"), 0);
    EXPECT_EQ(std::vector<KitHandle>(std::begin(Game().enemySprites), std::end(Game().enemySprites)), before);
  }
}

TEST_F(EnemySheetsTest, TheSharedEntryKeepsTheSheetLoadedFirst) {
  struct Case {
    int first, second;
    const char* kept;
    const char* never;
  };
  // Type 9 names one file for entry 60, and types 31, 33 and 87 name another. The last case starts
  // from the other side, which shows that load order decides and not the type.
  const Case cases[] = {
      {9, 31, "./patch1/gsx/enemy/death_7.png", "./data/gsx/enemy/dark_dream_6.png"},
      {9, 87, "./patch1/gsx/enemy/death_7.png", "./data/gsx/enemy/dark_dream_6.png"},
      {33, 9, "./data/gsx/enemy/dark_dream_6.png", "./patch1/gsx/enemy/death_7.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    ReleaseAll();
    // Cleared once, before both loads, so the later check that a path was not loaded covers the
    // second call too.
    kit_harness::ClearTrace();
    LoadEnemyGraphics(int16_t(c.first));
    const KitHandle kept = Game().enemySprites[60];
    ASSERT_TRUE(IsLivePicture(kept));
    LoadEnemyGraphics(int16_t(c.second));
    EXPECT_EQ(Game().enemySprites[60], kept);
    EXPECT_TRUE(Loaded(c.kept));
    EXPECT_FALSE(Loaded(c.never));
  }
}

TEST_F(EnemySheetsTest, BossTypesLoadTheirVoicesAfterTheirSheets) {
  struct Case {
    int type;
    const char* voiceFolder;
  };
  for (const Case c : {Case{87, "res/voice/nerine/"}, Case{95, "res/voice/akari/"}}) {
    SCOPED_TRACE(c.type);
    ReleaseAll();
    kit_harness::ClearTrace();
    LoadEnemyGraphics(int16_t(c.type));
    const auto& trace = kit_harness::Trace();
    const auto firstSound = std::find_if(trace.begin(), trace.end(),
                                         [](const KitTraceEvent& e) { return e.op == "KitLoadSound"; });
    // The iterator is dereferenced next, so a type without sounds has to end the test here.
    ASSERT_NE(firstSound, trace.end());
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(firstSound->text.rfind(c.voiceFolder, 0), 0u) << firstSound->text;
    // No picture load may follow the first sound, which puts every sheet ahead of the voices.
    EXPECT_TRUE(std::none_of(firstSound, trace.end(),
                             [](const KitTraceEvent& e) { return e.op == "KitLoadImage"; }));
  }
}

TEST_F(EnemySheetsTest, LoadEnemySheetFillsOnlyEmptyEntries) {
  WritePicture("./data/gsx/enemy/other.png");
  KitHandle& entry = Game().enemySprites[120];
  // Empty (0): loaded.
  const KitHandle first = LoadEnemySheet(120, "./res/gsx/player/nerine_wait_r.png");
  EXPECT_TRUE(IsLivePicture(first));
  EXPECT_EQ(entry, first);
  // Holding a picture: kept, even for another file.
  kit_harness::ClearTrace();
  // The call hands back the handle already held, so a caller gets a usable picture whether or not
  // anything was loaded.
  EXPECT_EQ(LoadEnemySheet(120, "./data/gsx/enemy/other.png"), first);
  EXPECT_EQ(kit_harness::CountTrace("KitLoadImage"), 0);
  // A failed load leaves -1, which counts as empty and is tried again.
  EXPECT_EQ(LoadEnemySheet(121, "./data/gsx/enemy/missing.png"), kKitNoHandle);
  EXPECT_EQ(Game().enemySprites[121], kKitNoHandle);
  // The entry holds -1 at this point. If only 0 counted as empty, one failed load would block the
  // entry for good.
  const KitHandle retried = LoadEnemySheet(121, "./data/gsx/enemy/other.png");
  EXPECT_TRUE(IsLivePicture(retried));
}

TEST_F(EnemySheetsTest, LoadEnemySheetOutsideTheTableLoadsNothing) {
  // -1 and kEnemySpriteCount are the nearest indices outside the table on either side; the other
  // two lie far out.
  for (int entry : {-1, kEnemySpriteCount, 1000, -100000}) {
    SCOPED_TRACE(entry);
    kit_harness::ClearTrace();
    EXPECT_EQ(LoadEnemySheet(entry, "./res/gsx/enemy/doll_1.png"), kKitNoHandle);
    EXPECT_EQ(kit_harness::CountTrace("KitLoadImage"), 0);
  }
  // The table is still all zero, so the rejected calls wrote to no entry, not even a failure mark.
  for (KitHandle h : Game().enemySprites) EXPECT_EQ(h, 0);
}

}  // namespace
