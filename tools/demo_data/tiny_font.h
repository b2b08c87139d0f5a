// A 5x7 bitmap font for labelling the demo pictures: digits, letters (drawn
// as capitals) and the few signs file names use.
#pragma once
#include <cstdint>

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Bit (4 - x) of row y is set where the glyph has ink. Characters without a
// glyph come out as a hollow box.
const uint8_t* GlyphRows(char c);
