// The table of open data files. A file handle of the routed stream set is
// its slot number with the top four bits set, so 0 is never a handle.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "archive/archive_stream.h"
#include "platform/kit_files.h"

constexpr int kOpenFileSlots = 32768;
constexpr KitStream kOpenFileHandleBits = 0xF0000000u;
constexpr KitStream kOpenFileSlotMask = 0x0FFFFFFFu;

enum OpenFileKind : int { kOpenPlainFile = 0, kOpenArchiveFile = 1 };

struct OpenFileRecord {
  int kind = kOpenPlainFile;
  KitStream plain = 0;   // plain files
  int archiveIndex = -1;  // files inside an archive: the archive cache slot
  ArchiveStream stream;
};

// Log lines of a failed open (Shift-JIS, through the kit's log).
extern const char kLogTooManyOpenFiles[];
extern const char kLogOpenRecordAllocation[];

// The open and close entries of the routed set. The block-read flag is not
// used. A path that an archive covers is read from that archive only.
KitStream OpenRoutedFile(const char* path, int cache, int blockRead, int async);
int CloseRoutedFile(KitStream handle);  // 0, -1 for an empty slot
// The file layer's question for messages: the real path of the archive the
// routed set reads path from (false when it reads a plain file, or when
// another set is installed).
bool ArchiveServingPath(const char* path, std::string* archive);
// The system's reason why the archive that would serve path is there and
// could not be read, or empty (the file layer's question).
std::string UnreadableArchiveOf(const char* path);

// The routed operations on a handle; an empty slot gives -1.
int64_t TellRoutedFile(KitStream handle);
int SeekRoutedFile(KitStream handle, int64_t offset, int origin);
// Elements read: bytes read divided by the element size.
size_t ReadRoutedFile(void* buffer, size_t elementSize, size_t count, KitStream handle);
int EofRoutedFile(KitStream handle);   // -1 at the end, 0 otherwise
int PollRoutedFile(KitStream handle);  // 1 when no asynchronous read is pending

// The record behind a handle, or null.
OpenFileRecord* FindOpenFile(KitStream handle);
int OpenFileCount();
