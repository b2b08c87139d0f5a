/*
 * Averages a picture in one pass over its texels, summing each colour channel both plainly and
 * times alpha, then scales the sums to 0..1.
 */
#include "platform/graphics/model/model_picture_mean.h"

#include <cstddef>
#include <cstdint>

ModelPictureMean MeanOfPicture(const KitSoftImage& picture) {
  ModelPictureMean mean;
  if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0) return mean;
  // Sums of bytes and of bytes times alpha: at most 2^16 a texel, so 64 bits
  // hold any picture's.
  uint64_t plain[3] = {}, weighted[3] = {}, alpha = 0;
  for (int y = 0; y < picture.height; ++y) {
    // The pitch counts pixels, not bytes, as it steps a uint32_t pointer; widening before
    // multiplying keeps the product from overflowing int.
    const uint32_t* row = picture.pixels + size_t(y) * size_t(picture.pitch);
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t argb = row[x];
      const uint32_t a = argb >> 24;
      const uint32_t channel[3] = {argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF};
      for (int c = 0; c < 3; ++c) {
        plain[c] += channel[c];
        weighted[c] += channel[c] * a;
      }
      alpha += a;
    }
  }
  const double texels = double(picture.width) * double(picture.height);
  const auto unit = [](double sum, double count) { return float(sum / count / 255.0); };
  mean.plainRed = unit(double(plain[0]), texels);
  mean.plainGreen = unit(double(plain[1]), texels);
  mean.plainBlue = unit(double(plain[2]), texels);
  mean.alpha = unit(double(alpha), texels);
  // With every texel fully transparent the weights sum to zero, and dividing by them would give
  // NaN.
  if (alpha == 0) {
    mean.red = mean.plainRed, mean.green = mean.plainGreen, mean.blue = mean.plainBlue;
  } else {
    // Red 255 at alpha 255 beside red 0 at alpha 0 gives 65025 / 255 / 255 = 1, while plainRed is
    // 0.5.
    mean.red = unit(double(weighted[0]), double(alpha));
    mean.green = unit(double(weighted[1]), double(alpha));
    mean.blue = unit(double(weighted[2]), double(alpha));
  }
  return mean;
}
