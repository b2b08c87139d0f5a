// Walking Shift-JIS text one character at a time (internal to the files
// module).
#pragma once
#include <cstddef>

// Bytes of the character starting at text[index]: 2 for a lead byte with its
// trail, 1 for any other byte, 0 at the terminator.
size_t SjisCharLength(const char* text, size_t index, int charSet);
