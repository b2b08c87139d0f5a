// Directory searches: inside the archive that covers the folder, or on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/routing_cache.h"
#include "archive/routing_search.h"
#include "archive/stream_table.h"
#include "tests/archive_routing/routing_fixture.h"

namespace {

using routing_test::AddPackFile;
using routing_test::AddPackFolder;
using routing_test::TempGameFolder;
using routing_test::UseGameSettings;
using routing_test::WriteArchive;

// The two vectors run in parallel: names[i] is the name inside infos[i].
struct Listed {
  std::vector<std::string> names;
  std::vector<KitFileInfo> infos;
};

// Collects a whole search, then checks its end and closes it. An empty result means the search did
// not start, so a missing folder and a pattern without matches look the same to the caller.
Listed List(const char* pattern) {
  Listed listed;
  KitFileInfo info;
  const intptr_t search = FindFirstRoutedFile(pattern, &info);
  if (search == -1) return listed;
  // The first record was already filled by FindFirstRoutedFile, so it is stored before the next
  // one is asked for.
  do {
    listed.names.push_back(info.name);
    listed.infos.push_back(info);
  } while (FindNextRoutedFile(search, &info) == 0);
  EXPECT_EQ(FindNextRoutedFile(search, &info), -1);  // stays at the end
  EXPECT_EQ(FindCloseRoutedFile(search), 0);
  return listed;
}

// One archive, data.qrv, with files, an empty folder and a name with two dots. folder_ is
// constructed before SetUp runs, so its reset cannot undo the game settings.
class ArchiveListing : public ::testing::Test {
 protected:
  void SetUp() override {
    UseGameSettings();
    PackNode root;
    AddPackFile(&root, "gsx/Bullet_01.png", std::string(123, 'b'));
    AddPackFolder(&root, "gsx/sub");
    AddPackFile(&root, "gsx/A.B.PNG", "ab");
    AddPackFile(&root, "gsx/notes.txt", "n");
    AddPackFile(&root, "top.txt", "t");
    WriteArchive(folder_, "data.qrv", root);
  }
  TempGameFolder folder_;
};

// The entries follow the order in which SetUp added them, neither sorted nor with folders first.
// Indexes 0 and 1 are the dots, so 2 is Bullet_01.png with its 123 bytes and 3 is the folder
// "sub".
TEST_F(ArchiveListing, ListsDotsThenTheTableInOrder) {
  const Listed all = List("data/gsx/*");
  EXPECT_EQ(all.names, (std::vector<std::string>{".", "..", "Bullet_01.png", "sub", "A.B.PNG", "notes.txt"}));
  ASSERT_EQ(all.infos.size(), 6u);
  EXPECT_EQ(all.infos[0].isDirectory, 1);
  EXPECT_EQ(all.infos[0].size, 0u);
  // The dot entry carries no time: its year is 0, unlike the packed file's below.
  EXPECT_EQ(all.infos[0].lastWriteTime.year, 0);
  EXPECT_EQ(all.infos[2].isDirectory, 0);
  EXPECT_EQ(all.infos[2].size, 123u);
  EXPECT_GE(all.infos[2].lastWriteTime.year, 1970);  // local time of 1970-01-02 UTC
  EXPECT_EQ(all.infos[3].isDirectory, 1);
}

// Each case goes through List, so the empty expectations stand for a search that returned -1. The
// third pattern differs from the stored names in letter case and slash direction and still has to
// match.
TEST_F(ArchiveListing, PatternsFilterTheEntries) {
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"data/*", {".", "gsx", "top.txt"}},                    // the root has no ".."
      {"data/gsx/*.png", {"Bullet_01.png"}},                  // neither dot; not A.B.PNG
      {"DATA\\GSX\\B?LLET_01.*", {"Bullet_01.png"}},
      {"data/gsx/sub/*", {".", ".."}},
      {"data/gsx/*.bmp", {}},
      {"data/missing/*", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(List(c.pattern).names, c.names) << c.pattern;
}

// Follows the archive's reference count through one search: 1 while it is open, 0 after the close.
TEST_F(ArchiveListing, ASearchHoldsAReferenceOnTheArchive) {
  KitFileInfo info;
  const intptr_t search = FindFirstRoutedFile("data/gsx/*", &info);
  ASSERT_NE(search, -1);
  // For a search inside an archive the handle is the address of its RoutedSearch, which is what
  // lets the test read the cache slot.
  const int index = reinterpret_cast<RoutedSearch*>(search)->archiveIndex;
  ASSERT_NE(ArchiveCacheEntryAt(index), nullptr);
  EXPECT_EQ(ArchiveCacheEntryAt(index)->referenceCount, 1);
  ReleaseIdleArchives();  // in use: stays
  ASSERT_NE(ArchiveCacheEntryAt(index), nullptr);
  // A null record still advances the search. "." came from the first call and ".." is consumed
  // here, so the next call delivers Bullet_01.png.
  EXPECT_EQ(FindNextRoutedFile(search, nullptr), 0);  // ".." without a record
  EXPECT_EQ(FindNextRoutedFile(search, &info), 0);
  EXPECT_STREQ(info.name, "Bullet_01.png");
  EXPECT_EQ(FindCloseRoutedFile(search), 0);
  EXPECT_EQ(ArchiveCacheEntryAt(index)->referenceCount, 0);
  // A search that finds nothing keeps no reference.
  EXPECT_EQ(FindFirstRoutedFile("data/gsx/*.bmp", &info), -1);
  EXPECT_EQ(ArchiveCacheEntryAt(index)->referenceCount, 0);
}

// With no res.qrv beside it, the folder is listed from disk through the same calls. The pattern
// stg_* also keeps the dots out of the result.
TEST(RoutedSearch, AFolderWithoutArchiveIsListedFromDisk) {
  TempGameFolder folder;
  UseGameSettings();
  folder.Write("res/stg/stg_1-1", "1");
  folder.Write("res/stg/stg_1-2", "2");
  const Listed listed = List("res/stg/stg_*");
  EXPECT_EQ(listed.names, (std::vector<std::string>{"stg_1-1", "stg_1-2"}));
  // The record may be null here, as nothing matches and there is nothing to fill in.
  EXPECT_EQ(FindFirstRoutedFile("res/stg/none_*", nullptr), -1);
}

}  // namespace
