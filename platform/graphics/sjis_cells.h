// Splitting Shift-JIS (CP932) text into character cells of the fixed-pitch
// default font: a single-byte character is half the font size wide, a
// double-byte one the full size.
#pragma once
#include <cstddef>
#include <cstdint>

inline bool KitSjisLeadByte(uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Calls visit(offset, length, cellX) for each character of the first
// byteLength bytes (stopping at a NUL), cellX being the character's left
// edge relative to the text's; returns the total width.
template <class Visit>
int KitForEachSjisCell(const char* text, size_t byteLength, int fontSize, Visit&& visit) {
  int singles = 0, doubles = 0;
  size_t i = 0;
  while (i < byteLength && text[i] != '\0') {
    const int x = singles * fontSize / 2 + doubles * fontSize;
    const bool pair = KitSjisLeadByte(uint8_t(text[i])) && i + 1 < byteLength && text[i + 1] != '\0';
    const int length = pair ? 2 : 1;
    visit(i, length, x);
    if (pair) {
      ++doubles;
    } else {
      ++singles;
    }
    i += size_t(length);
  }
  return singles * fontSize / 2 + doubles * fontSize;
}
