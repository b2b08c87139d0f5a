// Which file a path opens: the archive beside its folder, or the disk.
#include <gtest/gtest.h>

#include <string>

#include "archive/open_file_table.h"
#include "archive/routing.h"
#include "archive/routing_cache.h"
#include "archive/stream_table.h"
#include "platform/kit_system.h"
#include "tests/archive_routing/routing_fixture.h"

namespace {

using routing_test::AddPackFile;
using routing_test::TempGameFolder;
using routing_test::UseGameSettings;
using routing_test::WriteArchive;

// The whole file through the routed set, or "<none>" when it does not open.
std::string ReadRouted(const char* path) {
  const KitStream handle = OpenRoutedFile(path, 0, 0, 0);
  if (handle == 0) return "<none>";
  std::string bytes;
  char buffer[7];  // an odd size, so reads straddle nothing in particular
  for (;;) {
    const size_t got = ReadRoutedFile(buffer, 1, sizeof buffer, handle);
    if (got == 0) break;
    bytes.append(buffer, got);
  }
  EXPECT_EQ(CloseRoutedFile(handle), 0);
  return bytes;
}

// A game folder with data.qrv (GSX/BULLET_01.PNG) and a different copy of
// the same file, plus one more, unpacked on disk.
class DataArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    UseGameSettings();
    PackNode root;
    AddPackFile(&root, "gsx/Bullet_01.png", "packed bullet");
    AddPackFile(&root, "gsx/shot.png", "packed shot");
    WriteArchive(folder_, "data.qrv", root);
    folder_.Write("data/gsx/bullet_01.png", "loose bullet");
    folder_.Write("data/gsx/only_on_disk.png", "loose only");
    folder_.Write("res/stg/stg_1-1", "loose stage");
  }
  TempGameFolder folder_;
};

TEST_F(DataArchive, ServesAFolderFromItsArchiveOnly) {
  int index = -1;
  char archivePath[kArchiveKeySize];
  char inner[kArchiveKeySize];
  ASSERT_EQ(RouteArchivePath("./data/gsx/bullet_01.png", &index, archivePath, inner), kRouteArchive);
  EXPECT_STREQ(inner, "GSX\\BULLET_01.PNG");
  const std::string archive = archivePath;
  EXPECT_EQ(archive.substr(archive.size() - 9), "\\DATA.qrv");
  ReleaseArchiveReference(index);

  EXPECT_EQ(ReadRouted("./data/gsx/bullet_01.png"), "packed bullet");
  EXPECT_EQ(ReadRouted("DATA\\GSX\\SHOT.PNG"), "packed shot");
  // Present on disk but not in the archive: the disk is not consulted.
  EXPECT_EQ(ReadRouted("data/gsx/only_on_disk.png"), "<none>");
  EXPECT_EQ(ReadRouted("data/gsx/missing.png"), "<none>");
  // No res.qrv: the folder is read from disk.
  EXPECT_EQ(ReadRouted("res/stg/stg_1-1"), "loose stage");
  EXPECT_EQ(ReadRouted("res/stg/missing"), "<none>");
}

TEST_F(DataArchive, RoutingOffServesEveryPathFromDisk) {
  SetArchiveRouting(0);
  const StreamFunctionTable* table = GetStreamFunctionTable();
  const KitStream file = table->open("data/gsx/bullet_01.png", 0, 0, 0);
  ASSERT_NE(file, 0u);
  char buffer[32] = {};
  EXPECT_EQ(table->read(buffer, 1, sizeof buffer, file), 12u);
  EXPECT_EQ(std::string(buffer), "loose bullet");
  table->close(file);

  SetArchiveRouting(1);
  EXPECT_EQ(GetStreamFunctionTable()->open, &OpenRoutedFile);
  EXPECT_EQ(ReadRouted("data/gsx/bullet_01.png"), "packed bullet");
}

TEST_F(DataArchive, ReferenceCountsFollowOpenFiles) {
  const KitStream a = OpenRoutedFile("data/gsx/bullet_01.png", 0, 0, 0);
  const KitStream b = OpenRoutedFile("data/gsx/shot.png", 0, 0, 0);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  const int index = FindOpenFile(a)->archiveIndex;
  EXPECT_EQ(FindOpenFile(b)->archiveIndex, index);
  ASSERT_NE(ArchiveCacheEntryAt(index), nullptr);
  EXPECT_EQ(ArchiveCacheEntryAt(index)->referenceCount, 2);
  EXPECT_EQ(ArchiveCacheUsedSlots(), 1);

  // A failed open gives back the reference it took.
  EXPECT_EQ(OpenRoutedFile("data/gsx/only_on_disk.png", 0, 0, 0), 0u);
  EXPECT_EQ(ArchiveCacheEntryAt(index)->referenceCount, 2);

  EXPECT_EQ(CloseRoutedFile(a), 0);
  EXPECT_EQ(CloseRoutedFile(b), 0);
  ASSERT_NE(ArchiveCacheEntryAt(index), nullptr);
  EXPECT_EQ(ArchiveCacheEntryAt(index)->referenceCount, 0);
  ReleaseIdleArchives();
  EXPECT_EQ(ArchiveCacheEntryAt(index), nullptr);
  EXPECT_EQ(ArchiveCacheUsedSlots(), 0);
  // Reopened by path once released.
  EXPECT_EQ(ReadRouted("data/gsx/shot.png"), "packed shot");
}

TEST_F(DataArchive, OpenAndCloseReturnEveryBlock) {
  const long before = KitOutstandingAllocations();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(ReadRouted("data/gsx/bullet_01.png"), "packed bullet");
    EXPECT_EQ(ReadRouted("res/stg/stg_1-1"), "loose stage");
    EXPECT_EQ(ReadRouted("data/gsx/only_on_disk.png"), "<none>");
  }
  ReleaseIdleArchives();
  EXPECT_EQ(KitOutstandingAllocations(), before);
}

TEST_F(DataArchive, ArchiveWithAnotherKeyLetsTheFolderFallThroughToDisk) {
  // As with a data folder whose archives were packed with another key: the
  // archive does not open and the unpacked copy beside it serves.
  SetArchiveKeyString("not the key");
  EXPECT_EQ(ReadRouted("data/gsx/bullet_01.png"), "loose bullet");
  SetArchiveKeyString(MISTCHASER_ARCHIVE_KEY);
  EXPECT_EQ(ReadRouted("data/gsx/bullet_01.png"), "packed bullet");
}

TEST_F(DataArchive, InvalidPathsFailCleanly) {
  EXPECT_EQ(OpenRoutedFile("\\\\server\\share\\data\\x.png", 0, 0, 0), 0u);
  EXPECT_EQ(OpenRoutedFile(("data/" + std::string(300, 'x')).c_str(), 0, 0, 0), 0u);
  EXPECT_EQ(OpenRoutedFile(nullptr, 0, 0, 0), 0u);
  EXPECT_EQ(OpenFileCount(), 0);
}

TEST(Routing, ArchiveFileNameMatchesInAnyCase) {
  for (const char* name : {"DATA.qrv", "data.qrv", "Data.QRV"}) {
    TempGameFolder folder;
    UseGameSettings();
    PackNode root;
    AddPackFile(&root, "x.txt", "packed");
    WriteArchive(folder, name, root);
    EXPECT_EQ(ReadRouted("data/x.txt"), "packed") << name;
  }
}

TEST(Routing, DefaultExtensionIsArc) {
  TempGameFolder folder;
  SetArchiveKeyString(MISTCHASER_ARCHIVE_KEY);
  PackNode root;
  AddPackFile(&root, "x.txt", "packed");
  WriteArchive(folder, "data.ARC", root);
  EXPECT_EQ(ReadRouted("data/x.txt"), "packed");
}

TEST(Routing, TheFolderNearestTheRootWins) {
  TempGameFolder folder;
  UseGameSettings();
  PackNode outer;
  AddPackFile(&outer, "gsx/x.txt", "outer");
  WriteArchive(folder, "data.qrv", outer);
  PackNode inner;
  AddPackFile(&inner, "x.txt", "inner");
  WriteArchive(folder, "data/gsx.qrv", inner);
  EXPECT_EQ(ReadRouted("data/gsx/x.txt"), "outer");
}

TEST(Routing, OnlyFoldersBelowTheWorkingDirectoryAreProbed) {
  TempGameFolder folder;
  UseGameSettings();
  PackNode root;
  AddPackFile(&root, "data/x.txt", "packed");
  WriteArchive(folder, "game.qrv", root);
  folder.Write("game/data/x.txt", "loose");
  EXPECT_EQ(ReadRouted("game/data/x.txt"), "packed");
  // From inside game/, its archive lies beside the working directory: not
  // below it, so it serves nothing.
  ASSERT_EQ(SetRoutedDirectory("game"), 0);
  EXPECT_EQ(ReadRouted("data/x.txt"), "loose");
  EXPECT_EQ(ReadRouted((folder.path() + "/game/data/x.txt").c_str()), "loose");
  ASSERT_EQ(SetRoutedDirectory(folder.path().c_str()), 0);
  EXPECT_EQ(ReadRouted((folder.path() + "/game/data/x.txt").c_str()), "packed");
}

TEST(Routing, AFailedProbeIsRememberedUntilCleared) {
  TempGameFolder folder;
  UseGameSettings();
  folder.Write("res/x.txt", "loose");
  EXPECT_EQ(ReadRouted("res/x.txt"), "loose");
  PackNode root;
  AddPackFile(&root, "x.txt", "packed");
  WriteArchive(folder, "res.qrv", root);
  EXPECT_EQ(ReadRouted("res/x.txt"), "loose");
  ClearArchiveProbeCache();
  EXPECT_EQ(ReadRouted("res/x.txt"), "packed");
}

TEST(Routing, AKeyStringSetLaterAppliesToArchivesOpenedLater) {
  TempGameFolder folder;
  SetArchiveExtension("qrv");
  PackNode root;
  AddPackFile(&root, "x.txt", "packed");
  PackOptions options;
  options.keyString.reset();  // packed without a key string
  WriteArchive(folder, "data.qrv", root, options);
  folder.Write("data/x.txt", "loose");
  EXPECT_EQ(ReadRouted("data/x.txt"), "packed");
  // The open archive keeps its key; a new key string matters only once it
  // has been released and is opened again.
  SetArchiveKeyString(MISTCHASER_ARCHIVE_KEY);
  EXPECT_EQ(ReadRouted("data/x.txt"), "packed");
  ReleaseIdleArchives();
  EXPECT_EQ(ReadRouted("data/x.txt"), "loose");
}

// ---- The open-file table ----

TEST(OpenFileTable, HandlesAreSlotsWithTheTopBitsSet) {
  TempGameFolder folder;
  SetArchivePlainFunctions(routing_test::CountingPlainSet());
  const KitStream first = OpenRoutedFile("a", 0, 0, 0);
  const KitStream second = OpenRoutedFile("b", 0, 0, 0);
  EXPECT_EQ(first, 0xF0000000u);
  EXPECT_EQ(second, 0xF0000001u);
  EXPECT_EQ(CloseRoutedFile(first), 0);
  EXPECT_EQ(CloseRoutedFile(first), -1);
  EXPECT_EQ(OpenRoutedFile("c", 0, 0, 0), 0xF0000000u);  // the lowest free slot
  EXPECT_EQ(CloseRoutedFile(0xF0000000u), 0);
  EXPECT_EQ(CloseRoutedFile(second), 0);
  // Operations on an empty slot.
  char byte;
  EXPECT_EQ(TellRoutedFile(second), -1);
  EXPECT_EQ(SeekRoutedFile(second, 0, 0), -1);
  EXPECT_EQ(ReadRoutedFile(&byte, 1, 1, second), 0u);
  EXPECT_EQ(EofRoutedFile(second), -1);
  EXPECT_EQ(PollRoutedFile(second), -1);
  EXPECT_EQ(CloseRoutedFile(0), -1);
}

TEST(OpenFileTable, TheOpenPastTheLimitFailsWithItsLogLine) {
  TempGameFolder folder;
  SetArchivePlainFunctions(routing_test::CountingPlainSet());
  for (int i = 0; i < kOpenFileSlots; ++i) {
    const KitStream handle = OpenRoutedFile("f", 0, 0, 0);
    ASSERT_EQ(handle, kOpenFileHandleBits | static_cast<KitStream>(i));
  }
  EXPECT_EQ(OpenFileCount(), kOpenFileSlots);
  KitSetLogOutput(1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(OpenRoutedFile("f", 0, 0, 0), 0u);
  const std::string log = ::testing::internal::GetCapturedStderr();
  KitSetLogOutput(0);
  EXPECT_EQ(log, "同時に開けるファイルの数が限界を超えました\n");

  EXPECT_EQ(CloseRoutedFile(kOpenFileHandleBits | 1234u), 0);
  EXPECT_EQ(OpenRoutedFile("f", 0, 0, 0), kOpenFileHandleBits | 1234u);
  for (int i = 0; i < kOpenFileSlots; ++i) ASSERT_EQ(CloseRoutedFile(kOpenFileHandleBits | i), 0);
  EXPECT_EQ(OpenFileCount(), 0);
  EXPECT_EQ(routing_test::CountingPlainOpenFiles(), 0);
}

}  // namespace

namespace {

TEST(Routing, ShiftJisFolderNamesKeepTheirTrailBytes) {
  TempGameFolder folder;
  UseGameSettings();
  // 0x95 0x5C ends in a backslash and 0x83 0x61 in a lower-case "a": both
  // stay one character of the folder's name.
  PackNode root;
  AddPackFile(&root, "x.txt", "packed");
  WriteArchive(folder, "\x95\\.qrv", root);
  WriteArchive(folder, "\x83" "a.qrv", root);
  EXPECT_EQ(ReadRouted("\x95\\/x.txt"), "packed");
  EXPECT_EQ(ReadRouted("\x95\\\\X.TXT"), "packed");
  EXPECT_EQ(ReadRouted("\x83" "a/x.txt"), "packed");
}

}  // namespace

#include <sys/resource.h>

namespace {

// Every cache slot held by an open file: a further archive cannot be opened,
// so its folder is read from disk; once a file closes, the idle archive
// makes room at the next open.
TEST(ArchiveCache, AFullCacheLetsPathsFallThroughToDisk) {
  // Each open file of an archive holds two descriptors (the archive's and
  // its own stream's).
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  const rlim_t needed = 2 * kArchiveCacheSlots + 256;
  if (limit.rlim_cur < needed) {
    if (limit.rlim_max < needed) GTEST_SKIP() << "needs " << needed << " file descriptors";
    rlimit raised = limit;
    raised.rlim_cur = needed;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
  }
  TempGameFolder folder;
  UseGameSettings();
  PackNode root;
  AddPackFile(&root, "x.txt", "packed");
  std::vector<uint8_t> image;
  std::string error;
  ASSERT_TRUE(PackArchive(root, PackOptions{}, &image, &error)) << error;
  const std::string bytes(image.begin(), image.end());
  for (int i = 0; i < kArchiveCacheSlots; ++i) folder.Write("a" + std::to_string(i) + ".qrv", bytes);
  folder.Write("b.qrv", bytes);
  folder.Write("b/x.txt", "loose");

  std::vector<KitStream> open;
  for (int i = 0; i < kArchiveCacheSlots; ++i) {
    open.push_back(OpenRoutedFile(("a" + std::to_string(i) + "/x.txt").c_str(), 0, 0, 0));
    ASSERT_NE(open.back(), 0u) << i;
  }
  EXPECT_EQ(ArchiveCacheUsedSlots(), kArchiveCacheSlots);
  EXPECT_EQ(ReadRouted("b/x.txt"), "loose");
  // Full is not a failed probe: b.qrv serves as soon as there is room.
  ASSERT_EQ(CloseRoutedFile(open[17]), 0);
  EXPECT_EQ(ReadRouted("b/x.txt"), "packed");
  EXPECT_EQ(ArchiveCacheUsedSlots(), kArchiveCacheSlots);
  for (size_t i = 0; i < open.size(); ++i) {
    if (i == 17) continue;
    EXPECT_EQ(CloseRoutedFile(open[i]), 0);
  }
  if (limit.rlim_cur < needed) setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace
