/*
 * Reads bytes from a plain stream and unscrambles them in place, returning the count that arrived,
 * which callers compare with the length they asked for.
 */
#include "archive/archive.h"
#include "platform/kit_system.h"

uint64_t ReadArchiveBytes(KitPlainFile* stream, void* buffer, uint64_t length, const ArchiveKey& key,
                          uint64_t position) {
  // Asked before the read, which moves the stream on and would shift the key phase.
  if (position == kArchiveCurrentPosition) position = static_cast<uint64_t>(KitTellPlainFile(stream));
  const uint64_t got = KitReadPlainFile(buffer, 1, static_cast<size_t>(length), stream);
  while (!KitIsPlainFileIdle(stream)) KitSleep(1);
  // Only the bytes actually read are unscrambled.
  ApplyArchiveKey(buffer, got, position, key);
  return got;
}
