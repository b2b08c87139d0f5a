// A picture's stated size from its header alone: the PNG IHDR chunk, the
// first JPEG frame header (SOF) or the BMP info header, so a caller can
// refuse a picture too large to hold before a decoder allocates for it.
#include <cstring>

#include "platform/graphics/pixels.h"

namespace picture_size {

uint32_t Big16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t Big32(const uint8_t* p) { return Big16(p) << 16 | Big16(p + 2); }
uint32_t Little16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Little32(const uint8_t* p) { return Little16(p) | Little16(p + 2) << 16; }

bool PngSize(const uint8_t* data, size_t size, int64_t* width, int64_t* height) {
  // Signature, then the IHDR chunk: length, type, width, height.
  if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
  *width = Big32(data + 16);
  *height = Big32(data + 20);
  return true;
}

bool IsFrameHeader(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool JpegSize(const uint8_t* data, size_t size, int64_t* width, int64_t* height) {
  size_t at = 2;
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return false;
    const uint8_t marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the data
    const size_t length = Big16(data + at + 2);
    if (length < 2) return false;
    if (IsFrameHeader(marker)) {
      if (length < 7 || at + 9 > size) return false;
      *height = Big16(data + at + 5);
      *width = Big16(data + at + 7);
      return true;
    }
    at += 2 + length;
  }
  return false;
}

bool BmpSize(const uint8_t* data, size_t size, int64_t* width, int64_t* height) {
  if (size < 18) return false;
  if (Little32(data + 14) == 12) {  // the old OS/2 header: 16-bit sizes
    if (size < 22) return false;
    *width = Little16(data + 18);
    *height = Little16(data + 20);
    return true;
  }
  if (size < 26) return false;
  *width = int32_t(Little32(data + 18));
  const int64_t h = int32_t(Little32(data + 22));
  *height = h < 0 ? -h : h;  // rows stored top to bottom
  return true;
}

}  // namespace picture_size

bool KitReadPictureSize(const uint8_t* data, size_t size, int64_t* width, int64_t* height) {
  if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0)
    return picture_size::PngSize(data, size, width, height);
  if (size >= 3 && std::memcmp(data, "\xFF\xD8\xFF", 3) == 0) return picture_size::JpegSize(data, size, width, height);
  if (size >= 2 && std::memcmp(data, "BM", 2) == 0) return picture_size::BmpSize(data, size, width, height);
  return false;
}
