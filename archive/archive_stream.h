// One file opened inside an archive. A stored file is read from the archive
// file on demand, through a plain stream of its own (so several files of one
// archive can be read at interleaved positions), with the key applied to
// just the bytes read; a compressed file is read and decoded whole at open.
#pragma once
#include <cstdint>

#include "archive/archive.h"
#include "archive/archive_key.h"
#include "platform/kit_files.h"

// What an asynchronous stream is waiting for.
enum ArchiveStreamPending : int {
  kArchiveStreamIdle = 0,
  kArchiveStreamReadingBlock = 1,  // the compressed bytes, to be unscrambled and decoded
  kArchiveStreamReadingData = 2,   // a read into the caller's buffer, to be unscrambled
};

struct ArchiveStream {
  Archive* archive = nullptr;
  ArchiveFileEntry entry;
  uint8_t* decoded = nullptr;     // the whole file, for a compressed one
  uint8_t* readBuffer = nullptr;  // the compressed bytes while they are read asynchronously
  KitStream file = 0;             // own plain stream on the archive file (none in memory mode)
  int endFlag = 0;
  uint64_t position = 0;  // 0 .. size
  int async = 0;
  int pending = kArchiveStreamIdle;
  uint64_t pendingPosition = 0;  // stream position a pending read started from
  uint8_t* pendingBuffer = nullptr;
  uint64_t pendingLength = 0;
  // Where the own stream stands in the archive file, so a run of reads
  // does not seek; fileKnown is 0 until a read or seek has placed it.
  uint64_t filePosition = 0;
  int fileKnown = 0;
  // The readable size: the entry's size, or 0 when a compressed file that
  // was read asynchronously turned out damaged.
  uint64_t size = 0;
};

// 0, or -1 when the file is not in the archive, its bytes cannot be read or
// decoded, or memory runs out. The stream is left empty on failure.
int OpenArchiveStream(ArchiveStream* stream, Archive* archive, const char* path, int async);
int CloseArchiveStream(ArchiveStream* stream);  // 0; the stream is zeroed
// Bytes read (0 at the end, which also sets the end flag).
uint64_t ReadArchiveStream(ArchiveStream* stream, void* buffer, uint64_t length);
// origin 0 start (and any other value), 1 current, 2 end; clamped to 0 .. size.
int SeekArchiveStream(ArchiveStream* stream, int64_t offset, int origin);
uint64_t TellArchiveStream(ArchiveStream* stream);
int EofArchiveStream(ArchiveStream* stream);   // -1 at the end, else 0
int PollArchiveStream(ArchiveStream* stream);  // 1 idle, 0 still pending
