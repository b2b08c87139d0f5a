// Directory changes and file look-ups in the sample "data" archive.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "archive_fixture.h"

namespace {

// Each test gets its own compressed version 5 archive, opened from a file. The state the tests
// change is the archive's current directory, from which relative paths start. The archive is
// closed in TearDown, before the folder member removes the file.
class ArchiveLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    image_ = Pack(SampleTree(), Options(5, true));
    path_ = temp_.Write("data.qrv", image_);
    ASSERT_EQ(OpenArchiveFile(&archive_, path_.c_str(), "testkey"), 0);
  }
  // Also runs when the open in SetUp fails, although the test body is then skipped.
  void TearDown() override { CloseArchive(&archive_); }

  // Returns a directory's offset without moving the archive: the current directory is saved,
  // changed, read and put back. A relative path counts from wherever the archive stands, so the
  // tests call this while still at the root.
  uint64_t DirectoryOf(const char* path) {
    const uint64_t saved = archive_.currentDirectory;
    EXPECT_EQ(ChangeArchiveDirectory(&archive_, path, 1, nullptr), 0) << path;
    const uint64_t dir = archive_.currentDirectory;
    archive_.currentDirectory = saved;
    return dir;
  }

  TempFolder temp_;
  Bytes image_;
  std::string path_;
  Archive archive_;
};

TEST_F(ArchiveLookup, FindsFilesByPathAndRestoresTheDirectory) {
  const uint64_t root = archive_.currentDirectory;
  const uint64_t gsx = DirectoryOf("GSX");
  const uint64_t rpg = DirectoryOf("GSX\\RPG");
  struct Case {
    uint64_t from;
    const char* path;
    const char* found;  // written name of the entry found, or null
  };
  // Either slash separates components, ASCII case is ignored, and a leading separator starts at
  // the root whatever the current directory, as the cases from rpg show. A null result covers
  // paths that end in a directory, since only files count as found.
  const Case cases[] = {
      {root, "GSX\\BULLET_01.PNG", "Bullet_01.png"},
      {root, "gsx\\Bullet_01.png", "Bullet_01.png"},
      {root, "GSX/BULLET_01.PNG", "Bullet_01.png"},
      {root, "GSX\\RPG\\INFO.PNG", "info.png"},
      {root, "README.TXT", "readme.txt"},
      {gsx, "BULLET_01.PNG", "Bullet_01.png"},
      {gsx, "RPG\\INFO.PNG", "info.png"},
      {rpg, "\\GSX\\BULLET_01.PNG", "Bullet_01.png"},
      {rpg, "\\README.TXT", "readme.txt"},
      {root, "GSX\\ABCD", "ABCD"},
      // A byte of 0x80 or more that is no lead byte is compared unchanged.
      {root, "GSX\\\xFD.PNG", "\xFD.png"},
      {root, "GSX\\\xDD.PNG", nullptr},
      // Shift-JIS names: a trail byte 0x5C does not split, a trail 'a' is
      // not upper-cased.
      {root, "GSX\\\x83\x5C.TXT", "\x83\x5C.txt"},
      {root, "gsx\\\x82\x61" "b.txt", "\x82\x61" "b.txt"},
      {root, "GSX\\\x82\x41" "B.TXT", nullptr},
      // None: directories, missing middle directories, missing files.
      {root, "GSX", nullptr},
      {root, "GSX\\RPG", nullptr},
      {root, "GSX\\RPG\\", nullptr},
      {root, "GSX\\NOPE\\INFO.PNG", nullptr},
      {root, "NOPE\\GSX\\BULLET_01.PNG", nullptr},
      {root, "GSX\\NOPE.PNG", nullptr},
      {root, "BULLET_01.PNG", nullptr},
      {gsx, "GSX\\BULLET_01.PNG", nullptr},
      {root, "GSX\\BULLET_01.PNG\\X", nullptr},
      {root, "", nullptr},
  };
  for (const Case& c : cases) {
    archive_.currentDirectory = c.from;
    ArchiveFileEntry entry;
    const bool found = FindArchiveFile(&archive_, c.path, &entry);
    EXPECT_EQ(found, c.found != nullptr) << c.path;
    // On a wrong result the check above has already failed. Testing both avoids reading an entry
    // that was not filled in or comparing with a null name.
    if (found && c.found) {
      ArchiveNameEntry name;
      ASSERT_TRUE(ReadArchiveNameEntry(&archive_, entry.nameOffset, &name));
      EXPECT_STREQ(name.writtenName, c.found) << c.path;
      EXPECT_FALSE(IsArchiveDirectory(entry));
    }
    // Checked after failures too: "GSX\\NOPE\\INFO.PNG" enters gsx before it fails and must still
    // end where it began.
    EXPECT_EQ(archive_.currentDirectory, c.from) << "restored after " << c.path;
  }
}

TEST_F(ArchiveLookup, ChangesDirectory) {
  const uint64_t root = archive_.currentDirectory;
  const uint64_t gsx = DirectoryOf("GSX");
  const uint64_t rpg = DirectoryOf("GSX\\RPG");
  EXPECT_NE(gsx, root);
  EXPECT_NE(rpg, gsx);
  struct Case {
    uint64_t from;
    const char* path;
    // Matters only when the change fails: 1 returns to the starting directory, 0 stays at the last
    // one entered. From the root, "GSX\\NOPE" ends in the root with 1 and in gsx with 0. A
    // successful change moves in either case.
    int restore;
    int result;
    uint64_t after;
    const char* outName;  // packed component reported, or null: not checked
  };
  // For a failed path the reported name is the component that stopped the walk, so
  // "GSX\\NOPE\\RPG" reports NOPE and not RPG. A trailing separator adds no component. ".." is
  // special only as the whole path, and fails at the root, which has no parent.
  const Case cases[] = {
      {root, "..", 1, -1, root, nullptr},
      {root, ".", 1, 0, root, nullptr},
      {rpg, ".", 1, 0, rpg, nullptr},
      {rpg, "\\", 1, 0, root, nullptr},
      {rpg, "/", 1, 0, root, nullptr},
      {rpg, "..", 1, 0, gsx, nullptr},
      {gsx, "..", 1, 0, root, nullptr},
      {root, "gsx", 1, 0, gsx, "GSX"},
      {gsx, "RPG", 1, 0, rpg, "RPG"},
      {root, "GSX\\RPG", 1, 0, rpg, "RPG"},
      {root, "GSX\\RPG\\", 1, 0, rpg, "RPG"},
      {rpg, "\\GSX", 1, 0, gsx, "GSX"},
      {root, "NOPE", 1, -1, root, "NOPE"},
      {root, "GSX\\NOPE", 1, -1, root, "NOPE"},
      {root, "GSX\\NOPE", 0, -1, gsx, "NOPE"},
      {root, "GSX\\NOPE\\RPG", 0, -1, gsx, "NOPE"},
      // A file is no directory.
      {root, "GSX\\BULLET_01.PNG", 1, -1, root, "BULLET_01.PNG"},
      {root, "README.TXT", 1, -1, root, "README.TXT"},
      // Inside a longer path "." and ".." are names like any other.
      {gsx, "RPG\\..", 0, -1, rpg, ".."},
      {gsx, ".\\RPG", 1, -1, gsx, "."},
  };
  for (const Case& c : cases) {
    archive_.currentDirectory = c.from;
    PackedArchiveName out;
    EXPECT_EQ(ChangeArchiveDirectory(&archive_, c.path, c.restore, &out), c.result) << c.path;
    EXPECT_EQ(archive_.currentDirectory, c.after) << c.path;
    if (c.outName) {
      PackedArchiveName expected;
      // The expected name is packed by the same function, so the comparison covers the packed
      // form, where "gsx" and "GSX" are equal.
      PackArchiveName(c.outName, &expected, &archive_, nullptr);
      EXPECT_EQ(out.unitCount, expected.unitCount) << c.path;
      EXPECT_EQ(memcmp(out.bytes, expected.bytes, expected.unitCount * 4u), 0) << c.path;
    }
  }
  // Without an out name.
  archive_.currentDirectory = root;
  EXPECT_EQ(ChangeArchiveDirectory(&archive_, "GSX\\RPG", 0, nullptr), 0);
  EXPECT_EQ(archive_.currentDirectory, rpg);
}

TEST_F(ArchiveLookup, EnterArchiveDirectoryMatchesOnlyDirectories) {
  PackedArchiveName name;
  // The function takes a single packed component, not a path, so names are packed here directly.
  PackArchiveName("gsx", &name, &archive_, nullptr);
  const uint64_t root = archive_.currentDirectory;
  EXPECT_EQ(EnterArchiveDirectory(&archive_, name), 0);
  EXPECT_NE(archive_.currentDirectory, root);
  const uint64_t gsx = archive_.currentDirectory;
  PackArchiveName("bullet_01.png", &name, &archive_, nullptr);
  // gsx does contain Bullet_01.png, so the name matches and the refusal comes from the entry being
  // a file. The current directory must stay unchanged.
  EXPECT_EQ(EnterArchiveDirectory(&archive_, name), -1);
  EXPECT_EQ(archive_.currentDirectory, gsx);
}

TEST_F(ArchiveLookup, FileInfoGivesTheAbsolutePositionAndSize) {
  ArchiveFileEntry entry;
  ASSERT_TRUE(FindArchiveFile(&archive_, "STG\\STG_1-1", &entry));
  uint32_t position = 0, size = 0;
  ASSERT_EQ(GetArchiveFileInfo(&archive_, "STG\\STG_1-1", &position, &size), 0);
  // The entry's offset counts from the start of the data area, while the reported position counts
  // from the start of the archive file.
  EXPECT_EQ(position, archive_.header.dataStart + entry.dataOffset);
  // The length of the sample file itself, even though the archive was packed with compression on.
  EXPECT_EQ(size, 2000u);
  EXPECT_EQ(GetArchiveFileInfo(&archive_, "STG\\NOPE", &position, &size), -1);
  // The stored bytes lie there in the archive file.
  ASSERT_LE(position + ArchiveStoredLength(&archive_, entry), image_.size());
}

}  // namespace
