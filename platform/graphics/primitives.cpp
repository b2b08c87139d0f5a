// Colours, rectangles, circles and lines, drawn under the current blend
// mode and brightness like pictures.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/graphics/graphics_state.h"
#include "platform/graphics/soft/soft_back_buffer.h"
#include "platform/graphics/soft/soft_fill.h"
#include "platform/kit_graphics.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"

namespace {

// The back buffer's size: spans outside it are cut before they reach the
// renderer, so a circle of radius 3000 costs no more than the screen.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// Fills the rectangles in the colour and blend state the renderer was given
// (KitApplyPrimitiveState): on the software renderer into the kit's own
// pixels, as SDL would.
void FillRects(const SDL_Rect* rects, int count, KitColor colour) {
  if (count <= 0) return;
  if (KitOwnDrawingRuns()) {
    KitSoftBackBuffer& soft = *KitSoftBack();
    soft.Settle();
    KitSoftFillRects(soft.canvas(), rects, count, KitPrimitiveStateFor(colour));
    return;
  }
  if (SDL_RenderFillRects(KitRenderer(), rects, count) != 0) KitReportSdlError("filling a shape");
}

// Row y of a filled circle: the pixels whose centres lie within the radius.
void FilledCircle(int cx, int cy, int radius, KitColor colour) {
  std::vector<SDL_Rect> spans;
  const int64_t top = std::max<int64_t>(int64_t(cy) - radius, 0);
  const int64_t bottom = std::min<int64_t>(int64_t(cy) + radius, kScreenHeight - 1);
  for (int64_t y = top; y <= bottom; ++y) {
    const double dy = double(y - cy);
    const int64_t half = int64_t(std::floor(std::sqrt(double(radius) * radius - dy * dy)));
    const int64_t left = std::max<int64_t>(cx - half, 0);
    const int64_t right = std::min<int64_t>(cx + half, kScreenWidth - 1);
    if (left <= right) spans.push_back(SDL_Rect{int(left), int(y), int(right - left + 1), 1});
  }
  FillRects(spans.data(), int(spans.size()), colour);
}

// The ring of a circle (midpoint algorithm), each pixel drawn once so an
// alpha-blended ring has no darker knots.
void CircleOutline(int cx, int cy, int radius) {
  std::vector<SDL_Point> points;
  auto add = [&](int64_t x, int64_t y) {
    if (x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight) points.push_back(SDL_Point{int(x), int(y)});
  };
  int64_t x = radius, y = 0, error = 1 - radius;
  while (x >= y) {
    const int64_t px[8] = {cx + x, cx - x, cx + x, cx - x, cx + y, cx - y, cx + y, cx - y};
    const int64_t py[8] = {cy + y, cy + y, cy - y, cy - y, cy + x, cy + x, cy - x, cy - x};
    for (int i = 0; i < 8; ++i) add(px[i], py[i]);
    ++y;
    if (error < 0) {
      error += 2 * y + 1;
    } else {
      --x;
      error += 2 * (y - x) + 1;
    }
  }
  std::sort(points.begin(), points.end(),
            [](const SDL_Point& a, const SDL_Point& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  points.erase(std::unique(points.begin(), points.end(),
                           [](const SDL_Point& a, const SDL_Point& b) { return a.x == b.x && a.y == b.y; }),
               points.end());
  if (!points.empty() && SDL_RenderDrawPoints(KitRenderer(), points.data(), int(points.size())) != 0) {
    KitReportSdlError("drawing a circle");
  }
}

// Lines reach SDL only inside this box around the screen: SDL's line and
// triangle code computes in int (the triangles in int fixed point), so ends
// far out, anywhere in the int range, would overflow there and wrap a line
// to the other side. What lies beyond the box is off screen anyway, so a
// line wholly inside it is drawn exactly as given.
constexpr double kLineBoxLeft = -4096, kLineBoxTop = -4096;
constexpr double kLineBoxRight = kScreenWidth + 4096, kLineBoxBottom = kScreenHeight + 4096;

struct LinePoint {
  double x, y;
};

bool InLineBox(const LinePoint& p) {
  return p.x >= kLineBoxLeft && p.x <= kLineBoxRight && p.y >= kLineBoxTop && p.y <= kLineBoxBottom;
}

// The part of the segment a-b inside the box (Liang-Barsky); false when
// none is.
bool ClipSegmentToBox(LinePoint* a, LinePoint* b) {
  const double dx = b->x - a->x, dy = b->y - a->y;
  double from = 0, to = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a->x - kLineBoxLeft, kLineBoxRight - a->x, a->y - kLineBoxTop, kLineBoxBottom - a->y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
    if (from > to) return false;
  }
  const LinePoint start = *a;
  *a = {start.x + from * dx, start.y + from * dy};
  *b = {start.x + to * dx, start.y + to * dy};
  return true;
}

// The part of a convex polygon inside the box (Sutherland-Hodgman, one side
// of the box at a time).
std::vector<LinePoint> ClipPolygonToBox(std::vector<LinePoint> polygon) {
  struct Side {
    bool vertical;  // x = at, else y = at
    double at;
    bool keepBelow;  // the inside is where the coordinate is at most `at`
  };
  constexpr Side kSides[4] = {{true, kLineBoxLeft, false},
                              {true, kLineBoxRight, true},
                              {false, kLineBoxTop, false},
                              {false, kLineBoxBottom, true}};
  for (const Side& side : kSides) {
    if (polygon.empty()) break;
    auto coordinate = [&](const LinePoint& p) { return side.vertical ? p.x : p.y; };
    auto inside = [&](const LinePoint& p) {
      return side.keepBelow ? coordinate(p) <= side.at : coordinate(p) >= side.at;
    };
    std::vector<LinePoint> kept;
    LinePoint previous = polygon.back();
    for (const LinePoint& current : polygon) {
      if (inside(current) != inside(previous)) {
        const double t = (side.at - coordinate(previous)) / (coordinate(current) - coordinate(previous));
        kept.push_back({previous.x + t * (current.x - previous.x), previous.y + t * (current.y - previous.y)});
      }
      if (inside(current)) kept.push_back(current);
      previous = current;
    }
    polygon = std::move(kept);
  }
  return polygon;
}

// A line one pixel wide, its ends anywhere in the int range.
void ThinLine(int x1, int y1, int x2, int y2) {
  LinePoint a{double(x1), double(y1)}, b{double(x2), double(y2)};
  if (!InLineBox(a) || !InLineBox(b)) {
    if (!ClipSegmentToBox(&a, &b)) return;
  }
  if (SDL_RenderDrawLine(KitRenderer(), int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x)),
                         int(std::lround(b.y))) != 0) {
    KitReportSdlError("drawing a line");
  }
}

// A line wider than one pixel: a quad of the thickness around the segment,
// worked out in double so that ends and thicknesses anywhere in the int
// range give the quad they name, then cut to the box.
void ThickLine(int x1, int y1, int x2, int y2, int thickness) {
  const double dx = double(x2) - x1, dy = double(y2) - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return;
  const double nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
  const std::vector<LinePoint> quad = ClipPolygonToBox(
      {{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}});
  if (quad.size() < 3) return;
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(KitRenderer(), &r, &g, &b, &a);
  const SDL_Color c{r, g, b, a};
  std::vector<SDL_Vertex> vertices;
  for (const LinePoint& p : quad) vertices.push_back({{float(p.x), float(p.y)}, c, {0, 0}});
  // A fan from the first corner.
  std::vector<int> indices;
  for (int i = 1; i + 1 < int(quad.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  if (SDL_RenderGeometry(KitRenderer(), nullptr, vertices.data(), int(vertices.size()), indices.data(),
                         int(indices.size())) != 0) {
    KitReportSdlError("drawing a line");
  }
}

}  // namespace

KitColor KitMakeColor(int red, int green, int blue) {
  return KitColor(KitClampByte(red)) << 16 | KitColor(KitClampByte(green)) << 8 | KitColor(KitClampByte(blue));
}

int KitDrawRectangle(int x1, int y1, int x2, int y2, KitColor colour, int fill) {
  if (!KitGraphicsReady()) return -1;
  if (KitTraceEnabled())
    KitTrace("KitDrawRectangle", {double(x1), double(y1), double(x2), double(y2), double(colour), double(fill)});
  if (KitDrawStateInvisible()) return 0;
  // Reversed corners name the same rectangle.
  const int64_t left = std::max<int64_t>(std::min(x1, x2), -1);
  const int64_t top = std::max<int64_t>(std::min(y1, y2), -1);
  const int64_t right = std::min<int64_t>(std::max(x1, x2), kScreenWidth + 1);
  const int64_t bottom = std::min<int64_t>(std::max(y1, y2), kScreenHeight + 1);
  if (right <= left || bottom <= top) return 0;
  const SDL_Rect rect{int(left), int(top), int(right - left), int(bottom - top)};
  KitApplyPrimitiveState(colour);
  if ((fill & 0xFF) != 0) {
    FillRects(&rect, 1, colour);
  } else if (SDL_RenderDrawRect(KitRenderer(), &rect) != 0) {
    KitReportSdlError("drawing a rectangle");
  }
  return 0;
}

int KitDrawCircle(int x, int y, int radius, KitColor colour, int fill) {
  if (!KitGraphicsReady()) return -1;
  if (KitTraceEnabled())
    KitTrace("KitDrawCircle", {double(x), double(y), double(radius), double(colour), double(fill)});
  if (radius < 0 || KitDrawStateInvisible()) return 0;
  KitApplyPrimitiveState(colour);
  // A ring that lies wholly off screen (or wholly around it) draws nothing,
  // however large its radius.
  const double nearX = std::clamp<double>(x, 0, kScreenWidth - 1), nearY = std::clamp<double>(y, 0, kScreenHeight - 1);
  const double farX = std::max<double>(std::abs(double(x)), std::abs(double(x) - (kScreenWidth - 1)));
  const double farY = std::max<double>(std::abs(double(y)), std::abs(double(y) - (kScreenHeight - 1)));
  if (std::hypot(nearX - x, nearY - y) > radius + 1.0) return 0;
  if (fill == 0 && std::hypot(farX, farY) + 1.0 < radius) return 0;
  if (fill != 0) {
    FilledCircle(x, y, radius, colour);
  } else {
    CircleOutline(x, y, radius);
  }
  return 0;
}

int KitDrawLineSegment(int x1, int y1, int x2, int y2, KitColor colour, int thickness) {
  if (!KitGraphicsReady()) return -1;
  if (KitTraceEnabled())
    KitTrace("KitDrawLineSegment",
             {double(x1), double(y1), double(x2), double(y2), double(colour), double(thickness)});
  if (KitDrawStateInvisible()) return 0;
  KitApplyPrimitiveState(colour);
  if (thickness <= 1) {
    ThinLine(x1, y1, x2, y2);
  } else {
    ThickLine(x1, y1, x2, y2, thickness);
  }
  return 0;
}
