// The matcher of archive listings and the split of a search pattern.
#include <gtest/gtest.h>

#include <string>

#include "archive/routing_search.h"

namespace {

Archive ShiftJisArchive() {
  Archive archive;
  archive.charSet = 1;
  return archive;
}

TEST(MatchArchiveWildcard, FollowsTheShortestRunWithoutBacktracking) {
  const Archive archive = ShiftJisArchive();
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"BULLET_01.PNG", "*", true},
      {"BULLET_01.PNG", "*.PNG", true},
      {"BULLET_01.PNG", "BULLET_??.PNG", true},
      {"BULLET_01.PNG", "*.png", false},  // the caller upper-cases the pattern
      {"A.B.PNG", "*.PNG", false},        // "*" stops at the first dot
      {"ABC", "ABC*", false},             // a "*" met after the name ended
      {"ABC", "ABC", true},
      {"ABCD", "ABC", false},
      {"ABC", "ABCD", false},
      {"README", "*.*", false},  // only names with a dot
      {"A.B", "*.*", true},
      {"X", "**", true},
      {".", "*", true},
      {".", "*.PNG", false},
      {"..", "*.PNG", false},
      {"..", "*", true},
      {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchArchiveWildcard(c.name, c.pattern, &archive), c.matches ? 0 : -1)
        << c.name << " / " << c.pattern;
  }
}

TEST(MatchArchiveWildcard, DoubleByteCharactersCompareAsUnits) {
  const Archive archive = ShiftJisArchive();
  // The pair 0x83 0x41 ends in "A": a pattern "*A" must not stop inside it.
  EXPECT_EQ(MatchArchiveWildcard("\x83" "A", "*A", &archive), -1);
  EXPECT_EQ(MatchArchiveWildcard("\x83" "AXA", "*A", &archive), 0);
  EXPECT_EQ(MatchArchiveWildcard("\x83" "AA", "*A", &archive), 0);
  EXPECT_EQ(MatchArchiveWildcard("\x83" "A.PNG", "\x83" "A.PNG", &archive), 0);
  EXPECT_EQ(MatchArchiveWildcard("\x83" "B.PNG", "\x83" "A.PNG", &archive), -1);
}

TEST(SplitArchivePath, CutsAtTheLastSeparatorOutsideDoubleByteCharacters) {
  const Archive archive = ShiftJisArchive();
  struct Case {
    const char* path;
    const char* directory;
    const char* name;
  } cases[] = {
      {"GSX\\*.PNG", "GSX", "*.PNG"},
      {"GSX/SUB\\X", "GSX/SUB", "X"},
      {"*", "", "*"},
      {"A:B", "A", "B"},
      {"GSX\\", "GSX", ""},
      {"GSX\\\x95\\X", "GSX", "\x95\\X"},  // 0x95 0x5C is one character
  };
  for (const Case& c : cases) {
    char name[kArchiveKeySize];
    char directory[kArchiveKeySize];
    SplitArchivePath(c.path, &archive, name, directory);
    EXPECT_STREQ(directory, c.directory) << c.path;
    EXPECT_STREQ(name, c.name) << c.path;
  }
}

}  // namespace
