// The demo pictures hold every cell the field's HUD and message banner cut,
// and the HUD sheets draw each of those cells as a numbered cell of its own,
// so a capture of the status bar shows which cell went where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo_data/picture_sizes.h"

namespace {

struct Cut {
  const char* file;
  std::vector<PictureCell> cells;
};

std::vector<PictureCell> SpellAndItemCells() {
  std::vector<PictureCell> cells;
  for (int i = 0; i < 10; ++i) cells.push_back({32 + 32 * i, 64, 32, 32});
  for (int i = 0; i < 16; ++i) cells.push_back({32 * i, 160, 32, 32});
  return cells;
}

TEST(HudCells, EveryCellTheHudCutsLiesInsideItsDemoPicture) {
  std::vector<PictureCell> hud = {{64, 0, 32, 16},   {0, 0, 32, 16},    {32, 0, 32, 16},   {64, 32, 32, 16},
                                  {0, 32, 16, 16},   {32, 32, 32, 16},  {0, 96, 32, 32},   {0, 64, 32, 32},
                                  {0, 192, 64, 64},  {64, 192, 64, 64}, {0, 128, 33, 32},  {0, 320, 226, 36},
                                  {256, 320, 24, 21}, {0, 384, 226, 36}, {256, 384, 24, 21}, {0, 448, 226, 36},
                                  {256, 448, 24, 21}};
  for (const PictureCell& c : SpellAndItemCells()) hud.push_back(c);
  std::vector<PictureCell> keyItems;
  for (int i = 0; i < 6; ++i)
    for (int row : {0, 40, 80}) keyItems.push_back({40 * i, row, 40, 40});
  for (int i = 0; i < 10; ++i) keyItems.push_back({40 * i, 40, 40, 40});  // items 20..29
  std::vector<PictureCell> digits = {{0, 44, 9, 11}};
  for (int d = 0; d < 10; ++d)
    for (int y : {0, 10, 11, 55}) digits.push_back({9 * d, y, 9, y == 0 ? 11 : 16});
  const std::vector<Cut> cuts = {
      {"res/gsx/hp_bar_mc.png", hud},
      {"res/gsx/hp_bar_mc_2.png", hud},
      {"res/gsx/system/star.png", {{0, 32, 32, 32}, {0, 0, 32, 32}, {32, 0, 32, 32}}},
      {"res/gsx/system/num.png", digits},
      {"data/gsx/system/main_menu.png", {{192, 462, 320, 52}}},  // the banner frame
      {"data/gsx/etc/item.png", keyItems},
      {"data/gsx/etc/en_rock_1.png", {{40, 0, 40, 40}}},  // the crystal
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.file);
    const PictureSize& size = PictureSizeFor(cut.file);
    for (const PictureCell& cell : cut.cells) {
      EXPECT_LE(cell.x + cell.width, size.width) << cell.x << ", " << cell.y;
      EXPECT_LE(cell.y + cell.height, size.height) << cell.x << ", " << cell.y;
    }
  }
  // The HUD sheets draw exactly those cells.
  for (const char* file : {"res/gsx/hp_bar_mc.png", "res/gsx/hp_bar_mc_2.png"}) {
    const PictureSize& size = PictureSizeFor(file);
    ASSERT_EQ(size.cells.size(), hud.size()) << file;
    for (const PictureCell& want : hud) {
      bool listed = false;
      for (const PictureCell& c : size.cells)
        listed |= c.x == want.x && c.y == want.y && c.width == want.width && c.height == want.height;
      EXPECT_TRUE(listed) << file << " " << want.x << ", " << want.y;
    }
  }
}

}  // namespace
