// BM_FieldBlocks: the block walk over a full stage of 3,600 tiles (types 10
// to 34 on every cell of the 80 x 45 grid) drawn from a real sheet on the
// headless software renderer, with the camera away from the stage (every
// tile culled) and over a typical view in the middle of the stage. Only the
// walk is timed (no flips).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/nemesis.h"
#include "core/game_state.h"
#include "field/scene_field.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_trace.h"

namespace {

constexpr int kStageColumns = 80;
constexpr int kStageRows = 45;
constexpr int kSheetSide = 512;

std::vector<uint32_t> MakeTileSheet() {
  std::vector<uint32_t> argb(size_t(kSheetSide) * kSheetSide);
  for (int y = 0; y < kSheetSide; ++y)
    for (int x = 0; x < kSheetSide; ++x)
      argb[size_t(y) * kSheetSide + x] =
          0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8 | ((x ^ y) & 0x20 ? 0x80u : 0x20u);
  return argb;
}

void BM_FieldBlocks(benchmark::State& state) {
  kit_harness::HeadlessKit kit;
  kit_harness::TempDir dir;
  const std::string path = dir.File("tiles.png");
  const std::vector<uint32_t> sheet = MakeTileSheet();
  if (!kit.ok() || !kit_harness::WritePng(path, sheet.data(), kSheetSide, kSheetSide)) {
    state.SkipWithError("the headless kit or its tile sheet did not start");
    return;
  }
  const KitHandle handle = KitLoadImage(path.c_str());
  KitTraceSetEnabled(false);
  GameState& game = Game();
  for (int entry = 1; entry <= 6; ++entry) game.blockSkins[entry] = handle;
  game.tileBrightness = 255;
  game.nextSceneId = 20;
  Nemesis frame;
  SceneField field(&frame, SceneField::Unloaded{});
  for (int row = 0; row < kStageRows; ++row) {
    for (int column = 0; column < kStageColumns; ++column) {
      const int16_t type = int16_t(10 + (row * kStageColumns + column) % 25);
      field.blocks.Append(std::make_unique<Block>(&field, type, float(column * 40), float(row * 40), 0.0f));
    }
  }
  const bool onStage = state.range(0) != 0;
  game.cameraX = onStage ? 1100.0f : 100000.0f;
  game.cameraY = onStage ? -500.0f : 0.0f;
  // One traced walk counts the tiles drawn.
  KitTraceClear();
  KitTraceSetEnabled(true);
  field.blocks.Walk([&](Block& block) { block.Update(&field); });
  int drawn = 0;
  for (const KitTraceEvent& event : KitTraceEvents()) drawn += event.op == "KitDrawImageRect";
  KitTraceSetEnabled(false);
  KitTraceClear();
  // The software renderer draws at once, so the walk alone is a frame's
  // block work; frames are drawn over one another without flips.
  for (auto _ : state) field.blocks.Walk([&](Block& block) { block.Update(&field); });
  state.counters["blocks"] = double(field.blocks.size());
  state.counters["tiles_drawn"] = double(drawn);
}
// 0: the camera away from the stage; 1: a view in the middle of it.
BENCHMARK(BM_FieldBlocks)->ArgName("view")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
