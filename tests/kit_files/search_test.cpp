// Directory searches report what the Windows search reports.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <map>

#include "files_fixture.h"

namespace {
// The first call already fills in an entry, so the loop stores a name before it asks for the next.
// A result of -1 gives an empty list, whether the pattern matched nothing or was refused.
std::vector<std::string> List(const char* pattern) {
  std::vector<std::string> names;
  KitFileInfo info;
  const intptr_t search = KitFindFirstPlainFile(pattern, &info);
  if (search == -1) return names;
  do names.push_back(info.name);
  while (KitFindNextPlainFile(search, &info) == 0);
  EXPECT_EQ(KitFindNextPlainFile(search, &info), -1);  // stays at the end
  EXPECT_EQ(KitFindClosePlainFile(search), 0);
  return names;
}

using Names = std::vector<std::string>;

// Dates are reported in local time, so the expected hours hold only in a fixed zone. tzset makes
// the C library read the variable again, and the setting lasts for the rest of the process.
void UseUtc() {
  setenv("TZ", "UTC", 1);
  tzset();
}
}  // namespace

using KitPlainSearch = FilesTest;

// The order is bytewise: the dot entries first, then capitals before small letters, which puts
// "Sub" ahead of "b.png". As on Windows, "*.*" also takes names without a dot, such as "readme".
TEST_F(KitPlainSearch, StarDotStarListsEveryEntryWithDotAndDotDot) {
  Write("dir/b.png", "bb");
  Write("dir/A.PNG", "a");
  Write("dir/readme", "");
  Write("dir/Sub/inner.txt", "");
  EXPECT_EQ(List("dir/*.*"), (Names{".", "..", "A.PNG", "Sub", "b.png", "readme"}));
  EXPECT_EQ(List("DIR\\*"), (Names{".", "..", "A.PNG", "Sub", "b.png", "readme"}));
  EXPECT_EQ(List("./Dir/Sub/*.*"), (Names{".", "..", "inner.txt"}));
}

TEST_F(KitPlainSearch, WildcardsIgnoreLetterCase) {
  Write("dir/b.png", "");
  Write("dir/A.PNG", "");
  Write("dir/ab.jpg", "");
  Write("dir/readme", "");
  Write("dir/x.png.bak", "");
  // A pattern has to cover the whole name, so "*.png" leaves out "x.png.bak". A lone "?" takes
  // exactly one character, which only "." has here. A missing folder, or a path with nothing after
  // its last separator, gives an empty list.
  const std::pair<const char*, Names> cases[] = {
      {"dir/*.png", {"A.PNG", "b.png"}},
      {"dir/?.PNG", {"A.PNG", "b.png"}},
      {"dir/a*", {"A.PNG", "ab.jpg"}},
      {"dir/*b*", {"ab.jpg", "b.png", "x.png.bak"}},
      {"dir/README", {"readme"}},
      {"dir/readme.*", {"readme"}},  // ".*" also takes a name without a dot
      {"dir/?", {"."}},
      {"dir/*.none", {}},
      {"missing/*.*", {}},
      {"dir/", {}},
  };
  for (const auto& [pattern, names] : cases) EXPECT_EQ(List(pattern), names) << pattern;
}

TEST_F(KitPlainSearch, TheRootHasNoDotDot) {
  const Names names = List("/*");
  // Two entries are needed before the indexes below may be used.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], ".");
  EXPECT_NE(names[1], "..");
  EXPECT_EQ(std::count(names.begin(), names.end(), ".."), 0);
  // The fixture makes its folders under /tmp, so this entry is sure to exist.
  EXPECT_EQ(std::count(names.begin(), names.end(), "tmp"), 1);
}

TEST_F(KitPlainSearch, FillsSizeFlagAndTimes) {
  UseUtc();
  Write("dir/five.bin", "12345");
  Write("dir/Sub/x", "");
  // 2019-04-17 18:40:00.250 UTC
  const timespec times[2] = {{1555526400, 250000000}, {1555526400, 250000000}};
  // The 250000000 nanoseconds must come back as 250 milliseconds.
  ASSERT_EQ(utimensat(AT_FDCWD, Real("dir/five.bin").c_str(), times, 0), 0);
  std::map<std::string, KitFileInfo> found;
  KitFileInfo info;
  const intptr_t search = KitFindFirstPlainFile("dir/*", &info);
  ASSERT_NE(search, -1);
  // Keyed by name, so the checks below do not depend on the order of the entries.
  do found[info.name] = info;
  while (KitFindNextPlainFile(search, &info) == 0);
  KitFindClosePlainFile(search);
  const KitFileInfo& five = found["five.bin"];
  EXPECT_EQ(five.isDirectory, 0);
  EXPECT_EQ(five.size, 5u);
  EXPECT_EQ(five.lastWriteTime.year, 2019);
  EXPECT_EQ(five.lastWriteTime.month, 4);
  EXPECT_EQ(five.lastWriteTime.day, 17);
  EXPECT_EQ(five.lastWriteTime.hour, 18);
  EXPECT_EQ(five.lastWriteTime.minute, 40);
  EXPECT_EQ(five.lastWriteTime.second, 0);
  EXPECT_EQ(five.lastWriteTime.millisecond, 250);
  EXPECT_GE(five.creationTime.year, 2019);  // birth time, or the write time
  EXPECT_EQ(found["Sub"].isDirectory, 1);
  EXPECT_EQ(found["."].isDirectory, 1);
  EXPECT_EQ(found[".."].isDirectory, 1);
}

TEST_F(KitPlainSearch, BadHandlesAndPatternsAreRefused) {
  Write("a.txt", "");
  KitFileInfo info;
  EXPECT_EQ(KitFindFirstPlainFile(nullptr, &info), -1);
  EXPECT_EQ(KitFindFirstPlainFile("", &info), -1);
  EXPECT_EQ(KitFindNextPlainFile(-1, &info), -1);
  // A number that no search returned must be refused, not followed as if it were one.
  EXPECT_EQ(KitFindNextPlainFile(123456, &info), -1);
  EXPECT_EQ(KitFindClosePlainFile(123456), -1);
  const intptr_t search = KitFindFirstPlainFile("A.TXT", nullptr);  // no record wanted
  ASSERT_NE(search, -1);
  EXPECT_EQ(KitFindNextPlainFile(search, nullptr), -1);
  EXPECT_EQ(KitFindClosePlainFile(search), 0);
  // Closing ends the handle's life, so a second close is refused.
  EXPECT_EQ(KitFindClosePlainFile(search), -1);
}

// Ticks are 100 nanoseconds long and count from the start of 1601, so 0 is that date and
// 116444736000000000 is the start of 1970. In the second case the whole part lies 1555526400
// seconds after 1970. The extra 1234567 ticks, at 10000 to the millisecond, are 123.4567 ms and
// are cut to 123.
TEST(KitFileTime, WindowsTicksBecomeLocalDates) {
  UseUtc();
  struct Case {
    uint64_t ticks;
    KitDateTime date;
  };
  const Case cases[] = {
      {116444736000000000ull, {1970, 1, 1, 0, 0, 0, 0}},
      {132000000000000000ull + 1234567, {2019, 4, 17, 18, 40, 0, 123}},
      {0, {1601, 1, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    KitDateTime date;
    // Stops the test on failure, since the date would otherwise be compared without having been
    // filled in.
    ASSERT_EQ(KitFileTimeToDate(c.ticks, &date), 0) << c.ticks;
    EXPECT_EQ(date.year, c.date.year) << c.ticks;
    EXPECT_EQ(date.month, c.date.month) << c.ticks;
    EXPECT_EQ(date.day, c.date.day) << c.ticks;
    EXPECT_EQ(date.hour, c.date.hour) << c.ticks;
    EXPECT_EQ(date.minute, c.date.minute) << c.ticks;
    EXPECT_EQ(date.second, c.date.second) << c.ticks;
    EXPECT_EQ(date.millisecond, c.date.millisecond) << c.ticks;
  }
  EXPECT_EQ(KitFileTimeToDate(0, nullptr), -1);
}
