// Which game paths are movies: the extensions of the containers the game's
// movies come in, in any letter case, and nothing else.
#include <gtest/gtest.h>

#include "platform/movie/movie_picture.h"

namespace {

TEST(MoviePath, OnlyTheMovieContainersExtensionsNameMovies) {
  const struct {
    const char* path;
    bool movie;
  } cases[] = {
      {"res/001.avi", true},         {"./res/gsx/etc/mov_e_katana_01.mov", true},
      {"RES/001.AVI", true},         {"a.Mov", true},
      {".avi", true},                {"res/001.avi.png", false},
      {"res/001avi", false},         {"res/movie", false},
      {"res/001.mp4", false},        {"res/001.av", false},
      {"", false},                   {"res/gsx/mov/bg.png", false},
  };
  for (const auto& c : cases) EXPECT_EQ(KitIsMoviePath(c.path), c.movie) << c.path;
  EXPECT_FALSE(KitIsMoviePath(nullptr));
}

}  // namespace
