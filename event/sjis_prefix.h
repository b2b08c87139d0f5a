// Cutting CP932 text at a character boundary.
#pragma once
#include <cstddef>

// The length of the longest prefix of the first `length` bytes of text
// (stopping at a NUL) that holds at most maxBytes bytes and does not end in
// the lead byte of a pair cut in half.
size_t WholeCharacterPrefix(const char* text, size_t length, size_t maxBytes);
