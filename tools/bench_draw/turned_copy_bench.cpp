// The kit's own turned copies against SDL's software renderer on the same
// draws: 256 cells of a 256 x 256 sheet turned at assorted angles onto a
// 1024 x 768 canvas, blended with an alpha multiplier, added, stretched to
// twice their size and blended, drawn opaque in the None mode, and blended
// upside down (no angle, flipped vertically).
// Reports ns per covered pixel: the turned cells' own areas summed (every
// cell lies wholly on the canvas).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/soft/soft_copy.h"
#include "platform/graphics/soft/turn/soft_scratch.h"

namespace {

constexpr int kTurnCanvasW = 1024, kTurnCanvasH = 768, kTurnSheet = 256, kTurnCell = 32, kTurnDraws = 256;

// The benchmark argument is cast straight to this enum, so the values must stay 0 to 4 in step
// with TurnedArgs, and each needs its case in MakeTurnedScene.
enum class TurnedDraw { BlendAlpha, Add, Stretched, Opaque, UpsideDown };

// Owns the pixels that the canvas, image and SDL surface point into, so neither vector may be
// resized once those are made.
struct TurnedScene {
  std::vector<uint32_t> sheet, canvas;
  KitSoftTextureState state;
  int scale = 1;
  bool upsideDown = false;
};

// Sets only what differs from the defaults for each kind, so both benchmarks start from identical
// pixels and state.
TurnedScene MakeTurnedScene(TurnedDraw kind) {
  TurnedScene scene;
  scene.sheet.resize(size_t(kTurnSheet) * kTurnSheet);
  for (int y = 0; y < kTurnSheet; ++y) {
    for (int x = 0; x < kTurnSheet; ++x) {
      const int cx = x % kTurnCell - kTurnCell / 2, cy = y % kTurnCell - kTurnCell / 2;
      const int d = cx * cx + cy * cy;
      // Squared distances again save a root: opaque within radius 12, half transparent up to 16,
      // clear in the corners.
      uint32_t alpha = d < 144 ? 255 : (d < 256 ? 128 : 0);
      if (kind == TurnedDraw::Opaque) alpha = 255;
      scene.sheet[size_t(y) * kTurnSheet + x] = alpha << 24 | uint32_t(x * 7 & 0xFF) << 16 | uint32_t(y * 5 & 0xFF) << 8 | 90;
    }
  }
  scene.canvas.assign(size_t(kTurnCanvasW) * kTurnCanvasH, 0xFF203040u);
  switch (kind) {
    case TurnedDraw::BlendAlpha: scene.state.blend = KitSoftBlend::Blend, scene.state.alpha = 160; break;
    case TurnedDraw::Add: scene.state.blend = KitSoftBlend::Add; break;
    // Doubling the side makes each cell 64 x 64, four times the pixels; TurnedTimer::Report takes
    // the same scale to allow for it.
    case TurnedDraw::Stretched: scene.state.blend = KitSoftBlend::Blend, scene.scale = 2; break;
    case TurnedDraw::Opaque: scene.state.blend = KitSoftBlend::None; break;
    case TurnedDraw::UpsideDown: scene.state.blend = KitSoftBlend::Blend, scene.upsideDown = true; break;
  }
  return scene;
}

struct TurnedPlacement {
  SDL_Rect src;
  SDL_FRect dst;
  double angle;
  SDL_FPoint center;
  SDL_RendererFlip flip;
};

// Depends only on the scene and the frame number, so frame n is the same for the kit and for SDL.
// The frame shifts the cells, the x positions and the angles, so successive frames differ.
std::vector<TurnedPlacement> TurnedPlacements(const TurnedScene& scene, int frame) {
  const int scale = scene.scale;
  std::vector<TurnedPlacement> out;
  const float side = float(kTurnCell * scale);
  for (int i = 0; i < kTurnDraws; ++i) {
    // 7 is coprime with 64, so the 256 draws use each of the 64 cells four times a frame.
    const int cell = (i * 7 + frame) % 64;
    TurnedPlacement p;
    p.src = SDL_Rect{(cell % 8) * kTurnCell, (cell / 8) * kTurnCell, kTurnCell, kTurnCell};
    // x stays within 64 to 895 and y within 64 to 639. A stretched cell of side 64 reaches about
    // 45.3 pixels from its centre when turned, so its furthest corner is near x = 973 and y = 717,
    // still on the canvas. A larger scale would need a wider margin.
    p.dst = SDL_FRect{float(64 + (i * 37 + frame * 3) % (kTurnCanvasW - 192)), float(64 + (i * 53) % (kTurnCanvasH - 192)),
                      side, side};
    // The half degree keeps the angles between 0.5 and 359.5 and off every multiple of 90, so no
    // turned draw is a plain quarter turn.
    p.angle = scene.upsideDown ? 0.0 : double((i * 29 + frame) % 360) + 0.5;
    // The pivot is measured from the destination's own corner, not the canvas: (16, 16), or (32,
    // 32) when stretched.
    p.center = SDL_FPoint{side / 2, side / 2};
    // The condition groups as (upsideDown || i % 4 == 0): every draw of the upside-down scene is
    // flipped, and one in four of the others.
    p.flip = scene.upsideDown || i % 4 == 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    out.push_back(p);
  }
  return out;
}

// ns per covered pixel over the frames drawn since construction.
class TurnedTimer {
 public:
  void Report(benchmark::State& state, int scale, int frames) const {
    const double elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started_).count();
    // One frame covers 256 * 32 * 32 = 262,144 pixels, or 1,048,576 at scale 2. Starting from a
    // double matters, as an int would overflow at 2,048 stretched frames.
    const double covered = double(kTurnDraws) * kTurnCell * scale * kTurnCell * scale * frames;
    // With no frames drawn there is no area to divide by, so the counter is left out.
    if (covered > 0) state.counters["ns_per_covered_px"] = elapsed / covered;
  }

 private:
  // The clock starts when the timer is constructed, so it must be made after the setup and just
  // before the loop.
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

void BM_TurnedCopyKit(benchmark::State& state) {
  const TurnedDraw kind = TurnedDraw(state.range(0));
  TurnedScene scene = MakeTurnedScene(kind);
  KitSoftScratch scratch;
  const KitSoftCanvas canvas{scene.canvas.data(), kTurnCanvasW, kTurnCanvasH, kTurnCanvasW};
  const KitSoftImage image{scene.sheet.data(), kTurnSheet, kTurnSheet, kTurnSheet};
  int frame = 0;
  const TurnedTimer timer;
  for (auto _ : state) {
    // The placements are built inside the timed loop, in both benchmarks alike, so their cost is
    // part of each result. frame ends as the number of frames drawn, which Report needs.
    for (const TurnedPlacement& p : TurnedPlacements(scene, frame++)) {
      KitSoftCopyEx(canvas, image, scene.state, p.src, p.dst, p.angle, p.center, p.flip, scratch);
    }
    benchmark::DoNotOptimize(scene.canvas.data());
  }
  timer.Report(state, scene.scale, frame);
}

// Whatever is neither Blend nor Add becomes NONE, so a new mode used by a scene needs its own line
// here.
SDL_BlendMode TurnedSdlBlend(KitSoftBlend blend) {
  if (blend == KitSoftBlend::Blend) return SDL_BLENDMODE_BLEND;
  if (blend == KitSoftBlend::Add) return SDL_BLENDMODE_ADD;
  return SDL_BLENDMODE_NONE;
}

void BM_TurnedCopySdl(benchmark::State& state) {
  const TurnedDraw kind = TurnedDraw(state.range(0));
  TurnedScene scene = MakeTurnedScene(kind);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(scene.canvas.data(), kTurnCanvasW, kTurnCanvasH, 32,
                                                            kTurnCanvasW * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STATIC, kTurnSheet, kTurnSheet)
                                             : nullptr;
  if (texture == nullptr) {
    state.SkipWithError((std::string("making the software renderer and its texture: ") + SDL_GetError()).c_str());
  } else if (SDL_UpdateTexture(texture, nullptr, scene.sheet.data(), kTurnSheet * 4) != 0 ||
             SDL_SetTextureBlendMode(texture, TurnedSdlBlend(scene.state.blend)) != 0 ||
             SDL_SetTextureAlphaMod(texture, scene.state.alpha) != 0 ||
             SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest) != 0) {
    state.SkipWithError((std::string("setting up the texture: ") + SDL_GetError()).c_str());
  } else {
    int frame = 0;
    const TurnedTimer timer;
    for (auto _ : state) {
      for (const TurnedPlacement& p : TurnedPlacements(scene, frame++)) {
        SDL_RenderCopyExF(renderer, texture, &p.src, &p.dst, p.angle, &p.center, p.flip);
      }
      // The flush makes any queued copies draw within the frame's time, and its result reports a
      // failure among them.
      if (SDL_RenderFlush(renderer) != 0) {
        state.SkipWithError((std::string("SDL_RenderFlush: ") + SDL_GetError()).c_str());
        // SkipWithError doesn't leave the loop by itself. The code after it still runs, so the SDL
        // objects are released.
        break;
      }
      benchmark::DoNotOptimize(scene.canvas.data());
    }
    timer.Report(state, scene.scale, frame);
  }
  if (texture != nullptr) SDL_DestroyTexture(texture);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (surface != nullptr) SDL_FreeSurface(surface);
}

// Shared by both registrations, so each kind gets a kit row and an SDL row to compare. The limit
// of 5 is the number of TurnedDraw values.
void TurnedArgs(benchmark::internal::Benchmark* b) {
  b->ArgName("draw");
  for (int kind = 0; kind < 5; ++kind) b->Arg(kind);
}

BENCHMARK(BM_TurnedCopyKit)->Apply(TurnedArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TurnedCopySdl)->Apply(TurnedArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
