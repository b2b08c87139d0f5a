#include "field/effects/darkness/dark_fill.h"

#include "platform/kit_graphics.h"

namespace {

struct DarkFill {
  int x1, y1, x2, y2;  // corners from the cell's screen position
  int cullW;           // 0: never culled
  int cullH;
};

constexpr DarkFill kDarkFills[kDarkFillLast - kDarkFillFirst + 1] = {
    {0, 0, 40, 40, 80, 80},          // 241
    {0, 0, 80, 80, 120, 120},        // 242
    {0, 0, 120, 120, 160, 160},      // 243
    {0, 0, 160, 160, 200, 200},      // 244
    {0, 0, 200, 200, 240, 240},      // 245
    {0, 0, 400, 480, 480, 500},      // 246
    {0, 0, 640, 480, 700, 500},      // 247
    {-800, -320, 40, 40, 0, 0},      // 248: ends at its own cell's bottom-right corner
    {40, 40, -280, -560, 0, 0},      // 249: corners reversed, passed on as they are
    {-320, 0, 1600, 280, 0, 0},      // 250
};

// The first column and row past the screen's right and bottom edges a box
// may start on.
constexpr int kCullRight = 1074;
constexpr int kCullBottom = 818;

}  // namespace

void DrawDarkFill(int16_t code, int sx, int sy) {
  if (code < kDarkFillFirst || code > kDarkFillLast) return;
  const DarkFill& d = kDarkFills[code - kDarkFillFirst];
  if (d.cullW != 0 && (sx <= -d.cullW || sx >= kCullRight || sy <= -d.cullH || sy >= kCullBottom)) return;
  KitDrawRectangle(sx + d.x1, sy + d.y1, sx + d.x2, sy + d.y2, KitMakeColor(0, 0, 0), 1);
}
