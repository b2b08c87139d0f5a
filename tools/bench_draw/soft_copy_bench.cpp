// The kit's own unturned copies against SDL's software renderer on the same
// draws: 2,000 32-pixel cells of a sheet of soft-edged blobs (clear, half
// and fully opaque pixels) over a 1024x768 canvas, some crossing its edges,
// in four states: tinted and faded blends (SDL's generated Modulate_Blend),
// plain blends (its pixel-alpha blitter), faded additive glows, and tinted
// blends scaled by 1.5. Reports the time per covered pixel.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/graphics/soft/soft_copy.h"

namespace {

constexpr int kSoftBenchW = 1024;
constexpr int kSoftBenchH = 768;
constexpr int kSoftBenchSheet = 256;
constexpr int kSoftBenchCell = 32;
constexpr int kSoftBenchDraws = 2000;

// Every cell repeats one blob, since the shape depends only on the position within the cell while
// the colours run over the whole sheet. Its three kinds of pixel give a copy clear, mixed and
// opaque work within a row.
std::vector<uint32_t> SoftBenchSheet() {
  std::vector<uint32_t> argb(size_t(kSoftBenchSheet) * kSoftBenchSheet);
  for (int y = 0; y < kSoftBenchSheet; ++y) {
    for (int x = 0; x < kSoftBenchSheet; ++x) {
      const int cx = x % kSoftBenchCell - kSoftBenchCell / 2, cy = y % kSoftBenchCell - kSoftBenchCell / 2;
      const int d = cx * cx + cy * cy;
      // d is the squared distance from the cell's centre, so no root is needed: opaque within
      // radius 12, clear from radius 16. Between them alpha falls by 2 per unit, from 255 at d =
      // 144 to 33 at d = 255, so the subtraction can't go below zero.
      const uint32_t alpha = d < 144 ? 255 : (d < 256 ? uint32_t(255 - (d - 144) * 2) : 0);
      const uint32_t r = uint32_t(x * 7 & 0xFF), g = uint32_t(y * 5 & 0xFF);
      argb[size_t(y) * kSoftBenchSheet + x] = alpha << 24 | r << 16 | g << 8 | 90;
    }
  }
  return argb;
}

struct SoftBenchCase {
  KitSoftTextureState state;
  float scale;
};

// Indexed by the benchmark's first argument without a check, so a new entry needs its number added
// to ArgsProduct below, and a removed one must leave it.
const SoftBenchCase kSoftBenchCases[] = {
    {{KitSoftBlend::Blend, 255, 128, 128, 200}, 1.0f},
    {{KitSoftBlend::Blend, 255, 255, 255, 255}, 1.0f},
    {{KitSoftBlend::Add, 255, 255, 255, 160}, 1.0f},
    {{KitSoftBlend::Blend, 255, 200, 200, 255}, 1.5f},
};

struct SoftBenchDraw {
  SDL_Rect src;
  SDL_FRect dst;
};

// Builds the same list for both renderers and sets *covered to the on-canvas area of one pass.
// Overlaps count once per draw, and clear pixels count too.
std::vector<SoftBenchDraw> SoftBenchDraws(float scale, double* covered) {
  std::vector<SoftBenchDraw> draws;
  *covered = 0;
  const float side = kSoftBenchCell * scale;
  for (int i = 0; i < kSoftBenchDraws; ++i) {
    // 7 shares no factor with 64, so any 64 draws in a row visit every cell once.
    const int cell = (i * 7) % 64;
    SoftBenchDraw d;
    d.src = SDL_Rect{(cell % 8) * kSoftBenchCell, (cell / 8) * kSoftBenchCell, kSoftBenchCell, kSoftBenchCell};
    // x runs from -32 to 1023 and y from -32 to 767. Draw 0 at (-32, -32) covers nothing at side
    // 32, but 16 x 16 pixels at side 48.
    const float x = float((i * 37) % (kSoftBenchW + 32) - 32), y = float((i * 53) % (kSoftBenchH + 32) - 32);
    d.dst = SDL_FRect{x, y, side, side};
    draws.push_back(d);
    // Positions and sides (32 or 48) are whole numbers, so the casts lose nothing.
    const int x0 = int(d.dst.x), y0 = int(d.dst.y), w = int(d.dst.w), h = int(d.dst.h);
    const int cw = std::min(x0 + w, kSoftBenchW) - std::max(x0, 0);
    const int ch = std::min(y0 + h, kSoftBenchH) - std::max(y0, 0);
    if (cw > 0 && ch > 0) *covered += double(cw) * ch;
  }
  return draws;
}

void ReportSoftBench(benchmark::State& state, double covered) {
  // Seconds per covered pixel (printed in ns).
  state.counters["per_px"] =
      benchmark::Counter(covered, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // A plain counter, giving the pixels of one iteration. per_px above multiplies that count by the
  // iterations itself, so covered must stay the area of a single pass.
  state.counters["covered_px"] = covered;
}

// range(0): the case; range(1): 0 SDL's software renderer, 1 the kit's copy.
void BM_SoftCopy(benchmark::State& state) {
  const SoftBenchCase& c = kSoftBenchCases[state.range(0)];
  const std::vector<uint32_t> sheet = SoftBenchSheet();
  double covered = 0;
  const std::vector<SoftBenchDraw> draws = SoftBenchDraws(c.scale, &covered);
  // Filled once and not reset between iterations, so later passes draw over the results of earlier
  // ones, in both arms.
  std::vector<uint32_t> canvasPixels(size_t(kSoftBenchW) * kSoftBenchH, 0x80402010u);
  if (state.range(1) == 1) {
    const KitSoftCanvas canvas{canvasPixels.data(), kSoftBenchW, kSoftBenchH, kSoftBenchW};
    const KitSoftImage image{sheet.data(), kSoftBenchSheet, kSoftBenchSheet, kSoftBenchSheet};
    for (auto _ : state) {
      for (const SoftBenchDraw& d : draws) KitSoftCopy(canvas, image, c.state, d.src, d.dst);
      benchmark::ClobberMemory();
    }
    ReportSoftBench(state, covered);
    return;
  }
  // The surface borrows the vector's pixels, which must stay in place until it is freed. SDL takes
  // the row length in bytes: 1024 * 4 = 4096.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(canvasPixels.data(), kSoftBenchW, kSoftBenchH, 32,
                                                            kSoftBenchW * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                      kSoftBenchSheet, kSoftBenchSheet)
                                  : nullptr;
  // The null test comes first and covers a failed surface or renderer too, as each leaves the next
  // null. The chain stops at the first failure, so SDL_GetError still describes it.
  if (!texture || SDL_UpdateTexture(texture, nullptr, sheet.data(), kSoftBenchSheet * 4) != 0 ||
      SDL_SetTextureBlendMode(texture, c.state.blend == KitSoftBlend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND) !=
          0 ||
      SDL_SetTextureColorMod(texture, c.state.red, c.state.green, c.state.blue) != 0 ||
      SDL_SetTextureAlphaMod(texture, c.state.alpha) != 0) {
    state.SkipWithError(SDL_GetError());
  } else {
    for (auto _ : state) {
      for (const SoftBenchDraw& d : draws) SDL_RenderCopyF(renderer, texture, &d.src, &d.dst);
      // SDL may queue copies; flushing inside the loop puts their drawing within the measured
      // time.
      SDL_RenderFlush(renderer);
    }
    ReportSoftBench(state, covered);
  }
  // Released in reverse order, after failures too: destroying the renderer would free its texture,
  // and the renderer draws into the surface.
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftCopy)
    ->ArgNames({"case", "kit"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
