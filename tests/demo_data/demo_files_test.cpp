// The files of the demo set: every loader of the game finds its files in the
// archives, every file decodes at its table size, the digit sheet's cells,
// sounds in their formats, and the same bytes on every run.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "archive/stream_table.h"
#include "app/nemesis.h"
#include "core/picture_tables.h"
#include "app/run_game.h"
#include "core/sound.h"
#include "demo_data/archive_kit_fixture.h"
#include "demo_data/demo_fixture.h"
#include "platform/audio/audio_test_hooks.h"
#include "platform/kit.h"
#include "field/scene_field.h"
#include "field/stage/stage_file.h"
#include "tools/demo_data/demo_backdrop_model.h"
#include "tools/demo_data/demo_events.h"
#include "tools/demo_data/demo_field_scene.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/demo_map.h"
#include "tools/demo_data/demo_stages.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"
#include "tools/demo_data/sound_writer.h"
#include "tools/demo_data/tiny_font.h"

namespace fs = std::filesystem;

namespace {

// The size test comes first because the subtraction is unsigned and would wrap for a path shorter
// than the extension. A path that is nothing but the extension gives false too. The comparison
// minds letter case, so ".PNG" does not count as ".png".
bool HasExtension(const std::string& path, const char* ext) {
  return path.size() > std::strlen(ext) && path.compare(path.size() - std::strlen(ext), std::string::npos, ext) == 0;
}

// A file that cannot be opened gives an empty vector rather than an error, so a caller comparing
// two files must also check that one of them holds something.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Runs the game's own loaders on the state they read (character, enemy type, skin set, background
// set) and then asks for a live handle at every entry the generator's format tables name. A
// picture the tables list but the set lacks shows up by its path.
TEST_F(ArchiveKitTest, EveryPictureLoaderFindsAllItsFiles) {
  GameState& game = Game();
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    game.character = uint8_t(c);
    LoadPlayerGraphics(game);
    EXPECT_EQ(game.assetLoadFailed, 0);
    for (const PictureFile& f : PlayerPictureFiles(c)) EXPECT_TRUE(Live(game.playerSprites[f.entry])) << f.path;
    // Characters 1 and 2 must have the bar's sheet and character 3 must not. As 3 is loaded last,
    // a handle left over from character 2 would fail here as well.
    EXPECT_EQ(Live(game.uiSheets[kHpBarEntry]), c != 3);
  }
  for (int type = 1; type <= kLastEnemyType; ++type) {
    // The entries are emptied before each type, or a picture left by the type before could pass
    // for one this type failed to load.
    for (KitHandle& h : game.enemySprites) {
      KitDeleteHandle(h);
      h = 0;
    }
    LoadEnemyGraphics(int16_t(type));
    for (const PictureFile& f : EnemyPictureFiles(type)) EXPECT_TRUE(Live(game.enemySprites[f.entry])) << f.path;
  }
  for (int set : DemoSkinSets()) {
    game.stageSkinSet = uint8_t(set);
    LoadBlockSkin();
    for (const PictureFile& f : BlockSkinFormats()) EXPECT_TRUE(Live(game.blockSkins[f.entry])) << set << f.path;
  }
  // Set 9 as character 2 sees goes to 19, which the set also holds.
  game.character = 2;
  game.stageSkinSet = 9;
  LoadBlockSkin();
  // The loader writes the set it settled on back into the state, which is where the change from 9
  // to 19 can be seen.
  EXPECT_EQ(game.stageSkinSet, 19);
  for (const PictureFile& f : BlockSkinFormats()) EXPECT_TRUE(Live(game.blockSkins[f.entry])) << f.path;
  for (int set : DemoBackgroundSets()) {
    SCOPED_TRACE(set);
    game.stageBackgroundSet = uint8_t(set);
    LoadFarBackgrounds();
    LoadBGChipPictures();
    for (KitHandle h : game.farBackgrounds) EXPECT_TRUE(Live(h));
    // Chip pictures are numbered from 1 up to and including kBgChipFiles, so entry 0 is left out
    // of the check.
    for (int i = 1; i <= kBgChipFiles; ++i) EXPECT_TRUE(Live(game.bgChipPictures[i]));
  }
}

// Stage 1-1 from the packed set, its block skins loaded, one field frame
// with the camera on the shelf of breakables: every shelf cell, the jar and
// the crate show on the screen, and the sky above them stays black.
TEST_F(ArchiveKitTest, ADemoStageShowsItsTilesAndScenery) {
  // The character, area and stage are set before the field is constructed, since its block and
  // chip lists are already filled when the constructor returns.
  GameState& game = Game();
  game.character = 1;
  game.areaId = 1;
  game.stageId = 1;
  Nemesis frame;
  SceneField field(&frame);
  // Besides the walls, the platforms, the entry door and the exit door (92,
  // to the next stage):
  std::vector<int> codes;
  for (Block* b : field.blocks)
    if (b->type != 10 && b->type != 16 && b->type != 22 && b->type != 91 && b->type != 92) codes.push_back(b->type);
  // std::unique drops only equal neighbours, so the codes have to be sorted first. What remains is
  // the kinds of block in the stage, not how many of each there are.
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  // The breakables, the ladder beside the exit door (80, 81) and the sinking
  // platform (140) besides the scenery.
  EXPECT_EQ(codes, (std::vector<int>{35, 36, 40, 43, 46, 76, 80, 81, 140, 190, 194}));
  std::vector<int> chips;
  for (BGChip* c : field.bgChips) chips.push_back(c->type);
  // Sorted so the order of placing does not matter, but not made unique as the block codes were: a
  // second chip of the same type would fail the comparison.
  std::sort(chips.begin(), chips.end());
  EXPECT_EQ(chips, (std::vector<int>{150, 151, 152}));
  ASSERT_EQ(field.blackChips.size(), 1u);
  EXPECT_EQ(field.blackChips.front()->type, 241);

  LoadBlockSkin();
  // The two axes have opposite signs: screen x is the stage's x minus cameraX, screen y is the
  // stage's y plus cameraY. Column 35 lands at 35 * 40 - 1000 = 400, and row 27 at 1080 - 780 =
  // 300.
  game.cameraX = 1000;
  game.cameraY = -780;
  game.fieldFadeLevel = 255;  // past the fade-in, which would black the first frames out
  // Without the far layers, the backdrop and the mist, so that a cell
  // without a tile stays black.
  field.backgrounds.Clear();
  game.graphicsLevel = 2;
  // Cleared before the update, so that whatever is lit in the back buffer afterwards was drawn by
  // this one frame.
  KitClearScreen();
  field.Update();
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(kit_harness::ReadBackBuffer(&pixels));
  // Counts the pixels of a rectangle that have any colour, with the top byte masked off. The
  // buffer is indexed by rows of 1024 pixels and nothing is clipped, so the rectangle must lie
  // wholly on the screen.
  const auto lit = [&](int x0, int y0, int w, int h) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) count += (pixels[size_t(y) * 1024 + size_t(x)] & 0xFFFFFF) != 0;
    return count;
  };
  // The shelf: row 27 (y 1080) at screen y 300, columns 35 to 41.
  for (int column = 35; column <= 41; ++column) {
    SCOPED_TRACE(column);
    // More than a quarter of the cell, 400 of its 1600 pixels, has to be lit, which leaves room
    // for black or transparent parts in a tile. The cells checked start at x 400 for column 35 and
    // end with x 640 for column 41.
    EXPECT_GT(lit(column * 40 - 1000, 300, 40, 40), 40 * 40 / 4);
  }
  // The jar's rectangle starts at (420, 190) and is 110 high, so it ends at y 300, right on the
  // shelf's top edge. The crate below, from (510, 220) and 80 high, ends on the same line.
  EXPECT_GT(lit(36 * 40 - 1000 - 20, 220 - 30, 60, 110), 60 * 110 / 4);  // the jar
  EXPECT_GT(lit(38 * 40 - 1000 - 10, 220, 100, 80), 100 * 80 / 4);       // the crate
  // Here a single lit pixel is enough to fail: it would mean that some layer still draws behind
  // the tiles.
  EXPECT_EQ(lit(100, 40, 40, 40), 0);
}

TEST_F(ArchiveKitTest, EverySoundLoaderFindsAllItsFiles) {
  GameState& game = Game();
  // The trace may hold loads from the set-up, and the count taken below must cover only the three
  // calls that follow.
  kit_harness::ClearTrace();
  LoadSounds();
  LoadBossVoices(87);
  LoadBossVoices(95);
  const int asked = kit_harness::CountTrace("KitLoadSound");
  int loaded = 0;
  // The tables are viewed as spans so that arrays of different lengths can go through one loop.
  for (std::span<const KitHandle> table :
       {std::span<const KitHandle>(game.soundEffects), std::span<const KitHandle>(game.heroineVoices),
        std::span<const KitHandle>(game.secondVoices), std::span<const KitHandle>(game.thirdVoices),
        std::span<const KitHandle>(game.bossVoices)})
    for (KitHandle h : table) {
      // An entry of 0 passes, as no sound was put there, but only handles above 0 are counted as
      // loaded.
      EXPECT_NE(h, kKitNoHandle);
      loaded += h > 0;
    }
  // A missing or undecodable file would have left -1; the two boss sets
  // share entries, so fewer handles than loads.
  EXPECT_GT(loaded, 0);
  EXPECT_GE(asked, loaded);
}

// Sorts each path of the set into one kind and checks it as that kind. The last branch takes
// whatever is left as a sound, so a new kind of file in the list needs a branch of its own before
// it.
TEST_F(ArchiveKitTest, EveryFileDecodesAtItsTableSize) {
  for (const std::string& path : DemoFileList()) {
    SCOPED_TRACE(path);
    // Asked before the extensions are looked at, so the backdrop's textures are compared as bytes
    // and do not fall into the picture branch, whatever their extension.
    if (IsDemoBackdropFile(path)) {
      // The backdrop's models load; their material library and textures
      // are the generator's bytes.
      if (HasExtension(path, ".obj") || HasExtension(path, ".glb")) {
        const KitHandle h = KitLoadModel(path.c_str());
        EXPECT_GT(h, 0);
        KitDeleteHandle(h);
      } else {
        std::string bytes;
        ASSERT_TRUE(KitReadWholeFile(path.c_str(), &bytes));
        std::vector<uint8_t> made;
        std::string error;
        // The file is made afresh in memory and compared with what the kit reads out of the set,
        // so a change on the way through the archive would show.
        ASSERT_TRUE(MakeDemoBackdropFile(path, &made, &error)) << error;
        EXPECT_EQ(bytes, std::string(made.begin(), made.end()));
      }
    } else if (HasExtension(path, ".png") || HasExtension(path, ".bmp") || HasExtension(path, ".jpg")) {
      const KitHandle h = KitLoadImage(path.c_str());
      int w = 0, hh = 0;
      ASSERT_EQ(KitGetImageSize(h, &w, &hh), 0);
      const PictureSize& size = PictureSizeFor(path);
      EXPECT_EQ(w, size.width);
      EXPECT_EQ(hh, size.height);
      KitDeleteHandle(h);
    } else if (HasExtension(path, ".avi") || HasExtension(path, ".mov")) {
      // Movies are opened through the image loader like pictures, but only the handle is checked,
      // not a size.
      const KitHandle h = KitLoadImage(path.c_str());
      EXPECT_GT(h, 0);
      KitDeleteHandle(h);
    } else if (int area, stage; IsDemoStagePath(path, &area, &stage)) {
      // Only the length is checked here; the content of a stage is the matter of the test that
      // builds a field from it.
      EXPECT_EQ(KitGetFileSize(path.c_str()), kStageFileLength);
    } else if (int event; IsDemoEventPath(path, &event)) {
      std::string bytes;
      ASSERT_TRUE(KitReadWholeFile(path.c_str(), &bytes));
      const std::vector<uint8_t> script = DemoEventBytes(event);
      EXPECT_EQ(bytes, std::string(script.begin(), script.end()));
    } else if (IsDemoMapPath(path)) {
      std::string bytes;
      ASSERT_TRUE(KitReadWholeFile(path.c_str(), &bytes));
      const std::vector<uint8_t> grid = DemoMapBytes();
      EXPECT_EQ(bytes, std::string(grid.begin(), grid.end()));
    } else {
      const KitHandle h = KitLoadSound(path.c_str());
      ASSERT_GT(h, 0);
      // The sound's frames over the mixer's rate give its length in seconds. Music has to last 1
      // to 2 seconds with both ends allowed, an effect strictly between 0.1 and 1 second.
      const double seconds = double(KitAudioTestSoundFrames(h)) / KitAudioTestMixRate();
      if (IsMusicPath(path)) {
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 2.0);
      } else {
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 1.0);
      }
      KitDeleteHandle(h);
    }
  }
}

// The loudness of a sound played alone, over its first `frames` frames.
double PlayedLevel(KitHandle sound, int frames) {
  // Nothing else may be playing, as the mixer renders everything into the same buffer. `frames`
  // must be above 0, since the sum is divided by the buffer's size.
  KitPlaySound(sound, KitPlayType::Background);
  // Two floats a frame, one for each channel.
  std::vector<float> mix(size_t(frames) * 2);
  KitAudioTestRender(mix.data(), frames);
  double sum = 0;
  for (float v : mix) sum += double(v) * v;
  // The root of the mean square over both channels: a mix that swings between 0.5 and -0.5 gives
  // 0.5, where a plain mean would give 0.
  return std::sqrt(sum / double(mix.size()));
}

TEST_F(ArchiveKitTest, TheMp3AndTheOtherFormatsAreAudible) {
  for (const char* path : {"res/efx/g_13_door_open.mp3", "data/efx/01_explosion_01.wav", "data/efx/41_do.ogg",
                           "res/bgm/title.ogg"}) {
    SCOPED_TRACE(path);
    const KitHandle h = KitLoadSound(path);
    ASSERT_GT(h, 0);
    // A fifth of a second is rendered, and its level has to be clearly above silence. This catches
    // a file that opens with a good handle but decodes to nothing.
    EXPECT_GT(PlayedLevel(h, KitAudioTestMixRate() / 5), 0.01);
    KitDeleteHandle(h);
  }
}

TEST(DemoFiles, EffectsSoundDifferentPitches) {
  // Zero crossings over the tone give its pitch.
  auto crossings = [](const std::string& path) {
    const std::vector<int16_t> s = DemoSoundSamples(path);
    int n = 0;
    // Counts the changes of sign, with 0 taken as positive: the samples 3, -2, 0, 5 give 2.
    // Starting at 1 keeps s[i - 1] in range and makes an empty tone give 0.
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
  };
  std::vector<int> pitches;
  for (const char* p : {"data/efx/17_select_01.wav", "data/efx/18_select_02.wav", "data/efx/19_select_03.wav",
                        "data/efx/38_close_01.wav"})
    pitches.push_back(crossings(p));
  // Sorting brings equal counts side by side, so adjacent_find reaches the end only when all the
  // pitches differ.
  std::sort(pitches.begin(), pitches.end());
  EXPECT_EQ(std::adjacent_find(pitches.begin(), pitches.end()), pitches.end());
}

TEST(DemoFiles, EverySizePatternNamesAFileItGoverns) {
  const std::vector<std::string>& files = DemoFileList();
  // The field scene's table is looked up before the general one.
  for (std::span<const PictureSize> table : {DemoFieldScenePictureSizes(), PictureSizeTable()})
    for (const PictureSize& size : table) {
      SCOPED_TRACE(size.pattern);
      // Entries are compared by address, not by value, as the lookup returns a reference into the
      // tables. A pattern hidden behind an earlier one is therefore found out even when both give
      // the same size.
      const bool governs = std::any_of(files.begin(), files.end(), [&size](const std::string& f) {
        return &PictureSizeFor(f) == &size;
      });
      EXPECT_TRUE(governs);
    }
}

TEST(DemoFiles, PatternsMatchWholeNamesWithoutRegardToCase) {
  struct Case {
    const char* pattern;
    const char* path;
    bool match;
  };
  // A star stays within one part of the path, so it takes "19" but not "a/b", and it may also
  // stand for nothing, as in "power_.png". The pattern must use up the whole path: a ".bak" at the
  // end breaks the match.
  const Case cases[] = {
      {"res/gsx/block_skin_1/*/10.png", "res/gsx/block_skin_1/19/10.png", true},
      {"res/gsx/block_skin_1/*/10.png", "res/gsx/block_skin_1/a/b/10.png", false},
      {"res/gsx/block_skin_1/*.png", "res/gsx/block_skin_1/1/10.png", false},
      {"data/gsx/system/TrialInfo2.png", "DATA/gsx/system/trialinfo2.PNG", true},
      {"*/gsx/player/*.png", "patch2/gsx/player/ruri_01.png", true},
      {"data/gsx/bullet_01.png", "data/gsx/bullet_01.png.bak", false},
      {"data/gsx/etc/power_*.png", "data/gsx/etc/power_.png", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesPattern(c.pattern, c.path), c.match) << c.pattern << " " << c.path;
}

TEST(DemoFiles, TheDigitSheetHoldsEachDigitInItsCells) {
  const std::string path = "res/gsx/system/num.png";
  const Canvas c = DrawDemoPicture(path, PictureSizeFor(path));
  // The width is ten cells of 9 pixels, one for each digit.
  ASSERT_EQ(c.width, 90);
  ASSERT_EQ(c.height, 71);
  auto ink = [&c](int x, int y) { return (c.At(x, y) & 0xFF) != 0; };
  for (int d = 0; d < 10; ++d) {
    SCOPED_TRACE(d);
    const uint8_t* rows = GlyphRows(char('0' + d));
    for (int gy = 0; gy < kGlyphHeight; ++gy)
      for (int gx = 0; gx < kGlyphWidth; ++gx) {
        // The leftmost column of a glyph is the highest of its kGlyphWidth bits, so gx 0 reads bit
        // kGlyphWidth - 1.
        const bool on = (rows[gy] >> (kGlyphWidth - 1 - gx)) & 1;
        // Small digits at (9d, 0), large (twice as tall) at (9d, 11) and (9d, 55).
        EXPECT_EQ(ink(9 * d + 2 + gx, 2 + gy), on);
        // Large digits are stretched in height only: glyph row gy fills the sheet's rows 12 + 2 *
        // gy and 13 + 2 * gy, while the columns stay those of the small digit.
        EXPECT_EQ(ink(9 * d + 2 + gx, 12 + 2 * gy), on);
        EXPECT_EQ(ink(9 * d + 2 + gx, 13 + 2 * gy), on);
        EXPECT_EQ(ink(9 * d + 2 + gx, 56 + 2 * gy), on);
      }
    // Nothing spills into the neighbouring cell's columns.
    for (int y = 0; y < 71; ++y) {
      // The first column of a cell must be empty only above y 44, the last one over the full
      // height. For digit 3 these are x 27 and x 35.
      EXPECT_FALSE(ink(9 * d, y) && y < 44) << y;
      EXPECT_FALSE(ink(9 * d + 8, y)) << y;
    }
  }
}

TEST(DemoFiles, TheSpellShotSheetsHoldEveryCellTheirShotsCut) {
  struct Need {
    const char* path;
    int width, height;  // right and bottom edge of the farthest cell
    bool exact;
  };
  // For the exact entries the numbers are the picture's full size. For the others they are the
  // least it may have: bullet_06.png may be larger than 228 x 90, but anything smaller would cut
  // its farthest cell short.
  for (const Need& n : {Need{"data/gsx/etc/ptric_1.png", 256, 192, true}, Need{"data/gsx/etc/s2_ef.png", 256, 256, true},
                        Need{"data/gsx/bullet_04.png", 70, 150, false}, Need{"data/gsx/bullet_06.png", 228, 90, false},
                        Need{"data/gsx/bullet_07.png", 160, 160, false}, Need{"data/gsx/bullet_08.png", 180, 140, false},
                        Need{"data/gsx/bullet_09.png", 48, 48, false}, Need{"data/gsx/bullet_10.png", 180, 70, false},
                        Need{"patch2/gsx/bullet_11.png", 228, 90, false}, Need{"patch2/gsx/bullet_12.png", 256, 256, false},
                        Need{"patch2/gsx/bullet_13.png", 64, 64, false}, Need{"data/gsx/s_shot_1.png", 198, 188, false},
                        Need{"data/gsx/etc/charge_shot_1.png", 200, 420, false},
                        Need{"data/gsx/etc/magic_circle_1.png", 350, 350, false}}) {
    SCOPED_TRACE(n.path);
    const PictureSize& size = PictureSizeFor(n.path);
    if (n.exact) {
      EXPECT_EQ(size.width, n.width);
      EXPECT_EQ(size.height, n.height);
    } else {
      EXPECT_GE(size.width, n.width);
      EXPECT_GE(size.height, n.height);
    }
  }
}

TEST(DemoFiles, TheLoadingPicturesFitTheCornerTheyAreDrawnIn) {
  for (const char* path : {kLoadingPicture, kLoadingPictureH, kLoadingPictureX}) {
    // The game's constant is first turned into the set's own path by DemoPath, the form in which
    // the size is looked up.
    const PictureSize& size = PictureSizeFor(DemoPath(path));
    // The picture's top left corner is at (kLoadingPictureX0, kLoadingPictureY0), so what is left
    // of the 1024 x 768 screen to the right and below is all the room it has.
    EXPECT_LE(size.width, 1024 - kLoadingPictureX0) << path;
    EXPECT_LE(size.height, 768 - kLoadingPictureY0) << path;
  }
}

TEST(DemoFiles, JpegAndBmpPicturesRoundTripThroughTheKit) {
  // The order of these three matters at the end of the test, when they go in reverse: the kit
  // first, then the change of working directory, and last the folder, which is by then no longer
  // the current one.
  kit_harness::TempDir dir;
  InFolder in(dir.path());
  kit_harness::HeadlessKit kit;
  ASSERT_TRUE(kit.ok());
  for (const char* path : {"res/gsx/bg/common/sky_1.jpg", "patch1/gsx/patch100.bmp"}) {
    SCOPED_TRACE(path);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(MakeDemoFile(path, &bytes, &error)) << error;
    fs::create_directories(fs::path(path).parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the kit opens the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const KitHandle h = KitLoadImage(path);
    int w = 0, hh = 0;
    ASSERT_EQ(KitGetImageSize(h, &w, &hh), 0);
    EXPECT_EQ(w, PictureSizeFor(path).width);
    EXPECT_EQ(hh, PictureSizeFor(path).height);
  }
  std::vector<uint8_t> bytes;
  std::string error;
  // Area 11 has demo stages only where the mansion's rooms lead (1 to 5 and 7).
  EXPECT_FALSE(MakeDemoFile("res/stg/stg_11-6", &bytes, &error));
  // A refusal has to name the file asked for, so that whoever runs the generator can tell which
  // one it was.
  EXPECT_NE(error.find("stg_11-6"), std::string::npos);
}

TEST(DemoFiles, TheSameSetComesOutByteForByte) {
  // Against the ready-made set when there is one: that came from another
  // run of the generator (the demo_data command), as the new one does.
  ASSERT_TRUE(PackedDemo().result().ok);
  DemoFolder again(false, DemoFolder::Source::kGenerate);
  ASSERT_TRUE(again.result().ok) << again.result().error;
  // The generator reports the archives it wrote, in their order.
  std::vector<std::string> written;
  // Only the file names are compared, as the folder is a temporary one and differs from run to
  // run.
  for (const std::string& archive : again.result().archives) written.push_back(fs::path(archive).filename().string());
  EXPECT_EQ(written, (std::vector<std::string>{"data.qrv", "res.qrv", "patch1.qrv", "patch2.qrv"}));
  for (const char* archive : {"data.qrv", "res.qrv", "patch1.qrv", "patch2.qrv"}) {
    SCOPED_TRACE(archive);
    const std::vector<uint8_t> first = ReadBytes(fs::path(PackedDemo().path()) / archive);
    // Without this, an archive absent from both folders would pass, as two empty vectors are
    // equal.
    EXPECT_FALSE(first.empty());
    // Compared inside EXPECT_TRUE so that a difference does not make the test print the archives'
    // bytes.
    EXPECT_TRUE(first == ReadBytes(fs::path(again.path()) / archive));
  }
}

}  // namespace

TEST(DemoFiles, BlockSkinSheetsHoldEveryCellTheBlocksCut) {
  struct Cut {
    const char* file;
    std::vector<PictureCell> cells;
  };
  // Each cell is x, y, width and height in the sheet. The second cell of 22.png starts at y 80 and
  // is 40 high, so that sheet must be at least 120 high.
  const std::vector<Cut> cuts = {
      {"10.png", {{0, 0, 40, 40}, {40, 0, 40, 40}, {200, 0, 40, 40}}},
      {"16.png", {{0, 0, 80, 40}, {0, 40, 80, 40}, {0, 80, 80, 40}}},
      {"19.png", {{0, 0, 40, 80}, {80, 0, 40, 80}}},
      {"22.png", {{0, 0, 120, 40}, {0, 80, 120, 40}}},
      {"25.png", {{0, 0, 40, 120}, {80, 0, 40, 120}}},
      {"32.png", {{0, 0, 80, 80}, {80, 0, 80, 80}, {0, 80, 80, 80}}},
      {"91.png", {{0, 0, 120, 120}, {120, 0, 120, 60}}},
      {"35.png", {{0, 0, 40, 40}}},
      {"36.png", {{0, 0, 40, 40}, {120, 0, 40, 40}}},
      {"40.png", {{0, 0, 60, 110}, {120, 0, 60, 110}}},
      {"43.png", {{0, 0, 100, 80}, {200, 0, 100, 80}}},
      {"46.png", {{0, 0, 150, 200}, {150, 0, 150, 200}, {0, 200, 150, 200}, {150, 200, 150, 200}}},
      {"47.png", {{0, 0, 150, 200}, {150, 0, 150, 200}, {0, 200, 150, 200}, {150, 200, 150, 200}}},
      {"77.png", {{0, 0, 40, 80}}},
      {"190.png", {{0, 0, 40, 80}}},
      {"191.png", {{0, 0, 120, 120}, {120, 0, 120, 120}}},
      {"192.png", {{0, 0, 50, 60}}},
      {"193.png", {{0, 0, 40, 50}}},
      {"194.png", {{0, 0, 60, 200}, {60, 0, 60, 200}}},
      {"197.png", {{0, 0, 40, 120}}},
  };
  for (int set : DemoSkinSets()) {
    for (const Cut& cut : cuts) {
      const std::string path = "res/gsx/block_skin_1/" + std::to_string(set) + "/" + cut.file;
      SCOPED_TRACE(path);
      const PictureSize& size = PictureSizeFor(path);
      for (const PictureCell& cell : cut.cells) {
        EXPECT_LE(cell.x + cell.width, size.width);
        EXPECT_LE(cell.y + cell.height, size.height);
        // A sheet's size entry describes its cells in one of two ways: with an empty list they all
        // share one size in a regular grid, otherwise each is listed by itself.
        if (size.cells.empty()) {
          // The drawn grid has the cell's own size, so a misplaced cell shows.
          EXPECT_EQ(cell.width, size.cellWidth);
          EXPECT_EQ(cell.height, size.cellHeight);
        } else {
          // All four numbers must agree with a single listed cell; one that merely contains the
          // cut is not enough.
          EXPECT_TRUE(std::any_of(size.cells.begin(), size.cells.end(), [&](const PictureCell& c) {
            return c.x == cell.x && c.y == cell.y && c.width == cell.width && c.height == cell.height;
          }));
        }
      }
    }
  }
}

TEST(DemoFiles, FarBackgroundsCoverTheWholeScrollAndTheGlowPicturesHoldTheirCells) {
  // The camera reaches x 2160; the near layer moves at half of it, the far
  // one at a third, and each must still fill the 1024 x 768 screen.
  for (int set : DemoBackgroundSets()) {
    const std::string folder = "res/gsx/bg_0/" + std::to_string(set) + "/";
    SCOPED_TRACE(folder);
    const PictureSize& nearLayer = PictureSizeFor(folder + "back_bg_1_1.png");
    const PictureSize& farLayer = PictureSizeFor(folder + "back_bg_1_2.png");
    // That is 1080 + 1024 = 2104 pixels for the near layer and 720 + 1024 = 1744 for the far one,
    // which moves less and so may be narrower.
    EXPECT_GE(nearLayer.width, 2160 / 2 + 1024);
    EXPECT_GE(farLayer.width, 2160 / 3 + 1024);
    EXPECT_GE(nearLayer.height, 768);
    EXPECT_GE(farLayer.height, 768);
  }
  const PictureSize& glow = PictureSizeFor("data/gsx/light01.png");
  // Checked with ASSERT because the lines after it read cells[0], which must exist.
  ASSERT_EQ(glow.cells.size(), 1u);
  EXPECT_EQ(glow.cells[0].x, 67);
  EXPECT_EQ(glow.cells[0].y, 7);
  EXPECT_EQ(glow.cells[0].width, 60);
  EXPECT_EQ(glow.cells[0].height, 60);
  const PictureSize& halo = PictureSizeFor("data/gsx/light02.png");
  EXPECT_GE(halo.width, 256);
  EXPECT_GE(halo.height, 256);
}
