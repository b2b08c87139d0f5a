// SDL_RenderCopyF as SDL 2.26's software renderer draws it, straight onto
// the canvas: the renderer's own checks, the float rectangle truncated to
// ints, then a plain blit, a scaled blit, or, for a scaled rectangle over
// the canvas's edge, what SDL gets by stretching into a temporary surface
// and blitting that: each visible pixel is sampled from where the stretch
// would have put it, and blended directly.
#include "platform/graphics/soft/soft_copy.h"

#include "platform/graphics/soft/blit/blit_clip.h"
#include "platform/graphics/soft/rows/blit_rows.h"
#include "platform/graphics/soft/blit/soft_blit.h"
#include "platform/graphics/soft/blit/soft_draw.h"
#include "platform/graphics/soft/soft_rect.h"

namespace {

// The largest stretch SDL performs; past it the temporary stays as
// created, all zero pixels.
constexpr int kKitSoftCopyMaxStretch = 65535;
// A temporary surface wider than this has a pitch past the int range, and
// SDL does not create it.
constexpr int kKitSoftCopyMaxTemporaryWidth = 0x7FFFFFFF / 4;

void KitSoftCopyOverEdge(const KitSoftCanvas& canvas, const KitSoftImage& image, const KitSoftTextureState& state,
                         const SDL_Rect& src, SDL_Rect dst) {
  if (dst.w < 0 || dst.h < 0 || dst.w > kKitSoftCopyMaxTemporaryWidth) return;
  if (dst.w == 0 || dst.h == 0) return;
  const int gridW = dst.w, gridH = dst.h;
  KitSoftBlitClip clip;
  if (!KitSoftClipBlit(dst.w, dst.h, nullptr, canvas.width, canvas.height, &dst, &clip)) return;
  const KitSoftRowOp op = KitSoftPickRowOp(state, true, false);
  if (src.w > kKitSoftCopyMaxStretch || src.h > kKitSoftCopyMaxStretch || gridW > kKitSoftCopyMaxStretch ||
      gridH > kKitSoftCopyMaxStretch) {
    static const uint32_t kKitSoftZeroPixel = 0;
    const KitSoftImage zero{&kKitSoftZeroPixel, 1, 1, 1};
    KitSoftDrawStretched(op, canvas, zero, KitSoftStretch{0, 0, 1, 1, gridW, gridH}, clip.sx, clip.sy, clip.dx, clip.dy,
                         clip.w, clip.h);
    return;
  }
  const KitSoftStretch stretch{src.x, src.y, src.w, src.h, gridW, gridH};
  KitSoftDrawStretched(op, canvas, image, stretch, clip.sx, clip.sy, clip.dx, clip.dy, clip.w, clip.h);
}

}  // namespace

void KitSoftCopy(const KitSoftCanvas& canvas, const KitSoftImage& image, const KitSoftTextureState& state,
                 const SDL_Rect& srcrect, const SDL_FRect& dstrect) {
  SDL_Rect src{0, 0, image.width, image.height};
  if (!KitSoftIntersect(srcrect, src, &src)) return;
  const SDL_FRect viewport{0.0f, 0.0f, float(canvas.width), float(canvas.height)};
  if (!KitSoftHasIntersectionF(dstrect, viewport)) return;
  SDL_Rect dst{KitSoftTruncate(dstrect.x), KitSoftTruncate(dstrect.y), KitSoftTruncate(dstrect.w),
               KitSoftTruncate(dstrect.h)};
  const KitSoftBlitSource source{image, state, true};
  if (src.w == dst.w && src.h == dst.h) {
    KitSoftBlitSurface(source, &src, canvas, &dst);
    return;
  }
  const bool overEdge = dst.x < 0 || dst.y < 0 || KitSoftWrap(int64_t(dst.x) + dst.w) > canvas.width ||
                        KitSoftWrap(int64_t(dst.y) + dst.h) > canvas.height;
  if (overEdge) {
    KitSoftCopyOverEdge(canvas, image, state, src, dst);
  } else {
    KitSoftBlitScaled(source, &src, canvas, &dst);
  }
}
