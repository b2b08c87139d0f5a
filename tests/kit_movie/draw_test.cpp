// A movie picture draws its current frame under the same rules as any
// picture: cells, mirroring, stretching, turning, blend mode and brightness.
#include <gtest/gtest.h>

#include "tests/kit_movie/movie_fixture.h"

namespace {

using movie_test::MovieTest;

int Green(int x, int y) { return int((kit_harness::ReadBackBufferPixel(x, y) >> 8) & 0xFF); }

// Frame 1 of the demo movies: bit 0 (the leftmost top cell) white, the
// other top cells black.
class MovieDraw : public MovieTest {
 protected:
  void SetUp() override {
    MovieTest::SetUp();
    const std::string path = WriteMovie("m.avi", movie_test::Encode(movie_test::TwoSecondsAt30()));
    movie_ = KitLoadImage(path.c_str());
    ASSERT_GT(movie_, 0);
    KitSeekMovie(movie_, 40);
    ASSERT_EQ(movie_test::FrameShown(movie_, 320, 240), 1);
    KitClearScreen();
  }
  KitHandle movie_ = -1;
};

TEST_F(MovieDraw, CellsMirrorsStretchesAndTurns) {
  // Cell 0 covers x 0..31, y 0..29 of the frame; cell 9 x 288..319.
  KitDrawImageRect(100, 100, 0, 0, 320, 30, movie_, 0, 1);  // mirrored: bit 0 on the right
  EXPECT_GT(Green(100 + 320 - 16, 115), 200);
  EXPECT_LT(Green(100 + 16, 115), 40);
  KitClearScreen();
  KitDrawImageStretched(0, 0, 640, 480, movie_, 0);  // twice the size
  EXPECT_GT(Green(60, 55), 200);
  EXPECT_LT(Green(100, 55), 40);
  KitClearScreen();
  // Half a turn about the centre: bit 0 lands bottom right.
  KitDrawImageRotated(512, 384, 1.0, 3.14159265358979, movie_, 1, 0);
  EXPECT_GT(Green(512 + 160 - 16, 384 + 120 - 15), 200);
  EXPECT_LT(Green(512 - 160 + 16, 384 + 120 - 15), 40);
}

TEST_F(MovieDraw, BlendModeAndBrightnessApply) {
  const auto drawOnGrey = [&](KitBlendMode mode, int param, int brightness) {
    KitSetBlendMode(KitBlendMode::None, 0);
    KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(100, 100, 100), 1);
    KitSetBlendMode(mode, param);
    KitSetDrawBrightness(brightness, brightness, brightness);
    KitDrawImage(0, 0, movie_, 1);
    KitSetDrawBrightness(255, 255, 255);
    return std::make_pair(Green(16, 15), Green(48, 15));  // the white cell, a black cell
  };
  const auto opaque = drawOnGrey(KitBlendMode::None, 0, 255);
  EXPECT_GT(opaque.first, 220);
  EXPECT_LT(opaque.second, 30);
  const auto half = drawOnGrey(KitBlendMode::Alpha, 128, 255);
  EXPECT_NEAR(half.first, (100 + 235) / 2, 12);
  EXPECT_NEAR(half.second, (100 + 16) / 2, 12);
  const auto added = drawOnGrey(KitBlendMode::Add, 255, 255);
  EXPECT_EQ(added.first, 255);
  EXPECT_NEAR(added.second, 116, 12);  // black adds (almost) nothing: effects use that
  const auto invisible = drawOnGrey(KitBlendMode::Alpha, 0, 255);
  EXPECT_EQ(invisible, std::make_pair(100, 100));
  const auto dimmed = drawOnGrey(KitBlendMode::None, 0, 128);
  EXPECT_NEAR(dimmed.first, 235 / 2, 12);
}

}  // namespace
