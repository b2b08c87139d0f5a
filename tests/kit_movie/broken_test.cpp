// Missing, damaged and truncated movies: a file that is no playable movie
// gives no picture; one that breaks while playing ends, reported stopped.
#include <gtest/gtest.h>

#include "tests/kit_movie/movie_fixture.h"

namespace {

using movie_test::MovieTest;

// Plays the movie to the end on the game loop's clock, drawing it every
// frame; the number of flips it took to report stopped, or -1 when it
// never did within `limit` flips.
int FlipsUntilStopped(KitHandle movie, int limit) {
  KitStartMovie(movie, 1);
  for (int flip = 0; flip < limit; ++flip) {
    KitDrawImageStretched(0, 0, 1024, 768, movie, 0);
    if (KitGetMovieState(movie) == 0) return flip;
    KitTestAdvanceClock(17);
  }
  return -1;
}

TEST_F(MovieTest, FilesThatAreNoPlayableMovieGiveNoPicture) {
  const std::vector<uint8_t> good = movie_test::Encode(movie_test::TwoSecondsAt30());
  ASSERT_GT(good.size(), 4096u);
  std::vector<uint8_t> noVideo(good.begin(), good.begin() + 12);  // the RIFF header alone
  std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 300);
  std::vector<uint8_t> garbage(5000);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 2654435761u >> 13);
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty.avi", {}}, {"riff.avi", noVideo}, {"header.avi", headerOnly},
      {"garbage.mov", garbage}, {"picture.avi", png},
  };
  for (const auto& c : cases) {
    const std::string path = WriteMovie(c.name, c.bytes);
    EXPECT_EQ(KitLoadImage(path.c_str()), -1) << c.name;
  }
  EXPECT_EQ(KitLoadImage(dir_.File("missing.avi").c_str()), -1);
}

TEST_F(MovieTest, AMovieThatBreaksWhilePlayingEndsStopped) {
  const std::vector<uint8_t> good = movie_test::Encode(movie_test::TwoSecondsAt30());
  std::vector<uint8_t> half(good.begin(), good.begin() + good.size() / 2);
  std::vector<uint8_t> cutInAFrame(good.begin(), good.begin() + good.size() * 3 / 4 + 37);
  std::vector<uint8_t> scribbled = good;
  for (size_t i = good.size() / 3; i < good.size() / 3 + 3000; ++i) scribbled[i] = uint8_t(i * 7919u);
  std::vector<uint8_t> zeroedTail = good;
  std::fill(zeroedTail.begin() + long(good.size() / 2), zeroedTail.end(), uint8_t(0));
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"half.avi", half}, {"cut.avi", cutInAFrame}, {"scribbled.avi", scribbled}, {"zeroed.avi", zeroedTail},
  };
  for (const auto& c : cases) {
    const std::string path = WriteMovie(c.name, c.bytes);
    const KitHandle movie = KitLoadImage(path.c_str());
    ASSERT_GT(movie, 0) << c.name;
    // Stops no later than the whole movie would, and a rewind and a second
    // play of the damaged file end the same way.
    const int first = FlipsUntilStopped(movie, 200);
    EXPECT_GE(first, 0) << c.name;
    EXPECT_LE(first, 121) << c.name;
    EXPECT_EQ(KitSeekMovie(movie, 0), 0) << c.name;
    EXPECT_EQ(FlipsUntilStopped(movie, 200), first) << c.name;
  }
}

TEST_F(MovieTest, TheKitCanEndWithMoviesStillPlaying) {
  const std::string path = WriteMovie("m.avi", movie_test::Encode(movie_test::TwoSecondsAt30()));
  const KitHandle first = KitLoadImage(path.c_str());
  const KitHandle second = KitLoadImage(path.c_str());
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  KitStartMovie(first, 1);
  KitTestAdvanceClock(300);
  KitDrawImage(0, 0, first, 0);
  KitDrawImageRect(0, 0, 0, 0, 32, 32, second, 0, 1);
  kit_.reset();
  // The handles went with the kit; a new run knows nothing of them.
  kit_ = std::make_unique<kit_harness::HeadlessKit>();
  ASSERT_TRUE(kit_->ok());
  EXPECT_EQ(KitGetMovieState(first), 0);
  EXPECT_EQ(KitDrawImage(0, 0, second, 0), -1);
}

}  // namespace
