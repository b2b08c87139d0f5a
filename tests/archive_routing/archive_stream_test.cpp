// Reading files inside archives: stored ones on demand, compressed ones
// decoded at open, and the asynchronous states.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "archive/open_file_table.h"
#include "archive/routing.h"
#include "archive/routing_cache.h"
#include "archive/stream_table.h"
#include "tests/archive_routing/routing_fixture.h"

namespace {

using routing_test::AddPackFile;
using routing_test::PatternBytes;
using routing_test::TempGameFolder;
using routing_test::UseGameSettings;
using routing_test::WriteArchive;

// Packs small trees into archives and reads them back, mostly through the routed open, read, seek,
// tell, end-of-file, poll and close calls, and at the end through ArchiveStream directly. A path
// such as "data/ten.bin" is routed to ten.bin inside data.qrv, so the archive has to be written
// before the open. Stored and compressed files take different ways to their bytes but must behave
// the same to the caller. This fixture provides one archive with two stored files for the tests of
// position and end flag.
class StoredFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    UseGameSettings();
    PackNode root;
    AddPackFile(&root, "ten.bin", "0123456789", PackStorage::Stored);
    AddPackFile(&root, "hundred.bin", PatternBytes(100, 1), PackStorage::Stored);
    WriteArchive(folder_, "data.qrv", root);
  }
  // Constructed before SetUp runs. Its folder is the working directory during the test, which is
  // what lets the relative path "data/ten.bin" find the archive.
  TempGameFolder folder_;
};

TEST_F(StoredFiles, EndFlagIsSetOnlyByAReadAtTheEnd) {
  const KitStream file = OpenRoutedFile("data/ten.bin", 0, 0, 0);
  ASSERT_NE(file, 0u);
  char buffer[16] = {};
  EXPECT_EQ(ReadRoutedFile(buffer, 1, 10, file), 10u);
  EXPECT_EQ(std::string(buffer, 10), "0123456789");
  // The read took exactly the 10 bytes there are, so it never ran into the end. Only the next one,
  // which gets 0 bytes, sets the flag.
  EXPECT_EQ(EofRoutedFile(file), 0);
  EXPECT_EQ(ReadRoutedFile(buffer, 1, 10, file), 0u);
  EXPECT_EQ(EofRoutedFile(file), -1);
  // Moves by 0 from the current position: the position stays at 10, yet the seek has to clear the
  // flag.
  EXPECT_EQ(SeekRoutedFile(file, 0, 1), 0);
  EXPECT_EQ(EofRoutedFile(file), 0);
  EXPECT_EQ(CloseRoutedFile(file), 0);
}

TEST_F(StoredFiles, SeeksAreClampedToTheFile) {
  const KitStream file = OpenRoutedFile("data/hundred.bin", 0, 0, 0);
  ASSERT_NE(file, 0u);
  // The rows run in order on one stream, and those with origin 1 start where the row before ended:
  // 40 plus 5 gives 45, minus 50 would be -5 and stops at 0, plus 1000 stops at 100. Moving a row
  // changes what the next one should expect.
  struct Case {
    int64_t offset;
    int origin;
    int64_t expected;
  } cases[] = {
      {-1, 2, 99}, {10, 2, 100}, {-5, 0, 0}, {40, 0, 40}, {5, 1, 45}, {-50, 1, 0},
      {1000, 1, 100}, {7, 9, 7},  // any other origin counts from the start
      {INT64_MIN, 2, 0}, {INT64_MAX, 1, 100},
  };
  for (const Case& c : cases) {
    // A seek cut back to the file's bounds still reports success; only the position tells that it
    // was clamped.
    EXPECT_EQ(SeekRoutedFile(file, c.offset, c.origin), 0);
    EXPECT_EQ(TellRoutedFile(file), c.expected) << c.offset << " from " << c.origin;
  }
  const std::string expected = PatternBytes(100, 1);
  char buffer[100];
  SeekRoutedFile(file, 95, 0);
  EXPECT_EQ(ReadRoutedFile(buffer, 1, 100, file), 5u);
  EXPECT_EQ(std::string(buffer, 5), expected.substr(95));
  // Element size 4, count 3, 10 bytes left: all 10 are read, 2 elements count.
  SeekRoutedFile(file, 90, 0);
  EXPECT_EQ(ReadRoutedFile(buffer, 4, 3, file), 2u);
  EXPECT_EQ(std::string(buffer, 10), expected.substr(90));
  // The position counts bytes, not whole elements: it is 100, although the 2 elements reported
  // cover only 8 of the 10 bytes read.
  EXPECT_EQ(TellRoutedFile(file), 100);
  // An element size of 0 has to give 0 elements, with no division by it.
  EXPECT_EQ(ReadRoutedFile(buffer, 0, 3, file), 0u);
  EXPECT_EQ(CloseRoutedFile(file), 0);
}

TEST_F(StoredFiles, TwoFilesOfOneArchiveReadInterleaved) {
  const KitStream a = OpenRoutedFile("data/ten.bin", 0, 0, 0);
  const KitStream b = OpenRoutedFile("data/hundred.bin", 0, 0, 0);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  const std::string hundred = PatternBytes(100, 1);
  std::string gotA, gotB;
  char buffer[3];
  // Asks for 120 bytes of each file, more than either has. The first gives 3, 3, 3, 1 and then
  // nothing, the second 33 times 3, then 1, then nothing. A position shared between the two would
  // mix up the strings.
  for (int i = 0; i < 40; ++i) {
    // The read is an argument of append, so it has filled buffer before append copies from it.
    gotA.append(buffer, ReadRoutedFile(buffer, 1, 3, a));
    gotB.append(buffer, ReadRoutedFile(buffer, 1, 3, b));
  }
  EXPECT_EQ(gotA, "0123456789");
  EXPECT_EQ(gotB, hundred);
  CloseRoutedFile(a);
  CloseRoutedFile(b);
}

// The same bytes stored and compressed, in every archive version that has
// both; each version puts the key at other positions.
class StoredAndCompressed : public ::testing::TestWithParam<int> {};

TEST_P(StoredAndCompressed, ReadIdenticallyAfterAnySeeks) {
  TempGameFolder folder;
  UseGameSettings();
  const std::string content = PatternBytes(20000, 7);
  PackNode root;
  AddPackFile(&root, "gsx/stored.bin", content, PackStorage::Stored);
  AddPackFile(&root, "gsx/packed.bin", content, PackStorage::Compressed);
  PackOptions options;
  options.version = GetParam();
  WriteArchive(folder, "data.qrv", root, options);

  const KitStream stored = OpenRoutedFile("data/gsx/stored.bin", 0, 0, 0);
  const KitStream packed = OpenRoutedFile("data/gsx/packed.bin", 0, 0, 0);
  ASSERT_NE(stored, 0u);
  ASSERT_NE(packed, 0u);
  // Makes sure that the two files really take different ways; otherwise the comparison below would
  // prove nothing.
  EXPECT_NE(FindOpenFile(packed)->stream.decoded, nullptr);
  EXPECT_EQ(FindOpenFile(stored)->stream.decoded, nullptr);

  // Seeded with the version, so a failing step comes back at the same number in the next run.
  std::mt19937 random(GetParam());
  std::vector<char> a(3000), b(3000);
  for (int step = 0; step < 300; ++step) {
    const int origin = static_cast<int>(random() % 3);
    // Offsets run from -13000 to 12999 in a file of 20000 bytes, so many seeks pass an end and
    // both kinds of stream must clamp alike. From the end, -13000 lands on 7000 and any positive
    // offset on 20000.
    const int64_t offset = static_cast<int64_t>(random() % 26000) - 13000;
    ASSERT_EQ(SeekRoutedFile(stored, offset, origin), 0);
    ASSERT_EQ(SeekRoutedFile(packed, offset, origin), 0);
    ASSERT_EQ(TellRoutedFile(stored), TellRoutedFile(packed));
    // Taken before the reads, because they move the position that the expected bytes start from.
    const int64_t at = TellRoutedFile(stored);
    const size_t length = random() % a.size();
    const size_t gotA = ReadRoutedFile(a.data(), 1, length, stored);
    const size_t gotB = ReadRoutedFile(b.data(), 1, length, packed);
    ASSERT_EQ(gotA, gotB);
    ASSERT_EQ(std::memcmp(a.data(), b.data(), gotA), 0) << "step " << step;
    ASSERT_EQ(std::string(a.data(), gotA), content.substr(static_cast<size_t>(at), gotA));
    ASSERT_EQ(EofRoutedFile(stored), EofRoutedFile(packed));
  }
  CloseRoutedFile(stored);
  CloseRoutedFile(packed);
}

INSTANTIATE_TEST_SUITE_P(Versions, StoredAndCompressed, ::testing::Values(2, 3, 4, 5, 6));

TEST(ArchiveStreams, VersionOneStoresEverything) {
  TempGameFolder folder;
  UseGameSettings();
  PackNode root;
  AddPackFile(&root, "a.bin", PatternBytes(5000, 3));
  PackOptions options;
  options.version = 1;
  // Asks for compression on purpose: the null decoded pointer below shows that version 1 stores
  // the file all the same.
  options.compress = true;
  WriteArchive(folder, "data.qrv", root, options);
  std::string bytes;
  const KitStream file = OpenRoutedFile("data/a.bin", 0, 0, 0);
  ASSERT_NE(file, 0u);
  EXPECT_EQ(FindOpenFile(file)->stream.decoded, nullptr);
  // Reads 5000 bytes as nine blocks of 512 and one of 392; the read after that returns 0 and ends
  // the loop.
  char buffer[512];
  while (size_t got = ReadRoutedFile(buffer, 1, sizeof buffer, file)) bytes.append(buffer, got);
  EXPECT_EQ(bytes, PatternBytes(5000, 3));
  CloseRoutedFile(file);
}

TEST(ArchiveStreams, EmptyFilesReadAsAtTheEnd) {
  TempGameFolder folder;
  UseGameSettings();
  PackNode root;
  AddPackFile(&root, "empty_stored.bin", "", PackStorage::Stored);
  AddPackFile(&root, "empty_packed.bin", "", PackStorage::Compressed);
  WriteArchive(folder, "data.qrv", root);
  for (const char* path : {"data/empty_stored.bin", "data/empty_packed.bin"}) {
    const KitStream file = OpenRoutedFile(path, 0, 0, 0);
    ASSERT_NE(file, 0u) << path;
    char byte;
    EXPECT_EQ(ReadRoutedFile(&byte, 1, 1, file), 0u);
    EXPECT_EQ(EofRoutedFile(file), -1);
    // One before the end of an empty file would be -1, so the position has to stop at 0.
    EXPECT_EQ(SeekRoutedFile(file, -1, 2), 0);
    EXPECT_EQ(TellRoutedFile(file), 0);
    CloseRoutedFile(file);
  }
}

// Asynchronous opens and reads, over a plain layer that stays busy for a
// few polls after every read: the bytes come out the same, and the idle
// check reports the pending state until the layer is done.
TEST(ArchiveStreams, AsynchronousReadsFinishOnPollOrOnTheNextOperation) {
  TempGameFolder folder;
  UseGameSettings();
  const std::string content = PatternBytes(3000, 11);
  for (int version : {4, 6}) {
    PackNode root;
    AddPackFile(&root, "stored.bin", content, PackStorage::Stored);
    AddPackFile(&root, "packed.bin", content, PackStorage::Compressed);
    PackOptions options;
    options.version = version;
    WriteArchive(folder, "v" + std::to_string(version) + ".qrv", root, options);
  }
  // Installed after the archives are written and before the first open, so the opens below already
  // run over the busy layer.
  SetArchivePlainFunctions(routing_test::BusyPlainSet(3));
  for (const char* path : {"v4/stored.bin", "v4/packed.bin", "v6/stored.bin", "v6/packed.bin"}) {
    // The last argument asks for an asynchronous stream; the other tests pass 0 there.
    const KitStream file = OpenRoutedFile(path, 0, 0, 1);
    ASSERT_NE(file, 0u) << path;
    const bool packed = std::string(path).find("packed") != std::string::npos;
    if (packed) {
      // The compressed bytes are still arriving: not idle for three polls.
      EXPECT_EQ(PollRoutedFile(file), 0) << path;
      EXPECT_EQ(PollRoutedFile(file), 0) << path;
      EXPECT_EQ(PollRoutedFile(file), 0) << path;
      EXPECT_EQ(PollRoutedFile(file), 1) << path;
    }
    std::string bytes(1000, '\0');
    // Returns the full count at once, but for a stored file the bytes may still be on their way.
    // The buffer must stay in place, and its content is compared only after the stream has become
    // idle.
    ASSERT_EQ(ReadRoutedFile(bytes.data(), 1, 1000, file), 1000u);
    if (!packed) {
      EXPECT_EQ(PollRoutedFile(file), 0) << path;
      // Waiting happens inside the next operation.
      EXPECT_EQ(TellRoutedFile(file), 1000);
      EXPECT_EQ(PollRoutedFile(file), 1);
    }
    EXPECT_EQ(bytes, content.substr(0, 1000)) << path;
    ASSERT_EQ(SeekRoutedFile(file, 1500, 0), 0);
    // Reuses the same buffer, which is possible only because the first 1000 bytes have been
    // compared by now.
    ASSERT_EQ(ReadRoutedFile(bytes.data(), 1, 1000, file), 1000u);
    EXPECT_EQ(CloseRoutedFile(file), 0);  // waits for the pending read
    EXPECT_EQ(bytes, content.substr(1500, 1000)) << path;
  }
  // Shows that the busy layer was really in use; without it the reads could pass with nothing ever
  // pending.
  EXPECT_GT(routing_test::BusyPlainPollsSeen(), 12);
}

TEST(ArchiveStreams, ADamagedCompressedFileFailsToOpen) {
  TempGameFolder folder;
  UseGameSettings();
  const std::string content = PatternBytes(4000, 5);
  PackNode root;
  AddPackFile(&root, "packed.bin", content, PackStorage::Compressed);
  PackOptions options;
  options.version = 3;
  // Both sides go without a key string: the packer here and the routed opens through the next
  // line. Changing one alone would make the archive fail to open for the wrong reason.
  options.keyString.reset();
  SetArchiveKeyString(nullptr);
  std::vector<uint8_t> image;
  std::string error;
  ASSERT_TRUE(PackArchive(root, options, &image, &error)) << error;
  folder.Write("good.qrv", std::string(image.begin(), image.end()));
  // The undamaged image has to open first, which leaves the changed byte as the only cause of the
  // failure below.
  const KitStream good = OpenRoutedFile("good/packed.bin", 0, 0, 0);
  ASSERT_NE(good, 0u);
  CloseRoutedFile(good);
  ReleaseIdleArchives();
  // The file data starts right after the 24-byte header: the block's
  // decoded-size field is scrambled by the key, so flip bits of it.
  image[24 + 1] ^= 0x40;
  folder.Write("data.qrv", std::string(image.begin(), image.end()));
  // Counted after the good archive is released and before the damaged one is opened, so an equal
  // count at the end means that the failed open kept nothing.
  const long before = KitOutstandingAllocations();
  int index = -1;
  ASSERT_EQ(RouteArchivePath("data/packed.bin", &index, nullptr, nullptr), kRouteArchive);  // the archive opens
  // Routing took a reference to the archive. If it were kept, the archive would not be idle, and
  // its blocks would still be counted at the end.
  ReleaseArchiveReference(index);
  EXPECT_EQ(OpenRoutedFile("data/packed.bin", 0, 0, 0), 0u);
  ReleaseIdleArchives();
  EXPECT_EQ(KitOutstandingAllocations(), before);
}

}  // namespace

namespace {

// A stream over an archive held in memory reads the image in place.
TEST(ArchiveStreams, MemoryImagesReadWithoutAStreamOfTheirOwn) {
  const std::string content = PatternBytes(5000, 9);
  PackNode root;
  AddPackFile(&root, "stored.bin", content, PackStorage::Stored);
  AddPackFile(&root, "packed.bin", content, PackStorage::Compressed);
  for (int version : {3, 5, 6}) {
    PackOptions options;
    options.version = version;
    std::vector<uint8_t> image;
    std::string error;
    ASSERT_TRUE(PackArchive(root, options, &image, &error)) << error;
    // The archive is opened inside image itself, so the comparison after CloseArchive needs a copy
    // made beforehand.
    const std::vector<uint8_t> original = image;
    Archive archive;
    ASSERT_EQ(OpenArchiveImage(&archive, image.data(), image.size(), MISTCHASER_ARCHIVE_KEY), 0);
    // One path in upper case and one in lower case: both must be found, whatever the spelling in
    // the tree.
    for (const char* path : {"STORED.BIN", "packed.bin"}) {
      ArchiveStream stream;
      ASSERT_EQ(OpenArchiveStream(&stream, &archive, path, 0), 0) << path;
      // No file handle belongs to this stream, since its bytes come from the image.
      EXPECT_EQ(stream.file, 0u);
      std::string bytes(content.size(), '\0');
      SeekArchiveStream(&stream, 1000, 0);
      // Asks for 10000 bytes at position 1000 of 5000, so 4000 are left and returned.
      ASSERT_EQ(ReadArchiveStream(&stream, bytes.data(), 10000), 4000u);
      EXPECT_EQ(bytes.substr(0, 4000), content.substr(1000)) << path << " v" << version;
      // Closed before the archive, whose image the stream reads from.
      CloseArchiveStream(&stream);
    }
    ArchiveStream missing;
    EXPECT_EQ(OpenArchiveStream(&missing, &archive, "none.bin", 0), -1);
    CloseArchive(&archive);
    EXPECT_EQ(image, original);
  }
}

}  // namespace
