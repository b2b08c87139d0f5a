// The demo set carries every fairy sheet at a size that holds each cell the
// fairies cut from it, and the magic circle they stand on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

struct FairySheet {
  const char* file;
  std::vector<PictureCell> cells;  // the furthest cells the fairies cut
};

TEST(FairyCells, EveryFairySheetHoldsEveryCellCutFromIt) {
  // Small fairies: 36 x 46, still (144, 0), moving (144, 46), dying
  // (72, 92), appearing (108, 138).
  const std::vector<PictureCell> small = {{144, 0, 36, 46}, {144, 46, 36, 46}, {72, 92, 36, 46}, {108, 138, 36, 46}};
  // Medium fairies: 120 x 108, four along the top row and two below.
  const std::vector<PictureCell> medium = {{360, 0, 120, 108}, {120, 108, 120, 108}};
  // Large, big and shooter fairies: 150 x 150, to (300, 150) and (150, 300)
  // (the big and shooter fairies' sixth round to (300, 300)).
  const std::vector<PictureCell> large = {{300, 150, 150, 150}, {150, 300, 150, 150}};
  const std::vector<PictureCell> round = {{300, 300, 150, 150}, {0, 300, 150, 150}, {300, 150, 150, 150}};
  const std::vector<FairySheet> sheets = {
      {"res/gsx/enemy/yousei_s_1.png", small},     {"res/gsx/enemy/yousei_s_2.png", small},
      {"res/gsx/enemy/yousei_s_5.png", small},     {"res/gsx/enemy/yousei_m_1.png", medium},
      {"res/gsx/enemy/yousei_m_2.png", medium},    {"res/gsx/enemy/yousei_m_4.png", medium},
      {"res/gsx/enemy/yousei_mb_1.png", medium},   {"res/gsx/enemy/yousei_mb_2.png", medium},
      {"res/gsx/enemy/yousei_mb_4.png", medium},   {"data/gsx/enemy/yousei_m3_1.png", medium},
      {"data/gsx/enemy/yousei_m3_4.png", medium},  {"res/gsx/enemy/yousei_l_1.png", large},
      {"res/gsx/enemy/yousei_l_2.png", large},     {"res/gsx/enemy/yousei_l2_1.png", large},
      {"res/gsx/enemy/yousei_l2_2.png", large},    {"data/gsx/enemy/yousei_b_1.png", round},
      {"data/gsx/enemy/yousei_b_3.png", round},    {"data/gsx/enemy/yousei_b_4.png", round},
      {"data/gsx/enemy/yousei_w_1.png", round},    {"data/gsx/enemy/yousei_w_3.png", round},
      {"data/gsx/enemy/yousei_w_4.png", round},    {"data/gsx/enemy/yousei_w_5.png", round},
      {"data/gsx/etc/magic_circle_2.png", {{0, 0, 400, 400}}},
  };
  const std::vector<std::string> files = CollectDemoFiles();
  for (const FairySheet& s : sheets) {
    SCOPED_TRACE(s.file);
    EXPECT_NE(std::find(files.begin(), files.end(), s.file), files.end());
    const PictureSize& size = PictureSizeFor(s.file);
    for (const PictureCell& cell : s.cells) {
      EXPECT_LE(cell.x + cell.width, size.width);
      EXPECT_LE(cell.y + cell.height, size.height);
    }
  }
}

}  // namespace
