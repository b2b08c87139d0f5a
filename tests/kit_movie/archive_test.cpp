// A movie inside a data archive plays exactly as the same movie from a
// plain file: the decoder reads it through the kit's stream table.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/kit_movie/movie_fixture.h"
#include "tools/archive_writer/archive_packer.h"

namespace {

using movie_test::FrameShown;

// The frames a movie shows at a run of clock steps after its start, with
// its state at each.
std::vector<std::pair<int, int>> PlayThrough(const char* path) {
  std::vector<std::pair<int, int>> seen;
  const KitHandle movie = KitLoadImage(path);
  EXPECT_GT(movie, 0) << path;
  if (movie <= 0) return seen;
  KitStartMovie(movie, 1);
  for (int step = 0; step < 24; ++step) {
    seen.emplace_back(FrameShown(movie, 320, 240), KitGetMovieState(movie));
    KitTestAdvanceClock(90);
  }
  // And once more after a rewind, which seeks in the archived file.
  KitSeekMovie(movie, 0);
  KitStartMovie(movie, 1);
  KitTestAdvanceClock(400);
  seen.emplace_back(FrameShown(movie, 320, 240), KitGetMovieState(movie));
  KitDeleteHandle(movie);
  return seen;
}

class ArchivedMovie : public movie_test::GameFolderTest, public ::testing::WithParamInterface<PackStorage> {};

TEST_P(ArchivedMovie, PlaysTheSameAsFromAPlainFile) {
  const std::vector<uint8_t> bytes = movie_test::Encode(movie_test::TwoSecondsAt30());
  std::filesystem::create_directories("plain");
  movie_test::WriteBytes("plain/1.avi", bytes);

  PackNode movies;
  movies.name = "f_movie";
  movies.directory = true;
  PackNode file;
  file.name = "1.avi";
  file.data = bytes;
  file.storage = GetParam();
  movies.children.push_back(file);
  PackNode gsx;
  gsx.name = "gsx";
  gsx.directory = true;
  gsx.children.push_back(movies);
  PackNode root;
  root.directory = true;
  root.children.push_back(gsx);
  PackOptions options;
  options.compress = GetParam() == PackStorage::Compressed;
  std::vector<uint8_t> image;
  std::string error;
  ASSERT_TRUE(PackArchive(root, options, &image, &error)) << error;
  movie_test::WriteBytes("res.qrv", image);

  StartKit();
  const auto plain = PlayThrough("./plain/1.avi");
  const auto archived = PlayThrough("./res/gsx/f_movie/1.avi");
  ASSERT_EQ(plain.size(), 25u);
  EXPECT_EQ(plain, archived);
  EXPECT_EQ(plain.front(), std::make_pair(0, 1));
  EXPECT_EQ(plain[11], std::make_pair(29, 1));  // 990 ms
  EXPECT_EQ(plain[23], std::make_pair(59, 0));  // 2070 ms
  EXPECT_EQ(plain.back(), std::make_pair(12, 1));
  // A name the archive lacks is not looked for on disk.
  EXPECT_EQ(KitLoadImage("./res/gsx/f_movie/2.avi"), -1);
}

INSTANTIATE_TEST_SUITE_P(Storage, ArchivedMovie, ::testing::Values(PackStorage::Stored, PackStorage::Compressed),
                         [](const auto& info) {
                           return std::string(info.param == PackStorage::Stored ? "Stored" : "Compressed");
                         });

}  // namespace
