// Every sheet cell the ground and melee enemies cut lies inside the demo
// picture of its file, which carries that cell size as its grid.
#include <gtest/gtest.h>

#include <string>

#include "core/picture_tables.h"
#include "tools/demo_data/picture_sizes.h"

namespace {

// One sheet and the block of cells cut from it, counted from the top left corner. A sheet belongs
// to the enemy type whose picture list must name it.
struct SheetCells {
  int enemyType;
  const char* path;
  int cellWidth, cellHeight;
  int columns, rows;  // the cells reached: columns 0..columns-1 of rows 0..rows-1
};

// Every path starts with "./", as in the enemy picture lists; the test relies on that when it
// looks up the size.
constexpr SheetCells kCells[] = {
    {7, "./data/gsx/enemy/slime_1.png", 100, 100, 5, 3},
    {7, "./data/gsx/enemy/slime_2.png", 100, 100, 5, 3},
    {7, "./data/gsx/enemy/slime_3.png", 100, 100, 5, 3},
    {8, "./data/gsx/enemy/bomb_1.png", 80, 80, 6, 4},
    {9, "./data/gsx/enemy/death_2.png", 150, 150, 5, 3},
    {9, "./data/gsx/enemy/death_3.png", 250, 250, 3, 3},
    {9, "./data/gsx/enemy/death_4.png", 250, 250, 3, 3},
    {9, "./data/gsx/enemy/death_5.png", 250, 250, 2, 1},
    {9, "./patch1/gsx/enemy/death_6.png", 150, 150, 3, 2},
    {10, "./res/gsx/enemy/yuurei_white_01.png", 120, 108, 3, 4},
    {10, "./res/gsx/enemy/yuurei_black_01.png", 120, 108, 3, 4},
    {10, "./res/gsx/enemy/yuurei_white_02.png", 120, 108, 3, 2},
    {10, "./res/gsx/enemy/yuurei_black_02.png", 120, 108, 3, 2},
    {10, "./data/gsx/enemy/yoroi_ef.png", 150, 120, 3, 4},
    {12, "./res/gsx/enemy/madatsubomi_1.png", 120, 108, 4, 4},
    {23, "./res/gsx/enemy/madatsubomi_r.png", 120, 108, 4, 2},
};

TEST(GroundEnemyCells, EveryCellLiesInsideItsDemoPictureOnItsGrid) {
  for (const SheetCells& c : kCells) {
    SCOPED_TRACE(c.path);
    bool loaded = false;
    // Wrapped in std::string so the texts are compared and not two pointers.
    for (const PictureFile& file : EnemyPictureFiles(c.enemyType)) loaded |= std::string(file.path) == c.path;
    EXPECT_TRUE(loaded);
    // Dropping the first two characters removes "./", which the demo set's names do not have:
    // "./patch1/gsx/enemy/death_6.png" is looked up as "patch1/gsx/enemy/death_6.png".
    const PictureSize& size = PictureSizeFor(std::string(c.path).substr(2));
    EXPECT_EQ(size.cellWidth, c.cellWidth);
    EXPECT_EQ(size.cellHeight, c.cellHeight);
    // The product is the right edge of the furthest column. Five columns of 100 need a slime sheet
    // at least 500 wide, and an exact fit passes.
    EXPECT_LE(c.columns * c.cellWidth, size.width);
    EXPECT_LE(c.rows * c.cellHeight, size.height);
  }
}

}  // namespace
