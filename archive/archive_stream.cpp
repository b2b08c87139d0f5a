#include "archive/archive_stream.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "archive/archive_key.h"
#include "archive/archive_path.h"
#include "archive/lz_block.h"
#include "archive/stream_table.h"
#include "platform/kit_system.h"

namespace {

const StreamFunctionTable& Plain() { return *ArchivePlainFunctions(); }

void WaitUntilIdle(ArchiveStream* stream) {
  while (PollArchiveStream(stream) == 0) KitSleep(1);
}

uint64_t DataFileOffset(const ArchiveStream& stream, uint64_t position) {
  return stream.archive->header.dataStart + stream.entry.dataOffset + position;
}

void FreeBuffers(ArchiveStream* stream) {
  KitFree(stream->decoded);
  KitFree(stream->readBuffer);
  stream->decoded = nullptr;
  stream->readBuffer = nullptr;
}

void CloseOwnFile(ArchiveStream* stream) {
  if (stream->file) Plain().close(stream->file);
  stream->file = 0;
}

// Unscrambles and decodes the compressed bytes in the read buffer, which it
// frees. False when the block is damaged or does not decode to the size the
// file entry gives.
bool DecodeReadBuffer(ArchiveStream* stream, uint64_t bytesRead) {
  const uint64_t stored = ArchiveStoredLength(stream->archive, stream->entry);
  bool ok = bytesRead == stored;
  if (ok) {
    ApplyArchiveKey(stream->readBuffer, stored, ArchiveDataKeyPosition(stream->archive, stream->entry, 0),
                    stream->archive->key);
    ok = DecodeLzBlock(stream->readBuffer, stored, stream->decoded, stream->entry.size) ==
         static_cast<int64_t>(stream->entry.size);
  }
  KitFree(stream->readBuffer);
  stream->readBuffer = nullptr;
  return ok;
}

// A compressed file: the decoded buffer, filled now or (asynchronously) once
// the compressed bytes have arrived.
int OpenCompressed(ArchiveStream* stream) {
  Archive* archive = stream->archive;
  const uint64_t size = stream->entry.size;
  const uint64_t stored = ArchiveStoredLength(archive, stream->entry);
  if (size > SIZE_MAX - 1 || stored > SIZE_MAX || size > INT64_MAX) return -1;
  // One spare byte, so an empty file still has a buffer of its own.
  stream->decoded = static_cast<uint8_t*>(KitAlloc(static_cast<size_t>(size) + 1));
  if (!stream->decoded) return -1;
  if (archive->memoryMode) {
    const uint8_t* block = ArchiveImageData(archive, stream->entry);
    if (!block) return -1;
    return DecodeLzBlock(block, stored, stream->decoded, size) == static_cast<int64_t>(size) ? 0 : -1;
  }
  stream->readBuffer = static_cast<uint8_t*>(KitAlloc(static_cast<size_t>(stored) + 1));
  if (!stream->readBuffer) return -1;
  if (Plain().seek(stream->file, static_cast<int64_t>(DataFileOffset(*stream, 0)), 0) != 0) return -1;
  const size_t bytesRead = Plain().read(stream->readBuffer, 1, static_cast<size_t>(stored), stream->file);
  stream->fileKnown = 0;
  if (stream->async) {
    stream->pending = kArchiveStreamReadingBlock;
    stream->pendingLength = bytesRead;
    return 0;
  }
  while (Plain().idle(stream->file) == 0) KitSleep(1);
  return DecodeReadBuffer(stream, bytesRead) ? 0 : -1;
}

void ReportDamagedFile(const Archive& archive, const char* path) {
  char reason[kArchiveKeySize + 32];
  std::snprintf(reason, sizeof reason, "its file %s is damaged", path);
  KitReportFileProblem("archive", archive.archivePath, reason);
}

}  // namespace

int OpenArchiveStream(ArchiveStream* stream, Archive* archive, const char* path, int async) {
  *stream = ArchiveStream{};
  stream->archive = archive;
  stream->async = async;
  // A memory image needs no stream of its own: its bytes are at hand.
  if (!archive->memoryMode) {
    stream->file = Plain().open(archive->archivePath, 0, 1, 0);
    if (!stream->file) {
      *stream = ArchiveStream{};
      return -1;
    }
  }
  // An entry whose bytes the archive cannot hold is damaged: refused before
  // anything is allocated or read for it.
  const bool found = FindArchiveFile(archive, path, &stream->entry);
  bool ok = found && ArchiveEntryFits(archive, stream->entry);
  if (ok) {
    stream->size = stream->entry.size;
    if (IsArchiveFileCompressed(archive, stream->entry)) {
      ok = OpenCompressed(stream) == 0;
    } else if (archive->memoryMode) {
      ok = ArchiveImageData(archive, stream->entry) != nullptr;
    }
  }
  if (!ok) {
    // A file the archive does not hold is only missing; one it holds but
    // cannot give is damaged, and said so.
    if (found) ReportDamagedFile(*archive, path);
    FreeBuffers(stream);
    CloseOwnFile(stream);
    *stream = ArchiveStream{};
    return -1;
  }
  return 0;
}

int CloseArchiveStream(ArchiveStream* stream) {
  if (!stream->archive) return 0;
  WaitUntilIdle(stream);
  FreeBuffers(stream);
  CloseOwnFile(stream);
  *stream = ArchiveStream{};
  return 0;
}

uint64_t ReadArchiveStream(ArchiveStream* stream, void* buffer, uint64_t length) {
  if (!stream->archive) return 0;
  WaitUntilIdle(stream);
  if (stream->endFlag) return 0;
  if (stream->position >= stream->size) {
    stream->endFlag = 1;
    return 0;
  }
  if (length > stream->size - stream->position) length = stream->size - stream->position;
  if (length > SIZE_MAX) length = SIZE_MAX;
  Archive* archive = stream->archive;
  if (stream->decoded) {
    memcpy(buffer, stream->decoded + stream->position, static_cast<size_t>(length));
  } else if (archive->memoryMode) {
    memcpy(buffer, ArchiveImageData(archive, stream->entry) + stream->position, static_cast<size_t>(length));
  } else {
    const uint64_t fileOffset = DataFileOffset(*stream, stream->position);
    if (!stream->fileKnown || stream->filePosition != fileOffset) {
      if (Plain().seek(stream->file, static_cast<int64_t>(fileOffset), 0) != 0) {
        stream->fileKnown = 0;
        return 0;
      }
    }
    // A damaged or truncated archive gives fewer bytes than its table
    // promises; only the bytes that arrived are counted.
    const uint64_t got = Plain().read(buffer, 1, static_cast<size_t>(length), stream->file);
    stream->filePosition = fileOffset + got;
    stream->fileKnown = 1;
    if (stream->async) {
      stream->pending = kArchiveStreamReadingData;
      stream->pendingPosition = stream->position;
      stream->pendingBuffer = static_cast<uint8_t*>(buffer);
      stream->pendingLength = got;
    } else {
      while (Plain().idle(stream->file) == 0) KitSleep(1);
      ApplyArchiveKey(buffer, got, ArchiveDataKeyPosition(archive, stream->entry, stream->position), archive->key);
    }
    length = got;
  }
  stream->position += length;
  stream->endFlag = 0;
  return length;
}

int SeekArchiveStream(ArchiveStream* stream, int64_t offset, int origin) {
  if (!stream->archive) return 0;
  WaitUntilIdle(stream);
  uint64_t base = 0;
  if (origin == 1) base = stream->position;
  if (origin == 2) base = stream->size;
  uint64_t target;
  if (offset >= 0) {
    const uint64_t step = static_cast<uint64_t>(offset);
    target = step > stream->size - base ? stream->size : base + step;
  } else {
    const uint64_t back = uint64_t{0} - static_cast<uint64_t>(offset);
    target = back > base ? 0 : base - back;
  }
  stream->position = target;
  stream->endFlag = 0;
  return 0;
}

uint64_t TellArchiveStream(ArchiveStream* stream) {
  if (!stream->archive) return 0;
  WaitUntilIdle(stream);
  return stream->position;
}

int EofArchiveStream(ArchiveStream* stream) {
  if (!stream->archive) return -1;
  WaitUntilIdle(stream);
  return stream->endFlag ? -1 : 0;
}

int PollArchiveStream(ArchiveStream* stream) {
  if (!stream->async || stream->pending == kArchiveStreamIdle) return 1;
  if (Plain().idle(stream->file) == 0) return 0;
  if (stream->pending == kArchiveStreamReadingBlock) {
    // Too late to fail the open: a damaged block reads as an empty file.
    if (!DecodeReadBuffer(stream, stream->pendingLength)) {
      stream->size = 0;
      stream->position = 0;
    }
  } else if (stream->pending == kArchiveStreamReadingData) {
    ApplyArchiveKey(stream->pendingBuffer, stream->pendingLength,
                    ArchiveDataKeyPosition(stream->archive, stream->entry, stream->pendingPosition),
                    stream->archive->key);
  }
  stream->pending = kArchiveStreamIdle;
  stream->pendingBuffer = nullptr;
  stream->pendingLength = 0;
  return 1;
}
