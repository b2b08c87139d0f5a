// Placement of picture draws: cells, mirroring, stretching, turning and
// scaling, clipping of cells that reach outside the picture, bad handles.
#include "graphics_fixture.h"
#include "platform/kit_trace.h"

namespace {

using DrawImage = GraphicsTest;

constexpr uint32_t kRed = Argb(255, 255, 0, 0);
constexpr uint32_t kGreen = Argb(255, 0, 255, 0);
constexpr uint32_t kBlue = Argb(255, 0, 0, 255);
constexpr uint32_t kWhite = Argb(255, 255, 255, 255);

TEST_F(DrawImage, MirroredCellSwapsItsPixelsAndKeepsItsTopLeft) {
  const KitHandle pair = Picture({kRed, kGreen}, 2, 1);
  KitDrawImageRect(10, 10, 0, 0, 2, 1, pair, 1, 0);
  KitDrawImageRect(10, 12, 0, 0, 2, 1, pair, 1, 1);
  EXPECT_TRUE(NearRgb(PixelAt(10, 10), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(11, 10), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(10, 12), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(11, 12), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(12, 12), {0, 0, 0}));
}

// A picture's opaque and mirrored copies are made from its decoded pixels
// in the frame it is first drawn, and read back from its texture after
// that frame has been presented: both ways give the same pixels.
TEST_F(DrawImage, CopiesMadeInTheFirstFrameOrLaterShowTheSamePixels) {
  for (const bool flipFirst : {false, true}) {
    // Transparent blue, opaque green, half-transparent red.
    const KitHandle picture = Picture({Argb(0, 0, 0, 255), kGreen, Argb(128, 255, 0, 0)}, 3, 1);
    KitDrawImage(100, 100, picture, 1);  // the first draw uploads it
    if (flipFirst) KitFlipScreen();
    Fill(0, 0, 0);
    KitDrawImageRect(10, 10, 0, 0, 3, 1, picture, 1, 1);  // mirrored, with alpha
    KitDrawImageRect(10, 11, 0, 0, 3, 1, picture, 0, 0);  // opaque
    KitDrawImageRect(10, 12, 0, 0, 3, 1, picture, 0, 1);  // opaque, mirrored
    const struct {
      int x, y;
      Rgb want;
    } pixels[] = {
        {10, 10, {128, 0, 0}}, {11, 10, {0, 255, 0}}, {12, 10, {0, 0, 0}},
        {10, 11, {0, 0, 255}}, {11, 11, {0, 255, 0}}, {12, 11, {255, 0, 0}},
        {10, 12, {255, 0, 0}}, {11, 12, {0, 255, 0}}, {12, 12, {0, 0, 255}},
    };
    for (const auto& p : pixels)
      EXPECT_TRUE(NearRgb(PixelAt(p.x, p.y), p.want)) << "flip first " << flipFirst << " at " << p.x << "," << p.y;
    KitFlipScreen();
    KitDeleteHandle(picture);
  }
}

TEST_F(DrawImage, RectDrawCopiesTheCellOneToOne) {
  const KitHandle row = Picture({kRed, kGreen, kBlue, kWhite}, 4, 1);
  KitDrawImageRect(50, 50, 1, 0, 2, 1, row, 1, 0);
  EXPECT_TRUE(NearRgb(PixelAt(49, 50), {0, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(50, 50), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(51, 50), {0, 0, 255}));
  EXPECT_TRUE(NearRgb(PixelAt(52, 50), {0, 0, 0}));
}

TEST_F(DrawImage, CellsReachingOutsideThePictureAreClippedInPlace) {
  const KitHandle row = Picture({kRed, kGreen}, 2, 1);
  // One column before the picture: the picture lands one pixel right.
  KitDrawImageRect(100, 100, -1, 0, 4, 1, row, 1, 0);
  EXPECT_TRUE(NearRgb(PixelAt(100, 100), {0, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(101, 100), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(102, 100), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(103, 100), {0, 0, 0}));
  // Mirrored, the missing columns fall on the other side.
  KitDrawImageRect(100, 102, -1, 0, 4, 1, row, 1, 1);
  EXPECT_TRUE(NearRgb(PixelAt(100, 102), {0, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(101, 102), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(102, 102), {255, 0, 0}));
  // Wholly outside, or empty: nothing, and the handle is still good.
  EXPECT_EQ(KitDrawImageRect(200, 200, 90, 0, 9, 1, row, 1, 0), 0);
  EXPECT_EQ(KitDrawImageRect(200, 200, 0, 0, 0, 1, row, 1, 0), 0);
  EXPECT_EQ(KitDrawImageRect(200, 200, 0, 0, -3, 1, row, 1, 0), 0);
  // Cells computed from runaway counters must not overflow.
  EXPECT_EQ(KitDrawImageRect(200, 200, 2147483647 - 1, 0, 100, 1, row, 1, 1), 0);
  EXPECT_EQ(KitDrawImageRect(200, 200, -2147483647, 0, 2147483647, 1, row, 1, 0), 0);
  EXPECT_EQ(KitDrawImageRectRotated(200, 200, 2147483647, 0, 2147483647, 1, 1.0, 0.3, row, 1, 0), 0);
  int l, t, r, b;
  EXPECT_FALSE(LitBox(150, 150, 300, 300, &l, &t, &r, &b));
}

TEST_F(DrawImage, BadOrEmptyHandlesDrawNothingAndFail) {
  for (KitHandle bad : {0, -1, 987654}) {
    EXPECT_EQ(KitDrawImage(0, 0, bad, 1), -1);
    EXPECT_EQ(KitDrawImageRect(0, 0, 0, 0, 4, 4, bad, 1, 0), -1);
    EXPECT_EQ(KitDrawImageStretched(0, 0, 10, 10, bad, 1), -1);
    EXPECT_EQ(KitDrawImageRectStretched(0, 0, 10, 10, 0, 0, 4, 4, bad, 1, 0), -1);
    EXPECT_EQ(KitDrawImageRotated(5, 5, 1.0, 0.0, bad, 1, 0), -1);
    EXPECT_EQ(KitDrawImageRectRotated(5, 5, 0, 0, 4, 4, 1.0, 0.0, bad, 1, 0), -1);
  }
  const KitHandle white = Solid(kWhite);
  KitDeleteHandle(white);
  EXPECT_EQ(KitDrawImage(0, 0, white, 1), -1);
  int l, t, r, b;
  EXPECT_FALSE(LitBox(0, 0, 32, 32, &l, &t, &r, &b));
}

TEST_F(DrawImage, RotatedCellIsCentredOnThePoint) {
  const KitHandle bar = Solid(kWhite, 8, 2);
  int l, t, r, b;
  KitDrawImageRectRotated(100, 100, 0, 0, 8, 2, 1.0, 0.0, bar, 1, 0);
  ASSERT_TRUE(LitBox(80, 80, 120, 120, &l, &t, &r, &b));
  EXPECT_EQ(l, 96);
  EXPECT_EQ(r, 103);
  EXPECT_EQ(t, 99);
  EXPECT_EQ(b, 100);
  KitClearScreen();
  // A quarter turn stands the bar up about the same centre.
  KitDrawImageRectRotated(100, 100, 0, 0, 8, 2, 1.0, 3.141592 / 2, bar, 1, 0);
  ASSERT_TRUE(LitBox(80, 80, 120, 120, &l, &t, &r, &b));
  EXPECT_NEAR((l + r) / 2.0, 99.5, 1.0);
  EXPECT_NEAR((t + b) / 2.0, 99.5, 1.0);
  EXPECT_LE(r - l, 2);
  EXPECT_GE(b - t, 6);
  KitClearScreen();
  // Scaled by 3 about the centre.
  KitDrawImageRotated(200, 200, 3.0, 0.0, bar, 1, 0);
  ASSERT_TRUE(LitBox(150, 150, 250, 250, &l, &t, &r, &b));
  EXPECT_EQ(l, 188);
  EXPECT_EQ(r, 211);
  EXPECT_EQ(t, 197);
  EXPECT_EQ(b, 202);
}

TEST_F(DrawImage, RotationIsClockwiseOnScreen) {
  // Red on the left, green on the right; a quarter turn clockwise puts red
  // on top.
  const KitHandle pair = Picture({kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen}, 4, 2);
  KitDrawImageRotated(100, 100, 4.0, 3.141592 / 2, pair, 1, 0);
  EXPECT_TRUE(NearRgb(PixelAt(100, 94), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(100, 105), {0, 255, 0}));
}

TEST_F(DrawImage, NegativeScaleReflectsThroughTheCentreAndZeroDrawsNothing) {
  const KitHandle pair = Picture({kRed, kGreen}, 2, 1);
  KitDrawImageRectRotated(300, 300, 0, 0, 2, 1, -4.0, 0.0, pair, 1, 0);
  EXPECT_TRUE(NearRgb(PixelAt(297, 299), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(302, 299), {255, 0, 0}));
  KitClearScreen();
  EXPECT_EQ(KitDrawImageRectRotated(300, 300, 0, 0, 2, 1, 0.0, 0.0, pair, 1, 0), 0);
  int l, t, r, b;
  EXPECT_FALSE(LitBox(250, 250, 350, 350, &l, &t, &r, &b));
}

TEST_F(DrawImage, StretchedFillsTheRectangleAndReversedCornersMirror) {
  const KitHandle pair = Picture({kRed, kGreen}, 2, 1);
  KitDrawImageStretched(10, 10, 20, 14, pair, 1);
  EXPECT_TRUE(NearRgb(PixelAt(10, 10), {255, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(19, 13), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(20, 10), {0, 0, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(10, 14), {0, 0, 0}));
  // The same rectangle named right to left: mirrored.
  KitDrawImageStretched(20, 20, 10, 24, pair, 1);
  EXPECT_TRUE(NearRgb(PixelAt(10, 20), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(19, 23), {255, 0, 0}));
  // A cell stretched and mirrored by the flag.
  KitDrawImageRectStretched(40, 40, 48, 42, 0, 0, 2, 1, pair, 1, 1);
  EXPECT_TRUE(NearRgb(PixelAt(40, 40), {0, 255, 0}));
  EXPECT_TRUE(NearRgb(PixelAt(47, 41), {255, 0, 0}));
}

TEST_F(DrawImage, SizeOfAPicture) {
  const KitHandle bar = Solid(kWhite, 7, 3);
  int w = 0, h = 0;
  EXPECT_EQ(KitGetImageSize(bar, &w, &h), 0);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(KitGetImageSize(-1, &w, &h), -1);
}

TEST(DrawImageLifetime, CallsAfterTheKitHasEndedAreHarmless) {
  kit_harness::TempDir dir;
  const uint32_t pixel = Argb(255, 1, 2, 3);
  ASSERT_TRUE(kit_harness::WritePng(dir.File("p.png"), &pixel, 1, 1));
  KitHandle picture;
  {
    kit_harness::HeadlessKit kit;
    ASSERT_TRUE(kit.ok());
    picture = KitLoadImage(dir.File("p.png").c_str());
    ASSERT_GT(picture, 0);
    KitDrawImageRect(0, 0, 0, 0, 1, 1, picture, 1, 1);  // makes the mirror image too
    KitDrawFormattedText(0, 0, KitMakeColor(255, 255, 255), "A");
  }
  EXPECT_EQ(KitDrawImage(0, 0, picture, 1), -1);
  EXPECT_EQ(KitDrawRectangle(0, 0, 5, 5, 0, 1), -1);
  EXPECT_EQ(KitDrawFormattedText(0, 0, 0, "A"), -1);
  EXPECT_EQ(KitSetBlendMode(KitBlendMode::Alpha, 5), -1);
  EXPECT_EQ(KitLoadImage(dir.File("p.png").c_str()), -1);
  KitDeleteHandle(picture);  // harmless, whatever it returns
  // A later kit in the same process starts clean.
  kit_harness::HeadlessKit again;
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(KitDrawImage(0, 0, picture, 1), -1);
  int mode, param, r, g, b;
  KitCurrentDrawState(&mode, &param, &r, &g, &b);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(r, 255);
  EXPECT_GT(KitLoadImage(dir.File("p.png").c_str()), picture);
}

}  // namespace
