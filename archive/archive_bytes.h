// Little-endian field access and bounds checks shared by the archive reader.
#pragma once
#include <cstdint>
#include <cstring>

#include "archive/archive.h"

namespace archive_detail {

inline uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
inline uint64_t ReadU64(const uint8_t* p) { return ReadU32(p) | static_cast<uint64_t>(ReadU32(p + 4)) << 32; }
// A u32 of the 32-bit layout widened; all ones stays all ones.
inline uint64_t ReadU32Widened(const uint8_t* p) {
  const uint32_t v = ReadU32(p);
  return v == 0xFFFFFFFFu ? kArchiveNone : v;
}

// True when [offset, offset + length) lies inside [0, limit).
inline bool RangeInside(uint64_t offset, uint64_t length, uint64_t limit) {
  return offset <= limit && length <= limit - offset;
}

// The root of the directory table.
constexpr uint64_t kRootDirectory = 0;

inline uint32_t DirectoryEntrySize(const Archive* archive) {
  return archive->layout32 ? kArchiveDirectoryEntrySize32 : kArchiveDirectoryEntrySize64;
}

// Character set of a code page (0 when the archive has none).
int CharSetOfCodePage(uint64_t codePage);

// Parses the unscrambled header bytes (24, 28 or 48 of them by version) into
// the record's header, layout flag and character set.
void ParseArchiveHeader(const uint8_t* bytes, Archive* archive);
// The header size of a version.
uint32_t ArchiveHeaderSize(uint16_t version);
// Checks the header's table offsets against the table-block size (the file
// table starts inside it and the root directory entry fits in it).
bool ArchiveHeaderFits(const Archive* archive);
// After SetArchiveTables: the root directory and its entries lie inside.
bool ArchiveRootFits(const Archive* archive);
// Sets the table pointers from the table block and makes the root current.
void SetArchiveTables(Archive* archive, uint8_t* tableBlock);

// True when the file's name entry matches the packed name.
bool ArchiveNameMatches(const Archive* archive, const ArchiveFileEntry& entry, const PackedArchiveName& name);

}  // namespace archive_detail
