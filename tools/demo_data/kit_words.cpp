#include "tools/demo_data/kit_words.h"

#include <algorithm>
#include <cstdint>

#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

// The text style the game sets at start-up.
constexpr int kFontSize = 20;
constexpr int kFontThickness = 9;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// Each text gets a band of the screen: it starts this far into it, and the
// band is tall enough for any glyph of the font size with its edge.
constexpr int kMargin = 8;
constexpr int kBandHeight = 3 * kFontSize;
// A colour neither the text nor its edge uses: what stays this colour was
// not drawn.
constexpr uint32_t kKeyRgb = 0xFF00FF;

struct Box {
  int left = kScreenWidth, top = kScreenHeight, right = 0, bottom = 0;
  bool empty() const { return right <= left; }
};

// The picture of what was drawn in the band from `top`.
Canvas CutBand(const std::vector<uint32_t>& screen, int top) {
  Box box;
  for (int y = top; y < top + kBandHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if ((screen[size_t(y) * kScreenWidth + size_t(x)] & 0xFFFFFF) != kKeyRgb) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x + 1);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y + 1);
      }
  if (box.empty()) return Canvas(0, 0);
  Canvas words(box.right - box.left, box.bottom - box.top);
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const uint32_t argb = screen[size_t(y) * kScreenWidth + size_t(x)];
      if ((argb & 0xFFFFFF) == kKeyRgb) continue;
      words.Set(x - box.left, y - box.top, argb << 8 | 0xFF);
    }
  return words;
}

}  // namespace

bool DrawKitWords(std::span<const char* const> texts, std::vector<Canvas>* out, std::string* error) {
  out->clear();
  if (int(texts.size()) * kBandHeight > kScreenHeight) {
    *error = "too many texts for one screen of words";
    return false;
  }
  std::vector<uint32_t> screen;
  if (kit_harness::ReadBackBuffer(&screen)) {
    *error = "the kit is running already: the words need a screen of their own";
    return false;
  }
  kit_harness::HeadlessKit kit;
  if (!kit.ok()) {
    *error = "the headless kit did not start";
    return false;
  }
  KitSetDrawTarget(KitScreen::Back);
  KitSetDefaultFontSize(kFontSize);
  KitSetDefaultFontThickness(kFontThickness);
  KitDrawRectangle(0, 0, kScreenWidth, kScreenHeight, kKeyRgb, 1);
  const KitColor white = KitMakeColor(255, 255, 255), black = KitMakeColor(0, 0, 0);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (KitDrawEdgedText(kMargin, int(i) * kBandHeight + kMargin, white, black, texts[i]) != 0) {
      *error = "the kit drew no text (is the default font, package fonts-ipafont-gothic, installed?)";
      return false;
    }
  }
  if (!kit_harness::ReadBackBuffer(&screen) || screen.size() != size_t(kScreenWidth) * kScreenHeight) {
    *error = "the kit's screen could not be read back";
    return false;
  }
  for (size_t i = 0; i < texts.size(); ++i) out->push_back(CutBand(screen, int(i) * kBandHeight));
  return true;
}
