// PNG pictures through libpng, read from memory. libpng reports errors by
// longjmp: the decode keeps everything it must free outside the jumping
// frame, so a damaged file costs no leak.
#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>

#include "platform/graphics/pixels.h"

namespace {

struct PngSource {
  const uint8_t* data;
  size_t size;
  size_t offset;
};

struct PngDecode {
  png_structp png = nullptr;
  std::string error;
  png_infop info = nullptr;
  PngSource source{};
  std::vector<png_bytep> rows;
  ~PngDecode() {
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
  }
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (length > source->size - source->offset) png_error(png, "truncated file");
  std::memcpy(out, source->data + source->offset, length);
  source->offset += length;
}

void OnError(png_structp png, png_const_charp message) {
  static_cast<PngDecode*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Runs the libpng calls that may jump; touches only *d and *out, which live
// in the callers' frames.
bool Decode(PngDecode* d, KitPixels* out) {
  if (setjmp(png_jmpbuf(d->png))) return false;
  png_set_read_fn(d->png, &d->source, ReadFromMemory);
  png_set_user_limits(d->png, kKitMaxPictureSide, kKitMaxPictureSide);
  png_read_info(d->png, d->info);
  png_uint_32 width = 0, height = 0;
  png_get_IHDR(d->png, d->info, &width, &height, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Deflate packs at most about 1032 bytes into one: a header promising
  // more pixels than the file could hold is damaged, and is refused before
  // its rows are allocated.
  const uint64_t rawBytes = uint64_t(height) * (uint64_t(png_get_rowbytes(d->png, d->info)) + 1);
  if (rawBytes > uint64_t(d->source.size) * 1032 + 4096) png_error(d->png, "more pixels than the file holds");
  // Everything becomes 8-bit with alpha (pictures without alpha get an
  // opaque one), in the byte order of a 0xAARRGGBB value in memory, so the
  // rows land straight in the picture's pixels.
  png_set_expand(d->png);
  png_set_strip_16(d->png);
  png_set_gray_to_rgb(d->png);
  png_set_add_alpha(d->png, 0xFF, PNG_FILLER_AFTER);
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(d->png);  // B G R A
  } else {
    png_set_swap_alpha(d->png);  // A R G B
  }
  png_set_interlace_handling(d->png);
  png_read_update_info(d->png, d->info);
  if (png_get_rowbytes(d->png, d->info) != size_t(width) * 4) png_error(d->png, "unexpected row size");
  out->argb.resize(size_t(width) * height);
  d->rows.resize(height);
  auto* pixels = reinterpret_cast<png_bytep>(out->argb.data());
  for (png_uint_32 y = 0; y < height; ++y) d->rows[y] = pixels + size_t(y) * width * 4;
  png_read_image(d->png, d->rows.data());
  png_read_end(d->png, nullptr);
  out->width = int(width);
  out->height = int(height);
  return true;
}

}  // namespace

bool KitDecodePng(const uint8_t* data, size_t size, KitPixels* out) {
  *out = KitPixels{};
  PngDecode d;
  d.source = PngSource{data, size, 0};
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, OnError, OnWarning);
  if (d.png == nullptr || (d.info = png_create_info_struct(d.png)) == nullptr) {
    out->error = "png: out of memory";
    return false;
  }
  if (!Decode(&d, out)) {
    *out = KitPixels{};
    out->error = "png: " + d.error;
    return false;
  }
  return true;
}
