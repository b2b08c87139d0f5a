// Decoding of the header and of table entries, with every offset checked.
#include <cstring>

#include "archive/archive.h"
#include "archive/archive_bytes.h"
#include "archive/lz_block.h"

using namespace archive_detail;

namespace archive_detail {

// Any code page outside the four listed gives 0, and so does the 0 that ParseArchiveHeader stores
// for versions below 4.
int CharSetOfCodePage(uint64_t codePage) {
  struct CodePageSet {
    uint64_t codePage;
    int charSet;
  };
  static constexpr CodePageSet kSets[] = {{932, 1}, {949, 2}, {950, 3}, {936, 4}};
  for (const CodePageSet& s : kSets)
    if (s.codePage == codePage) return s.charSet;
  return 0;
}

uint32_t ArchiveHeaderSize(uint16_t version) {
  if (version >= 6) return kArchiveHeaderSizeV6;
  return version >= 4 ? kArchiveHeaderSizeV4 : kArchiveHeaderSizeV0;
}

// The caller must have enough bytes ready for the version: 48 from version 6 on, 28 for versions 4
// and 5, and 24 below that. Nothing is validated here, so ArchiveHeaderFits has to pass before the
// offsets are used.
void ParseArchiveHeader(const uint8_t* bytes, Archive* archive) {
  ArchiveHeader& h = archive->header;
  h.magic = ReadU16(bytes);
  h.version = ReadU16(bytes + 2);
  h.tableSize = ReadU32(bytes + 4);
  if (h.version >= 6) {
    // This flag also selects the field widths in the entry readers below.
    archive->layout32 = 0;
    h.dataStart = ReadU64(bytes + 8);
    h.tableStart = ReadU64(bytes + 16);
    h.fileTableOffset = ReadU64(bytes + 24);
    h.directoryTableOffset = ReadU64(bytes + 32);
    h.codePage = ReadU64(bytes + 40);
  } else {
    archive->layout32 = 1;
    h.dataStart = ReadU32(bytes + 8);
    h.tableStart = ReadU32(bytes + 12);
    h.fileTableOffset = ReadU32(bytes + 16);
    h.directoryTableOffset = ReadU32(bytes + 20);
    h.codePage = h.version >= 4 ? ReadU32(bytes + 24) : 0;
  }
  // A 64-bit code page with a non-zero upper half falls to the default set.
  archive->charSet = CharSetOfCodePage(h.codePage);
}

// The first test keeps tableSize - fileTableOffset in the entry readers from wrapping. Equality is
// allowed and means an empty file table.
bool ArchiveHeaderFits(const Archive* archive) {
  const ArchiveHeader& h = archive->header;
  if (h.fileTableOffset > h.tableSize) return false;
  return RangeInside(h.directoryTableOffset, DirectoryEntrySize(archive), h.tableSize);
}

// Needs SetArchiveTables first, because the reader refuses while tableBlock is null. The entry is
// thrown away; only the outcome of the checks counts.
bool ArchiveRootFits(const Archive* archive) {
  ArchiveDirectoryEntry root;
  return ReadArchiveDirectoryEntry(archive, kRootDirectory, &root);
}

// Run this after ArchiveHeaderFits has accepted the offsets. The tables are pointers into
// tableBlock, so the block must outlive their use. Name offsets count from the start of the block
// itself.
void SetArchiveTables(Archive* archive, uint8_t* tableBlock) {
  archive->tableBlock = tableBlock;
  archive->nameTable = tableBlock;
  archive->fileTable = tableBlock + archive->header.fileTableOffset;
  archive->directoryTable = tableBlock + archive->header.directoryTableOffset;
  archive->currentDirectory = kRootDirectory;
}

// A stored name is a u16 unit count, a u16 parity and then 4 bytes per unit. Count and parity are
// compared first, so the packed bytes are read only when both agree. With a count of 3, the 12
// bytes from nameOffset + 4 are compared.
bool ArchiveNameMatches(const Archive* archive, const ArchiveFileEntry& entry, const PackedArchiveName& name) {
  if (name.unitCount == 0) return false;
  const uint64_t tableSize = archive->header.tableSize;
  if (!RangeInside(entry.nameOffset, 4, tableSize)) return false;
  const uint8_t* p = archive->nameTable + entry.nameOffset;
  if (ReadU16(p) != name.unitCount || ReadU16(p + 2) != name.parity) return false;
  const uint64_t packedBytes = uint64_t{name.unitCount} * 4;
  if (!RangeInside(entry.nameOffset + 4, packedBytes, tableSize)) return false;
  return memcmp(p + 4, name.bytes, packedBytes) == 0;
}

}  // namespace archive_detail

// The stride of the file table. Within the 32-bit layout, version 2 added the compressed size at
// byte 40, so older entries are shorter.
uint32_t ArchiveFileEntrySize(const Archive* archive) {
  if (!archive->layout32) return kArchiveFileEntrySizeV6;
  return archive->header.version >= 2 ? kArchiveFileEntrySizeV2 : kArchiveFileEntrySizeV0;
}

// directory is a byte offset into the directory table, not an index. out is written only when
// every check has passed.
bool ReadArchiveDirectoryEntry(const Archive* archive, uint64_t directory, ArchiveDirectoryEntry* out) {
  if (archive->tableBlock == nullptr) return false;
  const ArchiveHeader& h = archive->header;
  const uint32_t size = DirectoryEntrySize(archive);
  // The offset is compared with tableSize before it is added, so that a huge value cannot wrap the
  // sum back into range.
  if (directory > h.tableSize || !RangeInside(h.directoryTableOffset + directory, size, h.tableSize))
    return false;
  const uint8_t* p = archive->directoryTable + directory;
  ArchiveDirectoryEntry e;
  if (archive->layout32) {
    e.ownEntry = ReadU32Widened(p);
    e.parent = ReadU32Widened(p + 4);
    e.entryCount = ReadU32(p + 8);
    e.firstEntry = ReadU32(p + 12);
  } else {
    e.ownEntry = ReadU64(p);
    e.parent = ReadU64(p + 8);
    e.entryCount = ReadU64(p + 16);
    e.firstEntry = ReadU64(p + 24);
  }
  // The directory's entries must lie inside the table block.
  const uint64_t fileTableSize = h.tableSize - h.fileTableOffset;
  if (e.firstEntry > fileTableSize) return false;
  // Dividing avoids the overflow that entryCount * size could have with 64-bit counts. With 130
  // bytes left and entries of 40 bytes, 3 fit and a count of 4 is refused.
  if (e.entryCount > (fileTableSize - e.firstEntry) / ArchiveFileEntrySize(archive)) return false;
  *out = e;
  return true;
}

// index counts entries within the directory, while firstEntry is a byte offset into the file
// table.
bool ReadArchiveDirectoryItem(const Archive* archive, const ArchiveDirectoryEntry& directory, uint64_t index,
                              ArchiveFileEntry* out) {
  if (archive->tableBlock == nullptr || index >= directory.entryCount) return false;
  const ArchiveHeader& h = archive->header;
  const uint32_t size = ArchiveFileEntrySize(archive);
  const uint64_t fileTableSize = h.tableSize - h.fileTableOffset;
  // The range is tested again because directory comes from the caller and need not be one that
  // ReadArchiveDirectoryEntry filled. The division rounds down, so the last entry accepted lies
  // wholly inside the table.
  if (directory.firstEntry > fileTableSize || index >= (fileTableSize - directory.firstEntry) / size) return false;
  const uint8_t* p = archive->fileTable + directory.firstEntry + index * size;
  ArchiveFileEntry e;
  if (archive->layout32) {
    e.nameOffset = ReadU32(p);
    e.attributes = ReadU32(p + 4);
    e.creationTime = ReadU64(p + 8);
    e.lastAccessTime = ReadU64(p + 16);
    e.lastWriteTime = ReadU64(p + 24);
    e.dataOffset = ReadU32(p + 32);
    e.size = ReadU32(p + 36);
    // Entries before version 2 have no such field; kArchiveNone marks the file as stored
    // uncompressed.
    e.compressedSize = h.version >= 2 ? ReadU32Widened(p + 40) : kArchiveNone;
  } else {
    e.nameOffset = ReadU64(p);
    e.attributes = ReadU64(p + 8);
    e.creationTime = ReadU64(p + 16);
    e.lastAccessTime = ReadU64(p + 24);
    e.lastWriteTime = ReadU64(p + 32);
    e.dataOffset = ReadU64(p + 40);
    e.size = ReadU64(p + 48);
    e.compressedSize = ReadU64(p + 56);
  }
  *out = e;
  return true;
}

// The written name follows the packed one directly: with nameOffset 100 and 3 units, the packed
// bytes are 104 to 115 and the written name starts at 116. Both pointers in out lead into the
// table block and are valid only as long as it is.
bool ReadArchiveNameEntry(const Archive* archive, uint64_t nameOffset, ArchiveNameEntry* out) {
  if (archive->tableBlock == nullptr) return false;
  const uint64_t tableSize = archive->header.tableSize;
  if (!RangeInside(nameOffset, 4, tableSize)) return false;
  const uint8_t* p = archive->nameTable + nameOffset;
  const uint64_t packedBytes = uint64_t{ReadU16(p)} * 4;
  if (!RangeInside(nameOffset + 4, packedBytes, tableSize)) return false;
  const uint64_t written = nameOffset + 4 + packedBytes;
  // Requires a terminator before the end of the block, so that writtenName can be used as a C
  // string. A name starting exactly at the end is refused too, since no bytes are searched.
  if (memchr(archive->nameTable + written, 0, tableSize - written) == nullptr) return false;
  out->unitCount = ReadU16(p);
  out->parity = ReadU16(p + 2);
  out->packed = p + 4;
  out->writtenName = reinterpret_cast<const char*>(archive->nameTable + written);
  return true;
}

bool IsArchiveDirectory(const ArchiveFileEntry& entry) {
  return (entry.attributes & kArchiveAttributeDirectory) != 0;
}

bool IsArchiveFileCompressed(const Archive* archive, const ArchiveFileEntry& entry) {
  return archive->header.version >= 2 && entry.compressedSize != kArchiveNone;
}

uint64_t ArchiveStoredLength(const Archive* archive, const ArchiveFileEntry& entry) {
  return IsArchiveFileCompressed(archive, entry) ? entry.compressedSize : entry.size;
}

// From version 5 on, the position depends on the file's decoded size and not on its place in the
// archive. With dataStart 28, dataOffset 100, size 500 and offset 10, version 5 gives 510 and
// version 4 gives 138.
uint64_t ArchiveDataKeyPosition(const Archive* archive, const ArchiveFileEntry& entry, uint64_t offset) {
  if (archive->header.version >= 5) return entry.size + offset;
  return archive->header.dataStart + entry.dataOffset + offset;
}

// Checks the stored bytes against the image size in memory mode and against the file size
// otherwise.
bool ArchiveEntryFits(const Archive* archive, const ArchiveFileEntry& entry) {
  const uint64_t start = archive->header.dataStart + entry.dataOffset;
  if (start < archive->header.dataStart) return false;  // wrapped
  const uint64_t stored = ArchiveStoredLength(archive, entry);
  const uint64_t archiveSize = archive->memoryMode ? archive->imageSize : archive->fileSize;
  if (!RangeInside(start, stored, archiveSize)) return false;
  // A compressed entry may not claim more than its block could ever decode to: 12 stored bytes
  // allow at most 2 * 8195 = 16390. An uncompressed entry needs no such test, as its size is the
  // stored length just checked.
  return !IsArchiveFileCompressed(archive, entry) || entry.size <= LzMaxDecodedSize(stored);
}

// Gives a pointer into the image, not a copy, and null outside memory mode. For a compressed entry
// it points at the block as stored, still to be decoded.
const uint8_t* ArchiveImageData(const Archive* archive, const ArchiveFileEntry& entry) {
  if (!archive->memoryMode || archive->image == nullptr) return nullptr;
  const uint64_t start = archive->header.dataStart + entry.dataOffset;
  if (start < archive->header.dataStart) return nullptr;  // wrapped
  if (!RangeInside(start, ArchiveStoredLength(archive, entry), archive->imageSize)) return nullptr;
  return archive->image + start;
}
