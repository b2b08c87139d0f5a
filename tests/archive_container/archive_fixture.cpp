/*
 * Builds the archives that the container tests open and gives them a separate way to read files
 * back. A tree of nodes is packed into an image in memory, which a test opens directly or first
 * writes to a temporary folder. For damage tests, the table block is unscrambled, edited at an
 * offset found through the intact archive, and scrambled again before opening. Set-up problems are
 * recorded as test failures, while a refused read is a plain false result, since damaged archives
 * are expected to cause it.
 */
#include "archive_fixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "archive/lz_block.h"
#include "tools/archive_writer/sample_data.h"

TempFolder::TempFolder() {
  // mkdtemp writes the final name over the X characters, so this has to be a writable array and
  // not a pointer to a literal.
  char pattern[] = "/tmp/mc_archive_XXXXXX";
  const char* made = mkdtemp(pattern);
  EXPECT_NE(made, nullptr);
  path_ = made ? made : "";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // An empty path means the folder was never made and there is nothing to remove. The error_code
  // overload reports trouble without throwing, which a destructor must not do.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& name, const Bytes& bytes) const {
  const std::string full = path_ + "/" + name;
  // Truncation lets tests write the same name again and again without remains of a longer earlier
  // file. The stream closes on return, so the caller can open the path at once.
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << full;
  return full;
}

namespace {

PackNode File(const std::string& name, Bytes data) {
  PackNode n;
  n.name = name;
  n.data = std::move(data);
  // A constant time, so the packed bytes of a file do not depend on when the test runs.
  n.lastWriteTime = 133000000000000000ull;
  return n;
}

PackNode Dir(const std::string& name, std::vector<PackNode> children) {
  PackNode n;
  n.name = name;
  n.directory = true;
  n.children = std::move(children);
  return n;
}

Bytes Str(const char* s) { return Bytes(s, s + std::char_traits<char>::length(s)); }

}  // namespace

// SampleFiles repeats these contents by generator, size and seed, so the two must change together.
// The literal after \x82\x61 is split because the b of "b.txt" would otherwise be read as another
// hex digit.
PackNode SampleTree() {
  PackNode root;
  root.directory = true;
  root.children = {
      Dir("gsx",
          {
              File("Bullet_01.png", PictureLikeSample(5000, 1)),
              Dir("RPG", {File("info.png", TextLikeSample(3000, 2))}),
              File("ABCD", Str("four")),
              File("\x83\x5C.txt", Str("so")),         // trail byte 0x5C
              File("\x82\x61" "b.txt", Str("fullwidth")),  // trail byte 'a'
              File("\xFD.png", Str("fd")),              // 0xFD is no lead byte
              File("empty.bin", {}),
          }),
      Dir("stg", {File("stg_1-1", RandomSampleBytes(2000, 3))}),
      File("readme.txt", TextLikeSample(10000, 4)),
  };
  return root;
}

// Paths are upper-cased except for Shift-JIS trail bytes: \x82\x61 stays as it is, since \x82\x41
// would be a different character.
std::vector<SampleFile> SampleFiles() {
  return {
      {"GSX\\BULLET_01.PNG", PictureLikeSample(5000, 1)},
      {"GSX\\RPG\\INFO.PNG", TextLikeSample(3000, 2)},
      {"GSX\\ABCD", Str("four")},
      {"GSX\\\x83\x5C.TXT", Str("so")},
      {"GSX\\\x82\x61" "B.TXT", Str("fullwidth")},
      {"GSX\\\xFD.PNG", Str("fd")},
      {"GSX\\EMPTY.BIN", {}},
      {"STG\\STG_1-1", RandomSampleBytes(2000, 3)},
      {"README.TXT", TextLikeSample(10000, 4)},
  };
}

Bytes Pack(const PackNode& root, const PackOptions& options) {
  Bytes image;
  std::string error;
  EXPECT_TRUE(PackArchive(root, options, &image, &error)) << error;
  return image;
}

PackOptions Options(int version, bool compress, const char* key) {
  PackOptions o;
  o.version = version;
  o.compress = compress;
  // A null key clears the option altogether, which is not the same as setting an empty key string.
  if (key)
    o.keyString = std::string(key);
  else
    o.keyString.reset();
  return o;
}

bool ReadEntry(const Archive& archive, const ArchiveFileEntry& entry, Bytes* out) {
  const uint64_t stored = ArchiveStoredLength(&archive, entry);
  Bytes raw;
  if (archive.memoryMode) {
    const uint8_t* p = ArchiveImageData(&archive, entry);
    // A null pointer means the image does not hold the entry's range.
    if (p == nullptr) return false;
    raw.assign(p, p + stored);
  } else {
    KitPlainFile* f = KitOpenPlainFile(archive.archivePath, 0, 1, 0);
    if (f == nullptr) return false;
    // The range is checked against the file before anything is allocated.
    const uint64_t start = archive.header.dataStart + entry.dataOffset;
    // Seeks to the end to learn the file size; the position is set again before reading.
    bool ok = KitSeekPlainFile(f, 0, 2) == 0;
    const int64_t fileSize = KitTellPlainFile(f);
    // The first comparison catches a 64-bit wrap in the sum above. Start must be within the file
    // before it is subtracted, or the difference would wrap. With 500 bytes, start 480 and 30
    // stored bytes, only 20 remain and the read is refused.
    ok = ok && fileSize >= 0 && start >= archive.header.dataStart && start <= static_cast<uint64_t>(fileSize) &&
         stored <= static_cast<uint64_t>(fileSize) - start;
    ok = ok && KitSeekPlainFile(f, static_cast<int64_t>(start), 0) == 0;
    if (ok) {
      raw.resize(stored);
      ok = ReadArchiveBytes(f, raw.data(), stored, archive.key, ArchiveDataKeyPosition(&archive, entry, 0)) ==
           stored;
    }
    // Closed before the result is examined, so failed reads do not leak the handle.
    KitClosePlainFile(f);
    if (!ok) return false;
  }
  if (!IsArchiveFileCompressed(&archive, entry)) {
    *out = raw;
    return true;
  }
  // The block's own decoded size must be the entry's before it is trusted.
  if (DecodeLzBlock(raw.data(), raw.size(), nullptr, 0) != static_cast<int64_t>(entry.size)) return false;
  std::unique_ptr<uint8_t[]> decoded(new uint8_t[entry.size]);
  if (DecodeLzBlock(raw.data(), raw.size(), decoded.get(), entry.size) != static_cast<int64_t>(entry.size))
    return false;
  out->assign(decoded.get(), decoded.get() + entry.size);
  return true;
}

// Walks the directory's entries and compares packed names, the form look-ups use, so the case of
// ASCII letters does not matter. Entry i lies i entry sizes after the directory's first one.
uint64_t EntryOffset(const Archive& archive, uint64_t directory, const char* name) {
  ArchiveDirectoryEntry dir;
  EXPECT_TRUE(ReadArchiveDirectoryEntry(&archive, directory, &dir));
  PackedArchiveName packed;
  PackArchiveName(name, &packed, &archive, nullptr);
  for (uint64_t i = 0; i < dir.entryCount; ++i) {
    ArchiveFileEntry e;
    ArchiveNameEntry n;
    EXPECT_TRUE(ReadArchiveDirectoryItem(&archive, dir, i, &e));
    EXPECT_TRUE(ReadArchiveNameEntry(&archive, e.nameOffset, &n));
    // Equal unit counts are required first, so memcmp never reads past the shorter name; a unit is
    // 4 bytes.
    if (n.unitCount == packed.unitCount && memcmp(n.packed, packed.bytes, n.unitCount * 4u) == 0)
      return dir.firstEntry + i * ArchiveFileEntrySize(&archive);
  }
  // The 0 returned here is also a valid offset, that of the first entry, so the recorded failure
  // is the only sign of a missing name.
  ADD_FAILURE() << "no entry " << name;
  return 0;
}

// Applying the key twice restores the bytes, so one function serves both directions. The header
// must be the decoded one from an open archive, because the image's own header may be scrambled.
void ToggleTableKey(Bytes* image, const ArchiveHeader& header, const ArchiveKey& key) {
  ApplyArchiveKey(image->data() + header.tableStart, header.tableSize, header.version >= 5 ? 0 : header.tableStart,
                  key);
}
