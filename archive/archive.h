// A data archive (".qrv"): the header, the table block with its name, file and
// directory tables, the name packing used by look-ups, and the Archive record
// with its operations (open from a file or from a memory image, close, change
// directory, find a file).
//
// Every offset, count and size read from an archive is checked against the
// table block or the image before use; a damaged archive fails the open or
// the look-up, it never makes the reader touch memory it does not own.
#pragma once
#include <cstddef>
#include <cstdint>

#include "archive/archive_key.h"
#include "platform/kit_files.h"

constexpr uint16_t kArchiveMagic = 0x5844;
constexpr uint16_t kArchiveMaxVersion = 6;
constexpr uint64_t kArchiveAttributeDirectory = 0x10;
// Parent of the root directory, and the compressed size of a stored file,
// widened to 64 bits whatever the layout (an all-ones u32 becomes all ones).
constexpr uint64_t kArchiveNone = ~uint64_t{0};
// ReadArchiveBytes: apply the key at the stream's position before the read.
constexpr uint64_t kArchiveCurrentPosition = ~uint64_t{0};

constexpr size_t kArchiveNameBufferSize = 1024;
constexpr size_t kArchivePathSize = 1024;

// Header sizes by layout.
constexpr uint32_t kArchiveHeaderSizeV0 = 24;  // versions 0 to 3
constexpr uint32_t kArchiveHeaderSizeV4 = 28;  // versions 4 and 5
constexpr uint32_t kArchiveHeaderSizeV6 = 48;  // version 6
// File-entry sizes: versions 0-1, 2-5, 6. Directory entries: 32- / 64-bit.
constexpr uint32_t kArchiveFileEntrySizeV0 = 40;
constexpr uint32_t kArchiveFileEntrySizeV2 = 44;
constexpr uint32_t kArchiveFileEntrySizeV6 = 64;
constexpr uint32_t kArchiveDirectoryEntrySize32 = 16;
constexpr uint32_t kArchiveDirectoryEntrySize64 = 32;

// The header fields, unscrambled and widened to 64 bits.
struct ArchiveHeader {
  uint16_t magic = 0;
  uint16_t version = 0;
  uint32_t tableSize = 0;              // table-block size in bytes
  uint64_t dataStart = 0;              // file offset of the file-data area
  uint64_t tableStart = 0;             // file offset of the table block
  uint64_t fileTableOffset = 0;        // relative to the table block
  uint64_t directoryTableOffset = 0;   // relative to the table block
  uint64_t codePage = 0;               // 0 when the version has none
};

// One file-table entry, decoded from either layout.
struct ArchiveFileEntry {
  uint64_t nameOffset = 0;       // in the name table
  uint64_t attributes = 0;       // 0x10 = directory
  uint64_t creationTime = 0;     // Windows file times
  uint64_t lastAccessTime = 0;
  uint64_t lastWriteTime = 0;
  uint64_t dataOffset = 0;       // file: from the data start; directory: in the directory table
  uint64_t size = 0;             // the file's length as the game reads it
  uint64_t compressedSize = kArchiveNone;  // LzBlock length, kArchiveNone when stored
};

// One directory-table entry, decoded from either layout.
struct ArchiveDirectoryEntry {
  uint64_t ownEntry = 0;     // the directory's own file entry (unused)
  uint64_t parent = 0;       // kArchiveNone for the root
  uint64_t entryCount = 0;
  uint64_t firstEntry = 0;   // offset in the file table
};

// One name-table entry: the packed, upper-cased name and the name as written.
struct ArchiveNameEntry {
  uint16_t unitCount = 0;
  uint16_t parity = 0;
  const uint8_t* packed = nullptr;     // unitCount * 4 bytes
  const char* writtenName = nullptr;   // NUL-terminated inside the table block
};

// One path component packed for comparison with the stored names.
struct PackedArchiveName {
  uint8_t bytes[kArchiveNameBufferSize] = {};
  uint16_t parity = 0;
  uint16_t unitCount = 0;  // 0 only for a component too long for the buffer: matches nothing
};

struct Archive {
  int layout32 = 0;                 // 1: 32-bit layout (version below 6), 0: 64-bit
  ArchiveHeader header;
  int charSet = 0;                  // KitGetCharSet numbering
  KitPlainFile* fileStream = nullptr;  // stream mode
  uint8_t* image = nullptr;            // memory mode: the caller's image
  uint8_t* tableBlock = nullptr;    // unscrambled; KitAlloc'd in stream mode
  uint8_t* fileTable = nullptr;
  uint8_t* directoryTable = nullptr;
  uint8_t* nameTable = nullptr;     // the table block's start
  uint64_t currentDirectory = 0;    // offset of an ArchiveDirectoryEntry; 0 = root
  char archivePath[kArchivePathSize] = {};
  ArchiveKey key;
  int memoryMode = 0;
  int restoreOnClose = 0;
  uint64_t imageSize = 0;
  uint64_t fileSize = 0;  // stream mode: the archive file's length at open
};

// ---- Name packing ----
// Packs the path component at the start of text (up to the first NUL,
// backslash or slash outside a double-byte character): a-z upper-cased,
// double-byte characters of the archive's character set copied unchanged,
// zero-padded to the next multiple of four (at least one zero byte).
// *outLength (when given) receives the number of bytes taken from text.
// Returns 0.
int PackArchiveName(const char* text, PackedArchiveName* out, const Archive* archive, int* outLength);

// ---- Key and raw reads ----
// Reads length bytes from the stream's current position (KitReadPlainFile),
// waits until the stream is idle, then applies the key at position
// (kArchiveCurrentPosition: the stream's position before the read) to the
// bytes read. Returns the number of bytes read.
uint64_t ReadArchiveBytes(KitPlainFile* stream, void* buffer, uint64_t length, const ArchiveKey& key,
                          uint64_t position);

// ---- Opening and closing ----
// The record must be empty. keyString may be null. 0, or -1 on failure.
int OpenArchiveFile(Archive* archive, const char* path, const char* keyString);
// Memory mode: the image stays the caller's and must stay writable and in
// place until CloseArchive, which scrambles it back byte for byte.
int OpenArchiveImage(Archive* archive, void* image, uint64_t imageSize, const char* keyString);
int CloseArchive(Archive* archive);           // 0; the record is zeroed
void ClearArchiveRecord(Archive* archive);    // zeroes the record
void CloseAndClearArchive(Archive* archive);
void* GetArchiveImage(const Archive* archive);  // the memory image, else null

// ---- Directories and look-ups ----
// Enters the sub-directory of the current directory with that name.
// 0, or -1 (current directory unchanged).
int EnterArchiveDirectory(Archive* archive, const PackedArchiveName& name);
// ".", "\" or "/", "..", one component, or a path of components (a leading
// separator starts at the root). On failure with restore set the current
// directory is put back; without restore the directory reached stays.
// outName (when given) receives the last packed component (on success) or
// the one that failed. 0 or -1.
int ChangeArchiveDirectory(Archive* archive, const char* path, int restore, PackedArchiveName* outName);
// The file entry of the file at path (relative to the current directory,
// which is restored afterwards). False for a missing file or a directory.
bool FindArchiveFile(Archive* archive, const char* path, ArchiveFileEntry* out);
// Memory mode: applies the key to the stored bytes of every file below the
// directory (an offset in the directory table), each at position = its size.
// -1 when a table or data range is damaged (nothing is then changed).
int DecodeArchiveTables(Archive* archive, uint64_t directory);
// The file's absolute position (data start + data offset) and size.
int GetArchiveFileInfo(Archive* archive, const char* path, uint32_t* dataPosition, uint32_t* size);

// ---- Table access for listings and file streams ----
uint32_t ArchiveFileEntrySize(const Archive* archive);
// False when the entry lies outside its table.
bool ReadArchiveDirectoryEntry(const Archive* archive, uint64_t directory, ArchiveDirectoryEntry* out);
// Entry index (0 .. entryCount - 1) of a directory; false outside the table.
bool ReadArchiveDirectoryItem(const Archive* archive, const ArchiveDirectoryEntry& directory, uint64_t index,
                              ArchiveFileEntry* out);
// False when the name entry or its written name leaves the table block.
bool ReadArchiveNameEntry(const Archive* archive, uint64_t nameOffset, ArchiveNameEntry* out);
bool IsArchiveDirectory(const ArchiveFileEntry& entry);
// Compressed: version 2 or later and a compressed size other than all ones.
bool IsArchiveFileCompressed(const Archive* archive, const ArchiveFileEntry& entry);
// Bytes the file occupies in the archive: the LzBlock length or the size.
uint64_t ArchiveStoredLength(const Archive* archive, const ArchiveFileEntry& entry);
// Key position of byte `offset` of the file's stored bytes: its file offset
// for versions 0 to 4, size + offset for versions 5 and 6.
uint64_t ArchiveDataKeyPosition(const Archive* archive, const ArchiveFileEntry& entry, uint64_t offset);
// True when the file's stored bytes lie inside the archive (its file, or the
// image in memory mode) and, for a compressed file, its size is one those
// bytes can decode to: what a stream may allocate for it is then bounded by
// the archive, whatever the table claims.
bool ArchiveEntryFits(const Archive* archive, const ArchiveFileEntry& entry);
// Memory mode: the file's stored bytes in the image, or null when the range
// leaves the image (or in stream mode).
const uint8_t* ArchiveImageData(const Archive* archive, const ArchiveFileEntry& entry);
