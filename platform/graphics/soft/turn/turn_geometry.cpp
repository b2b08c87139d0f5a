#include "platform/graphics/soft/turn/turn_geometry.h"

#include <cmath>

namespace {

// The library makes four surfaces on its way (the cell's mask, the
// stretched cell, the turned cell and its turned mask) and clears each. A
// draw that would need one over 1 GiB (a 16384 x 16384 turned cell) draws
// nothing: the library would spend seconds clearing it or its allocation
// would fail, and no picture of the game comes near. The kit itself never
// holds more than the canvas's part of a turned cell.
constexpr int64_t kKitSoftMaxSurfaceBytes = int64_t(1) << 30;

void KitTurnCorner(double sx, double sy, double sinangle, double cosangle, const SDL_FPoint& center, double* dx,
                   double* dy) {
  sx -= center.x;
  sy -= center.y;
  *dx = cosangle * sx - sinangle * sy;
  *dy = sinangle * sx + cosangle * sy;
  *dx += center.x;
  *dy += center.y;
}

// The library's SDL_min / SDL_max, NaN falling as they let it.
double KitTurnMin(double a, double b) { return a < b ? a : b; }
double KitTurnMax(double a, double b) { return a > b ? a : b; }

}  // namespace

bool KitWholeTurns(double angleDegrees) {
  return double(KitSoftTruncate(angleDegrees / 360)) == angleDegrees / 360;
}

int KitQuarterTurns(double angleDegrees) {
  int quarter = KitSoftTruncate(angleDegrees / 90);
  if (double(quarter) != angleDegrees / 90) return -1;
  quarter %= 4;
  if (quarter < 0) quarter += 4;
  return quarter;
}

KitTurnFrame KitTurnBounds(int width, int height, double angleDegrees, const SDL_FPoint& center) {
  // The library's own sine and cosine: the same calls, never merged into
  // one sincos whose last bit may differ.
  const double radangle = angleDegrees * (M_PI / 180.0);
  const double sinangle = SDL_sin(radangle);
  const double cosangle = SDL_cos(radangle);

  double x0, x1, x2, x3, y0, y1, y2, y3;
  KitTurnCorner(0.5, 0.5, sinangle, cosangle, center, &x0, &y0);
  KitTurnCorner(width - 0.5, 0.5, sinangle, cosangle, center, &x1, &y1);
  KitTurnCorner(0.5, height - 0.5, sinangle, cosangle, center, &x2, &y2);
  KitTurnCorner(width - 0.5, height - 0.5, sinangle, cosangle, center, &x3, &y3);

  const int minx = KitSoftTruncate(std::floor(KitTurnMin(KitTurnMin(x0, x1), KitTurnMin(x2, x3))));
  const int maxx = KitSoftTruncate(std::ceil(KitTurnMax(KitTurnMax(x0, x1), KitTurnMax(x2, x3))));
  const int miny = KitSoftTruncate(std::floor(KitTurnMin(KitTurnMin(y0, y1), KitTurnMin(y2, y3))));
  const int maxy = KitSoftTruncate(std::ceil(KitTurnMax(KitTurnMax(y0, y1), KitTurnMax(y2, y3))));

  KitTurnFrame frame;
  frame.bounds.w = KitSoftWrap(int64_t(maxx) - minx);
  frame.bounds.h = KitSoftWrap(int64_t(maxy) - miny);
  frame.bounds.x = minx;
  frame.bounds.y = miny;
  frame.sine = -sinangle;
  frame.cosine = cosangle;

  // Quarter turns take the cell's own size (the corners' rounding could
  // miss it by one) and exact trigonometry.
  const int quarter = KitQuarterTurns(angleDegrees);
  if (quarter >= 0) {
    if (quarter & 1) {
      frame.bounds.w = height;
      frame.bounds.h = width;
      frame.cosine = 0;
      frame.sine = quarter == 1 ? -1 : 1;
    } else {
      frame.bounds.w = width;
      frame.bounds.h = height;
      frame.cosine = quarter == 0 ? 1 : -1;
      frame.sine = 0;
    }
  }
  return frame;
}

bool KitSoftSurfaceFits(int width, int height) {
  if (width < 0 || height < 0) return false;
  const int64_t pitch = int64_t(width) * 4;
  if (pitch > INT32_MAX) return false;
  return pitch * height <= kKitSoftMaxSurfaceBytes;
}

