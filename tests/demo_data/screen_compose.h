// Screens put together from the demo set's pictures as a scene lays them:
// each cut of a picture at its place on a 1024 x 768 screen, black before
// anything is laid, blended as the kit's alpha blending does (the picture's
// alpha scaled by the draw's), its colour scaled by the draw brightness.
// Each screen is composed twice, with the pictures' words and with every
// word empty: where the two differ is where the words are.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "demo_data/empty_words.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace screen_compose {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// A demo picture as drawn, and as drawn with its words empty; drawn once a
// process. `error` takes what went wrong drawing it.
struct Drawn {
  Canvas words{0, 0};
  Canvas blank{0, 0};
  std::string error;
};

inline const Drawn& DemoPicture(const std::string& file) {
  static std::map<std::string, Drawn> drawn;
  auto found = drawn.find(file);
  if (found != drawn.end()) return found->second;
  Drawn pictures;
  std::string wordsError, blankError;
  pictures.words = DrawDemoPicture(file, PictureSizeFor(file), &wordsError);
  pictures.blank = DrawWithEmptyWords(file, &blankError);
  pictures.error = wordsError + blankError;
  return drawn.emplace(file, std::move(pictures)).first->second;
}

// One draw: the cut of `file` put at (x, y), or with no file a rectangle of
// the cut's size there in `fill` (0xRRGGBB), at `alpha` (255 opaque) and
// with the draw brightness (255 each: as drawn); blended, or with `add`
// added as the kit's additive blending does.
struct Lay {
  const char* file;
  PictureCell cut;
  int x, y;
  int alpha = 255;
  int red = 255, green = 255, blue = 255;
  uint32_t fill = 0;
  bool add = false;
};

// A picture laid whole with its top-left at (x, y), which may lie off the
// screen: only what falls on the screen is cut.
inline Lay WholeAt(const char* file, int width, int height, int x, int y) {
  const int left = std::max(0, -x), top = std::max(0, -y);
  return {file, {left, top, width - left, height - top}, x + left, y + top};
}

struct Screen {
  std::vector<uint32_t> rgb = std::vector<uint32_t>(size_t(kScreenWidth) * kScreenHeight, 0);
  uint32_t At(int x, int y) const { return rgb[size_t(y) * kScreenWidth + size_t(x)]; }
};

inline void LayOn(Screen& screen, const Lay& lay, bool blankWords) {
  const Canvas* picture = nullptr;
  if (lay.file != nullptr) {
    const Drawn& drawn = DemoPicture(lay.file);
    picture = blankWords ? &drawn.blank : &drawn.words;
  }
  const int scale[3] = {lay.red, lay.green, lay.blue};
  for (int y = 0; y < lay.cut.height; ++y)
    for (int x = 0; x < lay.cut.width; ++x) {
      const int px = lay.cut.x + x, py = lay.cut.y + y, sx = lay.x + x, sy = lay.y + y;
      if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight) continue;
      uint32_t src = lay.fill << 8 | 0xFFu;
      if (picture != nullptr) {
        if (px < 0 || py < 0 || px >= picture->width || py >= picture->height) continue;
        src = picture->At(px, py);
      }
      const int a = int(src & 0xFF) * lay.alpha / 255;
      uint32_t& dst = screen.rgb[size_t(sy) * kScreenWidth + size_t(sx)];
      uint32_t out = 0;
      for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        const int s = (int(src >> (shift + 8)) & 0xFF) * scale[c] / 255, d = int(dst >> shift) & 0xFF;
        const int mixed = lay.add ? std::min(255, d + (s * a + 127) / 255) : (s * a + d * (255 - a) + 127) / 255;
        out |= uint32_t(mixed) << shift;
      }
      dst = out;
    }
}

inline Screen Compose(const std::vector<Lay>& lays, bool blankWords) {
  Screen screen;
  for (const Lay& lay : lays) LayOn(screen, lay, blankWords);
  return screen;
}

inline int Luminance(uint32_t rgb) {
  return (int(rgb >> 16 & 0xFF) * 3 + int(rgb >> 8 & 0xFF) * 6 + int(rgb & 0xFF)) / 10;
}

// Pixels as unlike as a label or a line is from what it is drawn on; the
// tints of neighbouring cells, and the faint trace of a line that two
// translucent panes cover, are not.
inline bool Unlike(uint32_t a, uint32_t b) { return std::abs(Luminance(a) - Luminance(b)) > 40; }

// The contrast of two colours as the web's accessibility guidelines
// measure it (relative luminance of sRGB), 1 to 21.
inline double ContrastRatio(uint32_t a, uint32_t b) {
  const auto relative = [](uint32_t rgb) {
    double sum = 0;
    const double weight[3] = {0.2126, 0.7152, 0.0722};
    for (int c = 0; c < 3; ++c) {
      const double v = double((rgb >> (16 - 8 * c)) & 0xFF) / 255.0;
      const double linear = v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      sum += weight[c] * linear;
    }
    return sum;
  };
  const double la = relative(a), lb = relative(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Box {
  int left = kScreenWidth, top = kScreenHeight, right = 0, bottom = 0;
  int count = 0;
  void Add(int x, int y) {
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
    ++count;
  }
};

// A rectangle of the screen as a box, for the counts below.
inline Box BoxOf(const PictureCell& rect) {
  return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

// How many pixels of the box on `screen` are unlike `flat`.
inline int UnlikeIn(const Screen& screen, const Box& box, uint32_t flat) {
  int unlike = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) unlike += Unlike(screen.At(x, y), flat);
  return unlike;
}

// The colour of the box's brightest pixel on `screen`, the first of them
// read row by row; black when none is brighter than black.
inline uint32_t BrightestIn(const Screen& screen, const Box& box) {
  int brightest = 0;
  uint32_t rgb = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x)
      if (Luminance(screen.At(x, y)) > brightest) brightest = Luminance(screen.At(x, y)), rgb = screen.At(x, y);
  return rgb;
}

// How many pixels of the box differ between two screens.
inline int ChangedIn(const Screen& a, const Screen& b, const Box& box) {
  int changed = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) changed += a.At(x, y) != b.At(x, y);
  return changed;
}

// The words of a rectangle of the screen: its pixels that the words change.
inline Box WordsIn(const Screen& words, const Screen& blank, const PictureCell& rect) {
  Box box;
  for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.height, kScreenHeight); ++y)
    for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.width, kScreenWidth); ++x)
      if (words.At(x, y) != blank.At(x, y)) box.Add(x, y);
  return box;
}

}  // namespace screen_compose
