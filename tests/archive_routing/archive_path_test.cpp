// The normalised path: the key of every cache and the path inside archives.
#include <gtest/gtest.h>

#include <string>

#include "archive/archive_path.h"
#include "tests/archive_routing/routing_fixture.h"

namespace {

using routing_test::TempGameFolder;

std::string Normalized(const char* path) {
  char out[kArchiveKeySize];
  if (NormalizeArchivePath(out, path) != 0) return "<fail>";
  return out;
}

// The folder's own key: /tmp/mc_routing_ab12cd -> \TMP\MC_ROUTING_AB12CD.
std::string FolderKey(const TempGameFolder& folder) {
  std::string key;
  for (char c : folder.path()) key += c == '/' ? '\\' : static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return key;
}

TEST(ArchivePath, RelativePathsStartAtTheWorkingDirectory) {
  TempGameFolder folder;
  const std::string here = FolderKey(folder);
  struct Case {
    const char* path;
    std::string expected;
  } cases[] = {
      {"./data/gsx/bullet_01.png", here + "\\DATA\\GSX\\BULLET_01.PNG"},
      {"Data\\..\\data/GSX/./x.PNG", here + "\\DATA\\GSX\\X.PNG"},
      {"data//gsx\\\\x.png/", here + "\\DATA\\GSX\\X.PNG"},
      {"res/stg/stg_1-2", here + "\\RES\\STG\\STG_1-2"},
      {"", here},
      {".", here},
  };
  for (const Case& c : cases) EXPECT_EQ(Normalized(c.path), c.expected) << c.path;
  EXPECT_EQ(Normalized(nullptr), here);
  EXPECT_EQ(Normalized("data/gsx/x.png"), Normalized("Data\\..\\data/GSX/./x.PNG"));
}

TEST(ArchivePath, RootAndDrivesMapToTheFileSystemRoot) {
  TempGameFolder folder;
  struct Case {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/usr/share/x.png", "\\USR\\SHARE\\X.PNG"},
      {"\\usr\\x", "\\USR\\X"},
      {"c:\\game\\data", "\\GAME\\DATA"},
      {"D:game", "\\GAME"},
      {"/", ""},
      {"/a/../..", ""},  // ".." stops at the root
      {"/a/b/../c", "\\A\\C"},
  };
  for (const Case& c : cases) EXPECT_EQ(Normalized(c.path), c.expected) << c.path;
}

TEST(ArchivePath, NetworkAndOverlongPathsFail) {
  TempGameFolder folder;
  char out[kArchiveKeySize] = "untouched";
  EXPECT_EQ(NormalizeArchivePath(out, "\\\\server\\share\\x"), -1);
  EXPECT_EQ(NormalizeArchivePath(out, "//server/share/x"), -1);
  // 254 characters after the separator fit (255 with it); one more does not.
  const std::string fits = "/" + std::string(254, 'a');
  ASSERT_EQ(NormalizeArchivePath(out, fits.c_str()), 0);
  EXPECT_EQ(std::string(out), "\\" + std::string(254, 'A'));
  EXPECT_EQ(NormalizeArchivePath(out, (fits + "b").c_str()), -1);
  EXPECT_EQ(NormalizeArchivePath(out, ("/" + std::string(300, 'a') + "/../b").c_str()), -1);
}

TEST(ArchivePath, ShiftJisTrailBytesAreNeitherSeparatorsNorUpperCased) {
  TempGameFolder folder;
  // 0x95 0x5C is one character whose second byte is a backslash; 0x83 0x61
  // one whose second byte is "a".
  EXPECT_EQ(Normalized("/\x95\\x/\x83" "a.png"), "\\\x95\\X\\\x83" "a.PNG");
  // ".." walks back over a whole double-byte character.
  EXPECT_EQ(Normalized("/a/\x95\\/../b"), "\\A\\B");
  EXPECT_EQ(Normalized("/a\x95\\/.."), "");
}

}  // namespace
