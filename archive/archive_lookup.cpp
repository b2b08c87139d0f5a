// Directory changes and file look-ups inside an open archive.
#include <cstring>

#include "archive/archive.h"
#include "archive/archive_bytes.h"

using namespace archive_detail;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// True when the path holds a separator that is not the trail byte of a
// double-byte character.
bool HasSeparator(const Archive* archive, const char* path) {
  for (size_t i = 0; path[i] != '\0'; ++i) {
    if (KitIsLeadByte(static_cast<uint8_t>(path[i]), archive->charSet) && path[i + 1] != '\0') {
      ++i;
      continue;
    }
    if (IsSeparator(path[i])) return true;
  }
  return false;
}

// The first entry of the current directory that is (or is not) a directory
// and carries the name; false when there is none or the tables are damaged.
bool FindInCurrent(const Archive* archive, const PackedArchiveName& name, bool directory, ArchiveFileEntry* out) {
  ArchiveDirectoryEntry current;
  if (!ReadArchiveDirectoryEntry(archive, archive->currentDirectory, &current)) return false;
  for (uint64_t i = 0; i < current.entryCount; ++i) {
    ArchiveFileEntry entry;
    if (!ReadArchiveDirectoryItem(archive, current, i, &entry)) return false;
    if (IsArchiveDirectory(entry) != directory) continue;
    if (ArchiveNameMatches(archive, entry, name)) {
      *out = entry;
      return true;
    }
  }
  return false;
}

// Walks a path of several components. *failedAtLast tells whether a failure
// happened at the last component (nothing but an optional separator after it).
int WalkPath(Archive* archive, const char* path, int restore, PackedArchiveName* outName, bool* failedAtLast) {
  const uint64_t remembered = archive->currentDirectory;
  PackedArchiveName name;
  const char* p = path;
  for (;;) {
    int length = 0;
    PackArchiveName(p, &name, archive, &length);
    const char* rest = p + length;
    const bool last = rest[0] == '\0' || (IsSeparator(rest[0]) && rest[1] == '\0');
    if (length == 0 && IsSeparator(rest[0])) {
      archive->currentDirectory = kRootDirectory;
    } else if (EnterArchiveDirectory(archive, name) != 0) {
      if (restore) archive->currentDirectory = remembered;
      if (outName) *outName = name;
      if (failedAtLast) *failedAtLast = last;
      return -1;
    }
    if (last) break;
    p = rest + 1;
  }
  if (outName) *outName = name;
  return 0;
}

}  // namespace

int EnterArchiveDirectory(Archive* archive, const PackedArchiveName& name) {
  if (archive->tableBlock == nullptr) return -1;
  ArchiveFileEntry entry;
  if (!FindInCurrent(archive, name, true, &entry)) return -1;
  ArchiveDirectoryEntry target;
  if (!ReadArchiveDirectoryEntry(archive, entry.dataOffset, &target)) return -1;
  archive->currentDirectory = entry.dataOffset;
  return 0;
}

int ChangeArchiveDirectory(Archive* archive, const char* path, int restore, PackedArchiveName* outName) {
  if (archive->tableBlock == nullptr || path == nullptr) return -1;
  if (strcmp(path, ".") == 0) return 0;
  if (strcmp(path, "\\") == 0 || strcmp(path, "/") == 0) {
    archive->currentDirectory = kRootDirectory;
    return 0;
  }
  if (strcmp(path, "..") == 0) {
    ArchiveDirectoryEntry current, parent;
    if (!ReadArchiveDirectoryEntry(archive, archive->currentDirectory, &current)) return -1;
    if (current.parent == kArchiveNone) return -1;
    if (!ReadArchiveDirectoryEntry(archive, current.parent, &parent)) return -1;
    archive->currentDirectory = current.parent;
    return 0;
  }
  if (HasSeparator(archive, path)) return WalkPath(archive, path, restore, outName, nullptr);
  PackedArchiveName name;
  PackArchiveName(path, &name, archive, nullptr);
  if (outName) *outName = name;
  return EnterArchiveDirectory(archive, name);
}

bool FindArchiveFile(Archive* archive, const char* path, ArchiveFileEntry* out) {
  if (archive->tableBlock == nullptr || path == nullptr) return false;
  const uint64_t remembered = archive->currentDirectory;
  PackedArchiveName name;
  bool search = true;
  if (!HasSeparator(archive, path)) {
    PackArchiveName(path, &name, archive, nullptr);
  } else {
    // A path that enters whole names a directory, not a file; a failure
    // before the last component means a missing directory on the way.
    bool failedAtLast = false;
    search = WalkPath(archive, path, 0, &name, &failedAtLast) != 0 && failedAtLast;
  }
  const bool found = search && FindInCurrent(archive, name, false, out);
  archive->currentDirectory = remembered;
  return found;
}

int GetArchiveFileInfo(Archive* archive, const char* path, uint32_t* dataPosition, uint32_t* size) {
  ArchiveFileEntry entry;
  if (!FindArchiveFile(archive, path, &entry)) return -1;
  if (dataPosition) *dataPosition = static_cast<uint32_t>(archive->header.dataStart + entry.dataOffset);
  if (size) *size = static_cast<uint32_t>(entry.size);
  return 0;
}
