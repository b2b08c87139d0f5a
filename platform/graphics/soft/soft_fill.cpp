#include "platform/graphics/soft/soft_fill.h"

#include <algorithm>
#include <cstdint>

#include "platform/graphics/soft/rows/blit_rows.h"
#include "platform/graphics/soft/blit/soft_draw.h"
#include "platform/graphics/soft/soft_rect.h"

namespace {

// A fill is a blit of one colour: SDL's blended fill (the colour
// premultiplied by its alpha, then blended over or added, the alpha
// channel blended over or kept) is exactly the generated blitters' formula
// for a source pixel of that colour and alpha, and the plain fill its copy.
constexpr int kKitSoftFillPiece = 1024;

KitSoftRowOp KitSoftFillOp(const KitSoftFillColour& colour) {
  KitSoftRowOp op;
  if (colour.blend != KitSoftBlend::None) {
    op.formula = KitSoftRowFormula::Mixed;
    op.blend = colour.blend;
  }
  return op;
}

}  // namespace

void KitSoftFillRects(const KitSoftCanvas& canvas, const SDL_Rect* rects, int count, const KitSoftFillColour& colour) {
  const uint32_t pixel = uint32_t(colour.alpha) << 24 | uint32_t(colour.red) << 16 | uint32_t(colour.green) << 8 |
                         uint32_t(colour.blue);
  uint32_t row[kKitSoftFillPiece];
  std::fill(row, row + kKitSoftFillPiece, pixel);
  const KitSoftRowOp op = KitSoftFillOp(colour);
  const SDL_Rect whole{0, 0, canvas.width, canvas.height};
  for (int i = 0; i < count; ++i) {
    const SDL_Rect queued{rects[i].x, rects[i].y, std::max(rects[i].w, 1), std::max(rects[i].h, 1)};
    SDL_Rect clipped;
    if (!KitSoftIntersect(queued, whole, &clipped)) continue;
    for (int x = 0; x < clipped.w; x += kKitSoftFillPiece) {
      const int w = std::min(kKitSoftFillPiece, clipped.w - x);
      // Every row reads the same row of the colour.
      const KitSoftImage source{row, w, clipped.h, 0};
      KitSoftDrawUnscaled(op, canvas, source, 0, 0, clipped.x + x, clipped.y, w, clipped.h);
    }
  }
}
