#include "event/script_line_source.h"

#include <algorithm>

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
  const int limit = std::min(kMaxLineLength, bufferSize - 1);
  int length = 0;
  bool ended = false;
  while (length < limit && position_ < size_) {
    if (CrLfAt(position_)) {
      position_ += 2;
      ended = true;
      break;
    }
    buffer[length++] = static_cast<char>(bytes_[position_++]);
  }
  if (!ended && CrLfAt(position_)) position_ += 2;
  buffer[length] = '\0';
  return length;
}
