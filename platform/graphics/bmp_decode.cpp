// BMP pictures through SDL's own reader over the bytes in memory. The
// header is checked first: SDL allocates the whole surface before it reads
// a row, so a picture larger than the file can hold is refused unread.
#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "platform/graphics/pixels.h"
#include "platform/kit_internal.h"

namespace {

uint32_t Le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
// A run of an RLE picture is two bytes for at most 255 pixels.
constexpr uint64_t kMaxRlePixelsPerByte = 128;

// False when the header is cut short, names a size beyond the kit's limit,
// or promises more pixels than the rest of the file can hold.
bool HeaderFits(const uint8_t* data, size_t size) {
  if (size < 18) return false;
  const uint32_t infoSize = Le32(data + 14);
  int64_t width = 0, height = 0;
  uint32_t bits = 0, compression = 0;
  if (infoSize == 12) {  // the old OS/2 header: 16-bit sizes
    if (size < 26) return false;
    width = Le16(data + 18);
    height = Le16(data + 20);
    bits = Le16(data + 24);
  } else {
    if (infoSize < 40 || size < 34) return false;
    width = int32_t(Le32(data + 18));
    height = int32_t(Le32(data + 22));
    bits = Le16(data + 28);
    compression = Le32(data + 30);
  }
  if (height < 0) height = -height;  // rows stored top to bottom
  if (width <= 0 || height <= 0 || width > kKitMaxPictureSide || height > kKitMaxPictureSide) return false;
  const uint32_t pixelOffset = Le32(data + 10);
  if (pixelOffset > size) return false;
  const uint64_t held = size - pixelOffset;
  if (compression == kRle8 || compression == kRle4) return uint64_t(width) * height <= held * kMaxRlePixelsPerByte;
  if (bits == 0 || bits > 32) return false;
  const uint64_t rowBytes = (uint64_t(width) * bits + 31) / 32 * 4;
  return rowBytes * uint64_t(height) <= held;
}

}  // namespace

bool KitDecodeBmp(const uint8_t* data, size_t size, KitPixels* out) {
  *out = KitPixels{};
  if (size > size_t(INT32_MAX) || !HeaderFits(data, size)) {
    out->error = "bmp: damaged header or more pixels than the file holds";
    return false;
  }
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
