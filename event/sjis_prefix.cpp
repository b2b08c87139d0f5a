/*
 * Measures how many bytes of CP932 text fit a limit, stepping by whole characters under the kit's
 * current character set.
 */
#include "event/sjis_prefix.h"

#include <cstdint>

#include "platform/kit_files.h"

size_t WholeCharacterPrefix(const char* text, size_t length, size_t maxBytes) {
  const int charSet = KitGetCharSet();
  size_t end = 0;
  while (end < length && text[end] != '\0') {
    const bool lead = KitIsLeadByte(static_cast<uint8_t>(text[end]), charSet) != 0;
    // A lead byte without its trail byte is no character.
    if (lead && (end + 1 >= length || text[end + 1] == '\0')) break;
    const size_t size = lead ? 2 : 1;
    // Two double-byte characters with maxBytes 3 give 2.
    if (end + size > maxBytes) break;
    end += size;
  }
  return end;
}
