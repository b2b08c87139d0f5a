// Whether a captured frame shows a sheet cell where the kit trace says the
// frame drew it. The demo sheets' cells carry opaque white borders and
// labels (their index, name and origin), which stay white whatever the cell
// is drawn over, so those pixels tell the cell from its background and from
// every other cell.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "platform/harness/harness.h"
#include "platform/kit_types.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

// The trace of a run cut at its flips: frame f holds the events after flip
// f - 1 up to flip f, the frame the capture of frame f shows.
struct FrameTrace {
  std::vector<KitTraceEvent> trace;
  std::vector<size_t> flips;

  static FrameTrace Taken() {
    FrameTrace t;
    t.trace = kit_harness::Trace();
    for (size_t i = 0; i < t.trace.size(); ++i)
      if (t.trace[i].op == "KitFlipScreen") t.flips.push_back(i);
    return t;
  }

  std::vector<const KitTraceEvent*> Frame(int frame) const {
    std::vector<const KitTraceEvent*> events;
    if (frame < 0 || size_t(frame) >= flips.size()) return events;
    const size_t begin = frame == 0 ? 0 : flips[size_t(frame) - 1] + 1;
    for (size_t i = begin; i < flips[size_t(frame)]; ++i) events.push_back(&trace[i]);
    return events;
  }
};

// The white pixels of one drawn cell that lie on the screen and under no
// later picture of the frame, and how many of them the capture shows white.
struct CellShown {
  int counted = 0;
  int white = 0;
  double Share() const { return counted == 0 ? 0.0 : double(white) / double(counted); }
};

inline bool IsImageDraw(const KitTraceEvent& e) { return e.op.rfind("KitDrawImage", 0) == 0 && e.args.size() >= 2; }

// The cell of `drawn` (a KitDrawImageRect event of `frame`) against the
// capture of that frame. A later image draw hides the pixels inside its
// destination box (for the draws whose box the trace gives as x, y, ...,
// width, height, or as two corners).
inline CellShown CellShownInCapture(const KitPixels& capture, const std::vector<const KitTraceEvent*>& frame,
                                    const KitTraceEvent& drawn) {
  CellShown shown;
  const std::string path = drawn.text.rfind("./", 0) == 0 ? drawn.text.substr(2) : drawn.text;
  const Canvas sheet = DrawDemoPicture(path, PictureSizeFor(path));
  const int x = int(drawn.args[0]), y = int(drawn.args[1]), srcX = int(drawn.args[2]), srcY = int(drawn.args[3]);
  const int w = int(drawn.args[4]), h = int(drawn.args[5]);
  const bool mirrored = drawn.args[8] != 0;
  struct Box {
    int x0, y0, x1, y1;
  };
  std::vector<Box> above;
  bool after = false;
  for (const KitTraceEvent* e : frame) {
    if (e == &drawn) {
      after = true;
      continue;
    }
    // Additive draws only brighten, and white stays white under them.
    if (!after || e->op.rfind("KitDraw", 0) != 0 || e->blendMode == int(KitBlendMode::Add)) continue;
    if (e->op == "KitDrawRectangle" || e->op == "KitDrawLineSegment") {
      above.push_back({int(std::min(e->args[0], e->args[2])) - 4, int(std::min(e->args[1], e->args[3])) - 4,
                       int(std::max(e->args[0], e->args[2])) + 5, int(std::max(e->args[1], e->args[3])) + 5});
      continue;
    }
    if (e->op.find("Text") != std::string::npos) {  // a line of text: the rows it may take
      above.push_back({0, int(e->args[1]) - 4, capture.width, int(e->args[1]) + 40});
      continue;
    }
    if (!IsImageDraw(*e)) {
      above.push_back({0, 0, capture.width, capture.height});
      continue;
    }
    if (e->op == "KitDrawImageRect")
      above.push_back({int(e->args[0]), int(e->args[1]), int(e->args[0] + e->args[4]), int(e->args[1] + e->args[5])});
    else if (e->op == "KitDrawImageRectRotated") {  // centre, cell, scale: within (w + h) x scale of the centre
      const int r = int((e->args[4] + e->args[5]) * std::max(e->args[6], 1.0)) + 1;
      above.push_back({int(e->args[0]) - r, int(e->args[1]) - r, int(e->args[0]) + r, int(e->args[1]) + r});
    } else if (e->args.size() >= 4 && e->op.find("Stretched") != std::string::npos)
      above.push_back({int(e->args[0]), int(e->args[1]), int(e->args[2]), int(e->args[3])});
    else
      above.push_back({0, 0, capture.width, capture.height});  // rotated or whole pictures: any place
  }
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      if (sheet.At(srcX + px, srcY + py) != 0xFFFFFFFFu) continue;
      const int sx = x + (mirrored ? w - 1 - px : px), sy = y + py;
      if (sx < 0 || sy < 0 || sx >= capture.width || sy >= capture.height) continue;
      bool hidden = false;
      for (const Box& b : above) hidden = hidden || (sx >= b.x0 && sx < b.x1 && sy >= b.y0 && sy < b.y1);
      if (hidden) continue;
      ++shown.counted;
      const uint32_t argb = capture.argb[size_t(sy) * size_t(capture.width) + size_t(sx)];
      shown.white += Channel(argb, 16) >= 240 && Channel(argb, 8) >= 240 && Channel(argb, 0) >= 240;
    }
  return shown;
}
