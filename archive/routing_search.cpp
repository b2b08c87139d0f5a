/*
 * Lists a folder by wildcard pattern, from an archive when RouteArchivePath picks one for the
 * pattern, otherwise through the plain file operations. A routed handle is a heap RoutedSearch
 * that wraps an ArchiveSearch or a plain handle, and its kind decides how the next and close calls
 * treat it. An archive search keeps its reference on the cache entry until the close, so every
 * handle returned has to be closed. Table entries are matched by their packed upper-case name but
 * reported by their written name.
 */
#include "archive/routing_search.h"

#include <cstring>
#include <new>
#include <string>

#include "archive/routing.h"
#include "archive/routing_cache.h"
#include "archive/stream_table.h"
#include "platform/kit_files.h"

namespace {

// Search index 2 is therefore item 0 of the directory table, and index 5 is item 3.
constexpr uint64_t kFirstTableIndex = 2;  // after "." and ".."

int CharSetOf(const Archive* archive) { return archive ? archive->charSet : KitGetCharSet(); }

// A lead byte right before the terminator counts as one byte, so a scan cannot step over the end
// of the text.
size_t CharLength(const char* text, int charSet) {
  if (KitIsLeadByte(static_cast<uint8_t>(text[0]), charSet) && text[1] != '\0') return 2;
  return 1;
}

void CopyCut(char* out, const char* text, size_t length, size_t capacity) {
  if (length >= capacity) length = capacity - 1;
  memcpy(out, text, length);
  out[length] = '\0';
}

// The object is built in place in memory from KitAlloc, so it has to be freed with DeleteRecord,
// not delete. Null when the allocation fails.
template <class T>
T* NewRecord() {
  void* memory = KitAlloc(sizeof(T));
  return memory ? new (memory) T : nullptr;
}

template <class T>
void DeleteRecord(T* record) {
  if (!record) return;
  record->~T();
  KitFree(record);
}

void FillDotEntry(const char* name, KitFileInfo* out) {
  *out = KitFileInfo{};
  strcpy(out->name, name);
  out->isDirectory = 1;
}

void FillTableEntry(const ArchiveFileEntry& entry, const ArchiveNameEntry& name, KitFileInfo* out) {
  *out = KitFileInfo{};
  CopyCut(out->name, name.writtenName, strlen(name.writtenName), sizeof out->name);
  out->isDirectory = IsArchiveDirectory(entry) ? 1 : 0;
  out->size = entry.size;
  KitFileTimeToDate(entry.creationTime, &out->creationTime);
  KitFileTimeToDate(entry.lastWriteTime, &out->lastWriteTime);
}

// The packed, upper-cased name as text (the packing's zero padding ends it).
std::string PackedNameText(const ArchiveNameEntry& name) {
  // The count is in 4-byte units. A.BMP in two units is 5 characters and 3 zeros, so the length is
  // 5; a name that fills all 8 bytes has no zero, and the bound ends it.
  const size_t bytes = size_t{name.unitCount} * 4;
  const char* text = reinterpret_cast<const char*>(name.packed);
  return std::string(text, strnlen(text, bytes));
}

// Both 0 and -1 mean no search. Any other value must be a handle from FindFirstRoutedFile that is
// not closed yet.
RoutedSearch* AsRoutedSearch(intptr_t handle) {
  if (handle == 0 || handle == -1) return nullptr;
  return reinterpret_cast<RoutedSearch*>(handle);
}

}  // namespace

void SplitArchivePath(const char* path, const Archive* archive, char* fileName, char* directory) {
  const int charSet = CharSetOf(archive);
  size_t separator = SIZE_MAX;
  size_t i = 0;
  while (path[i] != '\0') {
    if (path[i] == '\\' || path[i] == '/' || path[i] == ':') separator = i;
    i += CharLength(path + i, charSet);
  }
  if (separator == SIZE_MAX) {
    CopyCut(fileName, path, i, kArchiveKeySize);
    directory[0] = '\0';
    return;
  }
  // For DATA\SUB\*.BMP the last separator is at 8 and i ends at 14, so the file name is the 5
  // characters *.BMP and the directory the first 8.
  CopyCut(fileName, path + separator + 1, i - separator - 1, kArchiveKeySize);
  CopyCut(directory, path, separator, kArchiveKeySize);
}

// The pattern *.BMP matches A.BMP: the star skips A, stops at the dot, and the rest agrees byte by
// byte. It does not match A.B.BMP, because the star stops at the first dot and M then meets the
// second dot. Case counts, so callers pass both sides in upper case.
int MatchArchiveWildcard(const char* name, const char* pattern, const Archive* archive) {
  const int charSet = CharSetOf(archive);
  size_t n = 0;
  size_t p = 0;
  while (name[n] != '\0' && pattern[p] != '\0') {
    const char c = pattern[p];
    if (KitIsLeadByte(static_cast<uint8_t>(c), charSet) && pattern[p + 1] != '\0') {
      // The first bytes are compared first: once they agree, name[n + 1] is at worst the
      // terminator, which cannot equal the non-zero pattern byte.
      if (name[n] != c || name[n + 1] != pattern[p + 1]) return -1;
      n += 2;
      p += 2;
      continue;
    }
    if (c == '*') {
      while (pattern[p] == '*') ++p;
      if (pattern[p] == '\0') return 0;
      // The second byte of a double-byte character is never taken for the
      // byte that ends the run.
      const char x = pattern[p];
      while (name[n] != '\0' && (name[n] != x || KitCheckDoubleByte(name, static_cast<int>(n), charSet) == 2)) ++n;
      if (name[n] == '\0') return -1;
      ++n;
      ++p;
      continue;
    }
    if (c != '?' && c != name[n]) return -1;
    ++n;
    ++p;
  }
  return name[n] == '\0' && pattern[p] == '\0' ? 0 : -1;
}

// Leaves nextIndex on the entry it found, not behind it. The caller has to add 1 after a success,
// or the next call returns the same entry again.
int FindNextArchiveEntry(ArchiveSearch* search, KitFileInfo* out) {
  if (!search || !search->archive) return -1;
  const Archive* archive = search->archive;
  ArchiveDirectoryEntry directory;
  if (!ReadArchiveDirectoryEntry(archive, search->directory, &directory)) return -1;
  const bool root = directory.parent == kArchiveNone;
  // With 3 entries the end is 5, and indexes 2 to 4 read items 0 to 2.
  const uint64_t end = kFirstTableIndex + directory.entryCount;
  for (uint64_t i = search->nextIndex; i < end; ++i) {
    if (i == 0 || i == 1) {
      if (i == 1 && root) continue;
      const char* dots = i == 0 ? "." : "..";
      if (MatchArchiveWildcard(dots, search->pattern, archive) != 0) continue;
      search->nextIndex = i;
      if (out) FillDotEntry(dots, out);
      return 0;
    }
    ArchiveFileEntry entry;
    ArchiveNameEntry name;
    if (!ReadArchiveDirectoryItem(archive, directory, i - kFirstTableIndex, &entry) ||
        !ReadArchiveNameEntry(archive, entry.nameOffset, &name)) {
      break;  // a damaged table ends the listing
    }
    if (MatchArchiveWildcard(PackedNameText(name).c_str(), search->pattern, archive) != 0) continue;
    search->nextIndex = i;
    if (out) FillTableEntry(entry, name, out);
    return 0;
  }
  // Parks the search at the end, also after a damaged table, so further calls return -1 without
  // reading items again.
  search->nextIndex = end;
  return -1;
}

// Resolves the pattern's folder by briefly moving the archive's own current directory, then keeps
// the result in the search. A null return covers a missing folder, no match and no memory alike.
ArchiveSearch* FindFirstArchiveEntry(Archive* archive, const char* pattern, KitFileInfo* out) {
  if (!archive || !pattern) return nullptr;
  ArchiveSearch* search = NewRecord<ArchiveSearch>();
  if (!search) return nullptr;
  char directoryPart[kArchiveKeySize];
  SplitArchivePath(pattern, archive, search->pattern, directoryPart);
  KitStrUpper(search->pattern);
  KitStrUpper(directoryPart);
  const uint64_t saved = archive->currentDirectory;
  if (directoryPart[0] != '\0' && ChangeArchiveDirectory(archive, directoryPart, 0, nullptr) != 0) {
    archive->currentDirectory = saved;
    DeleteRecord(search);
    return nullptr;
  }
  search->archive = archive;
  search->directory = archive->currentDirectory;
  // The archive is shared through the cache, so its current directory is put back before the
  // listing starts; the search goes by its own copy.
  archive->currentDirectory = saved;
  search->nextIndex = 0;
  if (FindNextArchiveEntry(search, out) != 0) {
    DeleteRecord(search);
    return nullptr;
  }
  // The entry at nextIndex has just been reported, so the search moves past it.
  ++search->nextIndex;
  return search;
}

intptr_t FindFirstRoutedFile(const char* pattern, KitFileInfo* out) {
  if (!pattern) return -1;
  KitFileInfo scratch;
  if (!out) out = &scratch;
  RoutedSearch* search = NewRecord<RoutedSearch>();
  if (!search) return -1;
  int index = -1;
  char inner[kArchiveKeySize];
  const int route = RouteArchivePath(pattern, &index, nullptr, inner);
  if (route == kRouteArchive) {
    search->kind = kArchiveSearch;
    search->archiveIndex = index;
    ArchiveCacheEntry* entry = ArchiveCacheEntryAt(index);
    ArchiveSearch* archiveSearch = entry ? FindFirstArchiveEntry(&entry->archive, inner, out) : nullptr;
    if (!archiveSearch) {
      // A search that found nothing gives back the reference that came with the route. The file
      // system is not tried afterwards.
      ReleaseArchiveReference(index);
      DeleteRecord(search);
      return -1;
    }
    search->inner = reinterpret_cast<intptr_t>(archiveSearch);
    return reinterpret_cast<intptr_t>(search);
  }
  if (route == kRouteNone) {
    search->kind = kPlainSearch;
    search->inner = ArchivePlainFunctions()->findFirst(pattern, out);
    if (search->inner != -1) return reinterpret_cast<intptr_t>(search);
  }
  // Reached when the plain search found nothing, and for a route that is neither an archive nor
  // kRouteNone.
  DeleteRecord(search);
  return -1;
}

int FindNextRoutedFile(intptr_t handle, KitFileInfo* out) {
  RoutedSearch* search = AsRoutedSearch(handle);
  if (!search) return -1;
  if (search->kind == kArchiveSearch) {
    auto* archiveSearch = reinterpret_cast<ArchiveSearch*>(search->inner);
    if (FindNextArchiveEntry(archiveSearch, out) != 0) return -1;
    ++archiveSearch->nextIndex;
    return 0;
  }
  KitFileInfo scratch;
  return ArchivePlainFunctions()->findNext(search->inner, out ? out : &scratch) == 0 ? 0 : -1;
}

int FindCloseRoutedFile(intptr_t handle) {
  RoutedSearch* search = AsRoutedSearch(handle);
  if (!search) return -1;
  if (search->kind == kArchiveSearch) {
    // The inner search points into the cache entry, so it goes before the reference that keeps the
    // archive open.
    DeleteRecord(reinterpret_cast<ArchiveSearch*>(search->inner));
    ReleaseArchiveReference(search->archiveIndex);
  } else {
    ArchivePlainFunctions()->findClose(search->inner);
  }
  DeleteRecord(search);
  return 0;
}
