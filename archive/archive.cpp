/*
 * Answers the archive calls mostly with fixed results: opening a file or image and changing
 * directory return -1, and look-ups and table reads return false, zero or null.
 * CloseAndClearArchive goes through CloseArchive to ClearArchiveRecord, so all three leave the
 * same default record.
 */
#include "archive/archive.h"

#include <cstring>

// Interim bodies so the tree builds while the container reader is written.
int PackArchiveName(const char*, PackedArchiveName* out, const Archive*, int* outLength) {
  *out = PackedArchiveName{};
  // The length is optional; a caller that passes null still gets the emptied name.
  if (outLength) *outLength = 0;
  return 0;
}
uint64_t ReadArchiveBytes(KitPlainFile*, void*, uint64_t, const ArchiveKey&, uint64_t) { return 0; }
int OpenArchiveFile(Archive*, const char*, const char*) { return -1; }
int OpenArchiveImage(Archive*, void*, uint64_t, const char*) { return -1; }
int CloseArchive(Archive* archive) {
  ClearArchiveRecord(archive);
  return 0;
}
// Assigning a fresh Archive gives each field its declared default, so memoryMode is 0 afterwards
// and GetArchiveImage returns null.
void ClearArchiveRecord(Archive* archive) { *archive = Archive{}; }
void CloseAndClearArchive(Archive* archive) { CloseArchive(archive); }
void* GetArchiveImage(const Archive* archive) { return archive->memoryMode ? archive->image : nullptr; }
int EnterArchiveDirectory(Archive*, const PackedArchiveName&) { return -1; }
int ChangeArchiveDirectory(Archive*, const char*, int, PackedArchiveName*) { return -1; }
bool FindArchiveFile(Archive*, const char*, ArchiveFileEntry*) { return false; }
int DecodeArchiveTables(Archive*, uint64_t) { return -1; }
int GetArchiveFileInfo(Archive*, const char*, uint32_t*, uint32_t*) { return -1; }
uint32_t ArchiveFileEntrySize(const Archive*) { return 0; }
bool ReadArchiveDirectoryEntry(const Archive*, uint64_t, ArchiveDirectoryEntry*) { return false; }
bool ReadArchiveDirectoryItem(const Archive*, const ArchiveDirectoryEntry&, uint64_t, ArchiveFileEntry*) {
  return false;
}
bool ReadArchiveNameEntry(const Archive*, uint64_t, ArchiveNameEntry*) { return false; }
// Tests one bit and ignores the others: attributes of 0x30 mean a directory, 0x20 does not.
bool IsArchiveDirectory(const ArchiveFileEntry& entry) { return (entry.attributes & kArchiveAttributeDirectory) != 0; }
bool IsArchiveFileCompressed(const Archive*, const ArchiveFileEntry&) { return false; }
uint64_t ArchiveStoredLength(const Archive*, const ArchiveFileEntry& entry) { return entry.size; }
uint64_t ArchiveDataKeyPosition(const Archive*, const ArchiveFileEntry&, uint64_t) { return 0; }
const uint8_t* ArchiveImageData(const Archive*, const ArchiveFileEntry&) { return nullptr; }
