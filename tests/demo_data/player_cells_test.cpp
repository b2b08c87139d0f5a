// Every cell of the demo player sheets and aura sheets, and of the player's
// shot and strike sheets, shows its own pixel origin, so a capture of a
// wrong pose or shot cell reads where it was cut from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/picture_tables.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace {

std::string WithoutDot(const char* path) {
  std::string p = path;
  if (p.rfind("./", 0) == 0) p.erase(0, 2);
  return p;
}

// Whether the label's white ink lies at (x, y) of the sheet: the text drawn
// alone on a blank canvas gives the pixels that must be white.
bool ShowsText(const Canvas& sheet, int x, int y, const std::string& text) {
  Canvas alone(TextWidth(text) + 1, 8);
  alone.DrawText(0, 0, text, 1, 1, Rgba(255, 255, 255, 255));
  for (int yy = 0; yy < alone.height; ++yy)
    for (int xx = 0; xx < alone.width; ++xx)
      if (alone.At(xx, yy) != 0 && sheet.At(x + xx, y + yy) != Rgba(255, 255, 255, 255))
        return false;
  return true;
}

TEST(PlayerCells, EveryPoseAndAuraCellShowsItsOrigin) {
  int sheets = 0;
  for (int character : {1, 2, 3}) {
    for (const PictureFile& file : PlayerPictureFiles(character)) {
      const std::string path = WithoutDot(file.path);
      const PictureSize& size = PictureSizeFor(path);
      if (size.cellWidth != 120 && size.cellWidth != 117) continue;
      SCOPED_TRACE(path);
      ASSERT_TRUE(size.originLabels);
      const Canvas sheet = DrawDemoPicture(path, size);
      for (int y = 0; y + size.cellHeight <= sheet.height; y += size.cellHeight)
        for (int x = 0; x + size.cellWidth <= sheet.width; x += size.cellWidth)
          EXPECT_TRUE(ShowsText(sheet, x + 2, y + kOriginLabelY, OriginLabel(x, y)))
              << "cell at " << x << "," << y;
      // The neighbour's origin is not what this cell shows.
      EXPECT_FALSE(ShowsText(sheet, 2, kOriginLabelY, OriginLabel(size.cellWidth, 0)));
      ++sheets;
    }
  }
  EXPECT_GT(sheets, 0);
}

TEST(PlayerCells, TheShotAndStrikeCellsShowTheirOrigins) {
  for (const char* path : {"data/gsx/bullet_01.png", "data/gsx/bullet_04.png"}) {
    SCOPED_TRACE(path);
    const PictureSize& size = PictureSizeFor(path);
    ASSERT_TRUE(size.originLabels);
    ASSERT_EQ(std::vector<int>({size.cellWidth, size.cellHeight}), std::vector<int>({70, 50}));
    const Canvas sheet = DrawDemoPicture(path, size);
    for (int y = 0; y + 50 <= sheet.height; y += 50)
      for (int x = 0; x + 70 <= sheet.width; x += 70)
        EXPECT_TRUE(ShowsText(sheet, x + 2, y + kOriginLabelY, OriginLabel(x, y))) << x << "," << y;
  }
}

}  // namespace
