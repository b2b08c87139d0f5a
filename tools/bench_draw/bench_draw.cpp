// Draws a field-like frame on the headless software renderer: 2,000 small
// sprites cut from a few sheets (some mirrored, some tinted), 200 additive
// glows turned and scaled, a few lines of text, then the flip. Reports
// frames per second and the pixels the pictures cover. A second benchmark
// draws fully opaque backdrops and tiles with their alpha on, as the
// field's layers do, with the kit's plain copies of opaque pictures on and
// off. A third times one cell's draw with the covered-pixel count off and
// on.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_test_control.h"
#include "platform/kit_trace.h"
#include "tools/bench_coverage/covered_counters.h"

namespace {

constexpr int kSheetSide = 256;
constexpr int kCell = 32;

// A sheet of 8x8 cells, each a soft-edged blob in its own colour.
std::vector<uint32_t> MakeSheet(int seed) {
  std::vector<uint32_t> argb(size_t(kSheetSide) * kSheetSide);
  for (int y = 0; y < kSheetSide; ++y) {
    for (int x = 0; x < kSheetSide; ++x) {
      const int cx = x % kCell - kCell / 2, cy = y % kCell - kCell / 2;
      const int d = cx * cx + cy * cy;
      const uint32_t alpha = d < 144 ? 255 : (d < 256 ? 128 : 0);
      const uint32_t r = uint32_t((x * 7 + seed * 50) & 0xFF), g = uint32_t((y * 5 + seed * 90) & 0xFF);
      argb[size_t(y) * kSheetSide + x] = alpha << 24 | r << 16 | g << 8 | uint32_t(seed * 40);
    }
  }
  return argb;
}

struct Scene {
  std::vector<KitHandle> sheets;
  KitHandle glow = -1;
};

bool LoadScene(const kit_harness::TempDir& dir, Scene* scene) {
  for (int i = 0; i < 4; ++i) {
    const std::string path = dir.File("sheet" + std::to_string(i) + ".png");
    const std::vector<uint32_t> sheet = MakeSheet(i);
    if (!kit_harness::WritePng(path, sheet.data(), kSheetSide, kSheetSide)) return false;
    const KitHandle h = KitLoadImage(path.c_str());
    if (h <= 0) return false;
    scene->sheets.push_back(h);
  }
  scene->glow = scene->sheets[3];
  return true;
}

// A headless kit with the sheets loaded and the trace off; a benchmark
// that cannot have them is skipped with the reason.
struct SheetBench {
  kit_harness::HarnessOptions options;
  kit_harness::HeadlessKit kit{options};
  kit_harness::TempDir dir;
  Scene scene;
  bool Start(benchmark::State& state) {
    if (!kit.ok() || !LoadScene(dir, &scene)) {
      state.SkipWithError("the headless kit or its pictures did not start");
      return false;
    }
    KitTraceSetEnabled(false);
    return true;
  }
};

void DrawFrame(const Scene& scene, int frame) {
  KitClearScreen();
  for (int i = 0; i < 2000; ++i) {
    const KitHandle sheet = scene.sheets[size_t(i % 3)];
    const int cell = (i * 7 + frame) % 64;
    const int x = (i * 37 + frame * 3) % 1024 - 16;
    const int y = (i * 53) % 768 - 16;
    if (i % 50 == 0) KitSetDrawBrightness(255, 128, 128);
    KitDrawImageRect(x, y, (cell % 8) * kCell, (cell / 8) * kCell, kCell, kCell, sheet, 1, i % 2);
    if (i % 50 == 0) KitSetDrawBrightness(255, 255, 255);
  }
  KitSetBlendMode(KitBlendMode::Add, 160);
  for (int i = 0; i < 200; ++i) {
    const int x = (i * 97 + frame * 5) % 1024;
    const int y = (i * 61) % 768;
    KitDrawImageRectRotated(x, y, 0, 0, kCell, kCell, 1.0 + (i % 5) * 0.25, i * 0.1 + frame * 0.05, scene.glow,
                            1, 0);
  }
  KitSetBlendMode(KitBlendMode::None, 0);
  const KitColor white = KitMakeColor(255, 255, 255);
  KitDrawFormattedText(10, 10, white, "SCORE %06d", frame * 10);
  KitDrawFormattedText(10, 34, white, "%s", "\x83X\x83" "e\x81[\x83W 1-1");  // "ステージ 1-1"
  KitDrawEdgedText(200, 700, white, KitMakeColor(0, 0, 0), "\x89\xBD\x82\xA9\x82\xAA\x97\x88\x82\xE9");
  KitFlipScreen();
}

void BM_FieldFrame(benchmark::State& state) {
  SheetBench bench;
  if (!bench.Start(state)) return;
  const Scene& scene = bench.scene;
  int frame = 0;
  const CoveredPixelCounter covered([&] { DrawFrame(scene, frame++); });
  const int first = frame;
  for (auto _ : state) DrawFrame(scene, frame++);
  state.counters["fps"] = benchmark::Counter(double(frame - first), benchmark::Counter::kIsRate);
  covered.Report(state, frame - first);
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A screen-sized backdrop, a far layer stretched to twice its size and 192
// 64-pixel tiles, every pixel fully opaque, all drawn with alpha on.
void DrawOpaqueLayers(KitHandle backdrop, KitHandle far, KitHandle tiles, int frame) {
  KitClearScreen();
  KitDrawImage(0, 0, backdrop, 1);
  const int scroll = frame % 512;
  KitDrawImageRectStretched(-scroll, 0, 1024 - scroll, 384, 0, 0, 512, 192, far, 1, 0);
  for (int i = 0; i < 192; ++i) {
    KitDrawImageRect((i % 16) * 64, 384 + (i / 16) * 32, (i % 4) * 64, 0, 64, 32, tiles, 1, i % 2);
  }
  KitFlipScreen();
}

void BM_OpaqueLayers(benchmark::State& state) {
  kit_harness::HarnessOptions options;
  kit_harness::HeadlessKit kit(options);
  kit_harness::TempDir dir;
  const int sizes[3][2] = {{1024, 768}, {512, 192}, {256, 32}};
  KitHandle pictures[3] = {-1, -1, -1};
  for (int p = 0; p < 3 && kit.ok(); ++p) {
    std::vector<uint32_t> argb(size_t(sizes[p][0]) * sizes[p][1]);
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    const std::string path = dir.File("layer" + std::to_string(p) + ".png");
    if (kit_harness::WritePng(path, argb.data(), sizes[p][0], sizes[p][1])) pictures[p] = KitLoadImage(path.c_str());
  }
  if (!kit.ok() || pictures[0] <= 0 || pictures[1] <= 0 || pictures[2] <= 0) {
    state.SkipWithError("the headless kit or its pictures did not start");
    return;
  }
  KitTraceSetEnabled(false);
  KitTestSetOpaqueCopies(state.range(0) != 0);
  int frame = 0;
  const auto draw = [&] { DrawOpaqueLayers(pictures[0], pictures[1], pictures[2], frame++); };
  const CoveredPixelCounter covered(draw);
  for (auto _ : state) draw();
  KitTestSetOpaqueCopies(true);
  covered.Report(state, state.iterations());
}
BENCHMARK(BM_OpaqueLayers)->ArgName("copies")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One picture draw of a 32 x 32 cell, plain (turned:0) or turned a little
// (turned:1), with the covered-pixel count off, as the game draws, or on,
// as a benchmark asks for it: the count's own cost a draw. 1,000 draws an
// iteration, spread over the screen, no flip.
void BM_CellDraw(benchmark::State& state) {
  SheetBench bench;
  if (!bench.Start(state)) return;
  const Scene& scene = bench.scene;
  const bool turned = state.range(0) != 0;
  KitTestCountCoveredPixels(state.range(1) != 0);
  constexpr int kDraws = 1000;
  for (auto _ : state) {
    for (int i = 0; i < kDraws; ++i) {
      const int x = (i * 37) % 960, y = (i * 53) % 700;
      const int cell = i % 64;
      if (turned) {
        KitDrawImageRectRotated(x + 16, y + 16, (cell % 8) * kCell, (cell / 8) * kCell, kCell, kCell, 1.0,
                                0.3 + 0.001 * i, scene.sheets[0], 1, 0);
      } else {
        KitDrawImageRect(x, y, (cell % 8) * kCell, (cell / 8) * kCell, kCell, kCell, scene.sheets[0], 1, 0);
      }
    }
  }
  KitTestCountCoveredPixels(false);
  // Seconds a draw (printed with its prefix: u for microseconds).
  state.counters["per_draw"] =
      benchmark::Counter(kDraws, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CellDraw)->ArgNames({"turned", "count"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
