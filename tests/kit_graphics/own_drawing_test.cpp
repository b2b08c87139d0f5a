// On the software renderer the kit draws pictures and filled shapes into
// its back buffer itself. Every kind of picture draw and fill, in every
// blend state, interleaved with the lines and outlines SDL still draws,
// must leave the same bytes as SDL's own renderer: the same seeded run of
// draws goes through both routes and the back buffers are compared after
// every few draws.
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "platform/kit_test_control.h"
#include "soft_oracle.h"

namespace {

constexpr int kSheetW = 64;
constexpr int kSheetH = 48;

// A sheet whose alpha runs through fully clear, fully opaque and every
// value between, in patches, so cells of it are wholly one or mixed.
std::vector<uint32_t> OwnDrawingSheet(uint32_t seed, bool opaque) {
  std::mt19937 random(seed);
  std::vector<uint32_t> argb(size_t(kSheetW) * kSheetH);
  for (int y = 0; y < kSheetH; ++y) {
    for (int x = 0; x < kSheetW; ++x) {
      int alpha = int(random() % 256);
      const int patch = (x / 16) + (y / 16) * 4;
      if (patch % 3 == 0) alpha = 255;
      if (patch % 5 == 1) alpha = 0;
      if (opaque) alpha = 255;
      argb[size_t(y) * kSheetW + x] = Argb(alpha, int(random() % 256), int(random() % 256), int(random() % 256));
    }
  }
  return argb;
}

class OwnDrawingFixture : public GraphicsTest {
 protected:
  // One seeded run of draws; the back buffer is read after every `every`
  // draws.
  std::vector<std::vector<uint32_t>> Run(uint32_t seed, bool own, int draws, int every) {
    KitTestSetOwnSoftwareDrawing(own);
    KitSetBlendMode(KitBlendMode::None, 0);
    KitSetDrawBrightness(255, 255, 255);
    KitClearScreen();
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % uint32_t(n)); };
    auto coord = [&](int low, int high) { return low + pick(high - low + 1); };
    std::vector<std::vector<uint32_t>> frames;
    // Stripes under everything, so every blend has something to meet.
    for (int i = 0; i < 24; ++i) {
      KitDrawRectangle(0, i * 32, 1024, i * 32 + 32, KitMakeColor(pick(256), pick(256), pick(256)), 1);
    }
    for (int i = 0; i < draws; ++i) {
      const KitHandle picture = pictures_[size_t(pick(int(pictures_.size())))];
      const int transparent = pick(4) != 0;
      switch (pick(3)) {
        case 0:
          KitSetBlendMode(KitBlendMode::None, 0);
          break;
        case 1:
          KitSetBlendMode(KitBlendMode::Alpha, pick(3) == 0 ? 255 : pick(256));
          break;
        default:
          KitSetBlendMode(KitBlendMode::Add, pick(3) == 0 ? 255 : pick(256));
          break;
      }
      if (pick(2) == 0) {
        KitSetDrawBrightness(255, 255, 255);
      } else {
        KitSetDrawBrightness(pick(256), pick(256), pick(256));
      }
      const int x = coord(-90, 1100), y = coord(-90, 850);
      const int cellX = coord(-4, kSheetW - 2), cellY = coord(-4, kSheetH - 2);
      const int cellW = coord(1, 40), cellH = coord(1, 40);
      const double scales[] = {1.0, 0.5, 1.5, 2.25, 3.0, 0.3, -1.0, 1.0 / 3};
      const double scale = scales[pick(8)];
      const double quarter = 3.14159265358979323846 / 2;
      const double angle = pick(3) == 0 ? quarter * coord(-4, 8) : (double(random()) / 4294967296.0 - 0.5) * 20.0;
      const int mirror = pick(2);
      switch (pick(9)) {
        case 0:
          KitDrawImage(x, y, picture, transparent);
          break;
        case 1:
          KitDrawImageRect(x, y, cellX, cellY, cellW, cellH, picture, transparent, mirror);
          break;
        case 2:
          KitDrawImageStretched(x, y, x + coord(-120, 160), y + coord(-120, 160), picture, transparent);
          break;
        case 3:
          KitDrawImageRectStretched(x, y, x + coord(-120, 160), y + coord(-120, 160), cellX, cellY, cellW, cellH,
                                    picture, transparent, mirror);
          break;
        case 4:
          KitDrawImageRotated(x, y, scale, angle, picture, transparent, mirror);
          break;
        case 5:
          KitDrawImageRectRotated(x, y, cellX, cellY, cellW, cellH, scale, angle, picture, transparent, mirror);
          break;
        case 6:
          // Filled or, drawn by SDL between the kit's own draws, outlined.
          KitDrawRectangle(x, y, x + coord(-90, 300), y + coord(-90, 300),
                           KitMakeColor(pick(256), pick(256), pick(256)), pick(2));
          break;
        case 7:
          KitDrawCircle(x, y, pick(4) == 0 ? coord(300, 1500) : coord(0, 80),
                        KitMakeColor(pick(256), pick(256), pick(256)), pick(2));
          break;
        default:
          KitDrawLineSegment(x, y, coord(-90, 1100), coord(-90, 850), KitMakeColor(pick(256), pick(256), pick(256)),
                             coord(1, 4));
          break;
      }
      if ((i + 1) % every == 0) {
        frames.emplace_back();
        EXPECT_TRUE(kit_harness::ReadBackBuffer(&frames.back()));
      }
    }
    KitSetBlendMode(KitBlendMode::None, 0);
    KitSetDrawBrightness(255, 255, 255);
    KitTestSetOwnSoftwareDrawing(true);
    return frames;
  }

  void LoadPictures() {
    pictures_ = {Picture(OwnDrawingSheet(1, false), kSheetW, kSheetH),
                 Picture(OwnDrawingSheet(2, true), kSheetW, kSheetH),
                 Picture(OwnDrawingSheet(3, false), 7, 5)};
  }

  std::vector<KitHandle> pictures_;
};

TEST_F(OwnDrawingFixture, EveryDrawLeavesTheBytesSdlsRendererLeaves) {
  if (!soft_oracle::LinkedSdlIs226()) {
    GTEST_SKIP() << "SDL " << soft_oracle::LinkedSdlVersion() << " is linked; the kit gives SDL 2.26's bytes";
  }
  LoadPictures();
  constexpr int kEvery = 20;
  for (uint32_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto own = Run(seed, true, 600, kEvery);
    const auto sdl = Run(seed, false, 600, kEvery);
    ASSERT_EQ(own.size(), sdl.size());
    for (size_t f = 0; f < own.size(); ++f) {
      ASSERT_EQ(own[f].size(), sdl[f].size());
      size_t first = own[f].size();
      size_t differing = 0;
      for (size_t i = 0; i < own[f].size(); ++i) {
        if (own[f][i] == sdl[f][i]) continue;
        if (first == own[f].size()) first = i;
        ++differing;
      }
      ASSERT_EQ(differing, 0u) << "after draw " << (f + 1) * kEvery << ": first at (" << first % 1024 << ", "
                               << first / 1024 << "), " << std::hex << own[f][first] << " own, " << sdl[f][first]
                               << " SDL's";
    }
  }
}

}  // namespace
