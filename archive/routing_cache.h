// The cache of opened archives: 4096 slots, each archive kept open with a
// reference count (one per open file and per open search) until
// ReleaseIdleArchives closes the ones nobody uses.
#pragma once
#include <string>

#include "archive/archive.h"
#include "archive/archive_path.h"

constexpr int kArchiveCacheSlots = 4096;

struct ArchiveCacheEntry {
  int referenceCount = 0;
  Archive archive;
  char path[kArchiveKeySize] = {};  // normalised, with the extension
};

// The cache index of the archive at path (its normalised form) with one more
// reference, opening it when it is not cached yet; hint (or -1) is tried
// first. -1 when the archive cannot be opened or the cache is full of
// archives in use.
int AcquireArchive(int hint, const char* path);
// Drops one reference, never below 0; the archive stays cached.
void ReleaseArchiveReference(int index);
// Closes and frees every cached archive whose reference count is 0 or less.
void ReleaseIdleArchives();
// The entry in slot index, or null for an empty or invalid slot.
ArchiveCacheEntry* ArchiveCacheEntryAt(int index);
int ArchiveCacheUsedSlots();

// A failed probe of an archive path (no such file, or it does not open with
// the key string in force) is remembered for the life of the process, so an
// uncovered path does not re-probe every folder on every open. Forgets them
// all, for a caller that has just created archives.
void ClearArchiveProbeCache();
// The system's reason why the archive at path (normalised, as probed) is
// there and could not be read, or empty: not probed, not there, damaged.
std::string UnreadableArchiveReason(const char* path);

// The file-system path of the archive whose normalised path is key: the
// part below the working directory is resolved case-insensitively under the
// real working directory, any other path from the root. False when a folder
// on the way or the file itself does not exist.
bool ResolveArchiveFile(const char* key, std::string* realPath);
