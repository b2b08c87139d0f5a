#include "platform/graphics/draw_cell.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/graphics/cell_corners.h"
#include "platform/graphics/graphics_state.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/soft/soft_back_buffer.h"
#include "platform/graphics/soft/soft_copy.h"
#include "platform/kit_internal.h"
#include "platform/movie/movie_picture.h"

bool KitPictureSize(KitHandle image, int* width, int* height) {
  KitPicture* picture = KitFindPicture(image);
  if (picture == nullptr) return KitMoviePictureSize(image, width, height);
  *width = picture->width();
  *height = picture->height();
  return true;
}

int KitDrawPictureCell(KitHandle image, int srcX, int srcY, int width, int height,
                       const KitCellPlacement& placement, bool transparent) {
  // A movie picture draws its current frame through the same path. The
  // handle is looked up once: the game makes thousands of these draws a
  // frame.
  KitPicture* picture = KitFindPicture(image);
  int pictureWidth = 0, pictureHeight = 0;
  if (picture != nullptr) {
    pictureWidth = picture->width();
    pictureHeight = picture->height();
  } else if (!KitMoviePictureSize(image, &pictureWidth, &pictureHeight)) {
    return -1;
  }
  if (width <= 0 || height <= 0 || KitDrawStateInvisible()) return 0;
  // Clip the cell to the picture in 64 bits: callers compute cells from
  // counters that can run far outside the sheet.
  const int64_t x0 = std::max<int64_t>(srcX, 0);
  const int64_t y0 = std::max<int64_t>(srcY, 0);
  const int64_t x1 = std::min<int64_t>(int64_t(srcX) + width, pictureWidth);
  const int64_t y1 = std::min<int64_t>(int64_t(srcY) + height, pictureHeight);
  if (x1 <= x0 || y1 <= y0) return 0;
  const float offsetX = float(placement.flipX ? int64_t(srcX) + width - x1 : x0 - srcX);
  const float offsetY = float(placement.flipY ? int64_t(srcY) + height - y1 : y0 - srcY);
  const SDL_Rect source{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
  const SDL_FRect dest{placement.x + offsetX * placement.scaleX, placement.y + offsetY * placement.scaleY,
                       float(source.w) * placement.scaleX, float(source.h) * placement.scaleY};

  // A mirrored cell is the mirrored cell of the mirror image: a plain copy,
  // no per-draw flip.
  SDL_Rect from = source;
  if (placement.flipX) from.x = pictureWidth - source.x - source.w;
  // Only unturned copies of opaque pictures become plain copies: turned in
  // the plain mode, the software renderer builds and turns a mask besides
  // to keep the corners outside the picture undrawn, which costs more than
  // the blend. Movie frames come from a decoder module, so their alpha is
  // not assumed.
  const bool turned = placement.angleDegrees != 0 || placement.flipY;
  const KitSoftTextureState state =
      KitTextureStateFor(transparent, !turned && picture != nullptr && picture->TextureOpaque(transparent));
  // Turned about the centre of the whole cell, wherever the clipped part
  // lies.
  const SDL_FPoint centre{placement.x + float(width) * placement.scaleX / 2 - dest.x,
                          placement.y + float(height) * placement.scaleY / 2 - dest.y};
  if (KitGfx().countCovered) {
    KitGfx().coveredPixels +=
        KitClippedArea(turned ? KitTurnCorners(dest, SDL_FPoint{dest.x + centre.x, dest.y + centre.y},
                                               placement.angleDegrees)
                              : KitPlainCorners(dest));
  }
  const SDL_RendererFlip flip = placement.flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;

  if (KitOwnDrawingRuns() && picture != nullptr) {
    const KitSoftImage pixels = picture->SoftPixels(transparent, placement.flipX);
    if (pixels.pixels == nullptr) return 0;
    KitSoftBackBuffer& soft = *KitSoftBack();
    soft.Settle();
    if (!turned) {
      KitSoftCopy(soft.canvas(), pixels, state, from, dest);
    } else {
      KitSoftCopyEx(soft.canvas(), pixels, state, from, dest, placement.angleDegrees, centre, flip,
                    KitGfx().softScratch);
    }
    return 0;
  }

  SDL_Texture* texture = picture != nullptr ? picture->Texture(transparent, placement.flipX)
                                             : KitMovieFrameTexture(image, placement.flipX);
  if (texture == nullptr) return 0;
  KitApplyTextureState(texture, state);
  SDL_Renderer* renderer = KitRenderer();
  const int result = !turned ? SDL_RenderCopyF(renderer, texture, &from, &dest)
                             : SDL_RenderCopyExF(renderer, texture, &from, &dest, placement.angleDegrees,
                                                 &centre, flip);
  if (result != 0) KitReportSdlError("drawing a picture");
  return 0;
}

int KitCheckPictureHandle(KitHandle image) {
  return KitFindPicture(image) != nullptr || KitIsMoviePicture(image) ? 0 : -1;
}
