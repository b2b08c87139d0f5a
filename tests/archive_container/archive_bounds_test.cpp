// A file entry that claims more bytes than its archive holds is refused when
// the file is opened, before anything is allocated for it: the game sees the
// open fail, as for any damaged file. The sanitizer build also runs these
// tests under a low allocation limit (tests/archive_container/CMakeLists.txt),
// so a stream that still allocated what the table claims would abort them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "archive/archive_stream.h"
#include "archive/open_file_table.h"
#include "archive/routing_cache.h"
#include "archive/stream_table.h"
#include "archive_fixture.h"

namespace {

void PutField(uint8_t* p, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// data/a.png, compressed (300 bytes of one letter), and data/b.txt, stored.
PackNode Tree() {
  PackNode root;
  root.directory = true;
  PackNode a;
  a.name = "a.png";
  a.data.assign(300, 'a');
  PackNode b;
  b.name = "b.txt";
  b.data = {'s', 't', 'o', 'r', 'e', 'd', '!', '!'};
  b.storage = PackStorage::Stored;
  root.children = {a, b};
  return root;
}

// Fields of a file entry by layout: data offset, size, compressed size.
struct EntryField {
  const char* what;
  const char* file;
  int offset32, offset64;
  uint64_t value32, value64;
};

// Each claim is far beyond the archive (a few hundred bytes) and beyond the
// allocation limit of the sanitizer run; a claimed size is one the stream
// would have allocated (plus one byte) before it read anything.
const EntryField kClaims[] = {
    {"stored size beyond the archive", "B.TXT", 36, 48, 0xFFFFFFF0u, uint64_t{1} << 40},
    {"stored bytes start beyond the archive", "B.TXT", 32, 40, 0x7FFFFFF0u, uint64_t{1} << 40},
    {"compressed size beyond the archive", "A.PNG", 40, 56, 0xFFFFFFF0u, uint64_t{1} << 40},
    {"decoded size beyond what the block can hold", "A.PNG", 36, 48, 0xFFFFFFF0u, uint64_t{1} << 40},
};

// The working directory for the routed opens, with the game's settings and
// a cold archive layer on both sides.
class EnteredFolder {
 public:
  explicit EnteredFolder(const std::string& path) {
    char previous[PATH_MAX];
    EXPECT_NE(getcwd(previous, sizeof previous), nullptr);
    previous_ = previous;
    EXPECT_EQ(chdir(path.c_str()), 0);
    ReleaseIdleArchives();
    ClearArchiveProbeCache();
    SetArchiveExtension("qrv");
    SetArchiveKeyString("testkey");
  }
  ~EnteredFolder() {
    ReleaseIdleArchives();
    ClearArchiveProbeCache();
    SetArchiveKeyString(MISTCHASER_ARCHIVE_KEY);
    EXPECT_EQ(chdir(previous_.c_str()), 0);
  }
  EnteredFolder(const EnteredFolder&) = delete;
  EnteredFolder& operator=(const EnteredFolder&) = delete;

 private:
  std::string previous_;
};

TEST(ArchiveEntryBounds, EntriesClaimingMoreThanTheArchiveHoldsFailToOpen) {
  TempFolder temp;
  for (int version : {4, 6}) {
    const Bytes image = Pack(Tree(), Options(version, true));
    const std::string intactPath = temp.Write("intact.qrv", image);
    Archive intact;
    ASSERT_EQ(OpenArchiveFile(&intact, intactPath.c_str(), "testkey"), 0);
    ArchiveFileEntry entry;
    ASSERT_TRUE(FindArchiveFile(&intact, "A.PNG", &entry));
    ASSERT_TRUE(IsArchiveFileCompressed(&intact, entry)) << "the tree must hold a compressed file";
    ASSERT_TRUE(FindArchiveFile(&intact, "B.TXT", &entry));
    ASSERT_FALSE(IsArchiveFileCompressed(&intact, entry));
    for (const char* path : {"A.PNG", "B.TXT"}) {
      ArchiveStream stream;
      EXPECT_EQ(OpenArchiveStream(&stream, &intact, path, 0), 0) << "intact " << path;
      CloseArchiveStream(&stream);
    }

    for (const EntryField& claim : kClaims) {
      SCOPED_TRACE(std::string(claim.what) + ", version " + std::to_string(version));
      Bytes damaged = image;
      ToggleTableKey(&damaged, intact.header, intact.key);
      uint8_t* field = damaged.data() + intact.header.tableStart + intact.header.fileTableOffset +
                       EntryOffset(intact, 0, claim.file) + (intact.layout32 ? claim.offset32 : claim.offset64);
      if (intact.layout32)
        PutField(field, claim.value32, 4);
      else
        PutField(field, claim.value64, 8);
      ToggleTableKey(&damaged, intact.header, intact.key);
      const std::string path = temp.Write("data.qrv", damaged);
      const long blocks = KitOutstandingAllocations();

      Archive archive;
      ASSERT_EQ(OpenArchiveFile(&archive, path.c_str(), "testkey"), 0) << "the tables themselves are sound";
      for (int async : {0, 1}) {
        ArchiveStream stream;
        EXPECT_EQ(OpenArchiveStream(&stream, &archive, claim.file, async), -1) << "async " << async;
        EXPECT_EQ(stream.archive, nullptr) << "left empty";
      }
      // The other file of the archive still reads.
      ArchiveStream other;
      EXPECT_EQ(OpenArchiveStream(&other, &archive, claim.file[0] == 'A' ? "B.TXT" : "A.PNG", 0), 0);
      CloseArchiveStream(&other);
      CloseArchive(&archive);

      // Memory mode: where the image opens (a later version's open checks
      // every stored range and refuses most of these), the file does not.
      Bytes copy = damaged;
      if (OpenArchiveImage(&archive, copy.data(), copy.size(), "testkey") == 0) {
        ArchiveStream stream;
        EXPECT_EQ(OpenArchiveStream(&stream, &archive, claim.file, 0), -1);
        CloseArchive(&archive);
      }
      EXPECT_EQ(copy, damaged) << "image restored";

      // What the game sees: the routed open fails.
      {
        EnteredFolder entered(temp.path());
        const std::string routed = std::string("data/") + claim.file;
        EXPECT_EQ(OpenRoutedFile(routed.c_str(), 0, 0, 0), 0u);
        EXPECT_EQ(OpenFileCount(), 0);
      }
      EXPECT_EQ(KitOutstandingAllocations(), blocks) << "nothing kept";
    }
    CloseArchive(&intact);
  }
}

}  // namespace
