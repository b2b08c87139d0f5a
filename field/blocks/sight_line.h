// Whether a line of sight crosses a block: a side of the block's hit
// rectangle meets the segment, ends included; parallel lines never meet.
#pragma once
#include "field/blocks/block.h"
#include "field/entity_rect.h"

namespace sight_line {

struct Point {
  float x, y;
};

inline bool SegmentsCross(Point a1, Point a2, Point b1, Point b2) {
  const float dax = a2.x - a1.x, day = a2.y - a1.y;
  const float dbx = b2.x - b1.x, dby = b2.y - b1.y;
  const float denominator = dax * dby - day * dbx;
  if (denominator == 0.0f) return false;
  const float ox = b1.x - a1.x, oy = b1.y - a1.y;
  const float t = (ox * dby - oy * dbx) / denominator;
  const float u = (ox * day - oy * dax) / denominator;
  return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

// The sides in the order the sight test has always tried them: left, top,
// bottom, right.
inline bool CrossesHitRect(const Block& block, Point from, Point to) {
  const EntityRect r = block.GetHitRectOffsets();
  const Point topLeft{block.x + r.left, block.y + r.top};
  const Point topRight{block.x + r.right, block.y + r.top};
  const Point bottomLeft{block.x + r.left, block.y + r.bottom};
  const Point bottomRight{block.x + r.right, block.y + r.bottom};
  return SegmentsCross(from, to, topLeft, bottomLeft) || SegmentsCross(from, to, topLeft, topRight) ||
         SegmentsCross(from, to, bottomLeft, bottomRight) || SegmentsCross(from, to, topRight, bottomRight);
}

}  // namespace sight_line
