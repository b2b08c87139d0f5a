// The kit's turned copy held to SDL's own software renderer: the same
// canvas, picture, state and draw through SDL_RenderCopyExF on a software
// renderer over an ARGB8888 surface, then every byte of the two canvases
// compared. A table of chosen draws and a seeded sweep of random ones
// (every alpha in canvas and picture, the three blend modes and their
// multipliers, quarter, near-quarter, large and negative angles, mirrors,
// centres in, on and outside the cell, stretched, shrunk and thin cells,
// placed inside, across each edge and outside the canvas).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/soft/soft_copy.h"
#include "platform/graphics/soft/turn/soft_scratch.h"
#include "platform/graphics/soft/turn/turn_geometry.h"
#include "platform/graphics/soft/turn/turn_surface.h"
#include "soft_oracle.h"

namespace copy_ex_oracle {

struct Draw {
  std::string name;
  int canvasW = 48, canvasH = 40;
  int imageW = 24, imageH = 16;
  SDL_Rect src{0, 0, 24, 16};
  SDL_FRect dst{10, 8, 24, 16};
  double angle = 45;
  SDL_FPoint center{12, 8};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  KitSoftTextureState state;
  uint32_t seed = 1;  // the pixels of canvas and picture
};

std::string Describe(const Draw& d) {
  std::ostringstream os;
  os << d.name << ": canvas " << d.canvasW << "x" << d.canvasH << ", picture " << d.imageW << "x" << d.imageH
     << ", src (" << d.src.x << "," << d.src.y << " " << d.src.w << "x" << d.src.h << "), dst (" << d.dst.x << ","
     << d.dst.y << " " << d.dst.w << "x" << d.dst.h << "), angle " << d.angle << ", centre (" << d.center.x << ","
     << d.center.y << "), flip " << int(d.flip) << ", " << soft_oracle::StateText(d.state) << ", seed " << d.seed;
  return os.str();
}

std::vector<uint32_t> RandomPixels(std::mt19937& rng, int width, int height) {
  return soft_oracle::RandomPixels(rng, width * height);
}

// SDL's result: a fresh software renderer over a surface holding `canvas`.
std::vector<uint32_t> SdlDraw(const Draw& d, const std::vector<uint32_t>& canvas, const std::vector<uint32_t>& image,
                              std::string* error) {
  std::vector<uint32_t> out;
  const soft_oracle::SurfacePtr surface =
      soft_oracle::MakeSurface(canvas, d.canvasW, d.canvasH, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    *error = "no canvas surface";
    return out;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  SDL_Texture* texture = nullptr;
  if (renderer == nullptr) {
    *error = std::string("SDL_CreateSoftwareRenderer: ") + SDL_GetError();
  } else {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, d.imageW, d.imageH);
    if (texture == nullptr) *error = std::string("SDL_CreateTexture: ") + SDL_GetError();
  }
  if (texture != nullptr) {
    if (SDL_UpdateTexture(texture, nullptr, image.data(), d.imageW * 4) != 0 ||
        SDL_SetTextureBlendMode(texture, soft_oracle::SdlBlend(d.state.blend)) != 0 ||
        SDL_SetTextureAlphaMod(texture, d.state.alpha) != 0 ||
        SDL_SetTextureColorMod(texture, d.state.red, d.state.green, d.state.blue) != 0 ||
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest) != 0) {
      *error = std::string("setting up the texture: ") + SDL_GetError();
    } else {
      // The draw may fail, as SDL fails on sizes it cannot make: that
      // draws nothing, which the comparison holds the kit to.
      SDL_RenderCopyExF(renderer, texture, &d.src, &d.dst, d.angle, &d.center, d.flip);
      if (SDL_RenderFlush(renderer) != 0) *error = std::string("SDL_RenderFlush: ") + SDL_GetError();
    }
  }
  if (error->empty()) out = soft_oracle::SurfacePixels(surface.get());
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  return out;
}

std::vector<uint32_t> KitDraw(const Draw& d, const std::vector<uint32_t>& canvas, const std::vector<uint32_t>& image,
                              KitSoftScratch& scratch) {
  std::vector<uint32_t> out = canvas;
  const KitSoftCanvas target{out.data(), d.canvasW, d.canvasH, d.canvasW};
  const KitSoftImage picture{image.data(), d.imageW, d.imageH, d.imageW};
  KitSoftCopyEx(target, picture, d.state, d.src, d.dst, d.angle, d.center, d.flip, scratch);
  return out;
}

::testing::AssertionResult SameAsSdl(const Draw& d, KitSoftScratch& scratch) {
  std::mt19937 rng(d.seed);
  const std::vector<uint32_t> canvas = RandomPixels(rng, d.canvasW, d.canvasH);
  const std::vector<uint32_t> image = RandomPixels(rng, d.imageW, d.imageH);
  std::string error;
  const std::vector<uint32_t> want = SdlDraw(d, canvas, image, &error);
  if (!error.empty()) return ::testing::AssertionFailure() << Describe(d) << ": " << error;
  const std::vector<uint32_t> got = KitDraw(d, canvas, image, scratch);
  const ::testing::AssertionResult same = soft_oracle::SamePixels(want, got, d.canvasW);
  if (same) return same;
  return ::testing::AssertionFailure() << Describe(d) << ": " << same.message();
}

KitSoftTextureState State(KitSoftBlend blend, int r = 255, int g = 255, int b = 255, int a = 255) {
  KitSoftTextureState s;
  s.blend = blend;
  s.red = uint8_t(r);
  s.green = uint8_t(g);
  s.blue = uint8_t(b);
  s.alpha = uint8_t(a);
  return s;
}

Draw Named(std::string name, double angle, SDL_RendererFlip flip, KitSoftTextureState state) {
  Draw d;
  d.name = std::move(name);
  d.angle = angle;
  d.flip = flip;
  d.state = state;
  return d;
}

std::vector<Draw> ChosenDraws() {
  std::vector<Draw> draws;
  const KitSoftTextureState none = State(KitSoftBlend::None), blend = State(KitSoftBlend::Blend),
                            add = State(KitSoftBlend::Add);
  // The angles the library treats apart, in each mode.
  const double angles[] = {0, 90, 180, 270, -90, 360, 720, 45, 0.001, 89.999, 179.5, 1e6, -33.3, -1e6, 1e12};
  for (const KitSoftTextureState& s : {none, blend, add}) {
    for (double a : angles) {
      for (SDL_RendererFlip f : {SDL_FLIP_NONE, SDL_FLIP_VERTICAL}) {
        draws.push_back(Named("angle " + std::to_string(a), a, f, s));
      }
    }
  }
  for (SDL_RendererFlip f : {SDL_FLIP_HORIZONTAL, SDL_RendererFlip(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)}) {
    for (double a : {0.0, 90.0, 180.0, 270.0, 30.0}) {
      for (const KitSoftTextureState& s : {none, blend, add}) draws.push_back(Named("mirrored", a, f, s));
    }
  }
  // Multipliers: applied before the turn in None, after it in the others.
  for (const KitSoftTextureState& s :
       {State(KitSoftBlend::None, 255, 255, 255, 128), State(KitSoftBlend::None, 0, 1, 254, 255),
        State(KitSoftBlend::None, 17, 200, 99, 1), State(KitSoftBlend::Blend, 255, 255, 255, 0),
        State(KitSoftBlend::Blend, 255, 255, 255, 128), State(KitSoftBlend::Blend, 1, 254, 0, 254),
        State(KitSoftBlend::Add, 255, 255, 255, 77), State(KitSoftBlend::Add, 0, 128, 255, 255)}) {
    for (double a : {90.0, 33.0}) draws.push_back(Named("multiplied", a, SDL_FLIP_NONE, s));
  }
  // Stretched, shrunk, thin and cropped cells; a cell of a sheet at its edge.
  struct Shape {
    const char* name;
    SDL_Rect src;
    SDL_FRect dst;
  };
  const Shape shapes[] = {
      {"stretched", {0, 0, 24, 16}, {4, 3, 50, 37}},
      {"shrunk", {0, 0, 24, 16}, {10, 10, 9, 7}},
      {"thin", {0, 0, 24, 16}, {5, 5, 1, 30}},
      {"one pixel", {3, 4, 1, 1}, {20, 20, 1, 1}},
      {"cell of a sheet", {8, 4, 8, 8}, {12, 12, 8, 8}},
      {"edge cell stretched", {16, 8, 8, 8}, {12.7f, 11.2f, 20, 13}},
      {"source past the sheet", {20, 10, 10, 10}, {12, 12, 10, 10}},
      {"source outside the sheet", {30, 0, 4, 4}, {12, 12, 4, 4}},
      {"empty", {0, 0, 24, 16}, {10, 10, 0, 16}},
      {"negative size", {0, 0, 24, 16}, {30, 10, -12, 16}},
      {"fractional size", {0, 0, 24, 16}, {10.9f, 8.9f, 23.9f, 16.99f}},
      {"crossing the left edge", {0, 0, 24, 16}, {-9.5f, 8, 24, 16}},
      {"crossing the right edge", {0, 0, 24, 16}, {38, 8, 24, 16}},
      {"crossing the top", {0, 0, 24, 16}, {10, -7.25f, 24, 16}},
      {"crossing the bottom", {0, 0, 24, 16}, {10, 33, 24, 16}},
      {"outside", {0, 0, 24, 16}, {60, 50, 24, 16}},
      {"outside left", {0, 0, 24, 16}, {-40, 8, 24, 16}},
      {"negative fractional", {0, 0, 24, 16}, {-0.5f, -0.75f, 24, 16}},
      {"far off", {0, 0, 24, 16}, {3e9f, -3e9f, 24, 16}},
      // The scaled blit refuses sizes over 65535: nothing is drawn.
      {"too wide to stretch", {0, 0, 24, 16}, {-30000, 10, 70000, 2}},
      // Larger than the canvas many times over: only its middle shows.
      {"large", {0, 0, 24, 16}, {-900, -700, 1900, 1500}},
  };
  for (const Shape& shape : shapes) {
    for (const KitSoftTextureState& s : {none, blend, add}) {
      for (double a : {90.0, 20.0, 180.0}) {
        Draw d = Named(shape.name, a, SDL_FLIP_VERTICAL, s);
        d.src = shape.src;
        d.dst = shape.dst;
        d.center = SDL_FPoint{shape.dst.w / 2, shape.dst.h / 2};
        draws.push_back(d);
      }
    }
  }
  // Centres on a corner, outside the cell, fractional and huge.
  const SDL_FPoint centres[] = {{0, 0}, {24, 16}, {-30, 50}, {7.3f, 2.9f}, {0.5f, 0.5f}, {1e5f, 3}};
  for (const SDL_FPoint& c : centres) {
    for (const KitSoftTextureState& s : {none, blend}) {
      for (double a : {90.0, 270.0, 63.0}) {
        Draw d = Named("centre", a, SDL_FLIP_NONE, s);
        d.center = c;
        draws.push_back(d);
      }
    }
  }
  uint32_t seed = 100;
  for (Draw& d : draws) d.seed = seed++;
  return draws;
}

Draw RandomDraw(std::mt19937& rng, uint32_t seed) {
  auto pick = [&rng](int n) { return int(rng() % uint32_t(n)); };
  auto real = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  Draw d;
  d.name = "random";
  d.seed = seed;
  d.canvasW = 8 + pick(60);
  d.canvasH = 8 + pick(50);
  d.imageW = 1 + pick(40);
  d.imageH = 1 + pick(30);
  // The whole picture, a cell of it, or a cell on its edge.
  switch (pick(3)) {
    case 0: d.src = SDL_Rect{0, 0, d.imageW, d.imageH}; break;
    case 1: {
      const int w = 1 + pick(d.imageW), h = 1 + pick(d.imageH);
      d.src = SDL_Rect{pick(d.imageW - w + 1), pick(d.imageH - h + 1), w, h};
      break;
    }
    default: {
      const int w = 1 + pick(d.imageW), h = 1 + pick(d.imageH);
      d.src = SDL_Rect{d.imageW - w, d.imageH - h, w, h};
      break;
    }
  }
  float w = float(d.src.w), h = float(d.src.h);
  switch (pick(5)) {
    case 0: break;                                                      // as it is
    case 1: w *= float(real(1, 4)), h *= float(real(1, 4)); break;     // up
    case 2: w *= float(real(0.1, 1)), h *= float(real(0.1, 1)); break;  // down
    case 3: w = float(1 + pick(2)), h = float(real(1, 40)); break;      // thin
    default: w = float(real(0, 50)), h = float(real(0, 50)); break;     // any
  }
  d.dst = SDL_FRect{float(real(-w - 10, d.canvasW + 10)), float(real(-h - 10, d.canvasH + 10)), w, h};
  if (pick(3) == 0) d.dst.x = float(pick(d.canvasW)), d.dst.y = float(pick(d.canvasH));
  static const double kAngles[] = {0, 90, 180, 270, -90, -180, 360, 720, 450, 45, 0.001, 89.999, 179.5, -0.001, 1e6};
  switch (pick(3)) {
    case 0: d.angle = kAngles[pick(15)]; break;
    case 1: d.angle = real(-360, 360); break;
    default: d.angle = real(-1e5, 1e5); break;
  }
  switch (pick(4)) {
    case 0: d.center = SDL_FPoint{d.dst.w / 2, d.dst.h / 2}; break;
    case 1: d.center = SDL_FPoint{0, 0}; break;
    case 2: d.center = SDL_FPoint{float(real(-30, 60)), float(real(-30, 60))}; break;
    default: d.center = SDL_FPoint{float(pick(int(d.dst.w) + 1)), float(pick(int(d.dst.h) + 1))}; break;
  }
  d.flip = SDL_RendererFlip(pick(4));
  static const int kMods[] = {0, 1, 254, 255, 255, 255};
  auto mod = [&]() { return pick(7) < 6 ? kMods[pick(6)] : pick(256); };
  d.state.blend = KitSoftBlend(pick(3));
  if (pick(2) == 0) {
    d.state.red = uint8_t(mod()), d.state.green = uint8_t(mod()), d.state.blue = uint8_t(mod());
  }
  if (pick(2) == 0) d.state.alpha = uint8_t(mod());
  return d;
}

TEST(SoftCopyEx, ChosenDrawsMatchTheSoftwareRenderer) {
  if (!soft_oracle::LinkedSdlIs226()) {
    GTEST_SKIP() << "the kit follows SDL 2.26's software renderer; SDL " << soft_oracle::LinkedSdlVersion()
                 << " is linked";
  }
  KitSoftScratch scratch;
  for (const Draw& d : ChosenDraws()) EXPECT_TRUE(SameAsSdl(d, scratch));
}

TEST(SoftCopyEx, RandomDrawsMatchTheSoftwareRenderer) {
  if (!soft_oracle::LinkedSdlIs226()) {
    GTEST_SKIP() << "the kit follows SDL 2.26's software renderer; SDL " << soft_oracle::LinkedSdlVersion()
                 << " is linked";
  }
  KitSoftScratch scratch;
  std::mt19937 rng(20261217);
  int failures = 0;
  for (uint32_t i = 0; i < 4000 && failures < 10; ++i) {
    const ::testing::AssertionResult same = SameAsSdl(RandomDraw(rng, 5000 + i), scratch);
    if (!same) ++failures;
    EXPECT_TRUE(same);
  }
}

// A draw whose turned cell would be gigabytes draws nothing and holds no more
// than the canvas: SDL would have to make (and clear) each surface. A NaN
// centre or one beyond the int range puts the turned cell at INT_MIN, where
// SDL's clipping wraps round and reads far outside the turned cell: the kit
// draws nothing.
TEST(SoftCopyEx, AbsurdDrawsDrawNothingAndAllocateLittle) {
  struct Absurd {
    const char* name;
    SDL_FRect dst;
    double angle;
    SDL_FPoint center;
  };
  const float nan = SDL_sqrtf(-1);
  const Absurd cases[] = {
      {"a stretch to 60000 x 60000", {-30000, -30000, 60000, 60000}, 45, {8, 8}},
      {"a quarter turn of 60000 x 60000", {-30000, -30000, 60000, 60000}, 90, {8, 8}},
      {"the widest int", {0, 0, 2147483520.0f, 2}, 10, {8, 8}},
      {"a NaN centre, quarter turn", {10, 8, 16, 16}, 90, {nan, 0}},
      {"a NaN centre", {10, 8, 16, 16}, 63, {0, nan}},
      {"a centre beyond the int range", {10, 8, 16, 16}, 270, {-3e9f, 2}},
  };
  for (const Absurd& c : cases) {
    std::vector<uint32_t> canvas(32 * 32, 0x80402010u);
    const std::vector<uint32_t> image(16 * 16, 0xFFFFFFFFu);
    KitSoftScratch scratch;
    KitSoftCopyEx(KitSoftCanvas{canvas.data(), 32, 32, 32}, KitSoftImage{image.data(), 16, 16, 16},
                  KitSoftTextureState{}, SDL_Rect{0, 0, 16, 16}, c.dst, c.angle, c.center, SDL_FLIP_VERTICAL,
                  scratch);
    for (uint32_t p : canvas) ASSERT_EQ(p, 0x80402010u) << c.name;
    EXPECT_LE(scratch.TurnedCapacity(), canvas.size()) << c.name;
  }
}

// The vector kernels against the scalar one over random walks and quarter
// turns, parts of the turned surface in it and across its edges.
TEST(SoftCopyEx, FastTurnMatchesTheScalarOne) {
  std::mt19937 rng(77);
  const std::vector<uint32_t> picture = RandomPixels(rng, 50, 40);
  for (int i = 0; i < 4000; ++i) {
    KitTurnCell cell;
    const int sx = int(rng() % 20), sy = int(rng() % 20), sw = 1 + int(rng() % 30), sh = 1 + int(rng() % 20);
    cell.pixels = picture.data() + sy * 50 + sx;
    cell.pitch = 50;
    cell.width = 1 + int(rng() % 70);
    cell.height = 1 + int(rng() % 70);
    cell.flipX = rng() % 2 != 0;
    cell.flipY = rng() % 2 != 0;
    if (rng() % 2 != 0) {
      cell.stretched = true;
      cell.stepX = uint32_t((sw << 16) / cell.width);
      cell.stepY = uint32_t((sh << 16) / cell.height);
      cell.halfStepX = cell.stepX / 2;
      cell.halfStepY = cell.stepY / 2;
    } else {
      cell.width = std::min(cell.width, 30);
      cell.height = std::min(cell.height, 20);
    }
    const bool quarter = rng() % 3 == 0;
    const double angle = quarter ? 90.0 * int(rng() % 4) : std::uniform_real_distribution<double>(-400, 400)(rng);
    const SDL_FPoint centre{float(rng() % 80) - 10.5f, float(rng() % 80) - 10.25f};
    const KitTurnFrame frame = KitTurnBounds(cell.width, cell.height, angle, centre);
    const KitTurnWalk walk = KitTurnWalkFor(KitQuarterTurns(angle), frame.cosine, frame.sine, frame.bounds, centre);
    int w = 1 + int(rng() % 90), h = 1 + int(rng() % 60);
    int x0 = int(rng() % 60) - 20, y0 = int(rng() % 60) - 20;
    if (quarter) {
      // A quarter turn covers its whole surface; a part lies within it.
      x0 = int(rng() % uint32_t(frame.bounds.w)), y0 = int(rng() % uint32_t(frame.bounds.h));
      w = 1 + int(rng() % uint32_t(frame.bounds.w - x0)), h = 1 + int(rng() % uint32_t(frame.bounds.h - y0));
    }
    for (KitTurnFill fill : {KitTurnFill::Covered, KitTurnFill::Whole}) {
      std::vector<uint32_t> slow(size_t(w) * h, 0x12345678u), sse2 = slow, fast = slow;
      KitTurnPart(cell, walk, x0, y0, w, h, slow.data(), w, fill, KitTurnKernel::Scalar);
      KitTurnPart(cell, walk, x0, y0, w, h, sse2.data(), w, fill, KitTurnKernel::Sse2);
      KitTurnPart(cell, walk, x0, y0, w, h, fast.data(), w, fill, KitTurnKernel::Fastest);
      ASSERT_EQ(slow, sse2) << "SSE2, walk " << i << " angle " << angle;
      ASSERT_EQ(slow, fast) << "walk " << i << " angle " << angle;
    }
  }
}

}  // namespace copy_ex_oracle
