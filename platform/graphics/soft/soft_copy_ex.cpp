// SDL_RenderCopyExF on the software renderer, after its flush: the checks
// and the plain-copy shortcut of the renderer's front end, the queue's
// truncation of the target rectangle to whole pixels, and the software
// back end's turned copy. That one stretches or crops the cell into a
// fresh surface (multiplying its colours first in the None blend mode),
// turns it into another fresh surface, and blits that; in the None mode it
// first clears the turned cell's area with a turned mask, copies the
// alpha, then adds the colours, which leaves each covered pixel exactly
// the turned cell's pixel. The kit reads the picture straight through the
// stretch's stepping and turns only the part of the turned surface the
// canvas shows.
#include <SDL.h>

#include <cstdint>

#include "platform/graphics/soft/blit/blit_clip.h"
#include "platform/graphics/soft/blit/soft_blit.h"
#include "platform/graphics/soft/soft_copy.h"
#include "platform/graphics/soft/turn/soft_scratch.h"
#include "platform/graphics/soft/turn/turn_geometry.h"
#include "platform/graphics/soft/turn/turn_surface.h"

namespace {

// The stretch's 16.16 step from `source` pixels to `target` ones, in the
// library's int arithmetic.
uint32_t KitCopyExStep(int source, int target) {
  return uint32_t(int(uint32_t(source) << 16) / target);
}

}  // namespace

void KitSoftCopyEx(const KitSoftCanvas& canvas, const KitSoftImage& image, const KitSoftTextureState& state,
                   const SDL_Rect& srcrect, const SDL_FRect& dstrect, double angle, const SDL_FPoint& center,
                   SDL_RendererFlip flip, KitSoftScratch& scratch) {
  if (flip == SDL_FLIP_NONE && KitWholeTurns(angle)) {
    KitSoftCopy(canvas, image, state, srcrect, dstrect);
    return;
  }
  const SDL_Rect whole{0, 0, image.width, image.height};
  SDL_Rect source;
  if (!SDL_IntersectRect(&srcrect, &whole, &source)) return;

  const SDL_Rect target{KitSoftTruncate(dstrect.x), KitSoftTruncate(dstrect.y), KitSoftTruncate(dstrect.w),
                        KitSoftTruncate(dstrect.h)};
  const int w = target.w, h = target.h;
  const bool none = state.blend == KitSoftBlend::None;
  const bool blitRequired = !(source.x == 0 && source.y == 0 && source.w == w && source.h == h) ||
                            !(source.x == 0 && source.y == 0 && source.w == image.width && source.h == image.height);
  const bool modulate = none && (state.alpha & state.red & state.green & state.blue) != 255;
  // The cell's mask (None) and the stretched cell are surfaces of the
  // target's size; a size the library cannot make draws nothing.
  if ((none || blitRequired || modulate) && !KitSoftSurfaceFits(w, h)) return;
  // An empty cell covers nothing.
  if (w == 0 || h == 0) return;

  KitTurnCell cell;
  cell.pixels = image.pixels + ptrdiff_t(source.y) * image.pitch + source.x;
  cell.pitch = image.pitch;
  cell.width = w;
  cell.height = h;
  cell.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
  cell.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
  if ((blitRequired || modulate) && !(w == source.w && h == source.h)) {
    // The scaled blit refuses sizes over 65535.
    if (source.w > 65535 || source.h > 65535 || w > 65535 || h > 65535) return;
    // From 32768 pixels on, the stretch's int stepping overflows and the
    // library's reads stray outside the picture; the kit draws nothing.
    if (source.w >= 32768 || source.h >= 32768) return;
    cell.stretched = true;
    cell.stepX = KitCopyExStep(source.w, w);
    cell.stepY = KitCopyExStep(source.h, h);
    // The plain stretch halves its step unsigned, the multiplying blit's
    // int step signed; below 32768 pixels they agree.
    cell.halfStepX = cell.stepX / 2;
    cell.halfStepY = cell.stepY / 2;
  }
  if (modulate) {
    cell.modulate = true;
    cell.red = state.red;
    cell.green = state.green;
    cell.blue = state.blue;
    cell.alpha = state.alpha;
  }

  const KitTurnFrame frame = KitTurnBounds(w, h, angle, center);
  const SDL_Rect& bounds = frame.bounds;
  // The turned surface (and its mask) is made with two guard rows.
  if (!KitSoftSurfaceFits(bounds.w, KitSoftWrap(int64_t(bounds.h) + 2))) return;
  SDL_Rect placed{KitSoftWrap(int64_t(target.x) + bounds.x), KitSoftWrap(int64_t(target.y) + bounds.y), 0, 0};
  KitSoftBlitClip clip;
  if (!KitSoftClipBlit(bounds.w, bounds.h, nullptr, canvas.width, canvas.height, &placed, &clip)) return;
  const KitTurnWalk walk = KitTurnWalkFor(KitQuarterTurns(angle), frame.cosine, frame.sine, bounds, center);
  const SDL_Rect shown{clip.dx, clip.dy, clip.w, clip.h};

  if (none) {
    uint32_t* at = canvas.pixels + ptrdiff_t(shown.y) * canvas.pitch + shown.x;
    KitTurnPart(cell, walk, clip.sx, clip.sy, shown.w, shown.h, at, canvas.pitch, KitTurnFill::Covered);
    return;
  }
  uint32_t* turned = scratch.Turned(size_t(shown.w) * size_t(shown.h));
  KitTurnPart(cell, walk, clip.sx, clip.sy, shown.w, shown.h, turned, shown.w, KitTurnFill::Whole);
  KitSoftBlitSource turnedSource;
  turnedSource.image = KitSoftImage{turned, shown.w, shown.h, shown.w};
  turnedSource.state = state;
  SDL_Rect turnedPlace = shown;
  KitSoftBlitSurface(turnedSource, nullptr, canvas, &turnedPlace);
}
