// SDL_BlitSurface and SDL_BlitScaled (nearest) on the kit's own pixels.
#include "platform/graphics/soft/blit/soft_blit.h"

#include "platform/graphics/soft/blit/blit_clip.h"
#include "platform/graphics/soft/rows/blit_rows.h"
#include "platform/graphics/soft/blit/soft_draw.h"
#include "platform/graphics/soft/soft_rect.h"

namespace {

// Longest side KitSoftBlitScaled accepts after clipping. A source side up to this still fits 32
// bits when shifted left by 16 for the stretch step.
constexpr int kKitSoftMaxStretch = 65535;

}  // namespace

int KitSoftBlitSurface(const KitSoftBlitSource& source, const SDL_Rect* srcrect, const KitSoftCanvas& canvas,
                       SDL_Rect* dstrect) {
  // KitSoftClipBlit needs a rectangle to read the position from and write back to, so without
  // dstrect a local one at the canvas's origin takes its place.
  SDL_Rect whole{0, 0, canvas.width, canvas.height};
  SDL_Rect* dst = dstrect ? dstrect : &whole;
  KitSoftBlitClip clip;
  if (!KitSoftClipBlit(source.image.width, source.image.height, srcrect, canvas.width, canvas.height, dst, &clip)) {
    return 0;
  }
  const KitSoftRowOp op = KitSoftPickRowOp(source.state, source.alphaChannel, false);
  KitSoftDrawUnscaled(op, canvas, source.image, clip.sx, clip.sy, clip.dx, clip.dy, clip.w, clip.h);
  return 0;
}

int KitSoftBlitScaled(const KitSoftBlitSource& source, const SDL_Rect* srcrect, const KitSoftCanvas& canvas,
                      SDL_Rect* dstrect) {
  const KitSoftImage& image = source.image;
  const int src_w = srcrect ? srcrect->w : image.width;
  const int src_h = srcrect ? srcrect->h : image.height;
  const int dst_w = dstrect ? dstrect->w : canvas.width;
  const int dst_h = dstrect ? dstrect->h : canvas.height;
  // Equal sizes take the unscaled path, which clips in integers and picks its formula with
  // stretched off.
  if (dst_w == src_w && dst_h == src_h) return KitSoftBlitSurface(source, srcrect, canvas, dstrect);

  // SDL_PrivateUpperBlitScaled's clipping, in doubles.
  const double scaling_w = double(dst_w) / src_w;
  // The scales are destination pixels per source pixel, so a trim of the source is multiplied by
  // them to move the destination, and a trim at the canvas is divided by them to move the source.
  const double scaling_h = double(dst_h) / src_h;
  double dst_x0 = 0, dst_y0 = 0, dst_x1 = dst_w, dst_y1 = dst_h;
  if (dstrect) {
    dst_x0 = dstrect->x;
    dst_y0 = dstrect->y;
    dst_x1 = dst_x0 + dst_w;
    dst_y1 = dst_y0 + dst_h;
  }
  double src_x0 = 0, src_y0 = 0, src_x1 = src_w, src_y1 = src_h;
  if (srcrect) {
    src_x0 = srcrect->x;
    src_y0 = srcrect->y;
    src_x1 = src_x0 + src_w;
    src_y1 = src_y0 + src_h;
    // At scale 2, a source starting at -10 moves the destination's left edge 20 to the right; the
    // right edge stays.
    if (src_x0 < 0) {
      dst_x0 -= src_x0 * scaling_w;
      src_x0 = 0;
    }
    if (src_x1 > image.width) {
      dst_x1 -= (src_x1 - image.width) * scaling_w;
      src_x1 = image.width;
    }
    if (src_y0 < 0) {
      dst_y0 -= src_y0 * scaling_h;
      src_y0 = 0;
    }
    if (src_y1 > image.height) {
      dst_y1 -= (src_y1 - image.height) * scaling_h;
      src_y1 = image.height;
    }
  }
  // At scale 2, a destination starting at -30 moves the source's left edge 15 to the right.
  if (dst_x0 < 0) {
    src_x0 -= dst_x0 / scaling_w;
    dst_x0 = 0;
  }
  if (dst_x1 > canvas.width) {
    src_x1 -= (dst_x1 - canvas.width) / scaling_w;
    dst_x1 = canvas.width;
  }
  if (dst_y0 < 0) {
    src_y0 -= dst_y0 / scaling_h;
    dst_y0 = 0;
  }
  if (dst_y1 > canvas.height) {
    src_y1 -= (dst_y1 - canvas.height) / scaling_h;
    dst_y1 = canvas.height;
  }
  // Sizes are rounded from the difference of the exact edges, not taken between rounded edges, so
  // position and size round independently.
  SDL_Rect final_src{KitSoftRound(src_x0), KitSoftRound(src_y0), KitSoftRound(src_x1 - src_x0),
                     KitSoftRound(src_y1 - src_y0)};
  SDL_Rect final_dst{KitSoftRound(dst_x0), KitSoftRound(dst_y0), KitSoftRound(dst_x1 - dst_x0),
                     KitSoftRound(dst_y1 - dst_y0)};
  // Rounding can leave a rectangle reaching over an edge, and KitSoftDrawStretched draws nothing
  // for one that is not fully inside.
  KitSoftIntersect(SDL_Rect{0, 0, image.width, image.height}, final_src, &final_src);
  KitSoftIntersect(SDL_Rect{0, 0, canvas.width, canvas.height}, final_dst, &final_dst);
  // Written before the checks below, so the caller gets the clipped rectangle even when nothing is
  // drawn or -1 is returned.
  if (dstrect) *dstrect = final_dst;
  if (final_dst.w == 0 || final_dst.h == 0 || final_src.w <= 0 || final_src.h <= 0) return 0;

  // SDL_PrivateLowerBlitScaled: a plain copy of a source of the canvas's
  // format goes through SDL_SoftStretch, everything else through the
  // generated stretching blitters; both step alike, and the stretched pick
  // of the formula covers both.
  if (final_src.w > kKitSoftMaxStretch || final_src.h > kKitSoftMaxStretch || final_dst.w > kKitSoftMaxStretch ||
      final_dst.h > kKitSoftMaxStretch) {
    return -1;
  }
  const KitSoftRowOp op = KitSoftPickRowOp(source.state, source.alphaChannel, true);
  // The grid is the clipped destination itself, hence the start at cell 0, 0. A source 50 wide on
  // 100 cells steps half a pixel a cell and samples columns 0, 0, 1, 1 and so on.
  const KitSoftStretch stretch{final_src.x, final_src.y, final_src.w, final_src.h, final_dst.w, final_dst.h};
  KitSoftDrawStretched(op, canvas, image, stretch, 0, 0, final_dst.x, final_dst.y, final_dst.w, final_dst.h);
  return 0;
}
