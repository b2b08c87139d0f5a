// The 3D backdrop's cost: a 5,000-triangle textured model (a rolling
// 50 x 50 grid, 0.2 wide like the demo backdrop) drawn five times as the
// event's layer draws it, at scale 400, then the flip, against the same
// frame without the model. The difference is the five draws, their
// rasterisation on the headless software renderer included. The kit's own
// share (viewing, sorting, clipping and projecting the triangles into the
// vertex runs handed to SDL) is timed apart: on a window with an
// accelerated renderer, as the game asks for, that is the draws' whole
// cost on the processor. The same five draws are timed for the demo set's
// own backdrop (its OBJ and its binary glTF twin), and for the grid with its
// picture repeated four times each way, where the triangles crossing a tile
// edge are cut, and with every corner on one texel (as a palette texture
// colours a face), where each triangle is handed to SDL on its own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/graphics_state.h"
#include "platform/graphics/model/kit_model.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_trace.h"
#include "tools/demo_data/demo_backdrop_model.h"

namespace {

constexpr int kGrid = 50;  // 50 x 50 quads, two triangles each
constexpr float kSide = 0.2f;
constexpr float kCopiesX[] = {30.0f, 100.0f, -40.0f, 170.0f, 240.0f};

// `tiles`: the picture's repeats across the grid each way.
bool WriteGridModel(const kit_harness::TempDir& dir, int tiles, std::string* path) {
  std::vector<uint32_t> texture(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) texture[size_t(y) * 64 + x] = ((x / 8 + y / 8) % 2 ? 0xFF3060C0u : 0xFFE0C040u);
  if (!kit_harness::WritePng(dir.File("grid.png"), texture.data(), 64, 64)) return false;
  std::ofstream mtl(dir.File("grid.mtl"));
  mtl << "newmtl grid\nKd 1 1 1\nmap_Kd grid.png\n";
  std::ofstream obj(dir.File("grid.obj"));
  obj << "mtllib grid.mtl\nusemtl grid\n";
  char line[96];
  for (int j = 0; j <= kGrid; ++j) {
    for (int i = 0; i <= kGrid; ++i) {
      const float u = float(i) / kGrid, v = float(j) / kGrid;
      // A rolling surface standing up from the ground, facing the viewer.
      std::snprintf(line, sizeof line, "v %.5f %.5f %.5f\nvt %.4f %.4f\n", (u - 0.5f) * kSide, v * kSide * 0.5f,
                    0.01f * std::sin(u * 12.0f) * std::cos(v * 9.0f), u * float(tiles), v * float(tiles));
      obj << line;
    }
  }
  for (int j = 0; j < kGrid; ++j) {
    for (int i = 0; i < kGrid; ++i) {
      const int a = j * (kGrid + 1) + i + 1, b = a + 1, c = a + kGrid + 1, d = c + 1;
      std::snprintf(line, sizeof line, "f %d/%d %d/%d %d/%d\nf %d/%d %d/%d %d/%d\n", a, a, b, b, d, d, a, a, d, d, c,
                    c);
      obj << line;
    }
  }
  *path = dir.File("grid.obj");
  return bool(obj) && bool(mtl);
}

// The demo set's backdrop files under the folder, as the generator writes
// them; the path of the OBJ or of the binary glTF.
bool WriteDemoBackdrop(const kit_harness::TempDir& dir, bool glb, std::string* path) {
  std::error_code failed;
  std::filesystem::create_directories(dir.File("data/3d"), failed);
  if (failed) return false;
  for (const std::string& name : DemoBackdropFiles()) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!MakeDemoBackdropFile(name, &bytes, &error)) return false;
    std::ofstream out(dir.File(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  *path = dir.File(glb ? kDemoBackdropGlb : kDemoBackdropObj);
  return true;
}

enum class ModelWork { None, Draw, PrepareOnly };
enum class ModelFile { Grid, TiledGrid, OneTexelGrid, DemoObj, DemoGlb };

bool WriteModel(const kit_harness::TempDir& dir, ModelFile file, std::string* path) {
  switch (file) {
    case ModelFile::Grid:
      return WriteGridModel(dir, 1, path);
    case ModelFile::TiledGrid:
      return WriteGridModel(dir, 4, path);
    case ModelFile::OneTexelGrid:
      return WriteGridModel(dir, 0, path);
    case ModelFile::DemoObj:
      return WriteDemoBackdrop(dir, false, path);
    case ModelFile::DemoGlb:
      return WriteDemoBackdrop(dir, true, path);
  }
  return false;
}

void ModelFrame(benchmark::State& state, ModelWork work, int lighting, ModelFile file = ModelFile::Grid) {
  kit_harness::HeadlessKit kit;
  kit_harness::TempDir dir;
  std::string path;
  if (!kit.ok() || !WriteModel(dir, file, &path)) {
    state.SkipWithError("the headless kit or the model file did not start");
    return;
  }
  const KitHandle model = KitLoadModel(path.c_str());
  if (model <= 0) {
    state.SkipWithError("the model did not load");
    return;
  }
  KitTraceSetEnabled(false);
  int frame = 0;
  for (auto _ : state) {
    if (work == ModelWork::PrepareOnly) {
      KitSetCamera(0.0f, 0.0f, -100.0f, 0.0f, 0.0f, 0.0f);
      KitSetLighting(lighting);
      KitSetModelScale(model, 400.0f, 400.0f, 400.0f);
      KitModel* found = KitFindModel(model);
      for (float x : kCopiesX) {
        KitSetModelPosition(model, x - float(frame % 100), -25.0f, 0.0f);
        benchmark::DoNotOptimize(found->Prepare(KitGfx().camera));
      }
      ++frame;
      continue;
    }
    KitClearScreen();
    if (work == ModelWork::Draw) {
      KitSetCamera(0.0f, 0.0f, -100.0f, 0.0f, 0.0f, 0.0f);
      KitSetLighting(lighting);
      KitSetModelScale(model, 400.0f, 400.0f, 400.0f);
      for (float x : kCopiesX) {
        KitSetModelPosition(model, x - float(frame % 100), -25.0f, 0.0f);
        KitDrawModel(model);
      }
    }
    KitFlipScreen();
    ++frame;
  }
}

// The argument is the lighting: 0 as the event's layer draws (a white
// material's texture copied as it is), 1 lit (every corner its own shade).
void BM_FiveModelDraws(benchmark::State& state) { ModelFrame(state, ModelWork::Draw, int(state.range(0))); }
void BM_FiveModelDrawsKitShare(benchmark::State& state) {
  ModelFrame(state, ModelWork::PrepareOnly, int(state.range(0)));
}
void BM_FrameWithoutModel(benchmark::State& state) { ModelFrame(state, ModelWork::None, 0); }
// The argument is the file: 0 the demo's OBJ, 1 its binary glTF.
ModelFile DemoFile(const benchmark::State& state) {
  return state.range(0) == 0 ? ModelFile::DemoObj : ModelFile::DemoGlb;
}
void BM_FiveDemoBackdropDraws(benchmark::State& state) { ModelFrame(state, ModelWork::Draw, 0, DemoFile(state)); }
void BM_FiveDemoBackdropDrawsKitShare(benchmark::State& state) {
  ModelFrame(state, ModelWork::PrepareOnly, 0, DemoFile(state));
}
void BM_FiveTiledModelDraws(benchmark::State& state) { ModelFrame(state, ModelWork::Draw, 0, ModelFile::TiledGrid); }
void BM_FiveTiledModelDrawsKitShare(benchmark::State& state) {
  ModelFrame(state, ModelWork::PrepareOnly, 0, ModelFile::TiledGrid);
}
void BM_FiveOneTexelModelDraws(benchmark::State& state) {
  ModelFrame(state, ModelWork::Draw, 0, ModelFile::OneTexelGrid);
}
BENCHMARK(BM_FiveModelDraws)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiveOneTexelModelDraws)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiveDemoBackdropDraws)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiveDemoBackdropDrawsKitShare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiveTiledModelDraws)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiveTiledModelDrawsKitShare)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FiveModelDrawsKitShare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameWithoutModel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
