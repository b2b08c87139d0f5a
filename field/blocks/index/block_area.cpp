/*
 * Turns rectangles and segments given in pixels into inclusive ranges of grid cells. Each axis
 * goes through SpanOf on its own, and Combine joins the two, making the whole area unbounded if
 * either axis is. Segments are first widened into a box and then take the same path as rectangles.
 */
#include "field/blocks/index/block_area.h"

#include <algorithm>
#include <cmath>

namespace {

struct Span {
  int32_t first = 0;
  int32_t last = -1;
  bool bounded = false;
};

// The limit also keeps the later casts to int32_t in range.
bool Within(float v) { return std::isfinite(v) && std::fabs(v) <= BlockArea::kReach; }

int32_t CellHolding(float v) {
  return static_cast<int32_t>(std::floor(static_cast<double>(v) / BlockArea::kCellSize));
}
int32_t CellBefore(float v) {
  return static_cast<int32_t>(std::ceil(static_cast<double>(v) / BlockArea::kCellSize)) - 1;
}

Span SpanOf(float low, float high) {
  if (!Within(low) || !Within(high)) return {};
  // Edges 10 to 80 give cells 0 and 1, as 80 merely touches cell 2; the reversed pair 80 to 10
  // gives 0 to 2.
  if (low < high) return {CellHolding(low), CellBefore(high), true};
  return {CellHolding(high), CellHolding(low), true};
}

BlockArea Combine(Span columns, Span rows) {
  BlockArea area;
  if (!columns.bounded || !rows.bounded) {
    area.unbounded = true;
    return area;
  }
  area.column0 = columns.first;
  area.column1 = columns.last;
  area.row0 = rows.first;
  area.row1 = rows.last;
  return area;
}

}  // namespace

BlockArea BlockArea::OfRect(float left, float top, float right, float bottom) {
  return Combine(SpanOf(left, right), SpanOf(top, bottom));
}

BlockArea BlockArea::Of(const EntityRect& rect) {
  return OfRect(static_cast<float>(rect.left), static_cast<float>(rect.top),
                static_cast<float>(rect.right), static_cast<float>(rect.bottom));
}

BlockArea BlockArea::AroundSegment(float x0, float y0, float x1, float y1) {
  if (!Within(x0) || !Within(y0) || !Within(x1) || !Within(y1)) return Combine({}, {});
  const float reach = std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)});
  // Float rounding grows with the size of the coordinates, so the margin does too: a reach of 2048
  // gives 1 + 2 = 3 pixels.
  const float margin = 1.0f + reach / 1024.0f;
  return OfRect(std::min(x0, x1) - margin, std::min(y0, y1) - margin, std::max(x0, x1) + margin,
                std::max(y0, y1) + margin);
}

BlockArea BlockArea::Union(const BlockArea& other) const {
  BlockArea area;
  if (unbounded || other.unbounded) {
    area.unbounded = true;
    return area;
  }
  area.column0 = std::min(column0, other.column0);
  area.column1 = std::max(column1, other.column1);
  area.row0 = std::min(row0, other.row0);
  area.row1 = std::max(row1, other.row1);
  return area;
}
