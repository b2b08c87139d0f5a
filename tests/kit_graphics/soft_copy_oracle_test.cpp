// The kit's own unturned copies held to SDL's software renderer: the same
// texture, state and rectangles drawn by SDL_RenderCopyF on a software
// renderer over an SDL surface and by the kit onto its own pixels leave the
// same bytes, all four channels. One renderer and one texture serve a
// whole sweep, so whatever SDL keeps from draw to draw (the texture
// surface's blit map, the stretch flag, the blend state) is compared too.
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "platform/graphics/soft/soft_copy.h"
#include "soft_oracle.h"

namespace {

using namespace soft_oracle;

// Draws each copy twice, once by SDL_RenderCopyF into a surface and once by KitSoftCopy into a
// plain pixel vector, and compares the whole canvases after each draw. Both sides begin from the
// same random sheet and canvas and are not reset between matching draws, so a copy blends over
// what the earlier ones left. A mismatch is reported and puts both sides back to the start. One
// test walks the table of placements in the shared states; the other picks placements and states
// from a seeded generator.
constexpr int kCopyCanvasW = 131;
constexpr int kCopyCanvasH = 97;
constexpr int kCopySheetW = 64;
constexpr int kCopySheetH = 48;
// The 64 x 48 sheet holds 4 columns by 3 rows of these cells, the 12 that RandomSweep picks from.
constexpr int kCopyCell = 16;

// The destination stays in floats because the cut to whole pixels is part of what is compared; the
// source is in whole sheet pixels.
struct CopyCase {
  const char* name;
  SDL_Rect src;
  SDL_FRect dst;
};

// The canvas size as floats, so that the table can place copies relative to the right and bottom
// edges.
constexpr float kW = float(kCopyCanvasW), kH = float(kCopyCanvasH);
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Positions are cut toward zero: -15.5 becomes -15, which leaves one of 16 columns on the canvas,
// and 130.9 becomes 130, the last column. The source at (56, 40) has only 8 x 8 pixels within the
// sheet while its destination stays 16 x 16 or 30 x 30.
const CopyCase kCopyCases[] = {
    {"cell inside", {16, 16, 16, 16}, {10, 10, 16, 16}},
    {"at -0.5, -0.5 (truncated to 0)", {0, 0, 16, 16}, {-0.5f, -0.5f, 16, 16}},
    {"fractional position inside", {16, 0, 16, 16}, {20.7f, 30.2f, 16, 16}},
    {"fractional size truncated to the cell's", {16, 0, 16, 16}, {20, 30, 16.9f, 16.5f}},
    {"crossing the left edge", {0, 16, 16, 16}, {-3.7f, 5, 16, 16}},
    {"crossing the top edge", {0, 16, 16, 16}, {40, -9.2f, 16, 16}},
    {"crossing the right edge at width - 0.1", {0, 16, 16, 16}, {kW - 0.1f, 10, 16, 16}},
    {"crossing the bottom edge", {0, 16, 16, 16}, {40, kH - 3.5f, 16, 16}},
    {"one column in at -15.5", {0, 16, 16, 16}, {-15.5f, 10, 16, 16}},
    {"touching the left edge from outside", {0, 16, 16, 16}, {-16, 10, 16, 16}},
    {"wholly outside right", {0, 16, 16, 16}, {kW + 0.5f, 10, 16, 16}},
    {"wholly outside below", {0, 16, 16, 16}, {10, kH, 16, 16}},
    {"edge cell of the sheet", {48, 32, 16, 16}, {60, 40, 16, 16}},
    {"source past the sheet", {56, 40, 16, 16}, {60, 40, 16, 16}},
    {"source past the sheet, scaled", {56, 40, 16, 16}, {60, 40, 30, 30}},
    {"scaled up 2.5 times", {16, 16, 16, 16}, {30, 20, 40.6f, 40.2f}},
    {"scaled down", {0, 0, 64, 48}, {30, 20, 13.3f, 7.9f}},
    {"scaled very thin", {0, 0, 16, 16}, {30, 20, 1, 60}},
    {"scaled to one pixel", {0, 0, 16, 16}, {30, 20, 1, 1}},
    {"one pixel scaled up", {5, 5, 1, 1}, {30, 20, 17, 9}},
    {"scaled to under a pixel wide", {0, 0, 16, 16}, {30, 20, 0.5f, 20}},
    {"scaled to under a pixel, over the edge", {0, 0, 16, 16}, {-3, 20, 0.5f, 20}},
    {"scaled over the left edge", {16, 16, 16, 16}, {-9.5f, 30, 33, 31}},
    {"scaled over the top edge", {16, 16, 16, 16}, {30, -14.9f, 33, 31}},
    {"scaled over the right edge", {16, 16, 16, 16}, {kW - 11, 30, 33, 31}},
    {"scaled over the bottom edge", {16, 16, 16, 16}, {30, kH - 5.5f, 33, 31}},
    {"scaled over every edge", {0, 0, 64, 48}, {-50.5f, -40.25f, 250, 190}},
    {"scaled down over the edge", {0, 0, 64, 48}, {-5, 3, 21, 13}},
    {"scaled just inside the right edge", {16, 16, 16, 16}, {kW - 33, 30, 33, 31}},
    {"stretched past 65535 pixels over the edge", {0, 0, 16, 16}, {-10, 40, 70000, 20}},
    {"stretched to 65536 pixels from x 0", {0, 0, 16, 16}, {0, 10, 65536, 16}},
    {"a million pixels wide from x -1", {0, 0, 16, 16}, {-1, 10, 1e6f, 16}},
    // Positions and sizes outside the int range, and NaN: SDL's casts give
    // INT_MIN there.
    {"at x NaN", {0, 0, 16, 16}, {kNaN, 10, 16, 16}},
    {"at y NaN", {0, 0, 16, 16}, {10, kNaN, 16, 16}},
    {"width NaN", {0, 0, 16, 16}, {10, 10, kNaN, 16}},
    {"at x NaN, scaled", {0, 0, 16, 16}, {kNaN, 10, 20, 16}},
    {"width 3e9", {0, 0, 16, 16}, {10, 10, 3e9f, 16}},
    {"at x -3e9, width 6e9", {0, 0, 16, 16}, {-3e9f, 10, 6e9f, 16}},
    {"at x -2147483520, width 2^31", {0, 0, 16, 16}, {-2147483520.0f, 10, 2147483648.0f, 16}},
    {"width 2e9 from x 10", {0, 0, 16, 16}, {10, 10, 2e9f, 16}},
    {"height 3e9 over the top edge", {0, 0, 16, 16}, {10, -5, 16, 3e9f}},
};

// Owns the SDL renderer and texture by raw pointer. Both start null, so TearDown has nothing to
// destroy when SetUp skips before making them.
class SoftCopyOracle : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!LinkedSdlIs226()) {
      GTEST_SKIP() << "SDL " << LinkedSdlVersion() << " is linked; these bytes are SDL 2.26's";
    }
    // The fixed seed gives each test the same sheet and canvas. The order matters: the sheet, the
    // canvas and then the sweep all draw from this one generator, so an added or moved draw
    // changes everything after it.
    rng_.seed(1217);
    sheet_ = RandomPixels(rng_, kCopySheetW * kCopySheetH);
    start_ = RandomPixels(rng_, kCopyCanvasW * kCopyCanvasH);
    Restart();
  }
  // The texture goes first, because destroying a renderer also frees its textures and would leave
  // texture_ dangling.
  void TearDown() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
  }

  // A new renderer over a canvas back at the start.
  void Restart() {
    TearDown();
    // Cleared at once, so that if an assertion below returns early, the later TearDown does not
    // destroy the old objects a second time.
    texture_ = nullptr;
    renderer_ = nullptr;
    // The old surface is released by this assignment, which is why the renderer drawing on it had
    // to be destroyed before.
    sdlCanvas_ = MakeSurface(start_, kCopyCanvasW, kCopyCanvasH, SDL_PIXELFORMAT_ARGB8888);
    kitPixels_ = start_;
    ASSERT_TRUE(sdlCanvas_);
    renderer_ = SDL_CreateSoftwareRenderer(sdlCanvas_.get());
    ASSERT_NE(renderer_, nullptr) << "SDL_CreateSoftwareRenderer failed: " << SDL_GetError();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kCopySheetW,
                                 kCopySheetH);
    ASSERT_NE(texture_, nullptr) << "SDL_CreateTexture failed: " << SDL_GetError();
    // SDL takes the pitch in bytes, 64 * 4 = 256, while the kit's image below takes it in pixels,
    // 64.
    ASSERT_EQ(SDL_UpdateTexture(texture_, nullptr, sheet_.data(), kCopySheetW * 4), 0) << SDL_GetError();
  }

  // Returns whether the canvases agree after this draw. The checks on SDL's calls are EXPECTs,
  // since a fatal assertion cannot return from a function with a result.
  bool CopyBoth(const CopyCase& c, const KitSoftTextureState& state) {
    EXPECT_EQ(SDL_SetTextureBlendMode(texture_, SdlBlend(state.blend)), 0) << SDL_GetError();
    EXPECT_EQ(SDL_SetTextureColorMod(texture_, state.red, state.green, state.blue), 0) << SDL_GetError();
    EXPECT_EQ(SDL_SetTextureAlphaMod(texture_, state.alpha), 0) << SDL_GetError();
    EXPECT_EQ(SDL_RenderCopyF(renderer_, texture_, &c.src, &c.dst), 0) << SDL_GetError();
    // SDL may only have queued the copy; the flush carries it out, so the surface is up to date
    // when its pixels are read below.
    EXPECT_EQ(SDL_RenderFlush(renderer_), 0) << SDL_GetError();
    const KitSoftCanvas canvas{kitPixels_.data(), kCopyCanvasW, kCopyCanvasH, kCopyCanvasW};
    KitSoftCopy(canvas, KitSoftImage{sheet_.data(), kCopySheetW, kCopySheetH, kCopySheetW}, state, c.src, c.dst);
    // Compares the full canvas, so a pixel written outside the destination counts as a mismatch
    // too.
    const ::testing::AssertionResult pixels = SamePixels(SurfacePixels(sdlCanvas_.get()), kitPixels_, kCopyCanvasW);
    if (pixels) return true;
    // Nine significant digits identify a float exactly, so a failing random rectangle can be
    // copied into the table as it is printed.
    char where[160];
    std::snprintf(where, sizeof where, "dst {%.9g, %.9g, %.9g, %.9g}", double(c.dst.x), double(c.dst.y),
                  double(c.dst.w), double(c.dst.h));
    ADD_FAILURE() << c.name << ", " << StateText(state) << ", src " << RectText(&c.src) << ", " << where << ": "
                  << pixels.message();
    // Without a fresh start the differing pixels would stay on the canvases and make the following
    // draws fail as well.
    Restart();
    return false;
  }

  // Picks one of 10000 steps from lo up to just below hi, then cuts about a third of the results
  // to whole numbers. From -70 to 133, step 5000 gives 31.5, or 31 when cut. A range such as 0.05
  // to 1 cuts to 0, so zero sizes come up too.
  float RandomCoord(float lo, float hi) {
    const float v = lo + (hi - lo) * float(rng_() % 10000) / 10000.0f;
    return rng_() % 3 == 0 ? float(int(v)) : v;
  }

  std::mt19937 rng_;
  // start_ keeps the untouched canvas for Restart; kitPixels_ is the working copy the kit draws
  // on.
  std::vector<uint32_t> sheet_, start_, kitPixels_;
  SurfacePtr sdlCanvas_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

TEST_F(SoftCopyOracle, TableOfPlacementsAndStates) {
  for (const CopyCase& c : kCopyCases) {
    // The result is not needed here: CopyBoth has already recorded the failure and restarted.
    for (const KitSoftTextureState& state : kOracleStates) CopyBoth(c, state);
  }
}

TEST_F(SoftCopyOracle, RandomSweep) {
  int failures = 0;
  // Stops after five mismatches, so that a broad difference does not flood the log.
  for (int i = 0; i < 4000 && failures < 5; ++i) {
    CopyCase c{"random", {}, {}};
    const int cell = int(rng_() % 12);
    // Cell 7, for example, is column 3, row 1, so its source starts at (48, 16).
    c.src = SDL_Rect{(cell % 4) * kCopyCell, (cell / 4) * kCopyCell, kCopyCell, kCopyCell};
    if (rng_() % 6 == 0) {
      // The corner lies within the sheet, at most (59, 43), but the size may reach past its right
      // or bottom edge. Braces evaluate left to right, which keeps the random sequence
      // reproducible.
      c.src = SDL_Rect{int(rng_() % 60), int(rng_() % 44), 1 + int(rng_() % 30), 1 + int(rng_() % 30)};
    }
    // 0 and 4 both keep the source's size, so about two in five copies are unscaled; 1 enlarges, 2
    // shrinks and 3 makes thin cells, down to no width at all.
    const int size = int(rng_() % 5);
    float w = float(c.src.w), h = float(c.src.h);
    if (size == 1) {
      w *= RandomCoord(1.0f, 4.0f);
      h *= RandomCoord(1.0f, 4.0f);
    } else if (size == 2) {
      w *= RandomCoord(0.05f, 1.0f);
      h *= RandomCoord(0.05f, 1.0f);
    } else if (size == 3) {
      w = RandomCoord(0.0f, 3.0f);
      h = RandomCoord(0.5f, 80.0f);
    }
    // Starts range from far enough left or above to miss the canvas to just under two pixels
    // beyond its right and bottom edges.
    c.dst = SDL_FRect{RandomCoord(-70.0f, kW + 2.0f), RandomCoord(-70.0f, kH + 2.0f), w, h};
    if (!CopyBoth(c, RandomState(rng_))) ++failures;
  }
}

}  // namespace
