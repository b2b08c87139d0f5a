// Rectangles, circles and lines: extents and the draw state they honour.
#include <climits>

#include "graphics_fixture.h"
#include "platform/kit_test_control.h"

namespace {

using Primitives = GraphicsTest;

// The second corner is exclusive: 10 to 20 lights columns and rows 10 to 19, ten pixels each way.
// LitBox gives back the first and last lit positions, both inclusive, so right and bottom read 19
// and not 20.
TEST_F(Primitives, RectangleExcludesItsRightAndBottomEdges) {
  KitDrawRectangle(10, 10, 20, 20, KitMakeColor(255, 255, 255), 1);
  int l, t, r, b;
  ASSERT_TRUE(LitBox(0, 0, 64, 64, &l, &t, &r, &b));
  EXPECT_EQ(l, 10);
  EXPECT_EQ(t, 10);
  EXPECT_EQ(r, 19);
  EXPECT_EQ(b, 19);
  EXPECT_TRUE(NearRgb(PixelAt(15, 15), {255, 255, 255}));
}

// The corners are put in order before the exclusive edge is applied. Treating 20 as the inclusive
// start would light 11 to 20 instead of 10 to 19.
TEST_F(Primitives, ReversedCornersNameTheSameRectangle) {
  KitDrawRectangle(20, 20, 10, 10, KitMakeColor(0, 0, 255), 1);
  int l, t, r, b;
  ASSERT_TRUE(LitBox(0, 0, 64, 64, &l, &t, &r, &b));
  EXPECT_EQ(l, 10);
  EXPECT_EQ(r, 19);
  EXPECT_EQ(t, 10);
  EXPECT_EQ(b, 19);
}

// The border lies in the same 10 to 19 box that a fill would cover, so (19, 19) is lit and (20,
// 15) is already outside.
TEST_F(Primitives, OutlineIsAOnePixelBorderInside) {
  KitDrawRectangle(10, 10, 20, 20, KitMakeColor(255, 0, 0), 0);
  EXPECT_TRUE(NearRgb(PixelAt(10, 10), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(19, 19), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(15, 19), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(15, 15), {0, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(20, 15), {0, 0, 0}));
  // The fill flag counts by its low byte.
  KitDrawRectangle(30, 30, 40, 40, KitMakeColor(255, 0, 0), 0x100);
  // 0x100 is nonzero but its low byte is 0, so the call draws an outline and the middle stays
  // black. A plain nonzero test of the flag would have filled it.
  EXPECT_TRUE(NearRgb(PixelAt(35, 35), {0, 0, 0}));
}

// Black at weight 142 over white leaves 255 * (255 - 142) / 255 = 113 in each channel. Column 380
// is the exclusive right edge, so it keeps the white.
TEST_F(Primitives, RectangleUnderAlphaBlendsWithTheScreen) {
  Fill(255, 255, 255);
  KitSetBlendMode(KitBlendMode::Alpha, 142);
  KitDrawRectangle(0, 0, 380, 365, KitMakeColor(0, 0, 0), 1);
  EXPECT_TRUE(NearRgb(PixelAt(100, 100), {113, 113, 113}));
  EXPECT_TRUE(NearRgb(PixelAt(380, 100), {255, 255, 255}));
}

TEST_F(Primitives, FilledCircleCoversItsDiscOnly) {
  KitDrawCircle(100, 100, 10, KitMakeColor(255, 255, 255), 1);
  int l, t, r, b;
  ASSERT_TRUE(LitBox(50, 50, 150, 150, &l, &t, &r, &b));
  // Unlike a rectangle's, the circle's extent includes both ends: 100 - 10 to 100 + 10, which is
  // 21 pixels across. The point (92, 92) is 8 off each way, about 11.3 from the centre, so a
  // radius of 10 misses it.
  EXPECT_EQ(l, 90);
  EXPECT_EQ(r, 110);
  EXPECT_EQ(t, 90);
  EXPECT_EQ(b, 110);
  EXPECT_TRUE(NearRgb(PixelAt(100, 100), {255, 255, 255}));
  EXPECT_TRUE(NearRgb(PixelAt(92, 92), {0, 0, 0}));  // outside the disc, inside its box
  // A huge radius covers the screen without trouble.
  KitDrawCircle(512, 384, 3000, KitMakeColor(0, 255, 0), 1);
  // The corners are 640 from the centre (512, 384), by a 512, 384, 640 triangle, so a radius of
  // 3000 covers them both.
  EXPECT_TRUE(NearRgb(PixelAt(0, 0), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(1023, 767), {0, 255, 0}));
}

TEST_F(Primitives, OutlineCircleIsARingDrawnOnceUnderAlpha) {
  KitSetBlendMode(KitBlendMode::Alpha, 128);
  KitDrawCircle(100, 100, 20, KitMakeColor(255, 255, 255), 0);
  EXPECT_TRUE(NearRgb(PixelAt(100, 100), {0, 0, 0}));
  // Every lit pixel got exactly one half-weight draw.
  std::vector<uint32_t> all;
  ASSERT_TRUE(kit_harness::ReadBackBuffer(&all));
  int lit = 0;
  for (int y = 70; y < 130; ++y) {
    for (int x = 70; x < 130; ++x) {
      // Red sits in bits 16 to 23. One white draw at weight 128 over black gives 128; a pixel
      // drawn twice would come to about 192 and fail the check below.
      const int r = int((all[size_t(y) * 1024 + x] >> 16) & 0xFF);
      if (r == 0) continue;
      ++lit;
      EXPECT_NEAR(r, 128, 1) << x << "," << y;
    }
  }
  // Without this, a ring that drew nothing would pass, as the loop skips black pixels. A circle of
  // radius 20 is about 126 long.
  EXPECT_GT(lit, 100);
}

// A thin line lights both of its end pixels, so 10 to 30 is 21 pixels, where a rectangle would
// stop at 29.
TEST_F(Primitives, LineSegmentJoinsItsEnds) {
  KitDrawLineSegment(10, 50, 30, 50, KitMakeColor(255, 255, 0), 1);
  int l, t, r, b;
  ASSERT_TRUE(LitBox(0, 0, 64, 64, &l, &t, &r, &b));
  EXPECT_EQ(l, 10);
  EXPECT_EQ(r, 30);
  EXPECT_EQ(t, 50);
  EXPECT_EQ(b, 50);
  EXPECT_TRUE(NearRgb(PixelAt(20, 50), {255, 255, 0}));
}

// Four rows about y = 50 are 48 to 51, whose middle is 49.5. The checks allow a pixel either way,
// so they do not fix the exact rounding at the edges or ends.
TEST_F(Primitives, ThickLineCoversItsThickness) {
  KitDrawLineSegment(10, 50, 40, 50, KitMakeColor(255, 255, 255), 4);
  int l, t, r, b;
  ASSERT_TRUE(LitBox(0, 0, 64, 64, &l, &t, &r, &b));
  EXPECT_NEAR(l, 10, 1);
  EXPECT_NEAR(r, 39, 1);
  EXPECT_NEAR(b - t + 1, 4, 1);
  EXPECT_NEAR((t + b) / 2.0, 49.5, 1.0);
}

// Lines whose ends lie anywhere in the int range, as far-off positions from
// a script give them: each draws the part of the line the screen shows, at
// every thickness, and only that.
TEST_F(Primitives, LinesWithEndsAtTheIntRangesEndsDrawWhatTheScreenShows) {
  struct Point {
    int x, y;
  };
  // Points in lit must come out white and points in dark black; an empty list checks nothing.
  struct Case {
    const char* name;
    int x1, y1, x2, y2, thickness;
    std::vector<Point> lit, dark;
  };
  constexpr int kBig = INT_MAX;
  // INT_MAX - INT_MIN is 4294967295, too large for an int, so the line's length cannot be worked
  // out in int here. With thickness kBig, half the width is over a thousand million pixels, so
  // even the line at y = -100 covers the whole screen and has no dark points.
  const Case cases[] = {
      {"across, thin", INT_MIN, 300, INT_MAX, 300, 1, {{0, 300}, {512, 300}, {1023, 300}}, {{512, 290}, {512, 310}}},
      {"across, 2", INT_MIN, 300, INT_MAX, 300, 2, {{0, 300}, {512, 300}, {1023, 300}}, {{512, 290}, {512, 310}}},
      {"across, big", INT_MIN, 300, INT_MAX, 300, kBig, {{0, 0}, {1023, 0}, {0, 767}, {1023, 767}}, {}},
      {"down, thin", 500, INT_MIN, 500, INT_MAX, 1, {{500, 0}, {500, 384}, {500, 767}}, {{490, 384}, {510, 384}}},
      {"down, 2", 500, INT_MIN, 500, INT_MAX, 2, {{500, 0}, {500, 384}, {500, 767}}, {{490, 384}, {510, 384}}},
      {"corner to corner, thin", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, {{0, 0}, {400, 400}, {767, 767}},
       {{420, 400}, {400, 420}}},
      {"corner to corner, 2", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2, {{0, 0}, {400, 400}, {767, 767}},
       {{420, 400}, {400, 420}}},
      {"corner to corner, big", INT_MIN, INT_MIN, INT_MAX, INT_MAX, kBig, {{1023, 0}, {0, 767}, {400, 400}}, {}},
      {"from far out to the middle, thin", INT_MIN, 384, 512, 384, 1, {{0, 384}, {511, 384}}, {{600, 384}}},
      {"from far out to the middle, 2", INT_MIN, 384, 512, 384, 2, {{0, 384}, {500, 384}}, {{600, 384}}},
      {"above the screen, thin", INT_MIN, -100, INT_MAX, -100, 1, {}, {{0, 0}, {512, 0}, {1023, 0}}},
      {"above the screen, 2", INT_MIN, -100, INT_MAX, -100, 2, {}, {{0, 0}, {512, 0}, {1023, 0}}},
      {"above the screen, big", INT_MIN, -100, INT_MAX, -100, kBig, {{0, 0}, {1023, 767}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from black, so a dark point cannot be lit by the line before it.
    KitClearScreen();
    KitDrawLineSegment(c.x1, c.y1, c.x2, c.y2, KitMakeColor(255, 255, 255), c.thickness);
    for (const Point& p : c.lit) EXPECT_TRUE(NearRgb(PixelAt(p.x, p.y), {255, 255, 255})) << p.x << "," << p.y;
    for (const Point& p : c.dark) EXPECT_TRUE(NearRgb(PixelAt(p.x, p.y), {0, 0, 0})) << p.x << "," << p.y;
  }
}

// Red is the high byte and blue the low one. Channels are clamped, not masked: 300 becomes 255 and
// -4 becomes 0, where masking would give 0x2C and 0xFC.
TEST_F(Primitives, MakeColorPacksRgb) {
  EXPECT_EQ(KitMakeColor(0x12, 0x34, 0x56), 0x123456u);
  EXPECT_EQ(KitMakeColor(300, -4, 255), 0xFF00FFu);
}

}  // namespace

namespace {

using DrawingOff = GraphicsTest;

// The benchmarks' test control: with drawing off every kind of draw is
// still checked and traced but leaves the screen as it was.
TEST_F(DrawingOff, EveryDrawLeavesTheScreenAndIsStillTraced) {
  KitTestSetDrawing(false);
  // Emptying the trace here makes the counts below those of the following draws alone.
  kit_harness::ClearTrace();
  KitDrawRectangle(10, 10, 20, 20, KitMakeColor(255, 255, 255), 1);
  KitDrawCircle(100, 100, 10, KitMakeColor(255, 255, 255), 1);
  KitDrawLineSegment(0, 50, 60, 50, KitMakeColor(255, 255, 255), 1);
  KitDrawFormattedText(200, 200, KitMakeColor(255, 255, 255), "%s", "AB");
  int l, t, r, b;
  // LitBox returns false when it finds no lit pixel in the area.
  EXPECT_FALSE(LitBox(0, 0, 300, 300, &l, &t, &r, &b));
  EXPECT_EQ(kit_harness::CountTrace("KitDrawRectangle"), 1);
  EXPECT_EQ(kit_harness::CountTrace("KitDrawCircle"), 1);

  // The same rectangle lights up once drawing is back on, so the empty screen above came from the
  // switch and not from the draw's arguments.
  KitTestSetDrawing(true);
  KitDrawRectangle(10, 10, 20, 20, KitMakeColor(255, 255, 255), 1);
  EXPECT_TRUE(NearRgb(PixelAt(15, 15), {255, 255, 255}));
}

}  // namespace
