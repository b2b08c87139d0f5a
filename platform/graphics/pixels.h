// A decoded picture in memory: ARGB8888 values (0xAARRGGBB), row after row.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit_buffer.h"

struct KitPixels {
  int width = 0;
  int height = 0;
  KitBuffer<uint32_t> argb;  // filled by the decoder, never zeroed first
  std::string error;  // why a decode failed
};

// Pictures larger than this on either side are refused as corrupt: no sheet
// of the game comes near it, and it bounds what a damaged header can ask for.
constexpr int kKitMaxPictureSide = 16384;

// Each returns false (leaving `out` empty but for the reason in `out->error`)
// for a damaged or truncated file; none of them reads outside
// [data, data + size).
bool KitDecodePng(const uint8_t* data, size_t size, KitPixels* out);
bool KitDecodeJpeg(const uint8_t* data, size_t size, KitPixels* out);
bool KitDecodeBmp(const uint8_t* data, size_t size, KitPixels* out);
// Picks the decoder from the first bytes (PNG, JPEG or BMP signature).
bool KitDecodePicture(const uint8_t* data, size_t size, KitPixels* out);
// The size a PNG, JPEG or BMP file's header states, read without decoding
// anything; false when no header of those can be found.
bool KitReadPictureSize(const uint8_t* data, size_t size, int64_t* width, int64_t* height);
