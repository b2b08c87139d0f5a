// Packing of one path component into the form the name table stores.
#include <cstring>

#include "archive/archive.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

int PackArchiveName(const char* text, PackedArchiveName* out, const Archive* archive, int* outLength) {
  const int charSet = archive ? archive->charSet : KitGetCharSet();
  // The last byte of the buffer is kept for the terminating zero padding.
  constexpr size_t kMaxNameBytes = kArchiveNameBufferSize - 1;
  size_t taken = 0;
  size_t written = 0;
  uint16_t parity = 0;
  bool tooLong = false;
  auto put = [&](uint8_t byte) {
    if (written < kMaxNameBytes) {
      out->bytes[written++] = byte;
      parity = static_cast<uint16_t>(parity + byte);
    } else {
      tooLong = true;
    }
  };
  while (text[taken] != '\0' && !IsSeparator(text[taken])) {
    const uint8_t byte = static_cast<uint8_t>(text[taken]);
    // A lead byte takes the byte after it along unchanged, even a backslash
    // or a lower-case letter; a lead byte cut off by the end stands alone.
    if (KitIsLeadByte(byte, charSet) && text[taken + 1] != '\0') {
      put(byte);
      put(static_cast<uint8_t>(text[taken + 1]));
      taken += 2;
      continue;
    }
    put(byte >= 'a' && byte <= 'z' ? static_cast<uint8_t>(byte - 'a' + 'A') : byte);
    taken += 1;
  }
  const size_t padded = (written / 4 + 1) * 4;
  memset(out->bytes + written, 0, padded - written);
  out->parity = parity;
  // A component longer than the buffer matches no stored name.
  out->unitCount = tooLong ? 0 : static_cast<uint16_t>(padded / 4);
  if (outLength) *outLength = static_cast<int>(taken);
  return 0;
}
