#include "archive/routing_cache.h"

#include <cstring>
#include <new>
#include <unordered_map>

#include "archive/stream_table.h"

namespace {

// More failed probes than this and the memory is simply started afresh.
constexpr size_t kMaxRememberedProbes = 65536;

struct ArchiveCache {
  ArchiveCacheEntry* slots[kArchiveCacheSlots] = {};
  int used = 0;
  // Archive path + key string, to why it is there and cannot be read (the
  // system's reason; empty when it is not there or is damaged).
  std::unordered_map<std::string, std::string> failedProbes;
};

// Never destroyed: archives may still be closed during the program's exit.
ArchiveCache& Cache() {
  static ArchiveCache* cache = new ArchiveCache;
  return *cache;
}

std::string ProbeKey(const char* path, const char* keyString) {
  std::string key(path);
  key += '\n';
  if (keyString) {
    key += 'K';
    key += keyString;
  }
  return key;
}

int LowestEmptySlot(const ArchiveCache& cache) {
  for (int i = 0; i < kArchiveCacheSlots; ++i) {
    if (!cache.slots[i]) return i;
  }
  return -1;
}

// Opens the archive at path into a new entry of slot; false when it does not
// open (remembered as a failed probe) or memory runs out.
bool OpenIntoSlot(ArchiveCache& cache, int slot, const char* path) {
  const char* keyString = ArchiveKeyString();
  std::string probe = ProbeKey(path, keyString);
  if (cache.failedProbes.count(probe)) return false;
  std::string realPath;
  Archive record;
  const bool exists = ResolveArchiveFile(path, &realPath);
  if (!exists || OpenArchiveFile(&record, realPath.c_str(), keyString) != 0) {
    // Said once (the failure is remembered): its files are then looked for
    // as plain files, and are most likely missing. One the player may not
    // read is no damaged one: the system says why.
    // A name whose file is gone (a link to nothing) is no archive at all.
    std::string unreadable;
    const KitFileCheck check = exists ? KitCheckPlainFile(realPath.c_str()) : KitFileCheck{KitFileAccess::Missing, ""};
    if (check.access != KitFileAccess::Missing) {
      if (check.access == KitFileAccess::Unreadable) unreadable = check.reason;
      const std::string reason = unreadable.empty() ? "damaged, or packed with another key" : unreadable;
      KitReportFileProblem("archive", realPath.c_str(), ("cannot be read: " + reason).c_str());
    }
    if (cache.failedProbes.size() >= kMaxRememberedProbes) cache.failedProbes.clear();
    cache.failedProbes.emplace(std::move(probe), std::move(unreadable));
    return false;
  }
  void* memory = KitAlloc(sizeof(ArchiveCacheEntry));
  if (!memory) {
    CloseArchive(&record);
    return false;
  }
  auto* entry = new (memory) ArchiveCacheEntry;
  entry->archive = record;
  entry->referenceCount = 1;
  strcpy(entry->path, path);  // length checked by the caller
  cache.slots[slot] = entry;
  ++cache.used;
  return true;
}

}  // namespace

int AcquireArchive(int hint, const char* path) {
  if (!path || strlen(path) >= kArchiveKeySize) return -1;
  ArchiveCache& cache = Cache();
  if (hint >= 0 && hint < kArchiveCacheSlots && cache.slots[hint] && strcmp(cache.slots[hint]->path, path) == 0) {
    ++cache.slots[hint]->referenceCount;
    return hint;
  }
  int freeSlot = -1;
  int seen = 0;
  for (int i = 0; i < kArchiveCacheSlots && seen < cache.used; ++i) {
    ArchiveCacheEntry* entry = cache.slots[i];
    if (!entry) {
      freeSlot = i;
      continue;
    }
    ++seen;
    if (strcmp(entry->path, path) == 0) {
      ++entry->referenceCount;
      return i;
    }
  }
  if (cache.used >= kArchiveCacheSlots) {
    ReleaseIdleArchives();
    if (cache.used >= kArchiveCacheSlots) return -1;
    freeSlot = -1;
  }
  if (freeSlot < 0) freeSlot = LowestEmptySlot(cache);
  if (freeSlot < 0 || !OpenIntoSlot(cache, freeSlot, path)) return -1;
  return freeSlot;
}

void ReleaseArchiveReference(int index) {
  ArchiveCacheEntry* entry = ArchiveCacheEntryAt(index);
  if (entry && entry->referenceCount > 0) --entry->referenceCount;
}

void ReleaseIdleArchives() {
  ArchiveCache& cache = Cache();
  for (int i = 0; i < kArchiveCacheSlots && cache.used > 0; ++i) {
    ArchiveCacheEntry* entry = cache.slots[i];
    if (!entry || entry->referenceCount > 0) continue;
    CloseArchive(&entry->archive);
    entry->~ArchiveCacheEntry();
    KitFree(entry);
    cache.slots[i] = nullptr;
    --cache.used;
  }
}

ArchiveCacheEntry* ArchiveCacheEntryAt(int index) {
  if (index < 0 || index >= kArchiveCacheSlots) return nullptr;
  return Cache().slots[index];
}

int ArchiveCacheUsedSlots() { return Cache().used; }

void ClearArchiveProbeCache() { Cache().failedProbes.clear(); }

std::string UnreadableArchiveReason(const char* path) {
  const ArchiveCache& cache = Cache();
  const auto probe = cache.failedProbes.find(ProbeKey(path, ArchiveKeyString()));
  return probe != cache.failedProbes.end() ? probe->second : std::string();
}

bool ResolveArchiveFile(const char* key, std::string* realPath) {
  char directoryKey[kArchiveKeySize];
  char directory[kArchiveDirectorySize];
  if (NormalizeArchivePath(directoryKey, nullptr) != 0 ||
      KitGetCurrentDirectory(directory, static_cast<int>(sizeof directory)) != 0) {
    return false;
  }
  const size_t directoryLength = strlen(directoryKey);
  std::string resolved;
  if (strncmp(key, directoryKey, directoryLength) == 0 && key[directoryLength] == '\\') {
    // Below the working directory: keep the working directory's real name
    // (two folders there may differ only in case) and resolve the rest.
    if (!KitResolvePath(key + directoryLength + 1, false, &resolved)) return false;
    if (!resolved.empty() && resolved[0] == '/') {
      *realPath = resolved;
    } else {
      *realPath = directory;
      if (realPath->empty() || realPath->back() != '/') *realPath += '/';
      *realPath += resolved;
    }
    return true;
  }
  if (!KitResolvePath(key, false, &resolved)) return false;
  *realPath = resolved;
  return true;
}
