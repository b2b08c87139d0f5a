// The staff roll's pages: where each page's strip of staff text and its
// picture are cut from their sheets and where they are shown, and which
// page follows which.
#pragma once
#include <cstdint>

// A cell of a sheet and the screen position of its top-left corner.
struct EndRollCell {
  int srcX, srcY, width, height, x, y;
};

struct EndRollPage {
  EndRollCell text;  // the text rises from here while it shows
  EndRollCell art;
  // The page after this one; kEndRollLastPage has none.
  uint8_t next;
};

constexpr int kEndRollPageCount = 12;
constexpr uint8_t kEndRollLastPage = 11;

// The page's row; the page is taken modulo the page count.
const EndRollPage& EndRollPageAt(int page);
