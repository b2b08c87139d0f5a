/*
 * Finds the archive that covers a path by probing beside each folder between the working directory
 * and the file. The archive found last is tried first, and a full walk replaces it when it finds
 * another. A successful route hands the caller a reference, to be given back with
 * ReleaseArchiveReference. The remembered archive is shared state without a lock of its own; the
 * open file table takes the module lock before calling in here.
 */
#include "archive/routing.h"

#include <cstring>
#include <string>

#include "archive/routing_cache.h"
#include "archive/stream_table.h"
#include "platform/kit_files.h"

namespace {

ArchivePrefixCache& PrefixCache() {
  // Never destroyed, like the archive cache it names entries of.
  static ArchivePrefixCache* cache = new ArchivePrefixCache;
  return *cache;
}

// The second byte of a two-byte character can equal a backslash, as in Shift-JIS 0x83 0x5C, so the
// walk must step over whole characters. A lead byte right before the terminator counts as one,
// which keeps the walk inside the string.
size_t CharLength(const char* text, int charSet) {
  if (KitIsLeadByte(static_cast<uint8_t>(text[0]), charSet) && text[1] != '\0') return 2;
  return 1;
}

void CopyOut(char* out, const char* text) {
  if (!out) return;
  const size_t length = strnlen(text, kArchiveKeySize - 1);
  memcpy(out, text, length);
  out[length] = '\0';
}

// Calls visit(archivePath, prefixLength) for the archive that would stand
// beside each folder of key strictly below the working directory (floor:
// the working directory's length), nearest the root first, until visit
// says it is done.
template <class Visit>
void ForEachArchiveBeside(const char* key, size_t floor, Visit visit) {
  const int charSet = KitGetCharSet();
  const char* extension = ArchiveExtension();
  const size_t extensionLength = strlen(extension);
  for (size_t i = 0; key[i] != '\0'; i += CharLength(key + i, charSet)) {
    // The separator at floor ends the working directory itself and is skipped. For
    // \game\data\bg\a.png with floor 5, the prefixes visited have lengths 10 and 13.
    if (key[i] != '\\' || i <= floor) continue;
    // key[0, i) is a folder below the working directory.
    if (i + 1 + extensionLength >= kArchiveKeySize) return;
    char archivePath[kArchiveKeySize];
    memcpy(archivePath, key, i);
    archivePath[i] = '.';
    memcpy(archivePath + i + 1, extension, extensionLength + 1);
    if (visit(static_cast<const char*>(archivePath), i)) return;
  }
}

}  // namespace

const ArchivePrefixCache& CurrentArchivePrefixCache() { return PrefixCache(); }

int RouteArchivePath(const char* path, int* outIndex, char* outArchivePath, char* outInnerPath) {
  if (outIndex) *outIndex = -1;
  char key[kArchiveKeySize];
  char directoryKey[kArchiveKeySize];
  if (NormalizeArchivePath(key, path) != 0) return kRouteInvalid;
  if (NormalizeArchivePath(directoryKey, nullptr) != 0) return kRouteInvalid;

  // Only folders strictly below the working directory are probed.
  const size_t floor = strlen(directoryKey);
  // The separator test keeps \game2\a.png from counting as below \game.
  if (strncmp(key, directoryKey, floor) != 0 || key[floor] != '\\') return kRouteNone;

  ArchivePrefixCache& cached = PrefixCache();
  const size_t cachedLength = static_cast<size_t>(cached.prefixLength);
  // Comparing with floor rules out an empty cache, and also a cached folder that is no longer
  // below the working directory.
  if (cachedLength > floor && strncmp(key, cached.archivePath, cachedLength) == 0 && key[cachedLength] == '\\') {
    const int index = AcquireArchive(cached.index, cached.archivePath);
    if (index < 0) return kRouteNone;
    // The archive may have been closed as idle and reopened in another slot since, so the index is
    // stored again.
    cached.index = index;
    if (outIndex) *outIndex = index;
    CopyOut(outArchivePath, cached.archivePath);
    CopyOut(outInnerPath, key + cachedLength + 1);
    return kRouteArchive;
  }

  int route = kRouteNone;
  ForEachArchiveBeside(key, floor, [&](const char* archivePath, size_t prefixLength) {
    // Success takes a reference, so the walk has to stop at the first hit. A failure goes on to
    // the next deeper folder.
    const int index = AcquireArchive(-1, archivePath);
    if (index < 0) return false;
    CopyOut(cached.archivePath, archivePath);
    cached.prefixLength = static_cast<int>(prefixLength);
    cached.index = index;
    if (outIndex) *outIndex = index;
    CopyOut(outArchivePath, archivePath);
    CopyOut(outInnerPath, key + prefixLength + 1);
    route = kRouteArchive;
    return true;
  });
  return route;
}

// Walks the same folders as RouteArchivePath but opens nothing: the first remembered reason,
// nearest the root, is returned.
std::string UnreadableArchiveServing(const char* path) {
  char key[kArchiveKeySize];
  char directoryKey[kArchiveKeySize];
  if (NormalizeArchivePath(key, path) != 0 || NormalizeArchivePath(directoryKey, nullptr) != 0) return "";
  const size_t floor = strlen(directoryKey);
  if (strncmp(key, directoryKey, floor) != 0 || key[floor] != '\\') return "";
  std::string reason;
  ForEachArchiveBeside(key, floor, [&reason](const char* archivePath, size_t) {
    reason = UnreadableArchiveReason(archivePath);
    return !reason.empty();
  });
  return reason;
}
