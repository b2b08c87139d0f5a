// Double-byte text tests for the file and archive code: which bytes start a
// two-byte character, and upper-casing that never touches a trail byte.
#include "platform/files/sjis_scan.h"
#include "platform/kit_files.h"

namespace {
// Character sets of KitGetCharSet's numbering: 0 default, 1 Shift-JIS,
// 2 Korean, 3 Big5, 4 GBK.
constexpr int kSjisSet = 1;
constexpr int kFirstWideSet = 2;
constexpr int kLastWideSet = 4;
}  // namespace

int KitGetCharSet() { return kSjisSet; }

int KitIsLeadByte(uint8_t byte, int charSet) {
  if (charSet >= kFirstWideSet && charSet <= kLastWideSet) return byte >= 0x80 ? 1 : 0;
  // The default set and Shift-JIS share the Shift-JIS lead ranges.
  return ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) ? 1 : 0;
}

size_t SjisCharLength(const char* text, size_t index, int charSet) {
  const auto byte = static_cast<uint8_t>(text[index]);
  if (byte == 0) return 0;
  // A lead byte right before the terminator has no trail: it stands alone.
  if (KitIsLeadByte(byte, charSet) && text[index + 1] != '\0') return 2;
  return 1;
}

int KitCheckDoubleByte(const char* text, int index, int charSet) {
  if (text == nullptr || index < 0) return 0;
  // Scan from the start: only there is it certain where characters begin.
  size_t at = 0;
  const auto target = static_cast<size_t>(index);
  while (at <= target) {
    const size_t length = SjisCharLength(text, at, charSet);
    if (length == 0) return 0;  // index lies past the end of the string
    if (length == 2) {
      if (target == at) return 1;
      if (target == at + 1) return 2;
    } else if (target == at) {
      return 0;
    }
    at += length;
  }
  return 0;
}

char* KitStrUpper(char* text) {
  if (text == nullptr) return nullptr;
  const int charSet = KitGetCharSet();
  size_t at = 0;
  while (text[at] != '\0') {
    const size_t length = SjisCharLength(text, at, charSet);
    if (length == 1 && text[at] >= 'a' && text[at] <= 'z') text[at] = static_cast<char>(text[at] - 'a' + 'A');
    at += length;
  }
  return text;
}
