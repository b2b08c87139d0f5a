// The demo set carries the stone shop's and the music box's pictures, each
// holding every cell those windows cut, and every music-box track.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

// A picture and the rectangles cut from it, written out as numbers in the test rather than taken
// from a layout header. If a window's cells move, these numbers have to be changed by hand.
struct Cut {
  const char* file;
  std::vector<PictureCell> cells;
};

TEST(OverlayCells, EveryCellTheShopAndTheMusicBoxCutLiesInsideItsDemoPicture) {
  // The lowest of these cells ends at 338 + 26 = 364 and the rightmost at 220 + 210 = 430, which
  // sets the least size of the sheet.
  std::vector<PictureCell> strings = {{0, 312, 40, 26},   {0, 338, 40, 26},   {220, 0, 210, 26},
                                      {220, 26, 210, 26}, {220, 52, 210, 26}, {220, 78, 210, 26},
                                      {220, 130, 210, 26}, {220, 208, 210, 26}};
  for (int d = 0; d < 10; ++d) strings.push_back({0, 26 * d, 30, 26});
  // These rows end at x = 230, ten pixels into the column that starts at 220. The overlap does no
  // harm, as each cell is only measured against the picture.
  for (int i = 0; i < 6; ++i) strings.push_back({40, 26 * i, 190, 26});
  std::vector<PictureCell> descriptions;
  for (int r = 0; r < 6; ++r) descriptions.push_back({0, 24 * r, 512, 24});
  std::vector<PictureCell> tracks;
  // Thirteen rows in two columns; the last row starts at y = 480, so the sheet needs 512 by 520.
  for (int i = 0; i < 13; ++i) {
    tracks.push_back({0, 40 * i, 256, 40});
    tracks.push_back({256, 40 * i, 256, 40});
  }
  const std::vector<Cut> cuts = {
      {"data/gsx/system/stone_shop_parts.png",
       {{0, 0, 330, 517}, {338, 270, 206, 66}, {0, 520, 300, 35}, {0, 558, 674, 44}, {335, 10, 240, 170}}},
      {"data/gsx/system/stone_shop_string.png", strings},
      {"patch1/gsx/system/stone_shop_string2.png", descriptions},
      {"patch2/gsx/system/music_box_parts.png", {{0, 0, 512, 330}}},
      {"patch2/gsx/system/music_box_string.png", tracks},
  };
  const std::vector<std::string> files = CollectDemoFiles();
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.file);
    // The search compares string contents, although the path here is a plain character pointer.
    EXPECT_NE(std::find(files.begin(), files.end(), cut.file), files.end());
    const PictureSize& size = PictureSizeFor(cut.file);
    // Identity with the shared default marks a picture that has no size of its own.
    EXPECT_NE(&size, &kDefaultPictureSize);
    for (const PictureCell& cell : cut.cells) {
      EXPECT_LE(cell.x + cell.width, size.width) << cell.x << ", " << cell.y;
      EXPECT_LE(cell.y + cell.height, size.height) << cell.x << ", " << cell.y;
    }
  }
  // For the tracks only their presence in the file list is checked.
  for (const char* track : {"res/bgm/title.ogg", "res/bgm/opening.ogg", "res/bgm/stage_1.ogg",
                            "res/bgm/stage_2.ogg", "res/bgm/stage_3.ogg", "res/bgm/stage_4.ogg",
                            "res/bgm/stage_5.ogg", "res/bgm/stage_10.ogg", "res/bgm/stage_select.ogg",
                            "res/bgm/event.ogg", "res/bgm/boss.ogg", "res/bgm/staff.ogg"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), track), files.end()) << track;
  }
}

}  // namespace
