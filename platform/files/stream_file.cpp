// Data files over the stream table.
#include "platform/files/stream_file.h"

#include <utility>

KitStreamFile::KitStreamFile(const char* path) {
  // A refused path leaves stream_ at 0, the closed state that Read, Seek and Tell test for.
  if (path == nullptr || !KitCheckDataPath(path)) return;
  ops_ = *KitStreamTable();
  if (ops_.open == nullptr) return;
  // No cache, block reads, never asynchronous: every read completes in the call.
  stream_ = ops_.open(path, 0, 1, 0);
}

// Zeroing the source keeps its destructor from closing the stream this object now owns.
KitStreamFile::KitStreamFile(KitStreamFile&& other) noexcept
    : ops_(other.ops_), stream_(std::exchange(other.stream_, 0)) {}

KitStreamFile& KitStreamFile::operator=(KitStreamFile&& other) noexcept {
  if (this != &other) {
    // The old stream must be closed through its own ops_ before they are overwritten.
    Close();
    ops_ = other.ops_;
    stream_ = std::exchange(other.stream_, 0);
  }
  return *this;
}

size_t KitStreamFile::Read(void* buffer, size_t elementSize, size_t count) {
  if (stream_ == 0 || buffer == nullptr || elementSize == 0 || count == 0) return 0;
  return ops_.read(buffer, elementSize, count, stream_);
}

int KitStreamFile::Seek(int64_t offset, int origin) {
  if (stream_ == 0) return -1;
  return ops_.seek(stream_, offset, origin) == 0 ? 0 : -1;
}

int64_t KitStreamFile::Tell() {
  if (stream_ == 0) return -1;
  return ops_.tell(stream_);
}

bool KitStreamFile::IsEnd() {
  if (stream_ == 0) return true;
  return ops_.eof(stream_) != 0;
}

// At position 10 of a 100-byte file, Tell at the end gives 100, then the position returns to 10.
int64_t KitStreamFile::Size() {
  const int64_t here = Tell();
  if (here < 0 || Seek(0, 2) != 0) return -1;
  const int64_t size = Tell();
  if (Seek(here, 0) != 0) return -1;
  return size;
}

void KitStreamFile::Close() {
  if (stream_ == 0) return;
  // stream_ is 0 before close runs, so a second Close does nothing.
  ops_.close(std::exchange(stream_, 0));
}
