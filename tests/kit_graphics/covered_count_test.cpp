// The covered-pixel count the benchmarks read: made only while asked for,
// so the game's draws do not pay for its clip.
#include "graphics_fixture.h"
#include "platform/kit_test_control.h"

namespace {

using CoveredCount = GraphicsTest;

// Draws a 4 x 4 cell whole, stretched to 8 x 4, half off the left edge and
// turned a quarter: 16 + 32 + 8 + 16 pixels.
void DrawFourCells(KitHandle picture) {
  KitDrawImage(100, 100, picture, 1);
  KitDrawImageStretched(200, 100, 208, 104, picture, 1);
  KitDrawImage(-2, 100, picture, 1);
  KitDrawImageRotated(300, 300, 1.0, 1.5707963267948966, picture, 1, 0);
}

TEST_F(CoveredCount, DrawsAddTheirClippedAreasOnlyWhileCountingIsOn) {
  const KitHandle picture = Solid(Argb(255, 255, 0, 0));
  const uint64_t start = KitTestCoveredPixels();
  DrawFourCells(picture);
  EXPECT_EQ(KitTestCoveredPixels(), start) << "counted without being asked";

  KitTestCountCoveredPixels(true);
  DrawFourCells(picture);
  EXPECT_EQ(KitTestCoveredPixels(), start + 16 + 32 + 8 + 16);

  KitTestCountCoveredPixels(false);
  DrawFourCells(picture);
  EXPECT_EQ(KitTestCoveredPixels(), start + 72);
}

}  // namespace
