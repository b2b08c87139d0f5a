/*
 * Opens, reads and closes data files through one kind of handle, whether the data lies in an
 * archive or in a plain file. Opening reserves a slot, asks RouteArchivePath who serves the path
 * and fills the slot's record; later calls find the record by handle and pass the work on by its
 * kind. A record for an archived file holds one reference on its archive cache entry from open to
 * close. Opening, closing and the path questions use the module lock, while the operations on a
 * handle do not take it here, so a handle must not be closed while another thread is using it.
 */
#include "archive/open_file_table.h"

#include <new>

#include "archive/routing.h"
#include "archive/routing_cache.h"
#include "archive/stream_table.h"
#include "platform/kit_system.h"

const char kLogTooManyOpenFiles[] =
    "\x93\xaf\x8e\x9e\x82\xc9\x8a\x4a\x82\xaf\x82\xe9\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x90\x94\x82\xaa"
    "\x8c\xc0\x8a\x45\x82\xf0\x92\xb4\x82\xa6\x82\xdc\x82\xb5\x82\xbd\n";
const char kLogOpenRecordAllocation[] =
    "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x8f\xee\x95\xf1\x82\xf0\x8a\x69\x94\x5b\x82\xb7\x82\xe9\x83\x81"
    "\x83\x82\x83\x8a\x82\xcc\x8a\x6d\x95\xdb\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd\n";

namespace {

struct OpenFileTable {
  OpenFileRecord* slots[kOpenFileSlots] = {};
  // Counts successful opens only; a record still being opened holds a slot but is not counted yet.
  int count = 0;
  int lowestFree = 0;  // no slot below this one is empty
};

OpenFileTable& Table() {
  // Never destroyed: the music worker may still read an archived file while
  // the process exits without KitEnd.
  static OpenFileTable* table = new OpenFileTable;
  return *table;
}

// Holds the module lock while the module is initialised.
class ModuleLock {
 public:
  // held_ records whether the lock was really taken, so that the unlock matches even if the
  // module's state changes in between.
  ModuleLock() : held_(IsArchiveModuleInitialised()) {
    if (held_) KitLock();
  }
  ~ModuleLock() { Release(); }
  // May be called early, as before writing to the log; the destructor then does nothing.
  void Release() {
    if (held_) KitUnlock();
    held_ = false;
  }
  ModuleLock(const ModuleLock&) = delete;
  ModuleLock& operator=(const ModuleLock&) = delete;

 private:
  bool held_;
};

// Moves lowestFree past the slot it returns, so the caller must fill that slot or set lowestFree
// back. With slots 0, 1 and 3 filled and lowestFree at 2, it returns 2, and the next call returns
// 4.
int TakeLowestEmptySlot(OpenFileTable& table) {
  for (int i = table.lowestFree; i < kOpenFileSlots; ++i) {
    if (!table.slots[i]) {
      table.lowestFree = i + 1;
      return i;
    }
  }
  return -1;
}

// The record was built by placement new in KitAlloc memory, hence the explicit destructor call
// before KitFree. Closing the stream and adjusting count are left to the caller.
void EmptySlot(OpenFileTable& table, int slot) {
  OpenFileRecord* record = table.slots[slot];
  record->~OpenFileRecord();
  KitFree(record);
  table.slots[slot] = nullptr;
  if (slot < table.lowestFree) table.lowestFree = slot;
}

// Slot 5 becomes 0xF0000005.
KitStream HandleOf(int slot) { return static_cast<KitStream>(slot) | kOpenFileHandleBits; }

}  // namespace

// An empty slot holds null, so unused and out-of-range handles give the same answer.
OpenFileRecord* FindOpenFile(KitStream handle) {
  const KitStream slot = handle & kOpenFileSlotMask;
  if (slot >= static_cast<KitStream>(kOpenFileSlots)) return nullptr;
  return Table().slots[slot];
}

int OpenFileCount() { return Table().count; }

KitStream OpenRoutedFile(const char* path, int cache, int /*blockRead*/, int async) {
  if (!path) return 0;
  // Must come before the lock, since ModuleLock takes nothing while the module is not initialised.
  if (!IsArchiveModuleInitialised()) InitArchiveModule();
  ModuleLock lock;
  OpenFileTable& table = Table();
  if (table.count >= kOpenFileSlots) {
    lock.Release();
    KitWriteLog(kLogTooManyOpenFiles);
    return 0;
  }
  const int slot = TakeLowestEmptySlot(table);
  void* memory = slot < 0 ? nullptr : KitAlloc(sizeof(OpenFileRecord));
  if (!memory) {
    // Undoes the step TakeLowestEmptySlot made; otherwise the search would start above a slot that
    // is still empty.
    if (slot >= 0 && slot < table.lowestFree) table.lowestFree = slot;
    lock.Release();
    KitWriteLog(kLogOpenRecordAllocation);
    return 0;
  }
  auto* record = new (memory) OpenFileRecord;
  table.slots[slot] = record;

  int index = -1;
  char inner[kArchiveKeySize];
  // A result of kRouteArchive comes with a reference already taken. It stays with the record on
  // success and has to be given back on failure.
  const int route = RouteArchivePath(path, &index, nullptr, inner);
  if (route == kRouteArchive) {
    record->kind = kOpenArchiveFile;
    record->archiveIndex = index;
    ArchiveCacheEntry* entry = ArchiveCacheEntryAt(index);
    if (entry && OpenArchiveStream(&record->stream, &entry->archive, inner, async) == 0) {
      ++table.count;
      return HandleOf(slot);
    }
    // Not in the archive that covers the folder: the file system is not tried.
    ReleaseArchiveReference(index);
    EmptySlot(table, slot);
    return 0;
  }
  if (route == kRouteNone) {
    record->kind = kOpenPlainFile;
    // The third argument is fixed at 1, whatever the caller of OpenRoutedFile passed.
    record->plain = ArchivePlainFunctions()->open(path, cache, 1, async);
    if (record->plain) {
      ++table.count;
      return HandleOf(slot);
    }
  }
  EmptySlot(table, slot);
  return 0;
}

// Routing may open the archive and takes a reference, which is needed here only while the path is
// copied. Once it is given back, the entry may be closed as idle.
bool ArchiveServingPath(const char* path, std::string* archive) {
  // Only the routed set reads from archives.
  if (!path || !archive || GetStreamFunctionTable()->open != &OpenRoutedFile) return false;
  ModuleLock lock;
  int index = -1;
  if (RouteArchivePath(path, &index, nullptr, nullptr) != kRouteArchive) return false;
  const ArchiveCacheEntry* entry = ArchiveCacheEntryAt(index);
  if (entry) *archive = entry->archive.archivePath;
  ReleaseArchiveReference(index);
  return entry != nullptr;
}

// Looks only at failures already remembered, so it has an answer only after an attempt to route
// the path.
std::string UnreadableArchiveOf(const char* path) {
  if (!path || GetStreamFunctionTable()->open != &OpenRoutedFile) return "";
  ModuleLock lock;
  return UnreadableArchiveServing(path);
}

// The handle is dead afterwards. The lowest empty slot is given out first, so the same value may
// soon name another file.
int CloseRoutedFile(KitStream handle) {
  ModuleLock lock;
  OpenFileTable& table = Table();
  OpenFileRecord* record = FindOpenFile(handle);
  if (!record) return -1;
  if (record->kind == kOpenArchiveFile) {
    // This only lowers a count; the archive itself stays open while the stream is closed next.
    ReleaseArchiveReference(record->archiveIndex);
    CloseArchiveStream(&record->stream);
  } else {
    ArchivePlainFunctions()->close(record->plain);
  }
  EmptySlot(table, static_cast<int>(handle & kOpenFileSlotMask));
  --table.count;
  return 0;
}

int64_t TellRoutedFile(KitStream handle) {
  OpenFileRecord* record = FindOpenFile(handle);
  if (!record) return -1;
  if (record->kind == kOpenArchiveFile) return static_cast<int64_t>(TellArchiveStream(&record->stream));
  return ArchivePlainFunctions()->tell(record->plain);
}

int SeekRoutedFile(KitStream handle, int64_t offset, int origin) {
  OpenFileRecord* record = FindOpenFile(handle);
  if (!record) return -1;
  if (record->kind == kOpenArchiveFile) return SeekArchiveStream(&record->stream, offset, origin);
  return ArchivePlainFunctions()->seek(record->plain, offset, origin);
}

size_t ReadRoutedFile(void* buffer, size_t elementSize, size_t count, KitStream handle) {
  OpenFileRecord* record = FindOpenFile(handle);
  // An unknown handle reads nothing (an element count of -1 would be taken
  // for a huge read by any caller that adds it up).
  if (!record || elementSize == 0) return 0;
  if (record->kind == kOpenPlainFile) return ArchivePlainFunctions()->read(buffer, elementSize, count, record->plain);
  // Byte reads are the common case: no division on their way.
  if (elementSize == 1) return static_cast<size_t>(ReadArchiveStream(&record->stream, buffer, count));
  size_t bytes;
  // On overflow the request is cut to the largest whole number of elements that size_t can
  // express.
  if (__builtin_mul_overflow(elementSize, count, &bytes)) bytes = SIZE_MAX / elementSize * elementSize;
  // A partial element at the end is not counted: 10 bytes read with an element size of 4 return 2.
  return static_cast<size_t>(ReadArchiveStream(&record->stream, buffer, bytes)) / elementSize;
}

int EofRoutedFile(KitStream handle) {
  OpenFileRecord* record = FindOpenFile(handle);
  if (!record) return -1;
  if (record->kind == kOpenArchiveFile) return EofArchiveStream(&record->stream);
  // Turns any non-zero answer of the plain set into -1. An unknown handle also gives -1, so a loop
  // that reads until the end stops.
  return ArchivePlainFunctions()->eof(record->plain) ? -1 : 0;
}

int PollRoutedFile(KitStream handle) {
  OpenFileRecord* record = FindOpenFile(handle);
  if (!record) return -1;
  if (record->kind == kOpenArchiveFile) return PollArchiveStream(&record->stream);
  return ArchivePlainFunctions()->idle(record->plain);
}
