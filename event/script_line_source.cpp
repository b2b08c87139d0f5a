#include "event/script_line_source.h"

#include <algorithm>
#include <cstring>

#include "platform/kit_files.h"

namespace {
constexpr int kMaxLineLength = 255;
}  // namespace

int KitFileLineSource::IsEnd() { return KitIsFileEnd(file_); }

int KitFileLineSource::ReadLine(char* buffer, int bufferSize) { return KitReadLine(file_, buffer, bufferSize); }

int ByteLineSource::IsEnd() { return position_ >= size_ ? 1 : 0; }

int ByteLineSource::ReadLine(char* buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return -1;
  buffer[0] = '\0';
  if (bufferSize < 2 || position_ >= size_) return -1;
  const size_t limit = static_cast<size_t>(std::min(kMaxLineLength, bufferSize - 1));
  // The line is what comes before the first CR LF that starts within the
  // limit; without one, the limit's worth (or what is left) of bytes.
  const uint8_t* const start = bytes_ + position_;
  const size_t window = std::min(limit, size_ - position_);
  size_t length = window;
  bool ended = false;
  for (size_t from = 0; from < window;) {
    const void* cr = std::memchr(start + from, '\r', window - from);
    if (cr == nullptr) break;
    const size_t at = static_cast<size_t>(static_cast<const uint8_t*>(cr) - start);
    if (CrLfAt(position_ + at)) {
      length = at;
      ended = true;
      break;
    }
    from = at + 1;
  }
  std::memcpy(buffer, start, length);
  position_ += length;
  if (ended || CrLfAt(position_)) position_ += 2;
  buffer[length] = '\0';
  return static_cast<int>(length);
}
