#include "platform/graphics/cell_corners.h"

#include <algorithm>
#include <cmath>

#include "platform/kit_internal.h"

KitCellCorners KitTurnCorners(const SDL_FRect& dest, SDL_FPoint centre, double angleDegrees) {
  // In double, as the renderer works its own turned copies out.
  const double radians = angleDegrees * (3.14159265358979323846 / 180.0);
  const double c = std::cos(radians), s = std::sin(radians);
  const double left = double(dest.x) - centre.x, top = double(dest.y) - centre.y;
  const double right = left + dest.w, bottom = top + dest.h;
  const double xs[4] = {left, right, right, left};
  const double ys[4] = {top, top, bottom, bottom};
  KitCellCorners corners;
  for (int i = 0; i < 4; ++i) {
    corners.point[i] = SDL_FPoint{float(c * xs[i] - s * ys[i] + centre.x), float(s * xs[i] + c * ys[i] + centre.y)};
  }
  return corners;
}

KitCellCorners KitPlainCorners(const SDL_FRect& dest) {
  const float right = dest.x + dest.w, bottom = dest.y + dest.h;
  return KitCellCorners{{{dest.x, dest.y}, {right, dest.y}, {right, bottom}, {dest.x, bottom}}};
}

namespace {

// A convex polygon of at most 8 corners: a quadrilateral cut by the four
// back-buffer edges gains at most one corner per edge.
struct CoveredPolygon {
  double x[8], y[8];
  int count = 0;
};

// Keeps the part of `in` where side * (coordinate - edge) >= 0 on the axis.
CoveredPolygon CutPolygon(const CoveredPolygon& in, bool onX, double edge, double side) {
  CoveredPolygon out;
  for (int i = 0; i < in.count; ++i) {
    const int j = (i + 1) % in.count;
    const double a = side * ((onX ? in.x[i] : in.y[i]) - edge);
    const double b = side * ((onX ? in.x[j] : in.y[j]) - edge);
    if (a >= 0) {
      out.x[out.count] = in.x[i];
      out.y[out.count++] = in.y[i];
    }
    if ((a >= 0) != (b >= 0)) {
      const double t = a / (a - b);
      out.x[out.count] = in.x[i] + t * (in.x[j] - in.x[i]);
      out.y[out.count++] = in.y[i] + t * (in.y[j] - in.y[i]);
    }
  }
  return out;
}

}  // namespace

uint64_t KitClippedArea(const KitCellCorners& corners) {
  CoveredPolygon polygon;
  for (const SDL_FPoint& p : corners.point) {
    // Not-a-number corners (a cell placed from a broken counter) cover
    // nothing.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return 0;
    polygon.x[polygon.count] = p.x;
    polygon.y[polygon.count++] = p.y;
  }
  polygon = CutPolygon(polygon, true, 0, 1);
  polygon = CutPolygon(polygon, true, kKitBackBufferWidth, -1);
  polygon = CutPolygon(polygon, false, 0, 1);
  polygon = CutPolygon(polygon, false, kKitBackBufferHeight, -1);
  double twiceArea = 0;
  for (int i = 0; i < polygon.count; ++i) {
    const int j = (i + 1) % polygon.count;
    twiceArea += polygon.x[i] * polygon.y[j] - polygon.x[j] * polygon.y[i];
  }
  return uint64_t(std::fabs(twiceArea) / 2);
}
