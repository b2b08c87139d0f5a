// The kit's own filled rectangles held to SDL's software renderer: every
// alpha in every blend mode, over canvas pixels of every alpha, and
// rectangles inside, over each edge, outside, and thinner than a pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/graphics/soft/soft_fill.h"
#include "soft_oracle.h"

namespace {

using namespace soft_oracle;

// Fills the same rectangles through SDL's software renderer and through KitSoftFillRects, both
// starting from one random canvas, and compares all the pixels. The first test runs 256 fills, one
// per alpha, on each pair of rectangle and blend mode before comparing. The second hands a list of
// overlapping rectangles to a single call on each side. SDL's surface is read only after a flush,
// since its fills may still be queued until then.
constexpr int kFillW = 70;
constexpr int kFillH = 50;

struct FillCase {
  const char* name;
  SDL_Rect rect;
};

// Rectangles over an edge leave only their inner part to fill: the top left one keeps 15 x 8 of
// its 25 x 12 pixels, the bottom right one 6 x 3 of 40 x 40.
const FillCase kFillCases[] = {
    {"inside", {5, 6, 30, 20}},
    {"one pixel", {9, 9, 1, 1}},
    {"a row", {0, 7, kFillW, 1}},
    {"the whole canvas", {0, 0, kFillW, kFillH}},
    {"over the top left corner", {-10, -4, 25, 12}},
    {"over the right and bottom edges", {kFillW - 6, kFillH - 3, 40, 40}},
    {"wholly outside", {kFillW + 2, 3, 10, 10}},
    {"zero wide (queued one wide)", {12, 12, 0, 9}},
    {"negative height (queued one high)", {12, 12, 9, -5}},
};

class SoftFillOracle : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!LinkedSdlIs226()) GTEST_SKIP() << "SDL " << LinkedSdlVersion() << " is linked; these bytes are SDL 2.26's";
  }
};

TEST_F(SoftFillOracle, EveryAlphaInEveryModeGivesSdlsBytes) {
  std::mt19937 rng(2026);
  const std::vector<uint32_t> start = RandomPixels(rng, kFillW * kFillH);
  const KitSoftBlend kModes[] = {KitSoftBlend::None, KitSoftBlend::Blend, KitSoftBlend::Add};
  for (const FillCase& c : kFillCases) {
    for (KitSoftBlend mode : kModes) {
      // Each rectangle and mode gets its own surface and renderer, so that neither pixels nor draw
      // state pass from one combination to the next.
      SurfacePtr surface = MakeSurface(start, kFillW, kFillH, SDL_PIXELFORMAT_ARGB8888);
      ASSERT_TRUE(surface);
      SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
      ASSERT_NE(renderer, nullptr) << SDL_GetError();
      std::vector<uint32_t> kit = start;
      const KitSoftCanvas canvas{kit.data(), kFillW, kFillH, kFillW};
      // Each alpha fills once over what the ones before left.
      for (int alpha = 0; alpha < 256; ++alpha) {
        // The low byte of each random number makes a channel. The braces fix the order of the
        // three calls, so a run repeats the same colours.
        const KitSoftFillColour colour{mode, uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(alpha)};
        ASSERT_EQ(SDL_SetRenderDrawBlendMode(renderer, SdlBlend(mode)), 0) << SDL_GetError();
        ASSERT_EQ(SDL_SetRenderDrawColor(renderer, colour.red, colour.green, colour.blue, colour.alpha), 0);
        ASSERT_EQ(SDL_RenderFillRect(renderer, &c.rect), 0) << SDL_GetError();
        KitSoftFillRects(canvas, &c.rect, 1, colour);
      }
      // Must come before the surface is read; the kit's fills above have taken effect in its
      // vector already.
      ASSERT_EQ(SDL_RenderFlush(renderer), 0) << SDL_GetError();
      EXPECT_TRUE(SamePixels(SurfacePixels(surface.get()), kit, kFillW)) << c.name << ", " << BlendName(mode);
      // The renderer goes while its surface still exists; the surface is released at the end of
      // this pass.
      SDL_DestroyRenderer(renderer);
    }
  }
}

// Several rectangles in one call fill in order, overlaps blended twice.
TEST_F(SoftFillOracle, RectanglesInOneCallFillInOrder) {
  std::mt19937 rng(7);
  const std::vector<uint32_t> start = RandomPixels(rng, kFillW * kFillH);
  SurfacePtr surface = MakeSurface(start, kFillW, kFillH, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(surface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  // The first two overlap in columns and rows 10 to 31. The third, clipped to the full width,
  // crosses that overlap in rows 20 to 22, where pixels are blended three times.
  const SDL_Rect rects[] = {{2, 2, 30, 30}, {10, 10, 30, 30}, {-5, 20, 100, 3}};
  // These values must match the ones given to SDL_SetRenderDrawColor below, or the two sides would
  // fill with different colours.
  const KitSoftFillColour colour{KitSoftBlend::Blend, 200, 100, 50, 77};
  ASSERT_EQ(SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND), 0);
  ASSERT_EQ(SDL_SetRenderDrawColor(renderer, 200, 100, 50, 77), 0);
  ASSERT_EQ(SDL_RenderFillRects(renderer, rects, 3), 0) << SDL_GetError();
  ASSERT_EQ(SDL_RenderFlush(renderer), 0);
  std::vector<uint32_t> kit = start;
  KitSoftFillRects(KitSoftCanvas{kit.data(), kFillW, kFillH, kFillW}, rects, 3, colour);
  EXPECT_TRUE(SamePixels(SurfacePixels(surface.get()), kit, kFillW));
  SDL_DestroyRenderer(renderer);
}

}  // namespace
