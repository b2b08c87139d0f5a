// Movies without their decoder module: when the module cannot be found or
// loaded, every movie load fails as a missing movie file does, with a line
// on stderr naming the module and why, and the kit carries on.
#include <dlfcn.h>
#include <gnu/libc-version.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/kit_movie/movie_fixture.h"

namespace {

using movie_test::MovieTest;

// A shared library that loads but holds no decoder: the C library itself.
std::string LibraryWithoutDecoder() {
  Dl_info info{};
  // A function no sanitizer runtime intercepts, so its address is the C
  // library's own and not the test program's.
  if (dladdr(reinterpret_cast<void*>(&gnu_get_libc_version), &info) == 0 || info.dli_fname == nullptr)
    return {};
  return info.dli_fname;
}

class ModuleMissingTest : public MovieTest {
 protected:
  void TearDown() override {
    kit_harness::UseMovieModuleAt("");
    MovieTest::TearDown();
  }
};

TEST_F(ModuleMissingTest, MoviesFailLikeAMissingFileAndSayWhy) {
  const std::string movie = WriteMovie("m.avi", movie_test::Encode(movie_test::TwoSecondsAt30()));
  const std::string notAModule = dir_.File("not_a_module.so");
  {
    std::ofstream out(notAModule);
    out << "not a shared library\n";
  }
  const std::string libc = LibraryWithoutDecoder();
  ASSERT_FALSE(libc.empty());
  const struct {
    std::string module;
    std::string reason;  // part of the stderr line
  } cases[] = {
      {dir_.File("missing.so"), dir_.File("missing.so") + ": No such file or directory"},
      {notAModule, notAModule + ": "},
      {libc, libc + ": no decoder entry point"},
  };
  for (const auto& c : cases) {
    kit_harness::UseMovieModuleAt(c.module);
    ::testing::internal::CaptureStderr();
    const KitHandle first = KitLoadImage(movie.c_str());
    // The reason is kept: a second movie fails the same way.
    const KitHandle second = KitLoadImage(movie.c_str());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(first, -1) << c.module;
    EXPECT_EQ(second, -1) << c.module;
    const std::string line = "movie " + movie + ": the movie decoder module libmc_movie_ffmpeg.so cannot be loaded";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    // The failed handles play, draw and report nothing.
    EXPECT_EQ(KitStartMovie(first, 1), -1);
    EXPECT_EQ(KitGetMovieState(first), 0);
    EXPECT_EQ(KitDrawImage(0, 0, first, 0), -1);
  }
  kit_harness::UseMovieModuleAt("");
  const KitHandle found = KitLoadImage(movie.c_str());
  EXPECT_GT(found, 0);
  EXPECT_EQ(KitDeleteHandle(found), 0);
}

// The start-up's way: a batch of pictures with movies among them starts
// loading the module early; without it the movies alone fail, in their
// places, and the pictures around them load.
TEST_F(ModuleMissingTest, ABatchLoadsItsPicturesAroundTheMoviesThatFail) {
  const std::string movie = WriteMovie("m.avi", movie_test::Encode(movie_test::TwoSecondsAt30()));
  const std::string png = dir_.File("p.png");
  const uint32_t pixels[4] = {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u};
  ASSERT_TRUE(kit_harness::WritePng(png, pixels, 2, 2));
  kit_harness::UseMovieModuleAt(dir_.File("missing.so"));
  KitHandle handles[4] = {0, 0, 0, 0};
  const KitImageLoad loads[] = {
      {png.c_str(), &handles[0]}, {movie.c_str(), &handles[1]},
      {movie.c_str(), &handles[2]}, {png.c_str(), &handles[3]},
  };
  ::testing::internal::CaptureStderr();
  KitLoadImages(loads);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_GT(handles[0], 0);
  EXPECT_EQ(handles[1], -1);
  EXPECT_EQ(handles[2], -1);
  EXPECT_GT(handles[3], 0);
  EXPECT_NE(said.find("libmc_movie_ffmpeg.so cannot be loaded"), std::string::npos) << said;
  int width = 0, height = 0;
  EXPECT_EQ(KitGetImageSize(handles[3], &width, &height), 0);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(KitDrawImage(0, 0, handles[3], 0), 0);
}

}  // namespace
