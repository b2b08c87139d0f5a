// JPEG files for the picture tests: an 8x8 picture of one colour, encoded
// with libjpeg in the colour space given.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "tools/demo_data/jpeg_compress.h"

// `texel` holds the colour's components, one per component of `space`.
inline std::string OneColourJpeg(J_COLOR_SPACE space, const std::vector<unsigned char>& texel) {
  JpegLayout layout;
  layout.components = int(texel.size());
  layout.space = space;
  layout.codedInSpace = true;
  layout.quality = 100;
  const std::vector<uint8_t> bytes = CompressJpeg(layout, [&](int, JSAMPLE* row) {
    for (int x = 0; x < layout.width; ++x) std::copy(texel.begin(), texel.end(), row + size_t(x) * texel.size());
  });
  return std::string(bytes.begin(), bytes.end());
}
