// The demo set carries the clock-tower menu's and the trial screens'
// pictures, each holding every cell those screens cut; the trial stages,
// the clock tower's start room, their events and the gallery's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "field/stage/stage_file.h"
#include "tools/demo_data/demo_events.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/demo_gallery.h"
#include "tools/demo_data/demo_stages.h"
#include "tools/demo_data/demo_trial_stages.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

// Holds the demo set's file list, picture sizes, stage paths and event scripts against what the
// screens ask for. A table pairs a picture path with the source cells cut from it, and one test
// walks that table, looking the path up in the collected files and then fitting the cells into the
// picture's declared size. The other tests turn stage numbers into paths and back, and compare
// event scripts as text. The tests share no state: those that need the file list collect it
// themselves, so their order does not matter.
struct Cut {
  const char* file;
  std::vector<PictureCell> cells;
};

std::vector<Cut> TheCuts() {
  std::vector<PictureCell> selectParts = {{79, 4, 178, 38}};
  std::vector<PictureCell> strings;
  for (int i = 0; i < 9; ++i) {
    // Nine rows 27 apart with cells 30 high overlap by 3 pixels. The last row starts at 232 + 27 *
    // 8 = 448, so this sheet has to reach down to 478.
    selectParts.push_back({7, 232 + 27 * i, 100, 30});
    selectParts.push_back({126, 232 + 27 * i, 100, 30});
    // Integer division gives three distinct rows, 0, 27 and 54, each pushed three times. The
    // repeats do no harm, since the cells are only checked against the picture's bounds.
    selectParts.push_back({0, 27 * (i / 3), 60, 28});
    strings.push_back({90, 60 * i, 108, 60});
    strings.push_back({222, 60 * i, 700, 60});
  }
  // These carry on the same column below the three rows above: g = 1 starts at 81 and g = 5 at
  // 189.
  for (int g = 1; g <= 5; ++g) selectParts.push_back({0, 27 * (g + 2), 30, 28});
  // The cell at y 340 is one more step of 34 below the ten digit rows that follow, the last of
  // which starts at 306. It sets the height needed, 340 + 41 = 381.
  std::vector<PictureCell> resultParts = {{200, 75, 171, 56}, {0, 340, 35, 41}, {162, 11, 240, 50}};
  for (int d = 0; d < 10; ++d) resultParts.push_back({0, 34 * d, 35, 41});
  for (int g = 0; g <= 4; ++g) resultParts.push_back({93, 48 * g, 46, 48});
  const PictureCell screen = {0, 0, 800, 600};
  return {
      {"patch2/gsx/system/clock_tower_main.png", {screen}},
      {"patch1/gsx/system/clock_tower_menu.png",
       {{0, 492, 120, 108}, {120, 492, 120, 108}, {240, 492, 120, 108}, {412, 220, 224, 66}, {412, 82, 224, 127},
        {100, 432, 100, 36}, {100, 396, 100, 36}, {0, 0, 100, 36}, {0, 72, 100, 36}, {0, 36, 100, 36},
        {0, 108, 100, 36}, {0, 144, 100, 36}, {0, 180, 100, 36}, {0, 216, 100, 36}, {0, 252, 100, 36}}},
      {"patch2/gsx/system/f_lock.png", {{0, 0, 120, 108}}},
      {"data/gsx/system/load_data.png",
       {{530, 0, 235, 70}, {530, 40, 235, 80}, {530, 130, 235, 70}, {530, 170, 235, 80}, {662, 260, 128, 55},
        {670, 380, 130, 22}, {670, 402, 130, 22}, {540, 556, 130, 22}, {670, 336, 130, 22}, {670, 358, 130, 22},
        {540, 468, 130, 22}}},
      {"data/gsx/system/stage_select.png", {screen}},
      {"data/gsx/system/stage_select2.png", {screen}},
      {"data/gsx/system/stage_select_e.png", {screen}},
      {"data/gsx/system/TrialSelectParts.png", selectParts},
      {"data/gsx/system/TrialStageSrring.png", strings},
      {"data/gsx/system/TrialResult.png", {screen}},
      {"data/gsx/system/TrialResultParts.png", resultParts},
      {"data/gsx/system/TrialInfo2.png", {screen}},
      {"data/gsx/system/Trial2_end.png", {screen}},
      {"res/gsx/system/TrialEnd_01.png", {{0, 0, 1024, 768}}},
      {"res/gsx/system/TrialEnd_02.png", {{0, 0, 1024, 768}}},
  };
}

TEST(TrialCells, EveryCellTheTowerAndTrialScreensCutLiesInsideItsDemoPicture) {
  const std::vector<std::string> files = CollectDemoFiles();
  for (const Cut& cut : TheCuts()) {
    SCOPED_TRACE(cut.file);
    EXPECT_NE(std::find(files.begin(), files.end(), cut.file), files.end());
    const PictureSize& size = PictureSizeFor(cut.file);
    // The addresses are compared, not the dimensions, so a picture with an entry of its own passes
    // even if its size equals the default.
    EXPECT_NE(&size, &kDefaultPictureSize);
    for (const PictureCell& cell : cut.cells) {
      // Offsets in the table are never negative, so the right and bottom edges are enough. An edge
      // may touch the border: the cell {530, 170, 235, 80} needs a picture of at least 765 by 250.
      EXPECT_LE(cell.x + cell.width, size.width) << cell.x << ", " << cell.y;
      EXPECT_LE(cell.y + cell.height, size.height) << cell.x << ", " << cell.y;
    }
  }
  EXPECT_NE(std::find(files.begin(), files.end(), "data/bgm/trial_bgm_2.ogg"), files.end());
}

TEST(TrialCells, TheTrialStagesAndTheTowerStartRoomAreWrittenForBothFolders) {
  const std::vector<std::string> files = CollectDemoFiles();
  for (int stage : {0, 91, 95, 99}) {
    for (int character : {1, 2}) {
      const std::string path = *StageFileName(character, false, 1, stage);
      SCOPED_TRACE(path);
      EXPECT_NE(std::find(files.begin(), files.end(), path), files.end());
      // Both start at values the checks below reject. With s starting at 0, the stage 0 case would
      // pass even if the call never wrote it.
      int area = 0, s = -1;
      ASSERT_TRUE(IsDemoStagePath(path, &area, &s));
      EXPECT_EQ(area, 1);
      EXPECT_EQ(s, stage);
    }
  }
  int area = 0, stage = 0;
  // Near misses: the numbers just outside 91 to 99, and accepted stage numbers under area 2.
  for (const char* other : {"res/stg/stg_1-90", "res/stg/stg_1-100", "res/stg/stg_2-91", "res/stg/stg_2-0"})
    EXPECT_FALSE(IsDemoStagePath(other, &area, &stage)) << other;
}

std::string Script(int event) {
  const std::vector<uint8_t> bytes = DemoEventBytes(event);
  return {bytes.begin(), bytes.end()};
}

TEST(TrialCells, TheTrialAndGalleryEventsAskForTheirScenesAndTheTowerStoryGoesToTheField) {
  // The whole text is compared, so an extra command, a space in place of the tab or a bare line
  // feed fails.
  EXPECT_EQ(Script(kDemoTrialEndEvent), "SetScene\t50\r\ndelete_event\t170\r\nend\r\n");
  for (const DemoGalleryRow& row : DemoGalleryRows())
    EXPECT_EQ(Script(row.event), "SetScene\t" + std::to_string(row.scene) + "\r\ndelete_event\t" +
                                     std::to_string(row.event) + "\r\nend\r\n")
        << row.event;
  // The story is searched for single pieces instead, which leaves the rest of its script free to
  // change.
  const std::string story = Script(247);
  EXPECT_NE(story.find("talk_1"), std::string::npos);
  EXPECT_EQ(story.find("telop"), std::string::npos);
  EXPECT_NE(story.find("finish\tSCENE_FIELD\r\n"), std::string::npos);
}

}  // namespace
