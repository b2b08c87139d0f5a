// A span of stage cells (40 pixels square) that a rectangle may meet, for
// finding blocks without testing every one.
//
// The blocks' hit tests are strict on all four sides: a block edge `l..r`
// meets a query edge `ql..qr` when l < qr and ql < r. A rectangle's span runs
// from the cell holding its left edge to the cell just before its right edge
// (cells meet only what lies strictly inside them), so whenever the two tests
// hold the two spans share a cell. A rectangle with no inside (an edge pair
// equal or reversed) spans the cells from its smaller edge to its larger one.
// The cells are counted in doubles, where a float's fraction of 40 never
// rounds onto a whole cell.
//
// An edge that is not a finite number, or lies beyond kReach pixels, makes
// the span unbounded.
#pragma once
#include <cstdint>

#include "field/entity_rect.h"

struct BlockArea {
  static constexpr float kCellSize = 40.0f;
  static constexpr float kReach = 16777216.0f;  // 2^24: floats still count whole pixels

  int32_t column0 = 0;
  int32_t column1 = -1;
  int32_t row0 = 0;
  int32_t row1 = -1;
  bool unbounded = false;

  // The cells of the rectangle from the float edges the hit tests compare.
  static BlockArea OfRect(float left, float top, float right, float bottom);
  // The same for a rectangle of whole world pixels.
  static BlockArea Of(const EntityRect& rect);
  // The cells of the box around a segment, a pixel wider all round and a
  // little more far out, for tests that meet edges closed: rounding in a
  // crossing test never reaches past it.
  static BlockArea AroundSegment(float x0, float y0, float x1, float y1);

  // The smallest span holding both.
  BlockArea Union(const BlockArea& other) const;

  friend bool operator==(const BlockArea&, const BlockArea&) = default;
};
