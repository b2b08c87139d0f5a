// Movie pictures play with the kit clock: the frame shown follows the play
// position, the movie reports stopped once its last frame has had its time,
// and a rewind plays it again from the first frame.
#include <gtest/gtest.h>

#include "platform/movie/movie_picture.h"
#include "tests/kit_movie/movie_fixture.h"

namespace {

using movie_test::FrameShown;
using movie_test::MovieTest;
using movie_test::TwoSecondsAt30;

struct Format {
  const char* name;
  const char* container;
  DemoMovieCodec codec;
};

class MoviePlayback : public MovieTest, public ::testing::WithParamInterface<Format> {};

TEST_P(MoviePlayback, PlaysWithTheClockStopsAtTheEndAndPlaysAgainAfterARewind) {
  const Format& format = GetParam();
  const std::string path = WriteMovie(std::string("m.") + format.name,
                                      movie_test::Encode(TwoSecondsAt30(format.container, format.codec)));
  const KitHandle movie = KitLoadImage(path.c_str());
  ASSERT_GT(movie, 0);
  int width = 0, height = 0;
  EXPECT_EQ(KitGetImageSize(movie, &width, &height), 0);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 240);

  // Before the start it shows its first frame and stays there.
  EXPECT_EQ(KitGetMovieState(movie), 0);
  EXPECT_EQ(FrameShown(movie, 320, 240), 0);
  Advance(700);
  EXPECT_EQ(FrameShown(movie, 320, 240), 0);

  ASSERT_EQ(KitStartMovie(movie, 1), 0);
  EXPECT_EQ(KitGetMovieState(movie), 1);
  struct Step {
    uint64_t advanceMs;
    int frame;
    int state;
  };
  // Frame n starts at n * 1000 / 30 ms; the last (59) ends at 2000 ms.
  const Step steps[] = {{10, 0, 1}, {500, 15, 1}, {500, 30, 1}, {975, 59, 1}, {20, 59, 0}, {500, 59, 0}};
  uint64_t at = 0;
  for (const Step& step : steps) {
    Advance(step.advanceMs);
    at += step.advanceMs;
    EXPECT_EQ(KitGetMovieState(movie), step.state) << "at " << at << " ms";
    EXPECT_EQ(FrameShown(movie, 320, 240), step.frame) << "at " << at << " ms";
  }

  // Rewound it shows the first frame at once, and stays stopped until
  // started; started, it runs again from there.
  EXPECT_EQ(KitSeekMovie(movie, 0), 0);
  EXPECT_EQ(FrameShown(movie, 320, 240), 0);
  EXPECT_EQ(KitGetMovieState(movie), 0);
  Advance(300);
  EXPECT_EQ(FrameShown(movie, 320, 240), 0);
  ASSERT_EQ(KitStartMovie(movie, 1), 0);
  Advance(510);
  EXPECT_EQ(FrameShown(movie, 320, 240), 15);
  EXPECT_EQ(KitGetMovieState(movie), 1);
  // A second start while playing keeps the position.
  EXPECT_EQ(KitStartMovie(movie, 1), 0);
  Advance(500);
  EXPECT_EQ(FrameShown(movie, 320, 240), 30);
  // A rewind while playing plays on from the first frame.
  EXPECT_EQ(KitSeekMovie(movie, 0), 0);
  EXPECT_EQ(KitGetMovieState(movie), 1);
  Advance(210);
  EXPECT_EQ(FrameShown(movie, 320, 240), 6);
  Advance(2000);
  EXPECT_EQ(KitGetMovieState(movie), 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, MoviePlayback,
                         ::testing::Values(Format{"avi", "avi", DemoMovieCodec::Mjpeg},
                                           Format{"mov", "mov", DemoMovieCodec::Mpeg4},
                                           Format{"mpeg4.avi", "avi", DemoMovieCodec::Mpeg4}),
                         [](const auto& info) { return std::string(info.param.container) +
                                                       (info.param.codec == DemoMovieCodec::Mjpeg ? "Mjpeg"
                                                                                                  : "Mpeg4"); });

TEST_F(MovieTest, FramesFollowTheFlipsOfTheGameLoop) {
  // The title's way: start, then draw once a frame; the state is read each
  // frame and a stopped movie is rewound and started again.
  const std::string path = WriteMovie("001.avi", movie_test::Encode(TwoSecondsAt30()));
  const KitHandle movie = KitLoadImage(path.c_str());
  ASSERT_GT(movie, 0);
  ASSERT_EQ(KitStartMovie(movie, 1), 0);
  std::vector<int> shown;
  int restarts = 0;
  kit_harness::RunFrames(300, [&](int) {
    if (KitGetMovieState(movie) == 0) {
      ++restarts;
      KitSeekMovie(movie, 0);
      KitStartMovie(movie, 1);
    }
    shown.push_back(FrameShown(movie, 320, 240));
  });
  ASSERT_EQ(shown.size(), 300u);
  // 60 game frames a second against 30 movie frames: each movie frame
  // shows on two flips, in order, and the loop comes round every 2 s.
  EXPECT_EQ(shown[0], 0);
  EXPECT_EQ(shown[1], 0);
  EXPECT_EQ(shown[2], 1);
  EXPECT_EQ(shown[61], 30);
  EXPECT_EQ(shown[119], 59);
  EXPECT_EQ(shown[120], 0);
  EXPECT_EQ(restarts, 2);
  // Every frame shown was decoded once per round, plus the one decoded
  // ahead of the last shown.
  EXPECT_EQ(KitMovieFramesDecoded(movie), 60 + 60 + shown.back() + 1 + 1);
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i] == shown[i - 1] || shown[i] == shown[i - 1] + 1 || shown[i] == 0)
        << "flip " << i << ": " << shown[i - 1] << " then " << shown[i];
  }
}

TEST_F(MovieTest, OnlyTheFramesPlayedAreDecoded) {
  const std::string path = WriteMovie("m.avi", movie_test::Encode(TwoSecondsAt30()));
  const KitHandle movie = KitLoadImage(path.c_str());
  ASSERT_GT(movie, 0);
  // Loaded, it holds its first frame; unstarted, the clock decodes nothing.
  EXPECT_EQ(KitMovieFramesDecoded(movie), 1);
  Advance(1000);
  FrameShown(movie, 320, 240);
  EXPECT_EQ(KitMovieFramesDecoded(movie), 1);
  // Half a second of play: frames 0 to 15 and the one ahead.
  KitStartMovie(movie, 1);
  Advance(510);
  EXPECT_EQ(FrameShown(movie, 320, 240), 15);
  EXPECT_EQ(KitMovieFramesDecoded(movie), 17);
  // A seek decodes the first frame again, then on to the position.
  KitSeekMovie(movie, 1010);
  EXPECT_EQ(KitMovieFramesDecoded(movie), 17 + 32);
  EXPECT_EQ(KitMovieFramesDecoded(0), -1);
  EXPECT_EQ(KitMovieFramesDecoded(movie + 1000), -1);
}

TEST_F(MovieTest, TwoHandlesOnOneFilePlayIndependently) {
  const std::string path = WriteMovie("shared.avi", movie_test::Encode(TwoSecondsAt30()));
  const KitHandle first = KitLoadImage(path.c_str());
  const KitHandle second = KitLoadImage(path.c_str());
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  ASSERT_NE(first, second);
  KitStartMovie(first, 1);
  Advance(500);
  KitStartMovie(second, 1);
  Advance(110);
  EXPECT_EQ(FrameShown(first, 320, 240), 18);
  EXPECT_EQ(FrameShown(second, 320, 240), 3);
  Advance(1400);  // 2010 ms after the first start
  EXPECT_EQ(KitGetMovieState(first), 0);
  EXPECT_EQ(KitGetMovieState(second), 1);
  EXPECT_EQ(FrameShown(second, 320, 240), 45);
  // Rewinding one leaves the other where it is.
  KitSeekMovie(first, 0);
  EXPECT_EQ(FrameShown(first, 320, 240), 0);
  EXPECT_EQ(FrameShown(second, 320, 240), 45);
  Advance(500);
  EXPECT_EQ(KitGetMovieState(second), 0);
  EXPECT_EQ(FrameShown(second, 320, 240), 59);
  EXPECT_EQ(FrameShown(first, 320, 240), 0);
}

TEST_F(MovieTest, ASeekToAPositionShowsTheFrameThere) {
  const std::string path = WriteMovie("m.avi", movie_test::Encode(TwoSecondsAt30()));
  const KitHandle movie = KitLoadImage(path.c_str());
  ASSERT_GT(movie, 0);
  EXPECT_EQ(KitSeekMovie(movie, 1010), 0);
  EXPECT_EQ(FrameShown(movie, 320, 240), 30);
  EXPECT_EQ(KitGetMovieState(movie), 0);
  KitStartMovie(movie, 1);
  Advance(500);
  EXPECT_EQ(FrameShown(movie, 320, 240), 45);
  Advance(500);
  EXPECT_EQ(KitGetMovieState(movie), 0);
}

TEST_F(MovieTest, CallsOnHandlesThatNameNoMovie) {
  const std::string path = WriteMovie("m.avi", movie_test::Encode(TwoSecondsAt30()));
  const KitHandle movie = KitLoadImage(path.c_str());
  ASSERT_GT(movie, 0);
  KitStartMovie(movie, 1);
  EXPECT_EQ(KitDeleteHandle(movie), 0);
  for (KitHandle bad : {movie, KitHandle(-1), KitHandle(0)}) {
    EXPECT_EQ(KitStartMovie(bad, 1), -1);
    EXPECT_EQ(KitSeekMovie(bad, 0), -1);
    EXPECT_EQ(KitGetMovieState(bad), 0);
    EXPECT_EQ(KitDrawImage(0, 0, bad, 0), -1);
  }
}

}  // namespace
