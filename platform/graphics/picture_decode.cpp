// Chooses the decoder by the file's first bytes, never by its name.
#include <cstring>

#include "platform/graphics/pixels.h"

namespace {

struct Signature {
  const char* bytes;
  size_t length;
  bool (*decode)(const uint8_t*, size_t, KitPixels*);
};

constexpr Signature kSignatures[] = {
    {"\x89PNG\r\n\x1a\n", 8, KitDecodePng},
    {"\xFF\xD8\xFF", 3, KitDecodeJpeg},
    {"BM", 2, KitDecodeBmp},
};

}  // namespace

bool KitDecodePicture(const uint8_t* data, size_t size, KitPixels* out) {
  *out = KitPixels{};
  for (const Signature& s : kSignatures) {
    if (size >= s.length && std::memcmp(data, s.bytes, s.length) == 0) return s.decode(data, size, out);
  }
  out->error = "not a PNG, JPEG or BMP file";
  return false;
}
