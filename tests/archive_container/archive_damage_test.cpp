// Damaged archives fail the open or the look-up cleanly; a memory image
// whose open fails is left as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "archive_fixture.h"

namespace {

// Writes the low width bytes of value, least significant first, whatever the alignment of p. For
// example, 100000 (0x186A0) at width 4 becomes A0 86 01 00. Width may be at most 8, or the shift
// would exceed the 64-bit value.
void PutField(uint8_t* p, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// b.txt sits both in gsx and in the root, so a case can damage the root's entry or the gsx
// directory and still have an untouched file to find. Children are copied on assignment, so dir
// must be filled before it goes into root.
PackNode SmallTree() {
  PackNode root;
  root.directory = true;
  PackNode dir;
  dir.name = "gsx";
  dir.directory = true;
  PackNode a;
  a.name = "a.png";
  a.data.assign(300, 'a');
  PackNode b;
  b.name = "b.txt";
  b.data = {'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'};
  dir.children = {a, b};
  root.children = {dir, b};
  return root;
}

// Opens, looks everything up and reads it, and closes: whatever the archive
// holds, nothing may crash or leak, and a memory image must come back intact.
void Exercise(const Bytes& image, const std::string& path) {
  // path empty: the memory image only.
  const char* paths[] = {"GSX\\A.PNG", "GSX\\B.TXT", "B.TXT", "GSX\\NOPE", "GSX\\A.PNG\\X", "NOPE\\B.TXT"};
  // Taken before either open, so the last check counts what both passes leave behind.
  const long blocks = KitOutstandingAllocations();
  Archive archive;
  if (!path.empty() && OpenArchiveFile(&archive, path.c_str(), "testkey") == 0) {
    for (const char* p : paths) {
      ArchiveFileEntry entry;
      Bytes bytes;
      // The result is ignored on purpose: a refused read and a successful one are both acceptable
      // for a damaged archive.
      if (FindArchiveFile(&archive, p, &entry)) ReadEntry(archive, entry, &bytes);
      // With restore 0 a failed change stays where the walk stopped: on sound tables "GSX\\NOPE"
      // ends in gsx. The ".." that follows climbs back to the root, where it merely fails if
      // nothing was entered.
      ChangeArchiveDirectory(&archive, p, 0, nullptr);
      ChangeArchiveDirectory(&archive, "..", 0, nullptr);
    }
  }
  // Runs even when the open failed or was skipped for an empty path, so CloseArchive has to accept
  // an archive that is not open. The same object then serves the memory pass.
  CloseArchive(&archive);
  // Memory mode works inside the caller's buffer, so it gets a copy and the original stays
  // available for the comparison. That comparison comes after the close on success, and directly
  // after the open when that is refused.
  Bytes copy = image;
  if (OpenArchiveImage(&archive, copy.data(), copy.size(), "testkey") == 0) {
    for (const char* p : paths) {
      ArchiveFileEntry entry;
      Bytes bytes;
      if (FindArchiveFile(&archive, p, &entry)) ReadEntry(archive, entry, &bytes);
    }
    CloseArchive(&archive);
  }
  EXPECT_EQ(copy, image) << "image restored";
  EXPECT_EQ(KitOutstandingAllocations(), blocks);
}

TEST(ArchiveDamage, TruncatedArchivesFailCleanly) {
  TempFolder temp;
  for (int version : {1, 4, 5, 6}) {
    // Table position changes which part a cut removes first, so both layouts are cut at each
    // length from 0 to one byte short of the whole.
    for (bool tableFirst : {false, true}) {
      PackOptions options = Options(version, true);
      options.tableFirst = tableFirst;
      const Bytes image = Pack(SmallTree(), options);
      for (size_t length = 0; length < image.size(); ++length) {
        const Bytes cut(image.begin(), image.begin() + length);
        // Every length as an image; as a file the short ones and a sample of
        // the rest (writing files is slow).
        Exercise(cut, length < 64 || length % 23 == 0 ? temp.Write("cut.qrv", cut) : std::string());
        // Exercise does not know the version or the length, so they are reported here. Returning
        // at the first failure keeps the remaining lengths from adding their own.
        if (HasFailure()) {
          ADD_FAILURE() << "version " << version << " cut to " << length;
          return;
        }
      }
    }
  }
}

// One edit of the unscrambled tables or header of a packed archive.
struct Damage {
  // More than a label: the test below compares the first four letters with "file" to pick the
  // cases whose data read must fail. Renaming a case can switch that check on or off.
  const char* what;
  // Edits the tables; `table` is the unscrambled table block, `a` the
  // archive as opened intact (for offsets).
  std::function<void(uint8_t* table, const Archive& a)> edit;
  bool opens;          // stream mode still opens
  bool imageOpens5;    // memory mode of a version 5/6 image still opens
  const char* findable;  // a path that must still be found, or null
  const char* lost;      // a path that must no longer be found, or null
};

// Width in bytes of a table field. Directory entry fields are addressed as multiples of it: the
// entry count at 2 * Wide (8 or 16) and the first entry's offset at 3 * Wide (12 or 24).
int Wide(const Archive& a) { return a.layout32 ? 4 : 8; }
// The name is looked up in the intact archive, and the resulting offset is applied to the damaged
// copy's table. Both must therefore come from the same image. An unknown name records a failure
// and yields the directory table's parent offset 0, the first file entry.
uint8_t* FileEntry(uint8_t* table, const Archive& a, uint64_t directory, const char* name) {
  return table + a.header.fileTableOffset + EntryOffset(a, directory, name);
}
// directory is a byte offset into the directory table, not an index; the root is at 0.
uint8_t* DirEntry(uint8_t* table, const Archive& a, uint64_t directory) {
  return table + a.header.directoryTableOffset + directory;
}
// Changes directory on a copy of the struct so that the caller's current directory does not move.
// The copy is never closed, which leaves closing to the owner of the intact archive.
uint64_t GsxDirectory(const Archive& a) {
  Archive copy = a;
  EXPECT_EQ(ChangeArchiveDirectory(&copy, "GSX", 1, nullptr), 0);
  return copy.currentDirectory;
}
// Field offsets by layout.
int DataOffsetField(const Archive& a) { return a.layout32 ? 32 : 40; }
int SizeField(const Archive& a) { return a.layout32 ? 36 : 48; }

// The values after each edit are opens, imageOpens5, findable and lost. Damage to the root entry
// stops both kinds of open. Damage further down lets stream mode open and shows up only at a
// look-up or read, while memory mode refuses bad directories and data ranges at once. Bad names
// pass both opens and only lose the file.
const Damage kDamages[] = {
    {"root entry count past the table",
     [](uint8_t* t, const Archive& a) { PutField(DirEntry(t, a, 0) + 2 * Wide(a), 100000, Wide(a)); }, false, false,
     nullptr, nullptr},
    {"root first entry past the table",
     [](uint8_t* t, const Archive& a) { PutField(DirEntry(t, a, 0) + 3 * Wide(a), 1u << 30, Wide(a)); }, false,
     false, nullptr, nullptr},
    {"sub-directory entry count past the table",
     [](uint8_t* t, const Archive& a) { PutField(DirEntry(t, a, GsxDirectory(a)) + 2 * Wide(a), 5000, Wide(a)); },
     true, false, "B.TXT", "GSX\\A.PNG"},
    {"directory entry outside the directory table",
     [](uint8_t* t, const Archive& a) {
       // In a directory's file entry the data offset field holds its position in the directory
       // table, so a value as large as the whole table block lies outside it.
       PutField(FileEntry(t, a, 0, "gsx") + DataOffsetField(a), a.header.tableSize, Wide(a));
     },
     true, false, "B.TXT", "GSX\\A.PNG"},
    {"directory that contains itself",
     [](uint8_t* t, const Archive& a) {
       uint8_t* dir = DirEntry(t, a, GsxDirectory(a));
       // gsx's entries start at the root's, so gsx lists itself.
       PutField(dir + 3 * Wide(a), 0, Wide(a));
       // Two is the root's own count: gsx and b.txt. Any number of GSX steps therefore leads back
       // to the same list, which contains B.TXT but not A.PNG. Code that walks the tree must not
       // follow this loop forever.
       PutField(dir + 2 * Wide(a), 2, Wide(a));
     },
     true, false, "GSX\\GSX\\GSX\\B.TXT", "GSX\\A.PNG"},
    {"name offset past the table",
     [](uint8_t* t, const Archive& a) { PutField(FileEntry(t, a, 0, "b.txt"), a.header.tableSize - 2, Wide(a)); },
     true, true, "GSX\\A.PNG", "B.TXT"},
    {"unit count past the table",
     [](uint8_t* t, const Archive& a) {
       const uint8_t* entry = FileEntry(t, a, 0, "b.txt");
       // Must start at zero: the 32-bit layout copies only 4 bytes, and the upper half would
       // otherwise be undefined.
       uint64_t nameOffset = 0;
       memcpy(&nameOffset, entry, static_cast<size_t>(Wide(a)));
       // The name entry starts with its 16-bit unit count. At 4 bytes a unit, 0xFFFF claims 262140
       // packed bytes, far more than this small table has.
       PutField(t + nameOffset, 0xFFFF, 2);
     },
     true, true, "GSX\\A.PNG", "B.TXT"},
    {"file data past the end",
     [](uint8_t* t, const Archive& a) {
       // The entry stays listed, so there is no lost path; what must fail is reading its bytes,
       // which the test checks separately.
       PutField(FileEntry(t, a, 0, "b.txt") + DataOffsetField(a), 0x7FFFFFF0u, Wide(a));
     },
     true, false, "GSX\\A.PNG", nullptr},
    {"file size past the end",
     [](uint8_t* t, const Archive& a) { PutField(FileEntry(t, a, 0, "b.txt") + SizeField(a), 0xFFFFFFF0u, 4); },
     true, false, "GSX\\A.PNG", nullptr},
};

TEST(ArchiveDamage, DamagedTablesFailTheOpenOrTheLookUp) {
  TempFolder temp;
  for (int version : {4, 5, 6}) {
    // Packed without compression, so the entry's size field decides how many bytes a read asks
    // for. The file size case depends on that.
    const Bytes image = Pack(SmallTree(), Options(version, false));
    const std::string intactPath = temp.Write("intact.qrv", image);
    Archive intact;
    ASSERT_EQ(OpenArchiveFile(&intact, intactPath.c_str(), "testkey"), 0);
    for (const Damage& d : kDamages) {
      SCOPED_TRACE(std::string(d.what) + ", version " + std::to_string(version));
      Bytes damaged = image;
      // The edit needs plain tables, and the second toggle scrambles them again so that the open
      // sees only the intended damage. Both calls use the intact header and key and thus undo each
      // other exactly.
      ToggleTableKey(&damaged, intact.header, intact.key);
      d.edit(damaged.data() + intact.header.tableStart, intact);
      ToggleTableKey(&damaged, intact.header, intact.key);
      const std::string path = temp.Write("damaged.qrv", damaged);
      Exercise(damaged, path);

      Archive archive;
      const bool opens = OpenArchiveFile(&archive, path.c_str(), "testkey") == 0;
      EXPECT_EQ(opens, d.opens);
      if (opens) {
        ArchiveFileEntry entry;
        if (d.findable) {
          EXPECT_TRUE(FindArchiveFile(&archive, d.findable, &entry)) << d.findable;
        }
        if (d.lost) {
          EXPECT_FALSE(FindArchiveFile(&archive, d.lost, &entry)) << d.lost;
        }
        // These entries are still found by name. The refusal has to come from the range check in
        // ReadEntry, before it sizes a buffer from the claimed length.
        if (strncmp(d.what, "file", 4) == 0) {
          Bytes bytes;
          ASSERT_TRUE(FindArchiveFile(&archive, "B.TXT", &entry));
          EXPECT_FALSE(ReadEntry(archive, entry, &bytes)) << "no bytes past the end";
        }
      }
      CloseArchive(&archive);
      // Version 4 images go through Exercise as well, but no result of their memory open is
      // required here.
      if (version >= 5) {
        Bytes copy = damaged;
        EXPECT_EQ(OpenArchiveImage(&archive, copy.data(), copy.size(), "testkey") == 0, d.imageOpens5);
        CloseArchive(&archive);
        // Compared only after the close, since an open memory archive may still have its buffer
        // altered.
        EXPECT_EQ(copy, damaged);
      }
    }
    CloseArchive(&intact);
  }
}

TEST(ArchiveDamage, DamagedHeadersFailTheOpen) {
  TempFolder temp;
  for (int version : {1, 5, 6}) {
    const Bytes image = Pack(SmallTree(), Options(version, true));
    ArchiveKey key;
    DeriveArchiveKey("testkey", &key);
    // Version 6 widens the table offsets to 8 bytes, which also moves them within the header; the
    // table size stays a 4-byte field at offset 4.
    const int wide = version >= 6 ? 8 : 4;
    struct Field {
      const char* what;
      int offset;
      int width;
      uint64_t value;
    };
    const Field fields[] = {
        {"table size past the file", 4, 4, 0x10000000},
        {"table start past the file", version >= 6 ? 16 : 12, wide, 0x7FFFFFFF},
        {"file table past the block", version >= 6 ? 24 : 16, wide, 0xFFFFFF},
        {"directory table past the block", version >= 6 ? 32 : 20, wide, 0xFFFFFF},
    };
    for (const Field& f : fields) {
      SCOPED_TRACE(std::string(f.what) + ", version " + std::to_string(version));
      Bytes damaged = image;
      const uint32_t headerSize = version >= 6 ? 48 : version >= 4 ? 28 : 24;
      // Unscrambles the header alone, from key position 0. The length must match the version's
      // header (24, 28 or 48 bytes) and be the same in both calls, or bytes next to the header
      // would change too.
      ApplyArchiveKey(damaged.data(), headerSize, 0, key);
      PutField(damaged.data() + f.offset, f.value, f.width);
      ApplyArchiveKey(damaged.data(), headerSize, 0, key);
      const std::string path = temp.Write("h.qrv", damaged);
      Archive archive;
      EXPECT_EQ(OpenArchiveFile(&archive, path.c_str(), "testkey"), -1);
      Bytes copy = damaged;
      EXPECT_EQ(OpenArchiveImage(&archive, copy.data(), copy.size(), "testkey"), -1);
      EXPECT_EQ(copy, damaged);
    }
  }
}

TEST(ArchiveDamage, NameEntriesStayInsideTheTableBlock) {
  // A table block of 16 bytes: one name entry whose written name has no
  // terminator before the block ends.
  uint8_t block[16] = {1, 0, 0x41, 0, 'A', 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
  // Set up by hand with just the fields the name reader needs, and never closed because block is
  // on the stack. The entry reads as unit count 1, parity 0x41, 4 packed bytes, then the written
  // name from byte 8 to the end.
  Archive archive;
  archive.header.tableSize = sizeof block;
  archive.tableBlock = archive.nameTable = block;
  ArchiveNameEntry name;
  EXPECT_FALSE(ReadArchiveNameEntry(&archive, 0, &name));
  // The last byte becomes the terminator, leaving seven letters that end exactly at the block's
  // edge.
  block[15] = 0;
  ASSERT_TRUE(ReadArchiveNameEntry(&archive, 0, &name));
  EXPECT_STREQ(name.writtenName, "abcdefg");
  EXPECT_EQ(name.unitCount, 1);
  EXPECT_EQ(name.parity, 0x41);
  // Four header bytes from 13 would run to 17, one past the 16-byte block.
  EXPECT_FALSE(ReadArchiveNameEntry(&archive, 13, &name)) << "header cut by the end";
  block[0] = 3;  // 12 packed bytes do not fit
  EXPECT_FALSE(ReadArchiveNameEntry(&archive, 0, &name));
}

}  // namespace
