// The demo set carries every sheet the haunts and boss minions cut from, at
// a size that holds the furthest cells they cut and with those cells on its
// grid (a sheet drawn whole is one cell).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

struct HauntSheet {
  const char* file;
  std::vector<PictureCell> cells;  // the furthest cells cut from it
};

TEST(HauntCells, EverySheetHoldsEveryCellCutFromItOnItsGrid) {
  // The spirits' bodies reach (240, 216) and (120, 324) in the attack; their
  // dying sheets three cells along the top row.
  const std::vector<PictureCell> spiritBody = {{240, 0, 120, 108}, {240, 216, 120, 108}, {120, 324, 120, 108}};
  const std::vector<PictureCell> spiritDying = {{240, 0, 120, 108}};
  const std::vector<HauntSheet> sheets = {
      // Bones: walking to (72, 0), dying to (180, 0).
      {"res/gsx/enemy/hone_s_1.png", {{72, 0, 36, 46}, {180, 0, 36, 46}}},
      {"res/gsx/enemy/onryou_1_1.png", spiritBody},
      {"res/gsx/enemy/onryou_2_1.png", spiritBody},
      {"res/gsx/enemy/onryou_1_2.png", spiritDying},
      {"res/gsx/enemy/onryou_2_2.png", spiritDying},
      // The spirit's sword passes.
      {"data/gsx/enemy/yoroi_ef.png", {{300, 0, 150, 120}, {0, 120, 150, 120}}},
      // Its aura: a 3 x 3 block of the 64-px grid.
      {"res/gsx/etc/spell_dark_02.png", {{128, 128, 64, 64}}},
      // Will-o'-wisps: a row by level (0, 46, 92), burning to column 72,
      // dying to 180.
      {"res/gsx/enemy/hitodama.png", {{72, 0, 36, 46}, {180, 46, 36, 46}, {180, 92, 36, 46}}},
      // The phantom and the orb: each one picture drawn whole.
      {"res/gsx/enemy/bourei_1.png", {{0, 0, 113, 143}}},
      {"res/gsx/etc/onmyou_01.png", {{0, 0, 256, 256}}},
      // Ghost fairies: small in row 0 to (144, 0), giant and dying in row
      // 92, the giant's glow in row 184.
      {"res/gsx/enemy/yousei_s_6.png", {{144, 0, 36, 46}, {72, 92, 36, 46}, {72, 184, 36, 46}}},
      // Small snakes: hovering to (240, 0), dying to (360, 0) and (360, 108).
      {"res/gsx/enemy/small_snake_1.png", {{240, 0, 120, 108}, {360, 0, 120, 108}, {360, 108, 120, 108}}},
  };
  const std::vector<std::string> files = CollectDemoFiles();
  for (const HauntSheet& s : sheets) {
    SCOPED_TRACE(s.file);
    EXPECT_NE(std::find(files.begin(), files.end(), s.file), files.end());
    const PictureSize& size = PictureSizeFor(s.file);
    for (const PictureCell& cell : s.cells) {
      SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
      EXPECT_LE(cell.x + cell.width, size.width);
      EXPECT_LE(cell.y + cell.height, size.height);
      if (size.cellWidth == 0) {
        // One cell: the whole picture is what is drawn.
        EXPECT_EQ(size.width, cell.width);
        EXPECT_EQ(size.height, cell.height);
      } else {
        EXPECT_EQ(size.cellWidth, cell.width);
        EXPECT_EQ(size.cellHeight, cell.height);
        EXPECT_EQ(cell.x % size.cellWidth, 0);
        EXPECT_EQ(cell.y % size.cellHeight, 0);
      }
    }
  }
}

}  // namespace
