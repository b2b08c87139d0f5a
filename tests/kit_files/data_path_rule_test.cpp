// While the game runs, its data files stay inside the game folder: a path
// that starts at a root or a drive, or climbs above the folder, is refused
// with one line naming it, even when the file is there. Paths that stay
// inside, in any letter case and with either separator, read as ever, and
// the kit's own callers (plain files, game files) are not bound by it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "files_fixture.h"

namespace {

class KitDataPathRule : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    char pattern[] = "/tmp/kit_files_outside_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    outside_ = pattern;
    std::ofstream(outside_ + "/secret.txt", std::ios::binary) << "secret";
    Write("data/gsx/bullet_01.png", "picture");
    outsideName_ = std::filesystem::path(outside_).filename().string();
  }
  void TearDown() override {
    KitConfineDataPaths(false);
    std::error_code ignored;
    std::filesystem::remove_all(outside_, ignored);
    if (!beside_.empty()) std::filesystem::remove_all(beside_, ignored);
    FilesTest::TearDown();
  }

  std::string outside_;
  std::string outsideName_;
  std::string beside_;  // a folder beside the game folder, when a test makes one
};

// What a data-file read of the path gives, and what it said on stderr.
struct Outcome {
  bool read = false;
  std::string bytes;
  std::string said;
};

Outcome ReadData(const std::string& path) {
  Outcome outcome;
  testing::internal::CaptureStderr();
  outcome.read = KitReadWholeFile(path.c_str(), &outcome.bytes);
  const int64_t size = KitGetFileSize(path.c_str());
  outcome.said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(size, outcome.read ? int64_t(outcome.bytes.size()) : -1) << path;
  return outcome;
}

TEST_F(KitDataPathRule, PathsThatStayInsideReadInAnyCaseAndWithEitherSeparator) {
  KitConfineDataPaths(true);
  for (const char* path : {"data/gsx/bullet_01.png", "./data/gsx/bullet_01.png", "DATA\\GSX\\BULLET_01.PNG",
                           ".\\data\\.\\gsx\\\\bullet_01.png", "data/x/../gsx/bullet_01.png",
                           "data\\gsx\\..\\..\\data\\GSX\\bullet_01.png"}) {
    const Outcome outcome = ReadData(path);
    EXPECT_TRUE(outcome.read) << path;
    EXPECT_EQ(outcome.bytes, "picture") << path;
    EXPECT_EQ(outcome.said, "") << path;
    EXPECT_EQ(KitDataPathRefusal(path), nullptr) << path;
  }
}

TEST_F(KitDataPathRule, PathsLeavingTheFolderAreRefusedWithOneLineThoughTheFileIsThere) {
  const std::string secret = outside_ + "/secret.txt";
  std::string backslashed = secret;
  for (char& c : backslashed) c = c == '/' ? '\\' : c;
  const std::string cases[] = {
      secret,                                         // absolute
      backslashed,                                    // absolute, Windows separators
      "../" + outsideName_ + "/secret.txt",            // climbs out
      "data/../../" + outsideName_ + "/secret.txt",    // climbs out past an inner folder
      "data\\..\\..\\" + outsideName_ + "\\SECRET.TXT",  // the same as a Windows set names it
      "/" + folder_.substr(1) + "/data/gsx/bullet_01.png",  // absolute, even into the game folder
  };
  for (const std::string& path : cases) {
    KitConfineDataPaths(false);
    // The kit's own callers may pass these paths: the file reads.
    EXPECT_TRUE(ReadData(path).read) << path;
    KitConfineDataPaths(true);
    const Outcome outcome = ReadData(path);
    EXPECT_FALSE(outcome.read) << path;
    EXPECT_EQ(outcome.bytes, "") << path;
    // One line for each of the two calls, each naming the path.
    const std::string line = "data file " + path + ": refused: ";
    const size_t first = outcome.said.find(line);
    ASSERT_NE(first, std::string::npos) << outcome.said;
    EXPECT_NE(outcome.said.find(line, first + 1), std::string::npos) << outcome.said;
    EXPECT_EQ(std::count(outcome.said.begin(), outcome.said.end(), '\n'), 2) << outcome.said;
    EXPECT_NE(KitDataPathRefusal(path.c_str()), nullptr) << path;
  }
  // A drive or a network share is outside too, wherever it would lead.
  for (const char* path : {"C:\\game\\data\\x.png", "c:data/x.png", "\\\\server\\share\\data\\x.png"})
    EXPECT_NE(KitDataPathRefusal(path), nullptr) << path;
}

// A link is followed to where it leads: inside the game folder it reads,
// out of it (to a folder, to a file, up past the folder, or into a folder
// beside it whose name merely begins with the folder's) it is refused as a
// path climbing out is, in any letter case and with either separator.
TEST_F(KitDataPathRule, LinksAreFollowedAndRefusedWhereTheyLeadOut) {
  beside_ = folder_ + "-beside";
  ASSERT_EQ(mkdir(beside_.c_str(), 0755), 0);
  std::ofstream(beside_ + "/secret.txt", std::ios::binary) << "beside";
  namespace fs = std::filesystem;
  fs::create_directory_symlink(outside_, "lnk");
  fs::create_directory_symlink(beside_, "data/next");
  fs::create_symlink(outside_ + "/secret.txt", "data/gsx/bullet_02.png");
  fs::create_directory_symlink("gsx", "data/alias");
  fs::create_directory_symlink("..", "data/up");
  fs::create_directory_symlink("../..", "data/up2");
  fs::create_symlink("bullet_01.png", "data/gsx/bullet_03.png");
  const struct {
    std::string path;
    const char* bytes;  // nullptr: refused
  } cases[] = {
      {"data/alias/bullet_01.png", "picture"},
      {"DATA\\ALIAS\\BULLET_01.PNG", "picture"},
      {"data/up/data/gsx/bullet_01.png", "picture"},
      {"data/gsx/bullet_03.png", "picture"},
      {"lnk/secret.txt", nullptr},
      {"LNK\\SECRET.TXT", nullptr},
      {"./data/gsx/bullet_02.png", nullptr},
      {"data/up2/" + outsideName_ + "/secret.txt", nullptr},
      {"data/next/secret.txt", nullptr},
  };
  for (const auto& c : cases) {
    KitConfineDataPaths(false);
    // Unconfined, every one of them reads.
    EXPECT_TRUE(ReadData(c.path).read) << c.path;
    KitConfineDataPaths(true);
    const Outcome outcome = ReadData(c.path);
    if (c.bytes != nullptr) {
      EXPECT_TRUE(outcome.read) << c.path;
      EXPECT_EQ(outcome.bytes, c.bytes) << c.path;
      EXPECT_EQ(outcome.said, "") << c.path;
      continue;
    }
    EXPECT_FALSE(outcome.read) << c.path;
    const std::string line =
        "data file " + c.path + ": refused: the path leads out of the game folder through a link\n";
    EXPECT_EQ(outcome.said, line + line) << c.path;
  }
}

// A link into /proc's descriptor folder opens whatever the descriptor
// holds, though its text names no file realpath can follow: a file outside
// the game folder deleted since it was opened (" (deleted)"), a pipe
// ("pipe:[N]"). Such a link is refused; one that cannot be followed at all
// (a link to nothing) is refused as well rather than taken for missing,
// while a file that is simply not there stays missing and says nothing.
TEST_F(KitDataPathRule, LinksThatCannotBeFollowedAreRefusedWhereverTheyLead) {
  const std::string deleted = outside_ + "/deleted.txt";
  std::ofstream(deleted, std::ios::binary) << "deleted secret";
  const int deletedFd = open(deleted.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(deletedFd, 0);
  ASSERT_EQ(unlink(deleted.c_str()), 0);
  int pipeFds[2];
  ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
  ASSERT_EQ(write(pipeFds[1], "piped", 5), 5);
  ASSERT_EQ(close(pipeFds[1]), 0);
  namespace fs = std::filesystem;
  const std::string deletedLink = "/proc/self/fd/" + std::to_string(deletedFd);
  fs::create_symlink(deletedLink, "data/gsx/deleted.png");
  fs::create_symlink("/proc/self/fd/" + std::to_string(pipeFds[0]), "data/gsx/piped.png");
  fs::create_symlink("nothing_here.png", "data/gsx/nowhere.png");
  // A descriptor on a file inside the folder leads inside: it reads.
  const int insideFd = open("data/gsx/bullet_01.png", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(insideFd, 0);
  fs::create_symlink("/proc/self/fd/" + std::to_string(insideFd), "data/gsx/inside.png");
  // Unconfined, the descriptor's link reads the deleted file's bytes.
  EXPECT_EQ(ReadData("data/gsx/deleted.png").bytes, "deleted secret");
  ASSERT_EQ(lseek(deletedFd, 0, SEEK_SET), 0);
  KitConfineDataPaths(true);
  const std::string cannotFollow = ": refused: the path's link cannot be followed to a file in the game folder\n";
  const struct {
    const char* path;
    const char* line;  // after "data file <path>"; nullptr: missing, said nowhere
  } cases[] = {
      {"data/gsx/deleted.png", cannotFollow.c_str()},
      {"DATA\\GSX\\DELETED.PNG", cannotFollow.c_str()},
      {"data/gsx/piped.png", cannotFollow.c_str()},
      {"data/gsx/nowhere.png", cannotFollow.c_str()},
      {"data/gsx/not_there.png", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_NE(KitDataPathRefusal(c.path) == nullptr, c.line != nullptr);
    testing::internal::CaptureStderr();
    std::string bytes;
    EXPECT_FALSE(KitReadWholeFile(c.path, &bytes));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(said, c.line != nullptr ? "data file " + std::string(c.path) + c.line : "");
  }
  const Outcome inside = ReadData("data/gsx/inside.png");
  EXPECT_EQ(inside.bytes, "picture");
  EXPECT_EQ(inside.said, "");
  close(insideFd);
  // The pipe was never opened: its bytes are still in it.
  char left[8] = {};
  EXPECT_EQ(read(pipeFds[0], left, sizeof left), 5);
  close(pipeFds[0]);
  close(deletedFd);
}

TEST_F(KitDataPathRule, TheKitsOwnFilesAreNotBound) {
  KitConfineDataPaths(true);
  const std::string secret = outside_ + "/secret.txt";
  KitPlainFile* plain = KitOpenPlainFile(secret.c_str(), 0, 1, 0);
  ASSERT_NE(plain, nullptr);
  KitClosePlainFile(plain);
  std::FILE* file = KitOpenGameFile(secret.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  std::string real;
  EXPECT_TRUE(KitResolvePath(secret.c_str(), false, &real));
  // Off, nothing is refused.
  KitConfineDataPaths(false);
  EXPECT_EQ(KitDataPathRefusal(secret.c_str()), nullptr);
}

}  // namespace
