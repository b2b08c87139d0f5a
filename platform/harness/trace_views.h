// Typed views of the kit trace for the tests: the picture draws and
// rectangles with the draw state in force, the cells, boxes and texts, and
// the blending and tint a run of calls leaves in force.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/kit_types.h"

namespace kit_harness {

// One picture draw (whole, a cell, rotated or stretched) or rectangle.
struct TracedDraw {
  std::string op;  // KitDrawImageRect, KitDrawImageRectRotated, KitDrawImageStretched,
                   // KitDrawImageRotated, KitDrawImage or KitDrawRectangle
  int x = 0, y = 0;    // top-left, centre, or first corner
  int x2 = 0, y2 = 0;  // second corner of a stretched draw or a rectangle
  int srcX = 0, srcY = 0, width = 0, height = 0;
  double scale = 1.0, angle = 0.0;
  KitHandle image = 0;
  int transparent = 0, mirror = 0;  // cell and whole-picture draws
  double colour = 0;                // rectangles
  int fill = 0;
  int blendMode = 0, blendParam = 0;
  int red = 255, green = 255, blue = 255;
};

// Reads one call into d; false for a call that is no such draw.
bool ReadDraw(const KitTraceEvent& event, TracedDraw& d);
// Every such draw among the events, in order.
std::vector<TracedDraw> TracedDraws(const std::vector<KitTraceEvent>& events = Trace());

// A cell drawn with KitDrawImageRect: the sheet, the source rectangle and
// the place.
struct TracedCell {
  KitHandle sheet;
  int srcX, srcY, width, height, x, y;
  bool operator==(const TracedCell&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TracedCell& c);

// A cell with the blending and the red brightness in force.
struct DrawnCell {
  TracedCell cell;
  int blendMode, blendParam, brightness;
};
std::vector<DrawnCell> DrawnCells(const std::vector<KitTraceEvent>& events = Trace());

struct TracedBox {
  int x1, y1, x2, y2;
  int colour;  // 0xRRGGBB
  int fill;
  int blendMode, blendParam;
  bool operator==(const TracedBox&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TracedBox& b);
std::vector<TracedBox> TracedBoxes(const std::vector<KitTraceEvent>& events = Trace());

// A text drawn with KitDrawFormattedText (its Shift-JIS bytes).
struct TracedText {
  int x, y, colour;
  std::string bytes;
  int blendMode;
  bool operator==(const TracedText&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TracedText& t);
std::vector<TracedText> TracedTexts(const std::vector<KitTraceEvent>& events = Trace());

// The blend mode the last blend call left in force; -1 when none.
int LastBlendMode(const std::vector<KitTraceEvent>& events = Trace());
// The brightness the last KitSetDrawBrightness asked for (white when none).
std::vector<int> LastBrightness(const std::vector<KitTraceEvent>& events = Trace());

}  // namespace kit_harness
