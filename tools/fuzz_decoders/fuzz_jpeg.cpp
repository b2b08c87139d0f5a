// libFuzzer target: the JPEG decoder on arbitrary bytes. It must refuse or
// decode without reading outside the input, and a picture it gives back
// holds exactly width x height pixels.
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/pixels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KitPixels pixels;
  const bool ok = KitDecodeJpeg(data, size, &pixels);
  if (ok && (pixels.width <= 0 || pixels.height <= 0 ||
             pixels.argb.size() != size_t(pixels.width) * size_t(pixels.height)))
    abort();
  if (!ok && (!pixels.argb.empty() || pixels.error.empty())) abort();
  return 0;
}
