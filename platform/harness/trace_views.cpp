/*
 * Turns the kit's raw trace events into typed records that tests can compare and print. Each
 * reader walks the events in order, picks them by operation name and unpacks the numeric arguments
 * by position, so the indices here must match the order in which the kit records them. Blend and
 * brightness come from the event itself, not from replaying the setter calls. The stream operators
 * make the records readable in test output.
 */
#include "platform/harness/trace_views.h"

namespace kit_harness {

// Both the name and the argument count must match, which keeps the indexing within bounds. On
// false, d is untouched. On true, fields the operation does not have keep the values they came
// with, so the caller should pass a fresh record.
bool ReadDraw(const KitTraceEvent& event, TracedDraw& d) {
  const auto& a = event.args;
  if (event.op == "KitDrawImageRect" && a.size() == 9) {
    d.x = int(a[0]), d.y = int(a[1]), d.srcX = int(a[2]), d.srcY = int(a[3]);
    d.width = int(a[4]), d.height = int(a[5]), d.image = KitHandle(a[6]);
    d.transparent = int(a[7]), d.mirror = int(a[8]);
  } else if (event.op == "KitDrawImageRectRotated" && a.size() == 11) {
    d.x = int(a[0]), d.y = int(a[1]), d.srcX = int(a[2]), d.srcY = int(a[3]);
    d.width = int(a[4]), d.height = int(a[5]), d.scale = a[6], d.angle = a[7];
    // Argument 9 is passed over, so d.transparent keeps its earlier value here, as it does in the
    // next branch with argument 5.
    d.image = KitHandle(a[8]), d.mirror = int(a[10]);
  } else if (event.op == "KitDrawImageRotated" && a.size() == 7) {
    d.x = int(a[0]), d.y = int(a[1]), d.scale = a[2], d.angle = a[3];
    d.image = KitHandle(a[4]), d.mirror = int(a[6]);
  } else if (event.op == "KitDrawImage" && a.size() == 4) {
    d.x = int(a[0]), d.y = int(a[1]), d.image = KitHandle(a[2]), d.transparent = int(a[3]);
  } else if (event.op == "KitDrawImageStretched" && a.size() == 6) {
    // A stretched image gives two corners, x2 and y2, where the rect draws give a width and
    // height.
    d.x = int(a[0]), d.y = int(a[1]), d.x2 = int(a[2]), d.y2 = int(a[3]), d.image = KitHandle(a[4]);
  } else if (event.op == "KitDrawRectangle" && a.size() == 6) {
    d.x = int(a[0]), d.y = int(a[1]), d.x2 = int(a[2]), d.y2 = int(a[3]);
    d.colour = a[4], d.fill = int(a[5]);
  } else {
    return false;
  }
  d.op = event.op;
  d.blendMode = event.blendMode, d.blendParam = event.blendParam;
  d.red = event.red, d.green = event.green, d.blue = event.blue;
  return true;
}

std::vector<TracedDraw> TracedDraws(const std::vector<KitTraceEvent>& events) {
  std::vector<TracedDraw> draws;
  for (const KitTraceEvent& event : events) {
    // Made anew for each event so that nothing carries over from the draw before.
    TracedDraw d;
    if (ReadDraw(event, d)) draws.push_back(d);
  }
  return draws;
}

std::ostream& operator<<(std::ostream& out, const TracedCell& c) {
  // std::hex stays in force on a stream, so std::dec follows the handle at once; otherwise the
  // coordinates would print in hex as well.
  return out << "{sheet " << std::hex << c.sheet << std::dec << " (" << c.srcX << ", " << c.srcY << ", "
             << c.width << ", " << c.height << ") at (" << c.x << ", " << c.y << ")}";
}

// Takes just the plain rect draws, leaving out rotated, stretched and whole-image ones, which
// TracedDraws does cover.
std::vector<DrawnCell> DrawnCells(const std::vector<KitTraceEvent>& events) {
  std::vector<DrawnCell> out;
  for (const KitTraceEvent& e : events) {
    if (e.op != "KitDrawImageRect") continue;
    // The order changes here: the image, argument 6, comes first, then the source rectangle from 2
    // to 5, then the position from 0 and 1. Of the brightness, only red is kept.
    out.push_back({{KitHandle(e.args[6]), int(e.args[2]), int(e.args[3]), int(e.args[4]), int(e.args[5]),
                    int(e.args[0]), int(e.args[1])},
                   e.blendMode, e.blendParam, e.red});
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const TracedBox& b) {
  return out << "{(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ") colour " << std::hex
             << b.colour << std::dec << " fill " << b.fill << " blend " << b.blendMode << "/" << b.blendParam
             << "}";
}

std::vector<TracedBox> TracedBoxes(const std::vector<KitTraceEvent>& events) {
  std::vector<TracedBox> out;
  for (const KitTraceEvent& e : events) {
    if (e.op != "KitDrawRectangle") continue;
    // The first six arguments are already in the record's order: two corners, colour and fill.
    out.push_back({int(e.args[0]), int(e.args[1]), int(e.args[2]), int(e.args[3]), int(e.args[4]),
                   int(e.args[5]), e.blendMode, e.blendParam});
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const TracedText& t) {
  return out << "{(" << t.x << ", " << t.y << ") colour " << std::hex << t.colour << std::dec << " "
             << t.bytes.size() << " bytes, blend " << t.blendMode << "}";
}

std::vector<TracedText> TracedTexts(const std::vector<KitTraceEvent>& events) {
  std::vector<TracedText> out;
  for (const KitTraceEvent& e : events) {
    // Edged text is recorded under its own name and does not appear here. The text is what
    // remained after formatting and any cut.
    if (e.op == "KitDrawFormattedText") out.push_back({int(e.args[0]), int(e.args[1]), int(e.args[2]), e.text, e.blendMode});
  }
  return out;
}

// Gives the mode of the last setter call in the list, or -1 if there was none; clearing the trace
// therefore also forgets a mode that is still in force.
int LastBlendMode(const std::vector<KitTraceEvent>& events) {
  int mode = -1;
  for (const KitTraceEvent& e : events) {
    if (e.op == "KitSetBlendMode" && !e.args.empty()) mode = int(e.args[0]);
  }
  return mode;
}

std::vector<int> LastBrightness(const std::vector<KitTraceEvent>& events) {
  // Full brightness is the answer when the events hold no setter call; otherwise the last call
  // wins.
  std::vector<int> rgb{255, 255, 255};
  for (const KitTraceEvent& event : events) {
    if (event.op == "KitSetDrawBrightness") rgb = {int(event.args[0]), int(event.args[1]), int(event.args[2])};
  }
  return rgb;
}

}  // namespace kit_harness
