// The lower blits' loops: the source's rows, or its rows read through a
// table of the columns a stretch samples, handed to the kernels.
#include "platform/graphics/soft/blit/soft_draw.h"

#include <algorithm>

namespace {

// A step of the nearest stretch: (size << 16) / cells in 16.16 fixed point.
// SDL computes it in int, so sizes past 32767 would overflow there; the
// kit's pictures stay far below.
uint32_t KitSoftStretchStep(int size, int cells) {
  return static_cast<uint32_t>((int64_t(size) << 16) / cells);
}

// A stretched rectangle is drawn in pieces of columns this wide.
constexpr int kKitSoftColumnPiece = 1024;

// Whether x, y, w, h lies within a width x height area; the lower blits
// draw nothing else, whatever the clipping upstream computed.
bool KitSoftInside(int x, int y, int w, int h, int width, int height) {
  return w > 0 && h > 0 && x >= 0 && y >= 0 && int64_t(x) + w <= width && int64_t(y) + h <= height;
}

}  // namespace

void KitSoftDrawUnscaled(const KitSoftRowOp& op, const KitSoftCanvas& canvas, const KitSoftImage& image, int sx,
                         int sy, int dx, int dy, int w, int h) {
  if (!KitSoftInside(sx, sy, w, h, image.width, image.height) ||
      !KitSoftInside(dx, dy, w, h, canvas.width, canvas.height)) {
    return;
  }
  const KitSoftRowKernel kernel = KitSoftKernelsFor(op).rows;
  const uint32_t* src = image.pixels + size_t(sy) * size_t(image.pitch) + size_t(sx);
  uint32_t* dst = canvas.pixels + size_t(dy) * size_t(canvas.pitch) + size_t(dx);
  kernel(op, dst, canvas.pitch, src, image.pitch, w, h);
}

void KitSoftDrawStretched(const KitSoftRowOp& op, const KitSoftCanvas& canvas, const KitSoftImage& image,
                          const KitSoftStretch& stretch, int gx, int gy, int dx, int dy, int w, int h) {
  if (!KitSoftInside(stretch.sx, stretch.sy, stretch.sw, stretch.sh, image.width, image.height) ||
      !KitSoftInside(gx, gy, w, h, stretch.gridW, stretch.gridH) ||
      !KitSoftInside(dx, dy, w, h, canvas.width, canvas.height) || stretch.sw > 65535 || stretch.sh > 65535) {
    return;
  }
  const KitSoftColumnKernel kernel = KitSoftKernelsFor(op).columns;
  const uint32_t incx = KitSoftStretchStep(stretch.sw, stretch.gridW);
  const uint32_t incy = KitSoftStretchStep(stretch.sh, stretch.gridH);
  const uint32_t* source = image.pixels + size_t(stretch.sy) * size_t(image.pitch) + size_t(stretch.sx);
  uint32_t* dst = canvas.pixels + size_t(dy) * size_t(canvas.pitch) + size_t(dx);
  // The columns of a piece of a row, worked out once for every row.
  uint32_t columns[kKitSoftColumnPiece];
  const KitSoftSampledRows sampled{source, image.pitch, incy / 2 + uint32_t(gy) * incy, incy, columns};
  for (int x = 0; x < w; x += kKitSoftColumnPiece) {
    const int n = std::min(kKitSoftColumnPiece, w - x);
    uint32_t posx = incx / 2 + uint32_t(gx + x) * incx;
    for (int i = 0; i < n; ++i, posx += incx) columns[i] = posx >> 16;
    kernel(op, dst + x, canvas.pitch, sampled, n, h);
  }
}
