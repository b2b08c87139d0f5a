// The files the gameplay scene loads on the packed demo set, through the
// scene's own Load: the stage-name picture of every naming rule, the mist,
// the backdrop layers of sets 5 to 7, area 4's movies and every demo
// stage's music; and the looks the pictures need to show in the field.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/nemesis.h"
#include "demo_data/archive_kit_fixture.h"
#include "field/scene_field.h"
#include "field/stage/stage_file.h"
#include "platform/kit.h"
#include "tools/demo_data/demo_stages.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace {

// Compares the whole text of each traced load, so the spelling must match exactly: "./res/x.png"
// and "res/x.png" count as different paths. Loads stay in the trace until it is cleared.
bool LoadedPicture(const std::string& path) {
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitLoadImage"))
    if (e.text == path) return true;
  return false;
}

// A handle of 0 or less counts as no picture. A failed ASSERT here leaves only this helper, so the
// calling test goes on with its next check.
void ExpectSize(KitHandle picture, int width, int height) {
  int w = 0, h = 0;
  ASSERT_GT(picture, 0);
  ASSERT_EQ(KitGetImageSize(picture, &w, &h), 0);
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
}

TEST_F(ArchiveKitTest, EveryStageNamePictureLoadsAsFiveBands) {
  struct Case {
    int area, stage, character, route;
    bool tower;
    std::string path;
  };
  // Areas 1-8 and 10: the first picture of the pair for stages 1-5, the
  // second for 6-10.
  std::vector<Case> cases;
  // Two cases per area: half 1 is tried with stage 3 and half 2 with stage 8. Area 4 with half 2
  // thus expects s_name_F4_2.png.
  for (int area : {1, 2, 3, 4, 5, 6, 7, 8, 10})
    for (int half : {1, 2})
      cases.push_back({area, half == 1 ? 3 : 8, 1, 1, false,
                       "data/gsx/system/s_name_F" + std::to_string(area) + "_" + std::to_string(half) + ".png"});
  // The irregular names. In area 9 the stage half picks the first number, and character 2 or route
  // 2 adds a further "_2": stage 7 with character 2 gives F9_2_2. Area 11 changes to F12_1 for its
  // second half. In tower mode the picture follows the stage (2, 7 and 11 give T1, T2 and T3).
  const Case named[] = {
      {9, 3, 1, 1, false, "data/gsx/system/s_name_F9_1.png"},
      {9, 6, 1, 1, false, "data/gsx/system/s_name_F9_2.png"},
      {9, 3, 1, 2, false, "data/gsx/system/s_name_F9_1_2.png"},
      {9, 7, 2, 1, false, "data/gsx/system/s_name_F9_2_2.png"},
      {11, 1, 1, 1, false, "data/gsx/system/s_name_F11_1.png"},
      {11, 6, 1, 1, false, "patch2/gsx/system/s_name_F12_1.png"},
      {3, 2, 1, 1, true, "patch2/gsx/system/s_name_T1.png"},
      {3, 7, 1, 1, true, "patch2/gsx/system/s_name_T2.png"},
      {2, 11, 1, 1, true, "patch2/gsx/system/s_name_T3.png"},
  };
  cases.insert(cases.end(), std::begin(named), std::end(named));
  GameState& game = Game();
  Nemesis frame;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    game.areaId = uint8_t(c.area);
    game.stageId = uint8_t(c.stage);
    game.character = uint8_t(c.character);
    game.humanGhostRoute = uint8_t(c.route);
    game.towerMode = c.tower ? 1 : 0;
    // Without this, a path loaded by an earlier case would still be found in the trace.
    kit_harness::ClearTrace();
    // Constructing the scene does the loading, so the game state above has to be complete before
    // this line.
    SceneField field(&frame);
    EXPECT_TRUE(LoadedPicture(c.path));
    ExpectSize(field.stageNamePicture.get(), 400, 500);
  }
}

TEST_F(ArchiveKitTest, SetsFiveToSevenLoadEveryBackdropLayerAtItsDrawnSize) {
  struct Slot {
    int slot, width, height;
  };
  struct Set {
    int area;  // the demo stages of area N use skin set N
    std::vector<Slot> slots;
  };
  // The index into this array is not the slot number: slot 1 has its own size and is left out, so
  // screen[1] is slot 2 and screen[5] is slot 6.
  const Slot screen[] = {{0, 1024, 768}, {2, 1024, 768}, {3, 1024, 768}, {4, 1024, 768},
                         {5, 1024, 768}, {6, 1024, 768}};
  // Set 6 fills one slot more than set 5, and set 7 stops at slot 2, whose picture is 1012 x 500
  // instead of the full screen.
  const Set sets[] = {
      {5, {screen[0], {1, 400, 400}, screen[1], screen[2], screen[3], screen[4]}},
      {6, {screen[0], {1, 400, 400}, screen[1], screen[2], screen[3], screen[4], screen[5]}},
      {7, {screen[0], {1, 400, 400}, {2, 1012, 500}}},
  };
  GameState& game = Game();
  game.character = 1;
  game.stageId = 1;
  Nemesis frame;
  for (const Set& set : sets) {
    SCOPED_TRACE(set.area);
    game.areaId = uint8_t(set.area);
    SceneField field(&frame);
    // The test sets only the area. With another skin set the slot table below would describe the
    // wrong pictures, so the test stops here.
    ASSERT_EQ(game.stageSkinSet, set.area);
    std::vector<bool> used(std::size(field.backdropPictures), false);
    for (const Slot& s : set.slots) {
      SCOPED_TRACE(s.slot);
      used[size_t(s.slot)] = true;
      ExpectSize(field.backdropPictures[s.slot].get(), s.width, s.height);
    }
    // Slots missing from the table must hold no picture. For set 7 that means slot 3 and upwards,
    // so an extra layer fails as surely as a missing one.
    for (size_t i = 0; i < used.size(); ++i) EXPECT_TRUE(used[i] || field.backdropPictures[i].get() <= 0) << i;
  }
}

TEST_F(ArchiveKitTest, TheFieldFindsItsMistAreaFoursMoviesAndEveryStagesMusic) {
  GameState& game = Game();
  game.character = 1;
  game.areaId = 4;
  game.stageId = 2;
  Nemesis frame;
  {
    SceneField field(&frame);
    ExpectSize(field.mistPictures[0].get(), 1024, 768);
    ExpectSize(field.mistPictures[1].get(), 1024, 768);
    // Movies go through KitLoadImage as pictures do, so the same trace search finds them, with the
    // leading "./" as part of the text.
    EXPECT_TRUE(LoadedPicture("./res/gsx/bg_movie/1.avi"));
    EXPECT_TRUE(LoadedPicture("./res/gsx/f_movie/2.avi"));
    EXPECT_GT(field.moviePictures[0].get(), 0);
    // The middle entry stays empty because the stage's second backdrop movie number is 0; the
    // entries around it hold movies 1 and 2.
    EXPECT_LE(field.moviePictures[1].get(), 0);
    EXPECT_GT(field.moviePictures[2].get(), 0);
  }
  // A set, so music shared by several stages is loaded and checked once.
  std::set<int> music;
  for (const std::string& path : DemoStagePaths()) {
    int area = 0, stage = 0;
    ASSERT_TRUE(IsDemoStagePath(path, &area, &stage));
    music.insert(DemoStageBytes(area, stage)[size_t(StageHeaderByte::Music)]);
  }
  for (int number : music) {
    // The number comes from a single byte, so the longest path is 21 characters and its
    // terminator, well within the buffer.
    char path[48];
    std::snprintf(path, sizeof path, "res/bgm/stage_%d.ogg", number);
    const KitHandle sound = KitLoadSound(path);
    EXPECT_GT(sound, 0) << path;
    KitDeleteHandle(sound);
  }
}

TEST(DemoFieldScene, OnlyAreaFourNamesMoviesAndNoStageDarkens) {
  for (const std::string& path : DemoStagePaths()) {
    int area = 0, stage = 0;
    ASSERT_TRUE(IsDemoStagePath(path, &area, &stage));
    SCOPED_TRACE(path);
    const std::vector<uint8_t> bytes = DemoStageBytes(area, stage);
    // Widened to int so that a failure prints a number and not a character.
    const auto header = [&bytes](StageHeaderByte b) { return int(bytes[size_t(b)]); };
    EXPECT_EQ(header(StageHeaderByte::Darkening), 0);
    // These numbers become the file names the scene opens: 1 gives bg_movie/1.avi and 2 gives
    // f_movie/2.avi.
    EXPECT_EQ(header(StageHeaderByte::BackdropMovie1), area == 4 ? 1 : 0);
    EXPECT_EQ(header(StageHeaderByte::BackdropMovie2), 0);
    EXPECT_EQ(header(StageHeaderByte::ForegroundMovie), area == 4 ? 2 : 0);
  }
}

// The share of pixels in rows y0..y1 (exclusive) with alpha 0.
double ClearShare(const Canvas& c, int y0, int y1) {
  int clear = 0;
  // Alpha is the lowest byte of a pixel. Only alpha 0 counts as clear, so a faint,
  // half-transparent edge is already covered.
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < c.width; ++x) clear += (c.At(x, y) & 0xFF) == 0;
  // The range must hold at least one row, since an empty one would divide zero by zero.
  return double(clear) / (double(c.width) * (y1 - y0));
}

TEST(DemoFieldScene, LayersInFrontOfTheSkyLeaveRoomForTheLayersBehind) {
  // Each is drawn over the sky and the layers before it: its top part is
  // clear, and it covers a part of what is left (the blossom the least).
  struct Layer {
    const char* path;
    int clearAbove;  // rows 0..clearAbove are wholly clear
  };
  for (const Layer& layer : {Layer{"data/gsx/bg/common/moon.png", 50}, Layer{"res/gsx/bg/bg_5/yama.png", 200},
                             Layer{"res/gsx/bg/common/yama.png", 200}, Layer{"res/gsx/bg/bg_5/mori.png", 400},
                             Layer{"res/gsx/bg/common/mori.png", 400}, Layer{"res/gsx/bg/common/tree.png", 440},
                             Layer{"res/gsx/bg/common/sakura_01.png", 360},
                             Layer{"res/gsx/bg/common/sakura_02.png", 250},
                             Layer{"res/gsx/bg/bg_7/yama.png", 100}}) {
    SCOPED_TRACE(layer.path);
    const Canvas c = DrawDemoPicture(layer.path, PictureSizeFor(layer.path));
    // An exact comparison works here: when every pixel is clear, both counts are the same whole
    // number and the quotient is exactly 1.
    EXPECT_EQ(ClearShare(c, 0, layer.clearAbove), 1.0);
    const double coveredBelow = 1.0 - ClearShare(c, layer.clearAbove, c.height);
    EXPECT_GT(coveredBelow, 0.1);
    EXPECT_LT(coveredBelow, 1.0);
  }
}

TEST(DemoFieldScene, TheMistIsMostlyClearWithWhiteCloudsInRowsOfItsOwn) {
  std::vector<bool> inkRows[2];
  const char* paths[2] = {"res/gsx/bg/common/bg_1.png", "res/gsx/bg/common/bg_3.png"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(paths[i]);
    const Canvas c = DrawDemoPicture(paths[i], PictureSizeFor(paths[i]));
    // The last loop indexes both row lists up to 767, so a picture of another height has to end
    // the test here.
    ASSERT_EQ(c.width, 1024);
    ASSERT_EQ(c.height, 768);
    // At most a tenth of the 786432 pixels may be drawn, about 78600, while the check further down
    // wants over 5000 of them pure white.
    EXPECT_GT(ClearShare(c, 0, c.height), 0.9);
    int white = 0;
    inkRows[i].assign(size_t(c.height), false);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const uint32_t p = c.At(x, y);
        // Only fully opaque white counts here, whereas the row is marked below for any visible
        // pixel, so soft cloud edges also keep the two pictures' rows apart.
        white += p == 0xFFFFFFFFu;
        if ((p & 0xFF) != 0) inkRows[i][size_t(y)] = true;
      }
    EXPECT_GT(white, 5000);  // the clouds' cores, large enough to find on a capture
  }
  // The two drift in opposite directions; in rows apart they never overlap.
  for (int y = 0; y < 768; ++y) EXPECT_FALSE(inkRows[0][size_t(y)] && inkRows[1][size_t(y)]) << y;
}

}  // namespace
