// A movie plays its own bytes and nothing else: a file that is a list of
// other media files (a streaming playlist, a concatenation list) is no
// movie, even when the files it names are movies, and it is named on stderr
// like any damaged data file; so is a movie reached through a link that
// leads out of the game folder. The game's rule for data paths is on, as in
// a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/kit_files.h"
#include "platform/movie/movie_picture.h"
#include "tests/kit_movie/movie_fixture.h"
#include "tools/archive_writer/archive_packer.h"

namespace {

using movie_test::FrameShown;

enum class Where { PlainFolder, Archive };

class MovieInGameFolder : public movie_test::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    std::filesystem::create_directories(dir_.File("elsewhere"));
    movie_ = movie_test::Encode(movie_test::TwoSecondsAt30());
    movie_test::WriteBytes(dir_.File("elsewhere/m.avi"), movie_);
  }
  void TearDown() override {
    KitConfineDataPaths(false);
    GameFolderTest::TearDown();
  }
  // Loads the movie as the game names it; the handle, and what was said.
  static KitHandle Load(const std::string& path, std::string* said) {
    ::testing::internal::CaptureStderr();
    const KitHandle movie = KitLoadImage(path.c_str());
    *said = ::testing::internal::GetCapturedStderr();
    return movie;
  }

  std::vector<uint8_t> movie_;
};

// Files under res/, as named, the parameter's way: plain files, or packed
// into res.qrv. The words a message puts after a path to name the archive
// (none for plain files).
class MovieListInGameFolder : public MovieInGameFolder, public ::testing::WithParamInterface<Where> {
 protected:
  std::string PlaceFiles(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
    if (GetParam() == Where::PlainFolder) {
      std::filesystem::create_directories("res");
      for (const auto& [name, bytes] : files) movie_test::WriteBytes("res/" + name, bytes);
      return "";
    }
    PackNode root;
    root.directory = true;
    for (const auto& [name, bytes] : files) {
      PackNode file;
      file.name = name;
      file.data = bytes;
      root.children.push_back(file);
    }
    std::vector<uint8_t> image;
    std::string error;
    EXPECT_TRUE(PackArchive(root, PackOptions{}, &image, &error)) << error;
    movie_test::WriteBytes("res.qrv", image);
    return " in archive " + std::filesystem::canonical("res.qrv").string();
  }
};

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

TEST_P(MovieListInGameFolder, AListOfOtherFilesIsNoMovieAndIsNamed) {
  const std::string outside = dir_.File("elsewhere/m.avi");
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;  // nullptr: it plays
  } cases[] = {
      // An ordinary movie beside the lists plays, from either place.
      {"000.avi", std::string(movie_.begin(), movie_.end()), nullptr},
      // The title movie: a playlist naming a movie by its absolute path.
      {"001.avi", "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:2.0,\n" + outside + "\n#EXT-X-ENDLIST\n",
       "not a movie container the game plays (hls)"},
      // The same, climbing out from the list's own place.
      {"002.avi", "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:2.0,\n../../elsewhere/m.avi\n#EXT-X-ENDLIST\n",
       "not a movie container the game plays (hls)"},
      // A concatenation list naming a file through a link beside it.
      {"003.avi", "ffconcat version 1.0\nfile out/m.avi\n", "not a movie container the game plays (concat)"},
  };
  // The link the concatenation list goes through, on disk in both cases.
  std::filesystem::create_directories("res");
  std::filesystem::create_directory_symlink(dir_.File("elsewhere"), "res/out");
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (const auto& c : cases) files.emplace_back(c.name, Bytes(c.bytes));
  const std::string archive = PlaceFiles(files);
  StartKit();
  KitConfineDataPaths(true);
  for (const auto& c : cases) {
    const std::string path = std::string("./res/") + c.name;
    SCOPED_TRACE(path);
    std::string said;
    const KitHandle movie = Load(path, &said);
    if (c.reason == nullptr) {
      EXPECT_GT(movie, 0);
      EXPECT_EQ(said, "");
      EXPECT_EQ(FrameShown(movie, 320, 240), 0);
    } else {
      EXPECT_EQ(movie, -1);
      EXPECT_EQ(said, "movie " + path + archive + ": " + c.reason + "\n");
    }
    KitDeleteHandle(movie);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, MovieListInGameFolder, ::testing::Values(Where::PlainFolder, Where::Archive),
                         [](const auto& info) {
                           return std::string(info.param == Where::PlainFolder ? "PlainFolder" : "Archive");
                         });

// A movie whose frames outgrow the size it declares is given up on its first
// such frame and said once, read from a plain file or through the archive
// layer's stream table alike.
TEST_P(MovieListInGameFolder, AMovieWhoseFramesOutgrowItsSizeIsSaidOnceFromEitherPlace) {
  const std::string archive =
      PlaceFiles({{"001.avi", movie_test::Encode(movie_test::Hostile("avi", 5, 1024, 1024))}});
  StartKit();
  KitConfineDataPaths(true);
  std::string said;
  const KitHandle movie = Load("./res/001.avi", &said);
  ASSERT_GT(movie, 0) << said;
  ::testing::internal::CaptureStderr();
  movie_test::RunTitleLoop(movie, 300);
  said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "movie ./res/001.avi" + archive + ": a frame is not the 64x64 the movie declares\n");
  EXPECT_EQ(KitMovieFramesDecoded(movie), 5);
  KitDeleteHandle(movie);
}

// A link that stays inside the game folder is followed, in any letter case
// and with either separator; one that leads out is refused.
TEST_F(MovieInGameFolder, AMovieReachedThroughALinkOutOfTheGameFolderIsRefused) {
  std::filesystem::create_directories("res/shared");
  movie_test::WriteBytes("res/shared/m.avi", movie_);
  std::filesystem::create_directory_symlink("shared", "res/in");
  std::filesystem::create_directory_symlink(dir_.File("elsewhere"), "res/out");
  std::filesystem::create_symlink("../../../elsewhere/m.avi", "res/shared/001.avi");
  StartKit();
  KitConfineDataPaths(true);
  const struct {
    const char* path;
    bool plays;
  } cases[] = {
      {"./res/in/m.avi", true},
      {".\\RES\\IN\\M.AVI", true},
      {"./res/out/m.avi", false},
      {"./RES\\OUT\\m.avi", false},
      {"./res/shared/001.avi", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string said;
    const KitHandle movie = Load(c.path, &said);
    if (c.plays) {
      EXPECT_GT(movie, 0);
      EXPECT_EQ(said, "");
      EXPECT_EQ(FrameShown(movie, 320, 240), 0);
    } else {
      EXPECT_EQ(movie, -1);
      EXPECT_EQ(said,
                std::string("movie ") + c.path + ": refused: the path leads out of the game folder through a link\n");
    }
    KitDeleteHandle(movie);
  }
}

}  // namespace
