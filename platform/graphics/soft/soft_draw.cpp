// The lower blits' loops: the source's rows, or its rows read through a
// table of the columns a stretch samples, handed to the kernels.
#include "platform/graphics/soft/soft_draw.h"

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

// The canvas row a few rows down is asked for early: a picture's rows are
// a canvas pitch apart, a stride the processor does not foresee.
constexpr int kKitSoftPrefetchRows = 3;

}  // namespace

void KitSoftDrawUnscaled(const KitSoftRowOp& op, const KitSoftCanvas& canvas, const KitSoftImage& image, int sx,
                         int sy, int dx, int dy, int w, int h) {
  const KitSoftRowKernel kernel = KitSoftKernelsFor(op).rows;
  const uint32_t* src = image.pixels + size_t(sy) * size_t(image.pitch) + size_t(sx);
  uint32_t* dst = canvas.pixels + size_t(dy) * size_t(canvas.pitch) + size_t(dx);
  kernel(op, dst, canvas.pitch, src, image.pitch, w, h);
}

void KitSoftDrawStretched(const KitSoftRowOp& op, const KitSoftCanvas& canvas, const KitSoftImage& image,
                          const KitSoftStretch& stretch, int gx, int gy, int dx, int dy, int w, int h) {
  const KitSoftColumnKernel kernel = KitSoftKernelsFor(op).columns;
  const uint32_t incx = KitSoftStretchStep(stretch.sw, stretch.gridW);
  const uint32_t incy = KitSoftStretchStep(stretch.sh, stretch.gridH);
  const uint32_t* source = image.pixels + size_t(stretch.sy) * size_t(image.pitch) + size_t(stretch.sx);
  uint32_t* dst = canvas.pixels + size_t(dy) * size_t(canvas.pitch) + size_t(dx);
  // The columns of a piece of a row, worked out once for every row.
  uint32_t columns[kKitSoftColumnPiece];
  for (int x = 0; x < w; x += kKitSoftColumnPiece) {
    const int n = std::min(kKitSoftColumnPiece, w - x);
    uint32_t posx = incx / 2 + uint32_t(gx + x) * incx;
    for (int i = 0; i < n; ++i, posx += incx) columns[i] = posx >> 16;
    uint32_t* out = dst + x;
    for (int y = 0; y < h; ++y, out += canvas.pitch) {
      if (y + kKitSoftPrefetchRows < h) {
        __builtin_prefetch(out + kKitSoftPrefetchRows * canvas.pitch, 1);
        __builtin_prefetch(out + kKitSoftPrefetchRows * canvas.pitch + n - 1, 1);
      }
      const uint32_t srcy = (incy / 2 + uint32_t(gy + y) * incy) >> 16;
      kernel(op, out, source + size_t(srcy) * size_t(image.pitch), columns, n);
    }
  }
}
