// Words as the game draws its own text: through the kit's text drawing, in
// the default font at the size and weight the game sets at start-up, white
// with a one-pixel black edge. A headless kit of their own draws them and
// reads them back, so a demo picture carries the very pixels the game's
// text has (the same bytes every run on the same font file).
#pragma once
#include <span>
#include <string>
#include <vector>

#include "tools/demo_data/picture_writer.h"

// Each text (Shift-JIS bytes) as an opaque picture cut to what was drawn,
// transparent elsewhere, in the order given. False with a message when the
// kit is already running (its screen is someone else's), does not start,
// or has no font (the fonts-ipafont-gothic package).
bool DrawKitWords(std::span<const char* const> texts, std::vector<Canvas>* out, std::string* error);
