// Game paths in any letter case and with either separator find the files
// of a folder copied from Windows.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "files_fixture.h"

namespace {
// Returns at most 64 bytes of the file. The marker text keeps a failed open apart from an empty
// file, which gives an empty string.
std::string ReadPlain(const char* path) {
  KitPlainFile* file = KitOpenPlainFile(path, 0, 1, 0);
  if (file == nullptr) return "<no file>";
  char buffer[64] = {};
  // With an element size of 1 the result is a byte count, and a short count is normal for these
  // small files.
  const size_t got = KitReadPlainFile(buffer, 1, sizeof buffer, file);
  KitClosePlainFile(file);
  return std::string(buffer, got);
}

// Turns a refusal into a marker text, so that success and the resolved path are checked in one
// comparison.
std::string Resolve(const char* path, bool forWrite = false) {
  std::string real;
  return KitResolvePath(path, forWrite, &real) ? real : "<none>";
}
}  // namespace

using KitPathResolver = FilesTest;

// The spellings mix letter case, both separators, repeated separators, and "." and ".." parts.
// Each must resolve to the same absolute path in the spelling found on disk, not the one asked
// for.
TEST_F(KitPathResolver, AnyCaseAndEitherSeparatorOpenTheSameFile) {
  Write("data/gsx/x.png", "picture");
  for (const char* path : {"data/gsx/x.png", "DATA/Gsx/X.PNG", "./data\\gsx/x.png", ".\\DATA\\GSX\\X.png",
                           "data//gsx///x.png", "Data\\..\\data/GSX/./x.PNG", "data/gsx/../gsx/x.png"}) {
    EXPECT_EQ(ReadPlain(path), "picture") << path;
    EXPECT_EQ(Resolve(path), Real("data/gsx/x.png")) << path;
  }
  const std::string absolute = Real("DATA/GSX/X.PNG");
  EXPECT_EQ(ReadPlain(absolute.c_str()), "picture");
}

// Needs a file system that tells letter case apart, since both files lie in one folder. Capital N
// is 0x4E and small n is 0x6E, so "Name.txt" sorts first and serves any spelling that matches
// neither exactly.
TEST_F(KitPathResolver, ExactCaseWinsThenTheFirstInSortedOrder) {
  Write("Name.txt", "upper");
  Write("name.txt", "lower");
  EXPECT_EQ(ReadPlain("name.txt"), "lower");
  EXPECT_EQ(ReadPlain("Name.txt"), "upper");
  // Neither spelling is exact: the bytewise-first name serves, every time.
  EXPECT_EQ(Resolve("NAME.TXT"), Real("Name.txt"));
  EXPECT_EQ(Resolve("nAmE.txt"), Real("Name.txt"));
}

TEST_F(KitPathResolver, MissingPartsFailUnlessWritingANewLastName) {
  Write("save/keep.dat", "x");
  EXPECT_EQ(Resolve("save/new.dat"), "<none>");
  // A new name keeps the caller's spelling, while the existing file on the next line is found
  // under its own.
  EXPECT_EQ(Resolve("save/New.dat", true), Real("save/New.dat"));
  EXPECT_EQ(Resolve("SAVE/KEEP.DAT", true), Real("save/keep.dat"));
  // Only the last part may be new; a missing folder fails even for writing.
  EXPECT_EQ(Resolve("nosuch/new.dat", true), "<none>");
  EXPECT_EQ(Resolve("save/keep.dat/deeper"), "<none>");
  EXPECT_EQ(Resolve("."), folder_);
  // Going up from the root stays at the root.
  EXPECT_EQ(Resolve("/../.."), "/");
}

TEST_F(KitPathResolver, WritingPreDatRewritesAnExistingPreDatInCapitals) {
  Write("PRE.DAT", "old");
  ASSERT_EQ(KitWriteGameFileAtomic("pre.dat", "new", 3), 0);
  EXPECT_EQ(Read("PRE.DAT"), "new");
  EXPECT_FALSE(std::filesystem::exists(Real("pre.dat")));

  // A third spelling, this time through the stream open: "wb" must empty the existing file rather
  // than create a neighbour.
  FILE* file = KitOpenGameFile("Pre.Dat", "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("again", file);
  std::fclose(file);
  EXPECT_EQ(Read("PRE.DAT"), "again");
  EXPECT_FALSE(std::filesystem::exists(Real("Pre.Dat")));
  // A single entry in the folder also shows that the atomic write left no temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(KitPathResolver, SeesFilesMadeAndRemovedBehindItsBack) {
  Write("dir/first.txt", "1");
  EXPECT_EQ(Resolve("DIR/FIRST.TXT"), Real("dir/first.txt"));  // the listing is cached now
  EXPECT_EQ(Resolve("dir/second.txt"), "<none>");
  // Made outside the kit, possibly within the same tick of the folder's clock.
  Write("dir/SECOND.TXT", "2");
  // The miss just above must not be remembered as an answer once the folder has changed.
  EXPECT_EQ(Resolve("dir/second.txt"), Real("dir/SECOND.TXT"));
  std::filesystem::remove(Real("dir/first.txt"));
  Write("dir/First.Txt", "3");
  // The cached listing held "first.txt", which no longer exists; returning that spelling would
  // name a file that cannot be opened.
  EXPECT_EQ(Resolve("dir/FIRST.TXT"), Real("dir/First.Txt"));
  EXPECT_EQ(ReadPlain("dir/first.txt"), "3");
}

TEST_F(KitPathResolver, ASettledListingStillSeesNewFiles) {
  Write("old/a.txt", "a");
  // A folder last changed long ago, as one unpacked from an archive.
  const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
  // Sets the access and modification times. The write further down moves the folder's modification
  // time to the present, so this change shows in its clock, unlike one made within the same tick.
  ASSERT_EQ(utimensat(AT_FDCWD, Real("old").c_str(), past, 0), 0);
  EXPECT_EQ(Resolve("OLD/A.TXT"), Real("old/a.txt"));
  EXPECT_EQ(Resolve("old/b.txt"), "<none>");  // answered from the listing
  Write("old/B.TXT", "b");
  EXPECT_EQ(Resolve("old/b.txt"), Real("old/B.TXT"));
}

TEST_F(KitPathResolver, ShiftJisTrailBytesAreNeitherSeparatorsNorFolded) {
  // 0x95 0x5C is one kanji whose second byte is the backslash; 0x83 0x61 and
  // 0x83 0x41 are two different katakana whose second bytes are a and A.
  Write("\x95\x5C.txt", "kanji");
  // The full stop ends the hex escape; a letter from a to f or a digit in its place would be taken
  // as part of it.
  Write("\x83\x61.txt", "small");
  EXPECT_EQ(ReadPlain("\x95\x5C.TXT"), "kanji");
  EXPECT_EQ(ReadPlain("./\x83\x61.TXT"), "small");
  // Folding the second byte on its own would turn 0x41 into 0x61 and wrongly find the other
  // katakana's file.
  EXPECT_EQ(Resolve("\x83\x41.txt"), "<none>");
}

TEST_F(KitPathResolver, BadPathsFailCleanly) {
  std::string real = "untouched";
  EXPECT_FALSE(KitResolvePath(nullptr, false, &real));
  EXPECT_FALSE(KitResolvePath("", false, &real));
  EXPECT_FALSE(KitResolvePath("x", false, nullptr));
  // Asked for writing, so a missing file alone would not be a reason to refuse.
  EXPECT_FALSE(KitResolvePath(std::string(300, 'a').c_str(), true, &real));  // one name over 255
  std::string deep;
  // Gives 3600 characters in 1200 nested parts, none of which exists.
  for (int i = 0; i < 1200; ++i) deep += "ab/";
  EXPECT_FALSE(KitResolvePath(deep.c_str(), true, &real));
  EXPECT_EQ(KitOpenPlainFile(deep.c_str(), 0, 1, 0), nullptr);
  EXPECT_EQ(KitOpenGameFile(deep.c_str(), "wb"), nullptr);
  EXPECT_EQ(KitOpenGameFile(nullptr, "rb"), nullptr);
  EXPECT_EQ(KitOpenGameFile("x", nullptr), nullptr);
  EXPECT_EQ(KitOpenPlainFile(nullptr, 0, 1, 0), nullptr);
}

TEST_F(KitPathResolver, GameDirectoriesAreMadeOnceAndFoundInAnyCase) {
  EXPECT_EQ(KitMakeGameDirectory("Save"), 0);
  EXPECT_EQ(KitMakeGameDirectory("SAVE"), 0);  // the existing folder serves
  EXPECT_TRUE(std::filesystem::is_directory(Real("Save")));
  EXPECT_FALSE(std::filesystem::exists(Real("SAVE")));
  // The lower-case path must land in the existing "Save" folder.
  ASSERT_EQ(KitWriteGameFileAtomic("save/save1.dat", "slot", 4), 0);
  EXPECT_EQ(Read("Save/save1.dat"), "slot");
  Write("plain", "x");
  EXPECT_EQ(KitMakeGameDirectory("plain"), -1);
  // Missing parents are not created along the way.
  EXPECT_EQ(KitMakeGameDirectory("no/such/parent"), -1);
  EXPECT_EQ(KitMakeGameDirectory(nullptr), -1);
}

TEST_F(KitPathResolver, CurrentDirectoryFollowsTheResolver) {
  Write("Sub/file.txt", "inside");
  ASSERT_EQ(KitSetCurrentDirectory("sub"), 0);
  char buffer[4096];
  ASSERT_EQ(KitGetCurrentDirectory(buffer, sizeof buffer), 0);
  EXPECT_EQ(std::string(buffer), Real("Sub"));
  EXPECT_EQ(ReadPlain("FILE.TXT"), "inside");
  EXPECT_EQ(KitSetCurrentDirectory(".."), 0);
  EXPECT_EQ(KitSetCurrentDirectory("missing"), -1);
  EXPECT_EQ(KitSetCurrentDirectory(nullptr), -1);
  // Filled beforehand, so the empty string checked below must come from the failing call.
  char tiny[4] = "abc";
  EXPECT_EQ(KitGetCurrentDirectory(tiny, sizeof tiny), -1);
  EXPECT_EQ(tiny[0], '\0');
  EXPECT_EQ(KitGetCurrentDirectory(nullptr, 10), -1);
}
