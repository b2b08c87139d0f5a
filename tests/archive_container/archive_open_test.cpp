// Opening archives of every layout from files and from memory images, the
// key strings, and the memory image's restoration on close.
#include <gtest/gtest.h>

#include <cstring>

#include "archive_fixture.h"

namespace {

// Packs one sample tree with different versions, keys and code pages, opens the result from a
// file, from a buffer in memory or both, and checks lookups and bytes. Pack makes the image, an
// Archive record holds the open state, and CloseArchive has to run before that record is opened
// again, because a record in use is refused with -1. An image opens in the caller's own buffer, so
// tests that compare bytes afterwards open a copy.
struct Variant {
  int version;
  bool compress;
  bool tableFirst;
};

const Variant kVariants[] = {
    {1, false, false}, {1, false, true}, {4, false, false}, {4, true, true},
    {5, false, true},  {5, true, false}, {6, false, false}, {6, true, true},
};

// Shared by the file and the image openings of one variant. The ASSERT lines return from this
// helper only, so the caller still goes on to close the archive.
void ExpectSampleFiles(Archive* archive, const Variant& v) {
  int compressed = 0;
  for (const SampleFile& f : SampleFiles()) {
    ArchiveFileEntry entry;
    ASSERT_TRUE(FindArchiveFile(archive, f.path.c_str(), &entry)) << f.path;
    EXPECT_EQ(entry.size, f.bytes.size()) << f.path;
    Bytes bytes;
    ASSERT_TRUE(ReadEntry(*archive, entry, &bytes)) << f.path;
    EXPECT_EQ(bytes, f.bytes) << f.path;
    compressed += IsArchiveFileCompressed(archive, entry);
  }
  // Version 1 expects no compressed file whatever the flag says. In the other versions one is
  // enough, which leaves the packer free to store some samples as they are.
  if (v.compress && v.version >= 2)
    EXPECT_GT(compressed, 0);
  else
    EXPECT_EQ(compressed, 0);
}

TEST(ArchiveOpen, EveryVersionOpensAndFindsTheSameFiles) {
  TempFolder temp;
  // Taken before the first open and compared after the last close, so a block leaked by any
  // variant, from a file or from an image, fails the test.
  const long blocksBefore = KitOutstandingAllocations();
  for (const Variant& v : kVariants) {
    SCOPED_TRACE("version " + std::to_string(v.version) + (v.compress ? " compressed" : "") +
                 (v.tableFirst ? " table first" : ""));
    PackOptions options = Options(v.version, v.compress);
    options.tableFirst = v.tableFirst;
    const Bytes image = Pack(SampleTree(), options);
    const std::string path = temp.Write("data.qrv", image);

    Archive archive;
    ASSERT_EQ(OpenArchiveFile(&archive, path.c_str(), "testkey"), 0);
    EXPECT_EQ(archive.layout32, v.version < 6 ? 1 : 0);
    // The size of an entry depends on the version: 40 bytes in version 1, 44 in versions 4 and 5,
    // 64 in version 6.
    EXPECT_EQ(ArchiveFileEntrySize(&archive), v.version == 1 ? 40u : v.version == 6 ? 64u : 44u);
    EXPECT_EQ(GetArchiveImage(&archive), nullptr);
    EXPECT_STREQ(archive.archivePath, path.c_str());
    ExpectSampleFiles(&archive, v);
    EXPECT_EQ(CloseArchive(&archive), 0);
    EXPECT_EQ(archive.fileStream, nullptr);

    // The archive works inside this buffer, as GetArchiveImage shows by returning copy.data(), and
    // restoreOnClose makes the close undo the changes. The buffer must outlive the open archive,
    // and image stays untouched for the comparison.
    Bytes copy = image;
    ASSERT_EQ(OpenArchiveImage(&archive, copy.data(), copy.size(), "testkey"), 0);
    EXPECT_EQ(GetArchiveImage(&archive), copy.data());
    EXPECT_EQ(archive.memoryMode, 1);
    EXPECT_EQ(archive.restoreOnClose, 1);
    ExpectSampleFiles(&archive, v);
    EXPECT_EQ(CloseArchive(&archive), 0);
    EXPECT_EQ(copy, image) << "the image is back in its stored form";
    EXPECT_EQ(GetArchiveImage(&archive), nullptr);
  }
  EXPECT_EQ(KitOutstandingAllocations(), blocksBefore);
}

TEST(ArchiveOpen, KeyStringsAndTheFallbackKey) {
  TempFolder temp;
  struct Case {
    const char* what;
    PackOptions options;
    const char* openWith;
    bool opens;
    bool fallback;
  };
  // Packed under the fallback key although the key string is still "alpha", so it has to open with
  // "beta" and with no string at all.
  PackOptions fallback = Options(5, true, "alpha");
  fallback.fallbackKey = true;
  const Case cases[] = {
      {"same key string", Options(5, true, "alpha"), "alpha", true, false},
      {"other key string", Options(5, true, "alpha"), "beta", false, false},
      {"no key string", Options(5, true, "alpha"), nullptr, false, false},
      {"only the first 12 characters count", Options(4, true, "abcdefghijklXYZ"), "abcdefghijkl", true, false},
      {"packed without a key string", Options(6, true, nullptr), nullptr, true, false},
      {"empty counts as none", Options(6, true, nullptr), "", true, false},
      {"fallback key, any string", fallback, "beta", true, true},
      {"fallback key, none", fallback, nullptr, true, true},
      {"game key by default", PackOptions{}, MISTCHASER_ARCHIVE_KEY, true, false},
  };
  for (const Case& c : cases) {
    const Bytes image = Pack(SampleTree(), c.options);
    const std::string path = temp.Write("k.qrv", image);
    Archive archive;
    EXPECT_EQ(OpenArchiveFile(&archive, path.c_str(), c.openWith), c.opens ? 0 : -1) << c.what;
    if (c.opens) {
      const ArchiveKey fallbackKey = FallbackArchiveKey();
      EXPECT_EQ(memcmp(archive.key.bytes, fallbackKey.bytes, kArchiveKeyLength) == 0, c.fallback) << c.what;
      ArchiveFileEntry entry;
      Bytes bytes;
      EXPECT_TRUE(FindArchiveFile(&archive, "README.TXT", &entry)) << c.what;
      // Relies on README.TXT being the last of SampleFiles().
      EXPECT_TRUE(ReadEntry(archive, entry, &bytes) && bytes == SampleFiles().back().bytes) << c.what;
    }
    CloseArchive(&archive);
    Bytes copy = image;
    EXPECT_EQ(OpenArchiveImage(&archive, copy.data(), copy.size(), c.openWith), c.opens ? 0 : -1) << c.what;
    CloseArchive(&archive);
    // Failed opens count too: "beta" on an "alpha" archive returns -1 and must leave the buffer as
    // it was packed.
    EXPECT_EQ(copy, image) << c.what;
  }
}

TEST(ArchiveOpen, CodePageGivesTheCharacterSet) {
  struct Case {
    int version;
    uint64_t codePage;
    int charSet;
  };
  // The last row is 4294968228: cut to 32 bits it would read as 932 and give set 1, so the whole
  // 64-bit value has to count. Version 1 reports code page 0, hence set 0 even for 932.
  const Case cases[] = {
      {4, 932, 1}, {4, 949, 2}, {5, 950, 3}, {5, 936, 4}, {5, 1252, 0}, {1, 932, 0},
      {6, 932, 1}, {6, 936, 4}, {6, (uint64_t{1} << 32) | 932, 0},
  };
  for (const Case& c : cases) {
    PackOptions options = Options(c.version, true);
    options.codePage = c.codePage;
    Bytes image = Pack(SampleTree(), options);
    Archive archive;
    ASSERT_EQ(OpenArchiveImage(&archive, image.data(), image.size(), "testkey"), 0);
    EXPECT_EQ(archive.charSet, c.charSet) << c.version << " " << c.codePage;
    EXPECT_EQ(archive.header.codePage, c.version >= 4 ? c.codePage : 0);
    // Names were packed with the same set, so every file is found.
    for (const SampleFile& f : SampleFiles()) {
      ArchiveFileEntry entry;
      EXPECT_TRUE(FindArchiveFile(&archive, f.path.c_str(), &entry)) << f.path << " set " << c.charSet;
    }
    CloseArchive(&archive);
  }
}

TEST(ArchiveOpen, RefusesRecordsInUseUnknownVersionsAndOtherFiles) {
  TempFolder temp;
  const Bytes image = Pack(SampleTree(), Options(6, true));
  const std::string path = temp.Write("v6.qrv", image);
  Archive archive;
  ASSERT_EQ(OpenArchiveFile(&archive, path.c_str(), "testkey"), 0);
  Bytes copy = image;
  EXPECT_EQ(OpenArchiveFile(&archive, path.c_str(), "testkey"), -1);
  EXPECT_EQ(OpenArchiveImage(&archive, copy.data(), copy.size(), "testkey"), -1);
  ArchiveFileEntry entry;
  EXPECT_TRUE(FindArchiveFile(&archive, "README.TXT", &entry)) << "the open record is untouched";
  CloseAndClearArchive(&archive);

  // Version 7: the version field, unscrambled, patched and scrambled again.
  ArchiveKey key;
  DeriveArchiveKey("testkey", &key);
  Bytes v7 = image;
  // The same call takes the key off and puts it back on, so the two calls around the patch leave a
  // header that differs in its version alone.
  ApplyArchiveKey(v7.data(), 4, 0, key);
  v7[2] = 7;
  ApplyArchiveKey(v7.data(), 4, 0, key);
  const std::string v7Path = temp.Write("v7.qrv", v7);
  EXPECT_EQ(OpenArchiveFile(&archive, v7Path.c_str(), "testkey"), -1);
  copy = v7;
  EXPECT_EQ(OpenArchiveImage(&archive, copy.data(), copy.size(), "testkey"), -1);
  EXPECT_EQ(copy, v7);

  EXPECT_EQ(OpenArchiveFile(&archive, (temp.path() + "/missing.qrv").c_str(), "testkey"), -1);
  const std::string text = temp.Write("text.qrv", Bytes(100, 'x'));
  EXPECT_EQ(OpenArchiveFile(&archive, text.c_str(), "testkey"), -1);
  // A refused open must leave neither a stream nor a table in the record, so that the close below
  // has nothing to release.
  EXPECT_EQ(archive.fileStream, nullptr);
  EXPECT_EQ(archive.tableBlock, nullptr);
  EXPECT_EQ(CloseArchive(&archive), 0) << "closing an empty record is harmless";
}

}  // namespace
