// BMP pictures through SDL's own reader over the bytes in memory.
#include <SDL.h>

#include <cstring>

#include "platform/graphics/pixels.h"
#include "platform/kit_internal.h"

bool KitDecodeBmp(const uint8_t* data, size_t size, KitPixels* out) {
  *out = KitPixels{};
  if (size > size_t(INT32_MAX)) return false;
  SDL_RWops* stream = SDL_RWFromConstMem(data, int(size));
  if (stream == nullptr) {
    KitReportSdlError("opening a BMP in memory");
    return false;
  }
  SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
  if (loaded == nullptr) {
    out->error = std::string("bmp: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (argb == nullptr) {
    KitReportSdlError("converting a BMP");
    return false;
  }
  bool ok = argb->w > 0 && argb->h > 0 && argb->w <= kKitMaxPictureSide && argb->h <= kKitMaxPictureSide;
  if (ok && SDL_LockSurface(argb) == 0) {
    out->width = argb->w;
    out->height = argb->h;
    out->argb.resize(size_t(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
      std::memcpy(out->argb.data() + size_t(y) * argb->w,
                  static_cast<const uint8_t*>(argb->pixels) + size_t(y) * argb->pitch, size_t(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
  } else {
    ok = false;
  }
  SDL_FreeSurface(argb);
  if (!ok) {
    *out = KitPixels{};
    out->error = "bmp: unusable picture";
  }
  return ok;
}
