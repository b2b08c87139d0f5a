/*
 * Clips a blit first against the source image and then against the canvas, carrying each trim at
 * the left or top over to the other side so that source and destination pixels stay paired. The
 * size comes from the source side alone: the w and h that dstrect brings in are overwritten, not
 * read. Each rectangle sum is taken in 64 bits before KitSoftWrap, and the closing test decides
 * whether what remains may be drawn.
 */
#include "platform/graphics/soft/blit/blit_clip.h"

#include "platform/graphics/soft/soft_rect.h"

bool KitSoftClipBlit(int sourceW, int sourceH, const SDL_Rect* srcrect, int canvasW, int canvasH,
                     SDL_Rect* dstrect, KitSoftBlitClip* clip) {
  int srcx = 0, srcy = 0, w = sourceW, h = sourceH;
  if (srcrect) {
    srcx = srcrect->x;
    w = srcrect->w;
    // A source x of -3 with w 10 and destination x 5 becomes srcx 0, w 7 and destination x 8.
    if (srcx < 0) {
      w = KitSoftWrap(int64_t(w) + srcx);
      dstrect->x = KitSoftWrap(int64_t(dstrect->x) - srcx);
      srcx = 0;
    }
    const int maxw = sourceW - srcx;
    if (maxw < w) w = maxw;
    srcy = srcrect->y;
    h = srcrect->h;
    if (srcy < 0) {
      h = KitSoftWrap(int64_t(h) + srcy);
      dstrect->y = KitSoftWrap(int64_t(dstrect->y) - srcy);
      srcy = 0;
    }
    const int maxh = sourceH - srcy;
    if (maxh < h) h = maxh;
  }
  int dx = KitSoftWrap(0 - int64_t(dstrect->x));
  if (dx > 0) {
    w = KitSoftWrap(int64_t(w) - dx);
    dstrect->x = KitSoftWrap(int64_t(dstrect->x) + dx);
    srcx = KitSoftWrap(int64_t(srcx) + dx);
  }
  // dx now holds the overhang at the right, which costs width only: x 95 and w 10 on a canvas 100
  // wide leave w 5.
  dx = KitSoftWrap(int64_t(KitSoftWrap(int64_t(dstrect->x) + w)) - canvasW);
  if (dx > 0) w = KitSoftWrap(int64_t(w) - dx);
  int dy = KitSoftWrap(0 - int64_t(dstrect->y));
  if (dy > 0) {
    h = KitSoftWrap(int64_t(h) - dy);
    dstrect->y = KitSoftWrap(int64_t(dstrect->y) + dy);
    srcy = KitSoftWrap(int64_t(srcy) + dy);
  }
  dy = KitSoftWrap(int64_t(KitSoftWrap(int64_t(dstrect->y) + h)) - canvasH);
  if (dy > 0) h = KitSoftWrap(int64_t(h) - dy);
  // SDL's sums wrap around at the ends of the int range, and a source
  // rectangle there can come out of the clip pointing far outside the
  // source (SDL then reads there and crashes): such a blit draws nothing.
  const bool inside = srcx >= 0 && srcy >= 0 && int64_t(srcx) + w <= sourceW && int64_t(srcy) + h <= sourceH &&
                      dstrect->x >= 0 && dstrect->y >= 0 && int64_t(dstrect->x) + w <= canvasW &&
                      int64_t(dstrect->y) + h <= canvasH;
  if (w > 0 && h > 0 && inside) {
    dstrect->w = w;
    dstrect->h = h;
    *clip = KitSoftBlitClip{srcx, srcy, dstrect->x, dstrect->y, w, h};
    return true;
  }
  // Only the size is cleared: dstrect keeps its position as moved so far, and clip is not written.
  dstrect->w = 0;
  dstrect->h = 0;
  return false;
}
