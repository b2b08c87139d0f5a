// The stream-function table, its two built-in sets and the archive settings.
#include <gtest/gtest.h>

#include <string>

#include "archive/open_file_table.h"
#include "archive/routing_search.h"
#include "archive/stream_table.h"
#include "tests/archive_routing/routing_fixture.h"

namespace {

using routing_test::ResetArchiveLayer;

// Compares the functions, not the addresses of the tables, so a copy equals its source. The idle
// member counts here, although IsDefaultStreamTable ignores it.
bool SameTable(const StreamFunctionTable* a, const StreamFunctionTable* b) {
  return a->open == b->open && a->close == b->close && a->tell == b->tell && a->seek == b->seek &&
         a->read == b->read && a->eof == b->eof && a->idle == b->idle && a->changeDirectory == b->changeDirectory &&
         a->getDirectory == b->getDirectory && a->findFirst == b->findFirst && a->findNext == b->findNext &&
         a->findClose == b->findClose;
}

// The installed table and the archive settings belong to the process and outlive a test, so they
// are reset on both sides of each one.
class StreamTable : public ::testing::Test {
 protected:
  void SetUp() override { ResetArchiveLayer(); }
  void TearDown() override { ResetArchiveLayer(); }
};

TEST_F(StreamTable, StartsWithTheRoutedSet) {
  const StreamFunctionTable* table = GetStreamFunctionTable();
  EXPECT_EQ(table->open, &OpenRoutedFile);
  EXPECT_EQ(table->close, &CloseRoutedFile);
  EXPECT_EQ(table->read, &ReadRoutedFile);
  EXPECT_EQ(table->findFirst, &FindFirstRoutedFile);
  EXPECT_EQ(IsDefaultStreamTable(), 1);
  EXPECT_TRUE(SameTable(GetArchiveFileLayer()->table(), RoutedStreamFunctions()));
}

// Both built-in sets count as default, and the routing switch exchanges one for the other. Once a
// caller's table is installed the switch leaves it in place, until installing null brings back the
// set that fits the current routing.
TEST_F(StreamTable, RoutingSwitchesTheBuiltInSetButKeepsACallersTable) {
  SetArchiveRouting(0);
  EXPECT_TRUE(SameTable(GetStreamFunctionTable(), KitPlainStreamFunctions()));
  EXPECT_EQ(IsDefaultStreamTable(), 1);
  SetArchiveRouting(0);  // no change
  EXPECT_TRUE(SameTable(GetStreamFunctionTable(), KitPlainStreamFunctions()));
  SetArchiveRouting(1);
  EXPECT_TRUE(SameTable(GetStreamFunctionTable(), RoutedStreamFunctions()));

  // A caller's table stays through switches.
  StreamFunctionTable mine = *KitPlainStreamFunctions();
  // One replaced function is enough to make this a caller's table, even though the rest are the
  // kit's own.
  mine.getDirectory = [](char* buffer) {
    buffer[0] = '\0';
    return 0;
  };
  InstallStreamFunctions(&mine);
  EXPECT_EQ(IsDefaultStreamTable(), 0);
  SetArchiveRouting(0);
  EXPECT_TRUE(SameTable(GetStreamFunctionTable(), &mine));
  SetArchiveRouting(1);
  EXPECT_TRUE(SameTable(GetStreamFunctionTable(), &mine));
  InstallStreamFunctions(nullptr);
  EXPECT_TRUE(SameTable(GetStreamFunctionTable(), RoutedStreamFunctions()));
}

// Replacing only idle leaves the table a default one; replacing seek as well does not.
TEST_F(StreamTable, TheIdleCheckDoesNotCountForTheDefaultTest) {
  StreamFunctionTable routed = *RoutedStreamFunctions();
  routed.idle = [](KitStream) { return 1; };
  InstallStreamFunctions(&routed);
  EXPECT_EQ(IsDefaultStreamTable(), 1);
  routed.seek = [](KitStream, int64_t, int) { return 0; };
  InstallStreamFunctions(&routed);
  EXPECT_EQ(IsDefaultStreamTable(), 0);
}

// The limit is 63 characters. A 64-character extension is not cut but replaced by "ARC", as are an
// empty one and null.
TEST_F(StreamTable, ExtensionFallsBackToArcOutsideItsLimits) {
  EXPECT_STREQ(ArchiveExtension(), "ARC");
  SetArchiveExtension("qrv");
  EXPECT_STREQ(ArchiveExtension(), "qrv");
  const std::string longest(63, 'x');
  SetArchiveExtension(longest.c_str());
  EXPECT_EQ(ArchiveExtension(), longest);
  SetArchiveExtension(std::string(64, 'x').c_str());
  EXPECT_STREQ(ArchiveExtension(), "ARC");
  // Setting "qrv" again before each rejected value makes the fallback visible; otherwise "ARC"
  // would simply be left over from the step before.
  SetArchiveExtension("qrv");
  SetArchiveExtension("");
  EXPECT_STREQ(ArchiveExtension(), "ARC");
  SetArchiveExtension("qrv");
  SetArchiveExtension(nullptr);
  EXPECT_STREQ(ArchiveExtension(), "ARC");
}

// Unlike the extension, an overlong key string is cut: of these 20 letters, "abcdefghijkl"
// remains. Null removes the key, and the getter then returns null, not an empty string.
TEST_F(StreamTable, KeyStringKeepsItsFirstTwelveCharacters) {
  EXPECT_EQ(ArchiveKeyString(), nullptr);
  SetArchiveKeyString("abcdefghijklmnopqrst");
  EXPECT_STREQ(ArchiveKeyString(), "abcdefghijkl");
  SetArchiveKeyString("short");
  EXPECT_STREQ(ArchiveKeyString(), "short");
  SetArchiveKeyString(nullptr);
  EXPECT_EQ(ArchiveKeyString(), nullptr);
}

TEST_F(StreamTable, ReaderTableAndStreamCallGoThroughTheInstalledTable) {
  // Static because a lambda converts to a plain function pointer only when it captures nothing. It
  // is zeroed separately so that a repeated run starts from 0.
  static int seeks;
  seeks = 0;
  StreamFunctionTable counting = *RoutedStreamFunctions();
  counting.seek = [](KitStream, int64_t, int) {
    ++seeks;
    return 7;
  };
  // Fetched before the counting table is installed, so the second seek shows that the reader looks
  // up the current table on each call. The first seek reaches the routed set, which leaves two for
  // the counter: one from the reader and one from StreamCall.
  const StreamReaderTable* reader = GetStreamReaderTable();
  EXPECT_EQ(reader->seek(0xF0000000u, 0, 0), -1);  // the routed set: no such file
  InstallStreamFunctions(&counting);
  EXPECT_EQ(reader->seek(0xF0000000u, 0, 0), 7);
  EXPECT_EQ(StreamCall(&StreamFunctionTable::seek, KitStream{5}, int64_t{0}, 2), 7);
  EXPECT_EQ(seeks, 2);
}

TEST_F(StreamTable, ModuleStartsAndEndsOnce) {
  // An earlier test in the same process may have started the module, so it is ended first to give
  // a known state.
  if (IsArchiveModuleInitialised()) {
    ASSERT_EQ(EndArchiveModule(), 0);
  }
  EXPECT_EQ(EndArchiveModule(), -1);
  EXPECT_EQ(InitArchiveModule(), 0);
  EXPECT_EQ(InitArchiveModule(), -1);
  EXPECT_EQ(EndArchiveModule(), 0);
  // The layer's start tolerates a module that a routed open already started.
  EXPECT_EQ(GetArchiveFileLayer()->start(), 0);
  // Starting the layer twice succeeds, where a second InitArchiveModule returns -1, and a single
  // end is enough afterwards.
  EXPECT_EQ(GetArchiveFileLayer()->start(), 0);
  EXPECT_EQ(GetArchiveFileLayer()->end(), 0);
}

TEST_F(StreamTable, RoutedDirectoryIsTheWorkingDirectory) {
  routing_test::TempGameFolder folder;
  char buffer[257];
  ASSERT_EQ(GetRoutedDirectory(buffer), 0);
  EXPECT_EQ(std::string(buffer), folder.path());
  folder.Write("sub/x.txt", "x");
  // "SUB" has to find the folder written as "sub", and the directory read back carries the
  // spelling on disk, not the one asked for.
  ASSERT_EQ(SetRoutedDirectory("SUB"), 0);
  ASSERT_EQ(GetRoutedDirectory(buffer), 0);
  EXPECT_EQ(std::string(buffer), folder.path() + "/sub");
  EXPECT_EQ(SetRoutedDirectory("missing"), -1);
}

}  // namespace
