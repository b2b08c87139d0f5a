// Turned and upside-down cells read back texel by texel: a quarter, half or
// three-quarter turn, or an upright flip, of a cell whose size and place
// land it on whole pixels shows each texel of the cell exactly once, in
// its turned place, wherever the cell lies on its sheet.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "graphics_fixture.h"

namespace {

constexpr int kSheetWidth = 6, kSheetHeight = 5;

// Every texel its own opaque colour.
uint32_t Texel(int x, int y) { return Argb(255, 40 + x * 30, 40 + y * 40, 90); }

struct TurnCase {
  const char* name;
  int srcX, srcY, width, height;  // even sizes: the turned corners are whole pixels
  int quarterTurns;               // clockwise; 0 with flip draws the cell upside down
  bool flipY;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnedCell : public GraphicsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnedCell, EachTexelLandsOnItsTurnedPixel) {
  const TurnCase c = GetParam();
  std::vector<uint32_t> sheet;
  for (int y = 0; y < kSheetHeight; ++y)
    for (int x = 0; x < kSheetWidth; ++x) sheet.push_back(Texel(x, y));
  const KitHandle picture = Picture(sheet, kSheetWidth, kSheetHeight);
  constexpr int cx = 100, cy = 80;
  if (c.flipY) {
    // Reversed corners on the vertical axis flip the cell upside down.
    ASSERT_EQ(KitDrawImageRectStretched(cx - c.width / 2, cy + c.height / 2, cx + c.width / 2, cy - c.height / 2,
                                        c.srcX, c.srcY, c.width, c.height, picture, 0, 0),
              0);
  } else {
    const double angle = c.quarterTurns * 3.14159265358979323846 / 2;
    ASSERT_EQ(KitDrawImageRectRotated(cx, cy, c.srcX, c.srcY, c.width, c.height, 1.0, angle, picture, 0, 0), 0);
  }
  const bool across = c.quarterTurns % 2 == 1;
  const int shownW = across ? c.height : c.width, shownH = across ? c.width : c.height;
  const int left = cx - shownW / 2, top = cy - shownH / 2;
  for (int j = 0; j < shownH; ++j) {
    for (int i = 0; i < shownW; ++i) {
      // The texel of the cell that the turn brings to (i, j).
      int u = i, v = j;
      if (c.flipY) v = c.height - 1 - j;
      if (c.quarterTurns == 1) u = j, v = c.height - 1 - i;
      if (c.quarterTurns == 2) u = c.width - 1 - i, v = c.height - 1 - j;
      if (c.quarterTurns == 3) u = c.width - 1 - j, v = i;
      const uint32_t want = Texel(c.srcX + u, c.srcY + v);
      const Rgb expected{int((want >> 16) & 0xFF), int((want >> 8) & 0xFF), int(want & 0xFF)};
      EXPECT_TRUE(NearRgb(PixelAt(left + i, top + j), expected, 0)) << c.name << " at (" << i << ", " << j << ")";
    }
  }
  // Nothing round it.
  EXPECT_TRUE(NearRgb(PixelAt(left - 1, top), {0, 0, 0}, 0)) << c.name;
  EXPECT_TRUE(NearRgb(PixelAt(left + shownW, top + shownH - 1), {0, 0, 0}, 0)) << c.name;
  EXPECT_TRUE(NearRgb(PixelAt(left, top + shownH), {0, 0, 0}, 0)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedCell,
    ::testing::Values(TurnCase{"quarter turn, top-left cell", 0, 0, 4, 2, 1, false},
                      TurnCase{"half turn, top-left cell", 0, 0, 4, 2, 2, false},
                      TurnCase{"three quarters, top-left cell", 0, 0, 4, 2, 3, false},
                      TurnCase{"quarter turn, cell at the sheet's far corner", 2, 3, 4, 2, 1, false},
                      TurnCase{"half turn, cell at the sheet's far corner", 2, 3, 4, 2, 2, false},
                      TurnCase{"half turn, whole sheet width", 0, 1, 6, 4, 2, false},
                      TurnCase{"upside down, inner cell", 1, 1, 2, 2, 0, true},
                      TurnCase{"upside down, cell at the sheet's far corner", 2, 1, 4, 4, 0, true}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
