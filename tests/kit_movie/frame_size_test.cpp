// A movie's frames cost what it declares: a declared picture over the pixel
// budget is refused at load, a frame of another size than the declared one
// is refused (a larger one before its pixels are allocated), and a movie
// that fails so is said once and given up, however often the title's loop
// rewinds and starts it. A new load of the file tries it afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/movie/movie_picture.h"
#include "tests/kit_movie/movie_fixture.h"

namespace {

using movie_test::MovieTest;
using movie_test::LinesNaming;

struct StderrCapture {
  StderrCapture() { ::testing::internal::CaptureStderr(); }
  std::string Take() { return ::testing::internal::GetCapturedStderr(); }
};

using movie_test::Hostile;
using movie_test::RunTitleLoop;

TEST_F(MovieTest, AMovieWhoseFirstFrameIsLargerThanDeclaredIsRefusedAtLoad) {
  const struct {
    const char* name;
    DemoMovieSpec spec;
  } cases[] = {
      {"first.avi", Hostile("avi", 0, 1024, 1024)},
      {"first.mov", Hostile("mov", 0, 1024, 1024)},
      {"wide.avi", Hostile("avi", 0, 2048, 64)},
  };
  for (const auto& c : cases) {
    const std::string path = WriteMovie(c.name, movie_test::Encode(c.spec));
    StderrCapture capture;
    const KitHandle movie = KitLoadImage(path.c_str());
    const std::string said = capture.Take();
    EXPECT_EQ(movie, -1) << c.name;
    EXPECT_EQ(LinesNaming(said, path), 1) << c.name << ": " << said;
    EXPECT_NE(said.find("the 64x64 the movie declares"), std::string::npos) << c.name << ": " << said;
  }
}

TEST_F(MovieTest, AMovieWhoseFramesChangeSizeIsSaidOnceAndGivenUp) {
  const struct {
    const char* name;
    DemoMovieSpec spec;
  } cases[] = {
      {"larger.avi", Hostile("avi", 5, 1024, 1024)},
      {"larger.mov", Hostile("mov", 5, 1024, 1024)},
      {"taller.avi", Hostile("avi", 5, 64, 2048)},
      {"smaller.avi", Hostile("avi", 5, 32, 32)},
  };
  for (const auto& c : cases) {
    const std::string path = WriteMovie(c.name, movie_test::Encode(c.spec));
    const KitHandle movie = KitLoadImage(path.c_str());
    ASSERT_GT(movie, 0) << c.name;
    StderrCapture capture;
    RunTitleLoop(movie, 300);
    const std::string said = capture.Take();
    // The five frames of the declared size, and the refused one not counted:
    // the loop did not rewind into the file again.
    EXPECT_EQ(KitMovieFramesDecoded(movie), 5) << c.name;
    EXPECT_EQ(LinesNaming(said, path), 1) << c.name << ": " << said;
    EXPECT_NE(said.find("64x64 the movie declares"), std::string::npos) << c.name << ": " << said;
    EXPECT_EQ(KitGetMovieState(movie), 0) << c.name;
    EXPECT_EQ(KitSeekMovie(movie, 0), -1) << c.name;
    EXPECT_EQ(KitStartMovie(movie, 1), -1) << c.name;
    EXPECT_EQ(movie_test::FrameShown(movie, 64, 64), -1) << c.name;
    EXPECT_EQ(KitMovieFramesDecoded(movie), 5) << c.name;
    // The scene that plays it, started again, loads it anew and plays it up
    // to the same frame.
    const KitHandle again = KitLoadImage(path.c_str());
    ASSERT_GT(again, 0) << c.name;
    KitStartMovie(again, 1);
    Advance(100);
    EXPECT_EQ(movie_test::FrameShown(again, 64, 64), 3) << c.name;
    KitDeleteHandle(movie);
    KitDeleteHandle(again);
  }
}

TEST_F(MovieTest, AMovieThatEndsAtADamagedFrameStillLoops) {
  // Only a frame of another size gives a movie up: one whose frame is
  // damaged ends there, and the title's loop plays it again.
  std::vector<uint8_t> bytes = movie_test::Encode(movie_test::TwoSecondsAt30());
  for (size_t i = bytes.size() / 2; i < bytes.size(); ++i) bytes[i] = 0;
  const std::string path = WriteMovie("damaged.avi", bytes);
  const KitHandle movie = KitLoadImage(path.c_str());
  ASSERT_GT(movie, 0);
  RunTitleLoop(movie, 300);
  EXPECT_GT(KitMovieFramesDecoded(movie), 60);
  EXPECT_EQ(KitSeekMovie(movie, 0), 0);
}

TEST(MovieBudget, DeclaredPicturesOverTheBudgetAreRefusedAtLoad) {
  const struct {
    int64_t budget;  // 0: the game's
    int width, height;
    bool loads;
  } cases[] = {
      // The game's movies cover the 1024x768 screen.
      {0, 1024, 768, true},
      {0, 1280, 1024, true},
      {0, 1408, 1024, false},
      {320 * 240, 320, 240, true},
      {320 * 240, 336, 240, false},
      {320 * 240, 240, 336, false},
      {320 * 240, 160, 480, true},
  };
  kit_harness::TempDir dir;
  for (const auto& c : cases) {
    DemoMovieSpec spec;
    spec.width = c.width;
    spec.height = c.height;
    spec.frames = 2;
    const std::string path = dir.File("budget.avi");
    movie_test::WriteBytes(path, movie_test::Encode(spec));
    kit_harness::HarnessOptions options;
    options.moviePixelBudget = c.budget;
    kit_harness::HeadlessKit kit(options);
    ASSERT_TRUE(kit.ok());
    StderrCapture capture;
    const KitHandle movie = KitLoadImage(path.c_str());
    const std::string said = capture.Take();
    const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height) + " under " +
                              std::to_string(c.budget);
    EXPECT_EQ(movie > 0, c.loads) << label;
    if (!c.loads) {
      EXPECT_NE(said.find("more than a movie may have"), std::string::npos) << label << ": " << said;
    }
  }
}

}  // namespace
