// The lower blits' loops: rows of the source (or, stretched, of the cells
// sampled from it, gathered in chunks on the stack) handed to the row
// kernel.
#include "platform/graphics/soft/soft_draw.h"

#include <algorithm>

namespace {

// A step of the nearest stretch: (size << 16) / cells in 16.16 fixed point.
// SDL computes it in int, so sizes past 32767 would overflow there; the
// kit's pictures stay far below.
uint32_t KitSoftStretchStep(int size, int cells) {
  return static_cast<uint32_t>((int64_t(size) << 16) / cells);
}

}  // namespace

void KitSoftDrawUnscaled(const KitSoftRowOp& op, const KitSoftCanvas& canvas, const KitSoftImage& image, int sx,
                         int sy, int dx, int dy, int w, int h) {
  const KitSoftRowKernel kernel = KitSoftKernelFor(op);
  for (int y = 0; y < h; ++y) {
    const uint32_t* src = image.pixels + size_t(sy + y) * size_t(image.pitch) + size_t(sx);
    uint32_t* dst = canvas.pixels + size_t(dy + y) * size_t(canvas.pitch) + size_t(dx);
    kernel(op, dst, src, w);
  }
}

void KitSoftDrawStretched(const KitSoftRowOp& op, const KitSoftCanvas& canvas, const KitSoftImage& image,
                          const KitSoftStretch& stretch, int gx, int gy, int dx, int dy, int w, int h) {
  const KitSoftRowKernel kernel = KitSoftKernelFor(op);
  const uint32_t incx = KitSoftStretchStep(stretch.sw, stretch.gridW);
  const uint32_t incy = KitSoftStretchStep(stretch.sh, stretch.gridH);
  constexpr int kChunk = 256;
  uint32_t gathered[kChunk];
  for (int y = 0; y < h; ++y) {
    const uint32_t posy = incy / 2 + uint32_t(gy + y) * incy;
    const uint32_t* srcRow =
        image.pixels + size_t(stretch.sy + int(posy >> 16)) * size_t(image.pitch) + size_t(stretch.sx);
    uint32_t* dst = canvas.pixels + size_t(dy + y) * size_t(canvas.pitch) + size_t(dx);
    uint32_t posx = incx / 2 + uint32_t(gx) * incx;
    for (int x = 0; x < w; x += kChunk) {
      const int n = std::min(kChunk, w - x);
      for (int i = 0; i < n; ++i, posx += incx) gathered[i] = srcRow[posx >> 16];
      kernel(op, dst + x, gathered, n);
    }
  }
}
