// The demo set carries the pictures the stage gimmicks and trigger areas
// cut from, each cell inside its picture; the chest's beam and the talk
// prompt's badge are cells of their own, outlined.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace {

struct GimmickPicture {
  const char* file;
  std::vector<PictureCell> cells;  // every cell the gimmicks cut
  bool outlined;                   // each cell is a cell of the sheet, with its white border
};

bool WhiteAt(const Canvas& canvas, int x, int y) { return canvas.At(x, y) == Rgba(255, 255, 255, 255); }

TEST(GimmickCells, TheGimmickPicturesHoldEveryCell) {
  const std::vector<GimmickPicture> pictures = {
      {"data/gsx/enemy/t_box_1.png",
       {{0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}, {0, 100, 100, 100}, {100, 100, 100, 100},
        {78, 329, 150, 166}},
       true},
      {"data/gsx/etc/pack.png", {{0, 0, 80, 50}}, true},
      {"data/gsx/enemy/water_1.png", {{0, 0, 40, 40}, {40, 0, 40, 40}, {80, 0, 40, 40}}, false},
      {"res/gsx/etc/water.png", {{0, 0, 120, 40}, {0, 40, 120, 40}, {0, 80, 120, 40}}, true},
      {"res/gsx/block_skin_1/1/90.png", {{0, 0, 80, 80}}, true},       // the seal
      {"res/gsx/block_skin_1/1/91.png", {{120, 0, 120, 60}}, false},   // the talk prompt
      {"res/gsx/player/nerine_death_r.png", {{0, 108, 120, 108}}, false},
  };
  const std::vector<std::string> files = CollectDemoFiles();
  for (const GimmickPicture& p : pictures) {
    SCOPED_TRACE(p.file);
    EXPECT_NE(std::find(files.begin(), files.end(), p.file), files.end());
    const PictureSize& size = PictureSizeFor(p.file);
    const Canvas canvas = DrawDemoPicture(p.file, size);
    for (const PictureCell& cell : p.cells) {
      SCOPED_TRACE(testing::Message() << cell.x << ", " << cell.y);
      EXPECT_LE(cell.x + cell.width, size.width);
      EXPECT_LE(cell.y + cell.height, size.height);
      if (!p.outlined) continue;
      const int right = cell.x + cell.width - 1, bottom = cell.y + cell.height - 1;
      EXPECT_TRUE(WhiteAt(canvas, cell.x, cell.y));
      EXPECT_TRUE(WhiteAt(canvas, right, cell.y + cell.height / 2));
      EXPECT_TRUE(WhiteAt(canvas, cell.x + cell.width / 2, bottom));
      EXPECT_TRUE(WhiteAt(canvas, right, bottom));
    }
  }
}

}  // namespace
