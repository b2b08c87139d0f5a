// Memory mode: an archive image the caller holds, unscrambled in place while
// it is open and scrambled back on close.
#include <cstring>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_bytes.h"

using namespace archive_detail;

namespace {

bool HasMagic(const uint8_t* image, const ArchiveKey& key) {
  uint8_t bytes[4];
  memcpy(bytes, image, 4);
  ApplyArchiveKey(bytes, 4, 0, key);
  return ReadU16(bytes) == kArchiveMagic;
}

// Walks every file below a directory, in table order, and calls visit with
// each file that has bytes. Each entry of the file table belongs to one
// directory, so a walk that looks at more entries than the table holds has
// met a directory that contains itself or is reached twice: it fails.
template <typename Visit>
bool WalkFiles(const Archive* archive, uint64_t directory, Visit&& visit) {
  const uint64_t fileTableSize = archive->header.tableSize - archive->header.fileTableOffset;
  uint64_t budget = fileTableSize / ArchiveFileEntrySize(archive);
  struct Level {
    ArchiveDirectoryEntry dir;
    uint64_t next;
  };
  std::vector<Level> stack;
  ArchiveDirectoryEntry start;
  if (!ReadArchiveDirectoryEntry(archive, directory, &start)) return false;
  stack.push_back({start, 0});
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.dir.entryCount) {
      stack.pop_back();
      continue;
    }
    if (budget == 0) return false;
    --budget;
    ArchiveFileEntry entry;
    if (!ReadArchiveDirectoryItem(archive, level.dir, level.next++, &entry)) return false;
    if (IsArchiveDirectory(entry)) {
      ArchiveDirectoryEntry sub;
      if (!ReadArchiveDirectoryEntry(archive, entry.dataOffset, &sub)) return false;
      stack.push_back({sub, 0});  // `level` is not used after this
    } else if (entry.size > 0) {
      if (!visit(entry)) return false;
    }
  }
  return true;
}

}  // namespace

int DecodeArchiveTables(Archive* archive, uint64_t directory) {
  if (!archive->memoryMode || archive->image == nullptr) return -1;
  const ArchiveHeader& h = archive->header;
  // First check every range: inside the image, and clear of the table block
  // (unscrambling a file must not change the tables the close walks again).
  const bool valid = WalkFiles(archive, directory, [&](const ArchiveFileEntry& entry) {
    const uint64_t start = h.dataStart + entry.dataOffset;
    if (start < h.dataStart) return false;
    const uint64_t length = ArchiveStoredLength(archive, entry);
    if (!RangeInside(start, length, archive->imageSize)) return false;
    return start >= h.tableStart + h.tableSize || start + length <= h.tableStart;
  });
  if (!valid) return -1;
  WalkFiles(archive, directory, [&](const ArchiveFileEntry& entry) {
    ApplyArchiveKey(archive->image + h.dataStart + entry.dataOffset, ArchiveStoredLength(archive, entry), entry.size,
                    archive->key);
    return true;
  });
  return 0;
}

int OpenArchiveImage(Archive* archive, void* imagePointer, uint64_t imageSize, const char* keyString) {
  if (archive->fileStream || archive->image) return -1;
  uint8_t* image = static_cast<uint8_t*>(imagePointer);
  if (image == nullptr || imageSize < 4) return -1;
  ArchiveKey key;
  DeriveArchiveKey(keyString, &key);
  if (!HasMagic(image, key)) {
    key = FallbackArchiveKey();
    if (!HasMagic(image, key)) return -1;
  }
  uint8_t header[kArchiveHeaderSizeV6];
  memcpy(header, image, 4);
  ApplyArchiveKey(header, 4, 0, key);
  const uint16_t version = ReadU16(header + 2);
  if (version > kArchiveMaxVersion) return -1;
  const uint32_t headerSize = ArchiveHeaderSize(version);
  if (imageSize < headerSize) return -1;

  // Versions 0 to 4 are keyed by file offset throughout: unscramble it all.
  const bool wholeImage = version <= 4;
  if (wholeImage) ApplyArchiveKey(image, imageSize, 0, key);
  memcpy(header, image, headerSize);
  if (!wholeImage) ApplyArchiveKey(header, headerSize, 0, key);

  Archive opened;
  opened.key = key;
  ParseArchiveHeader(header, &opened);
  const ArchiveHeader& h = opened.header;
  if (h.magic != kArchiveMagic || !RangeInside(h.tableStart, h.tableSize, imageSize) ||
      !ArchiveHeaderFits(&opened)) {
    if (wholeImage) ApplyArchiveKey(image, imageSize, 0, key);
    return -1;
  }
  opened.image = image;
  opened.imageSize = imageSize;
  opened.memoryMode = 1;
  opened.restoreOnClose = 1;
  SetArchiveTables(&opened, image + h.tableStart);
  if (!wholeImage) ApplyArchiveKey(opened.tableBlock, h.tableSize, 0, key);
  bool ok = ArchiveRootFits(&opened);
  if (ok && !wholeImage) ok = DecodeArchiveTables(&opened, kRootDirectory) == 0;
  if (!ok) {
    // Put the caller's image back as it was.
    if (wholeImage)
      ApplyArchiveKey(image, imageSize, 0, key);
    else
      ApplyArchiveKey(opened.tableBlock, h.tableSize, 0, key);
    return -1;
  }
  *archive = opened;
  return 0;
}
