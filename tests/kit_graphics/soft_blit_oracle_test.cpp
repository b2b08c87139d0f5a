// The kit's own surface blits held to SDL's: the same source, state and
// rectangles blitted by SDL_BlitSurface / SDL_BlitScaled onto an SDL
// surface and by the kit onto its own pixels leave the same bytes, all four
// channels, and the same rectangle written back. The SDL sources live
// through a whole sweep, so state SDL keeps from blit to blit (its blit
// map, the stretch flag a scaled blit leaves) is part of what is compared.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>
#include <vector>

#include "platform/graphics/soft/blit/soft_blit.h"
#include "soft_oracle.h"

namespace {

using namespace soft_oracle;

// The whole sheet fits on the canvas with room around it. Edge cases in the table are placed by
// these sizes: at x = kBlitCanvasW - 6 a cell 20 wide keeps 6 columns.
constexpr int kBlitCanvasW = 131;
constexpr int kBlitCanvasH = 97;
constexpr int kBlitSheetW = 40;
constexpr int kBlitSheetH = 30;

// An empty src or dst is passed to both blits as a null pointer, meaning the whole surface. An
// unscaled blit takes only the position from dst and ignores its size, which is why those rows
// mostly give 0, 0; a scaled blit takes its target size from it.
struct BlitCase {
  const char* name;
  bool scaled;
  std::optional<SDL_Rect> src;
  std::optional<SDL_Rect> dst;
};

// Most rows turn on how clipping moves the two rectangles together. At x = -7 a cell 20 wide keeps
// 13 columns and is read from column 7 on. At y = kBlitCanvasH - 1 one row is left, and at x =
// kBlitCanvasW none. The widest stretch runs from -70000 for 70100 pixels, so just its last 100
// columns reach the canvas. At INT_MAX - 3, adding the cell's size of 10 no longer fits an int.
const BlitCase kBlitCases[] = {
    {"whole sheet inside", false, std::nullopt, SDL_Rect{5, 7, 0, 0}},
    {"cell inside", false, SDL_Rect{10, 10, 10, 10}, SDL_Rect{20, 30, 0, 0}},
    {"edge cell of the sheet", false, SDL_Rect{30, 20, 10, 10}, SDL_Rect{3, 3, 0, 0}},
    {"source rect past the sheet", false, SDL_Rect{35, 25, 10, 10}, SDL_Rect{50, 50, 0, 0}},
    {"source rect at negative x, y", false, SDL_Rect{-4, -3, 10, 10}, SDL_Rect{50, 50, 0, 0}},
    {"crossing the left edge", false, SDL_Rect{0, 0, 20, 20}, SDL_Rect{-7, 40, 0, 0}},
    {"crossing the top edge", false, SDL_Rect{0, 0, 20, 20}, SDL_Rect{40, -13, 0, 0}},
    {"crossing the right edge", false, SDL_Rect{0, 0, 20, 20}, SDL_Rect{kBlitCanvasW - 6, 10, 0, 0}},
    {"crossing the bottom edge", false, SDL_Rect{0, 0, 20, 20}, SDL_Rect{10, kBlitCanvasH - 1, 0, 0}},
    {"wholly outside", false, SDL_Rect{0, 0, 20, 20}, SDL_Rect{kBlitCanvasW, 10, 0, 0}},
    {"wholly outside above", false, SDL_Rect{0, 0, 20, 20}, SDL_Rect{10, -20, 0, 0}},
    {"onto the whole canvas", false, std::nullopt, std::nullopt},
    {"empty source rect", false, SDL_Rect{3, 3, 0, 5}, SDL_Rect{10, 10, 0, 0}},
    {"one pixel", false, SDL_Rect{7, 8, 1, 1}, SDL_Rect{60, 60, 1, 1}},
    {"scaled up 2.5 times", true, SDL_Rect{10, 0, 10, 10}, SDL_Rect{30, 20, 25, 25}},
    {"scaled down", true, SDL_Rect{0, 0, 40, 30}, SDL_Rect{30, 20, 13, 7}},
    {"scaled very thin", true, SDL_Rect{0, 0, 20, 20}, SDL_Rect{30, 20, 1, 60}},
    {"scaled to one pixel", true, SDL_Rect{0, 0, 20, 20}, SDL_Rect{30, 20, 1, 1}},
    {"one pixel scaled up", true, SDL_Rect{5, 5, 1, 1}, SDL_Rect{30, 20, 17, 9}},
    {"scaled over the left and top edges", true, SDL_Rect{10, 10, 10, 10}, SDL_Rect{-9, -14, 33, 31}},
    {"scaled over the right and bottom edges", true, SDL_Rect{10, 10, 10, 10},
     SDL_Rect{kBlitCanvasW - 11, kBlitCanvasH - 5, 33, 31}},
    {"scaled over every edge", true, std::nullopt, SDL_Rect{-50, -40, 250, 190}},
    {"scaled, source past the sheet", true, SDL_Rect{33, 22, 14, 14}, SDL_Rect{5, 5, 29, 23}},
    {"scaled, source at negative x", true, SDL_Rect{-5, 2, 14, 14}, SDL_Rect{5, 5, 29, 23}},
    {"scaled wholly outside", true, SDL_Rect{0, 0, 10, 10}, SDL_Rect{-40, 5, 20, 20}},
    {"scaled onto the whole canvas", true, SDL_Rect{0, 0, 10, 10}, std::nullopt},
    {"scaled at the same size", true, SDL_Rect{2, 2, 10, 10}, SDL_Rect{-3, 5, 10, 10}},
    {"scaled to zero width", true, SDL_Rect{2, 2, 10, 10}, SDL_Rect{5, 5, 0, 10}},
    {"scaled to negative size", true, SDL_Rect{2, 2, 10, 10}, SDL_Rect{50, 50, -10, -7}},
    // Coordinates at the ends of the int range.
    {"at INT_MIN", false, SDL_Rect{0, 0, 10, 10}, SDL_Rect{INT_MIN, 10, 0, 0}},
    {"at INT_MAX - 3", false, SDL_Rect{0, 0, 10, 10}, SDL_Rect{INT_MAX - 3, INT_MAX - 3, 0, 0}},
    {"source of size INT_MAX", false, SDL_Rect{0, 0, INT_MAX, INT_MAX}, SDL_Rect{10, 10, 0, 0}},
    {"source of size INT_MAX at -5", false, SDL_Rect{-5, -5, INT_MAX, INT_MAX}, SDL_Rect{10, 10, 0, 0}},
    {"scaled at INT_MIN", true, SDL_Rect{0, 0, 10, 10}, SDL_Rect{INT_MIN, 10, 20, 20}},
    {"scaled to width INT_MAX", true, SDL_Rect{0, 0, 10, 10}, SDL_Rect{-5, 10, INT_MAX, 20}},
    {"scaled from source size INT_MAX", true, SDL_Rect{0, 0, INT_MAX, INT_MAX}, SDL_Rect{10, 10, 20, 20}},
    {"scaled wider than 65535 over the edge", true, SDL_Rect{0, 0, 10, 10}, SDL_Rect{-70000, 10, 70100, 20}},
};

// Both canvases start from the same random pixels and are not cleared between blits, so each blit
// lands on what the earlier ones left. That works only while the two are equal, which is why
// BlitBoth restarts them after a difference.
class SoftBlitOracle : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no test meets the surfaces that
    // are not made yet.
    if (!LinkedSdlIs226()) {
      GTEST_SKIP() << "SDL " << LinkedSdlVersion() << " is linked; these bytes are SDL 2.26's";
    }
    // The fixed seed gives the same sheet and starting canvas on each run. The sheet is drawn
    // before the canvas, and the random sweep goes on from the same generator, so an added or
    // moved draw changes everything after it.
    rng_.seed(20261217);
    sheet_ = RandomPixels(rng_, kBlitSheetW * kBlitSheetH);
    argbSheet_ = MakeSurface(sheet_, kBlitSheetW, kBlitSheetH, SDL_PIXELFORMAT_ARGB8888);
    rgbSheet_ = MakeSurface(sheet_, kBlitSheetW, kBlitSheetH, SDL_PIXELFORMAT_RGB888);
    start_ = RandomPixels(rng_, kBlitCanvasW * kBlitCanvasH);
    sdlCanvas_ = MakeSurface(start_, kBlitCanvasW, kBlitCanvasH, SDL_PIXELFORMAT_ARGB8888);
    kitPixels_ = start_;
    ASSERT_TRUE(argbSheet_ && rgbSheet_ && sdlCanvas_);
  }

  // One blit by both; false (with a failure) where they differ.
  bool BlitBoth(const BlitCase& c, const KitSoftTextureState& state, bool alphaChannel) {
    // Both SDL surfaces are made from the same sheet; the RGB one has no alpha channel. The kit
    // reads the one sheet for both and is told by alphaChannel whether its alpha counts.
    SDL_Surface* src = alphaChannel ? argbSheet_.get() : rgbSheet_.get();
    // The surface keeps its blend mode and modulation from blit to blit, so all three are set each
    // time, or the last case's state would leak into this one.
    EXPECT_EQ(SDL_SetSurfaceBlendMode(src, SdlBlend(state.blend)), 0) << SDL_GetError();
    EXPECT_EQ(SDL_SetSurfaceColorMod(src, state.red, state.green, state.blue), 0) << SDL_GetError();
    EXPECT_EQ(SDL_SetSurfaceAlphaMod(src, state.alpha), 0) << SDL_GetError();
    // SDL and the kit each get their own copy, since a blit writes the clipped rectangle back
    // through the pointer. With no dst the copies stay unused and both pointers are null.
    SDL_Rect sdlDst = c.dst.value_or(SDL_Rect{}), kitDst = sdlDst;
    const SDL_Rect* srcRect = c.src ? &*c.src : nullptr;
    SDL_Rect* sdlDstPtr = c.dst ? &sdlDst : nullptr;
    SDL_Rect* kitDstPtr = c.dst ? &kitDst : nullptr;
    const int sdlResult = c.scaled ? SDL_BlitScaled(src, srcRect, sdlCanvas_.get(), sdlDstPtr)
                                   : SDL_BlitSurface(src, srcRect, sdlCanvas_.get(), sdlDstPtr);
    // The last size given to the image and to the canvas is the row pitch, counted in pixels; here
    // rows are packed, so it equals the width.
    const KitSoftBlitSource source{KitSoftImage{sheet_.data(), kBlitSheetW, kBlitSheetH, kBlitSheetW}, state,
                                   alphaChannel};
    const KitSoftCanvas canvas{kitPixels_.data(), kBlitCanvasW, kBlitCanvasH, kBlitCanvasW};
    const int kitResult = c.scaled ? KitSoftBlitScaled(source, srcRect, canvas, kitDstPtr)
                                   : KitSoftBlitSurface(source, srcRect, canvas, kitDstPtr);
    // The text uses c.dst and not sdlDst, which by now may hold the clipped rectangle instead of
    // the one asked for.
    const std::string what = std::string(c.name) + ", " + StateText(state) + (alphaChannel ? ", ARGB" : ", RGB") +
                             ", src " + RectText(srcRect) + ", dst " + RectText(c.dst ? &*c.dst : nullptr);
    bool same = true;
    if (sdlResult != kitResult) {
      ADD_FAILURE() << what << ": SDL returned " << sdlResult << ", the kit " << kitResult;
      same = false;
    }
    // SDL_Rect is four ints, so comparing the bytes compares x, y, w and h. With a null dst
    // nothing was written back to compare.
    if (c.dst && std::memcmp(&sdlDst, &kitDst, sizeof sdlDst) != 0) {
      ADD_FAILURE() << what << ": SDL wrote back " << RectText(&sdlDst) << ", the kit " << RectText(&kitDst);
      same = false;
    }
    // The whole canvas is compared, not just the target rectangle, so a stray write elsewhere
    // shows up too.
    const ::testing::AssertionResult pixels = SamePixels(SurfacePixels(sdlCanvas_.get()), kitPixels_, kBlitCanvasW);
    if (!pixels) {
      ADD_FAILURE() << what << ": " << pixels.message();
      same = false;
    }
    if (!same) Restart();
    return same;
  }

  // Both canvases back to the start, after a difference, so one fault does
  // not carry into the next case's comparison.
  void Restart() {
    // Only the canvases are renewed. The SDL sources stay as they are, along with whatever state
    // they have gathered from earlier blits.
    sdlCanvas_ = MakeSurface(start_, kBlitCanvasW, kBlitCanvasH, SDL_PIXELFORMAT_ARGB8888);
    kitPixels_ = start_;
  }

  // Both ends are included: RandomIn(-2, 3) gives one of six values. The range must not be empty,
  // as hi = lo - 1 would make the divisor 0.
  int RandomIn(int lo, int hi) { return lo + int(rng_() % uint32_t(hi - lo + 1)); }

  std::mt19937 rng_;
  std::vector<uint32_t> sheet_, start_, kitPixels_;
  SurfacePtr argbSheet_, rgbSheet_, sdlCanvas_;
};

// Each placement runs in every state, with and without source alpha. The results of BlitBoth are
// not needed here, as it reports its own failures and the table carries on after one.
TEST_F(SoftBlitOracle, TableOfPlacementsAndStates) {
  for (const BlitCase& c : kBlitCases) {
    for (const KitSoftTextureState& state : kOracleStates) {
      for (bool alphaChannel : {true, false}) BlitBoth(c, state, alphaChannel);
    }
  }
}

TEST_F(SoftBlitOracle, RandomSweep) {
  int failures = 0;
  // The sweep gives up after five failures, so a broad fault does not flood the log with thousands
  // of reports.
  for (int i = 0; i < 4000 && failures < 5; ++i) {
    BlitCase c{"random", rng_() % 2 == 0, std::nullopt, std::nullopt};
    // One case in eight leaves the source null, and the same goes for the target below.
    if (rng_() % 8) {
      // A quarter of the widths come from -2 to 3, so empty and negative source rectangles turn up
      // often; the rest are 1 to 20.
      const int w = RandomIn(1, 4) == 1 ? RandomIn(-2, 3) : RandomIn(1, 20);
      c.src = SDL_Rect{RandomIn(-6, kBlitSheetW), RandomIn(-6, kBlitSheetH), w, RandomIn(-1, 20)};
    }
    if (rng_() % 8) {
      // Scale 0 makes the target at most 3 wide and scale 1 at most 3 high, for strong shrinking
      // along one axis; 2 and 3 leave both sides free up to 70.
      const int scale = RandomIn(0, 3);
      const int w = scale == 0 ? RandomIn(1, 3) : RandomIn(1, 70);
      const int h = scale == 1 ? RandomIn(1, 3) : RandomIn(1, 70);
      // The position runs from well left of and above the canvas to 5 past its far edges, so some
      // targets are clipped and some miss it altogether.
      c.dst = SDL_Rect{RandomIn(-60, kBlitCanvasW + 5), RandomIn(-60, kBlitCanvasH + 5), w, h};
    }
    if (!BlitBoth(c, RandomState(rng_), rng_() % 3 != 0)) ++failures;
  }
}

// A source rectangle at INT_MIN overflows SDL's clipping (SDL 2.26 reads
// far outside the source and crashes); the kit's blit draws nothing.
TEST(SoftBlitHostile, SourceRectangleAtIntMinDrawsNothing) {
  // The sheet is one opaque colour and the canvas another, so a copied pixel would show in the
  // count at the end. SDL is not called in this test.
  std::vector<uint32_t> sheet(size_t(kBlitSheetW) * kBlitSheetH, 0xFF223344u);
  std::vector<uint32_t> pixels(size_t(kBlitCanvasW) * kBlitCanvasH, 0x11111111u);
  const KitSoftCanvas canvas{pixels.data(), kBlitCanvasW, kBlitCanvasH, kBlitCanvasW};
  const KitSoftBlitSource source{KitSoftImage{sheet.data(), kBlitSheetW, kBlitSheetH, kBlitSheetW}, {}, true};
  // The last rectangle ends at INT_MIN + INT_MAX = -1, so even at the greatest size it stops short
  // of the sheet.
  for (const SDL_Rect src : {SDL_Rect{INT_MIN, 0, 10, 10}, SDL_Rect{0, INT_MIN, 10, 10},
                             SDL_Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}}) {
    SDL_Rect dst{10, 10, 0, 0};
    EXPECT_EQ(KitSoftBlitSurface(source, &src, canvas, &dst), 0);
    EXPECT_EQ(dst.w, 0);
    // The target is set again because the blit above may have written to it, and the scaled blit
    // needs a real size to stretch to.
    dst = SDL_Rect{10, 10, 20, 20};
    EXPECT_EQ(KitSoftBlitScaled(source, &src, canvas, &dst), 0);
  }
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0x11111111u), long(pixels.size()));
}

}  // namespace
