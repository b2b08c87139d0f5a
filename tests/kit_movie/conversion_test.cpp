// A decoded frame converted to ARGB fills exactly the width * height pixels
// it is given, whatever the movie's size: the converter's vector code
// stores whole blocks past a row's last pixel, which must not land past the
// caller's buffer.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/movie/movie_decoder.h"
#include "platform/movie/movie_module.h"
#include "tests/kit_movie/movie_fixture.h"

namespace {

using movie_test::MovieTest;

constexpr uint32_t kGuard = 0xA5C3E1F7u;
constexpr size_t kGuardPixels = 1024;

TEST_F(MovieTest, AFrameConvertsIntoItsOwnPixelsAlone) {
  std::string error;
  const MovieOpenFunction open = KitMovieOpenFunction(&error);
  ASSERT_NE(open, nullptr) << error;
  const struct {
    int width, height;
    const char* container;
    DemoMovieCodec codec;
  } cases[] = {
      {24, 24, "avi", DemoMovieCodec::Mjpeg},  {17, 9, "avi", DemoMovieCodec::Mjpeg},
      {24, 24, "mov", DemoMovieCodec::Mpeg4},  {40, 30, "avi", DemoMovieCodec::Mjpeg},
      {100, 75, "mov", DemoMovieCodec::Mpeg4}, {321, 241, "avi", DemoMovieCodec::Mjpeg},
      {64, 64, "avi", DemoMovieCodec::Mjpeg},
  };
  for (const auto& c : cases) {
    DemoMovieSpec spec;
    spec.width = c.width;
    spec.height = c.height;
    spec.frames = 2;
    spec.container = c.container;
    spec.codec = c.codec;
    const std::string path = WriteMovie(std::string("c.") + c.container, movie_test::Encode(spec));
    const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.container;
    MovieSource source;
    source.path = path.c_str();
    char reason[256] = {};
    std::unique_ptr<MovieDecoder> decoder(open(&source, reason, sizeof reason));
    ASSERT_NE(decoder, nullptr) << label << ": " << reason;
    ASSERT_EQ(decoder->Next(0, INT_MAX), MovieStep::Frame) << label;
    const size_t pixels = size_t(c.width) * size_t(c.height);
    std::vector<uint32_t> argb(pixels + kGuardPixels, kGuard);
    ASSERT_TRUE(decoder->ToArgb(0, argb.data())) << label;
    size_t overwritten = 0;
    for (size_t i = pixels; i < argb.size(); ++i) overwritten += argb[i] != kGuard;
    EXPECT_EQ(overwritten, 0u) << label;
    // Every pixel of the frame was written (the demo frames are opaque).
    size_t unwritten = 0;
    for (size_t i = 0; i < pixels; ++i) unwritten += argb[i] == kGuard;
    EXPECT_EQ(unwritten, 0u) << label;
  }
}

}  // namespace
