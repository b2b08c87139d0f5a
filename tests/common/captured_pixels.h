// Reading back the frames the replay captures as PNG files, to compare them
// with the pictures a scene draws.
#pragma once
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics/pixels.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

// The picture in a PNG, BMP or JPEG file; width 0 (and the reason in
// error) when it cannot be read.
inline KitPixels ReadPictureFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  KitPixels pixels;
  if (bytes.empty()) {
    pixels.error = "cannot read " + path;
    return pixels;
  }
  if (!KitDecodePicture(bytes.data(), bytes.size(), &pixels)) pixels.width = pixels.height = 0;
  return pixels;
}

inline int Channel(uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

// The pixels of the capture in the rectangle (x, y, width, height) whose
// colour is not that of the picture drawn with its top-left corner at (x, y)
// or up to `maxAbove` brighter in any channel (for additive layers drawn
// over it). Alpha is not compared.
inline int PixelsUnlikeThePicture(const KitPixels& capture, const KitPixels& picture, int x, int y, int width,
                                  int height, int maxAbove = 0) {
  int unlike = 0;
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      const uint32_t got = capture.argb[size_t(y + py) * size_t(capture.width) + size_t(x + px)];
      const uint32_t want = picture.argb[size_t(py) * size_t(picture.width) + size_t(px)];
      for (int shift : {16, 8, 0}) {
        const int above = Channel(got, shift) - Channel(want, shift);
        if (above < 0 || above > maxAbove) {
          ++unlike;
          break;
        }
      }
    }
  }
  return unlike;
}

// The share of the capture's pixels that are black (every channel below 16).
inline double BlackShare(const KitPixels& capture) {
  if (capture.argb.empty()) return 1.0;
  size_t black = 0;
  for (uint32_t p : capture.argb) black += Channel(p, 16) < 16 && Channel(p, 8) < 16 && Channel(p, 0) < 16;
  return double(black) / double(capture.argb.size());
}

// One frame of a harness that captures it into captureDir: the screen
// cleared to black, then `draw`, then the flip. The capture, read back.
template <class Draw>
KitPixels CaptureNextFrame(const std::string& captureDir, Draw draw) {
  const int frame = kit_harness::FrameCount();
  kit_harness::RunFrames(1, [&](int) {
    KitClearScreen();
    draw();
  });
  const std::string name = std::to_string(frame);
  return ReadPictureFile(captureDir + "/frame_" + std::string(5 - std::min<size_t>(5, name.size()), '0') + name +
                         ".png");
}
