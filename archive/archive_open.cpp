// Opening an archive file (stream mode), and closing either mode.
#include <cstring>

#include "archive/archive.h"
#include "archive/archive_bytes.h"

using namespace archive_detail;

namespace {

bool HasMagic(const uint8_t* bytes) { return ReadU16(bytes) == kArchiveMagic; }

// Reads and unscrambles the header; false when no key reveals the magic or
// the version is unknown.
bool ReadHeader(Archive* archive, const char* keyString) {
  // The derived key is tried first and FallbackArchiveKey second; whichever reveals the magic
  // stays in archive->key for every later read.
  KitPlainFile* f = archive->fileStream;
  uint8_t bytes[kArchiveHeaderSizeV6] = {};
  DeriveArchiveKey(keyString, &archive->key);
  if (ReadArchiveBytes(f, bytes, 4, archive->key, 0) != 4) return false;
  if (!HasMagic(bytes)) {
    archive->key = FallbackArchiveKey();
    // The first try consumed four bytes and XORed them with the wrong key, so the stream goes back
    // to 0 and reads them afresh.
    if (KitSeekPlainFile(f, 0, 0) != 0 || ReadArchiveBytes(f, bytes, 4, archive->key, 0) != 4) return false;
    if (!HasMagic(bytes)) return false;
  }
  const uint16_t version = ReadU16(bytes + 2);
  if (version > kArchiveMaxVersion) return false;
  // The version sits in the first four bytes, so the header's length is known only now. The
  // remainder is read from offset 4, which is also its key position.
  const uint32_t rest = ArchiveHeaderSize(version) - 4;
  if (ReadArchiveBytes(f, bytes + 4, rest, archive->key, 4) != rest) return false;
  ParseArchiveHeader(bytes, archive);
  return true;
}

bool ReadTableBlock(Archive* archive) {
  KitPlainFile* f = archive->fileStream;
  const ArchiveHeader& h = archive->header;
  // The block must lie inside the file before anything is allocated for it.
  if (KitSeekPlainFile(f, 0, 2) != 0) return false;
  const int64_t fileSize = KitTellPlainFile(f);
  if (fileSize < 0 || !RangeInside(h.tableStart, h.tableSize, static_cast<uint64_t>(fileSize))) return false;
  if (!ArchiveHeaderFits(archive)) return false;
  archive->fileSize = static_cast<uint64_t>(fileSize);
  uint8_t* block = static_cast<uint8_t*>(KitAlloc(h.tableSize));
  if (block == nullptr) return false;
  // Stored in the record before the read, so that ReleaseStream frees the block if a later step
  // fails.
  archive->tableBlock = block;
  // From version 5 the key starts afresh at the table block; before that it follows the file
  // position. A tableStart of 100 then begins at key byte 100 mod 12 = 4.
  const uint64_t position = h.version >= 5 ? 0 : h.tableStart;
  if (KitSeekPlainFile(f, static_cast<int64_t>(h.tableStart), 0) != 0) return false;
  if (ReadArchiveBytes(f, block, h.tableSize, archive->key, position) != h.tableSize) return false;
  SetArchiveTables(archive, block);
  return ArchiveRootFits(archive);
}

// Copes with a half-opened archive, since either pointer may still be null. The record is cleared
// last because that wipes both pointers.
void ReleaseStream(Archive* archive) {
  if (archive->fileStream) KitClosePlainFile(archive->fileStream);
  if (archive->tableBlock) KitFree(archive->tableBlock);
  ClearArchiveRecord(archive);
}

// Scrambles back everything a memory-mode open unscrambled.
void RestoreImage(Archive* archive) {
  if (archive->header.version <= 4) {
    ApplyArchiveKey(archive->image, archive->imageSize, 0, archive->key);
    return;
  }
  // This step starts from the root directory and needs readable tables, so it comes before the key
  // scrambles their block again.
  DecodeArchiveTables(archive, kRootDirectory);
  ApplyArchiveKey(archive->tableBlock, archive->header.tableSize, 0, archive->key);
}

}  // namespace

int OpenArchiveFile(Archive* archive, const char* path, const char* keyString) {
  // A record already in use is refused and left untouched.
  if (archive->fileStream || archive->image) return -1;
  if (path == nullptr || strlen(path) >= kArchivePathSize) return -1;
  archive->header = ArchiveHeader{};
  archive->fileStream = KitOpenPlainFile(path, 0, 1, 0);
  if (archive->fileStream == nullptr) return -1;
  strcpy(archive->archivePath, path);
  // The header comes first: it settles the key and the table range that ReadTableBlock uses.
  if (!ReadHeader(archive, keyString) || !ReadTableBlock(archive)) {
    ReleaseStream(archive);
    return -1;
  }
  archive->memoryMode = 0;
  archive->restoreOnClose = 0;
  return 0;
}

int CloseArchive(Archive* archive) {
  // Neither the image nor tableBlock is freed here, and the clear drops both pointers.
  // RestoreImage has to run before it, as it needs the key and header.
  if (archive->memoryMode && archive->image) {
    if (archive->restoreOnClose) RestoreImage(archive);
    ClearArchiveRecord(archive);
    return 0;
  }
  ReleaseStream(archive);
  return 0;
}

void ClearArchiveRecord(Archive* archive) { *archive = Archive{}; }

void CloseAndClearArchive(Archive* archive) {
  CloseArchive(archive);
  ClearArchiveRecord(archive);
}

void* GetArchiveImage(const Archive* archive) { return archive->memoryMode ? archive->image : nullptr; }
