// BM_FieldGimmicks: the block walk over a full stage of 3,600 gimmick
// blocks (spikes, blinking, vanishing, crumbling and falling blocks, the
// damaging block, moving and sinking platforms, ladders, switches, gates,
// doors, pickups, the chest, the altar, trigger areas, gate seals, barriers
// and warp swirls in turn on every cell), every picture from one real sheet
// on the headless software renderer, with the camera away from the stage
// and over a typical view in its middle. The player stands far from every
// block. Only the walk is timed (no flips).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/nemesis.h"
#include "core/game_state.h"
#include "field/scene_field.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_trace.h"
#include "tools/bench_field/bench_sheet.h"

namespace {

constexpr int kStageColumns = 80;
constexpr int kStageRows = 45;
constexpr int kSheetSide = 1024;

// Types whose walk makes no effects while the player keeps away.
constexpr int16_t kTypes[] = {51,  52,  53,  54,  55,  56,  57,  58,  60,  61,  62,  63,  64,  67,
                              70,  73,  80,  81,  82,  140, 161, 162, 163, 110, 79,  78,  88,  89,
                              121, 131, 171, 181, 1,   96,  101, 37,  38,  98,  99,  111, 112};

void BM_FieldGimmicks(benchmark::State& state) {
  NoiseSheetKit kit;
  if (!kit.Start(state, kSheetSide)) return;
  const KitHandle handle = kit.sheet;
  GameState& game = Game();
  for (KitHandle& h : game.blockSkins) h = handle;
  for (KitHandle& h : game.effectSheets) h = handle;
  for (KitHandle& h : game.uiSheets) h = handle;
  game.tileBrightness = 255;
  game.nextSceneId = 20;
  game.stageId = 2;
  Nemesis frame;
  SceneField field(&frame, SceneField::Unloaded{});
  field.player.x = -100000.0f;
  field.player.y = -100000.0f;
  for (int row = 0; row < kStageRows; ++row) {
    for (int column = 0; column < kStageColumns; ++column) {
      const int16_t type = kTypes[size_t(row * kStageColumns + column) % std::size(kTypes)];
      field.blocks.Append(std::make_unique<Block>(&field, type, float(column * 40), float(row * 40), 0.0f));
    }
  }
  const bool onStage = state.range(0) != 0;
  game.cameraX = onStage ? 1100.0f : 100000.0f;
  game.cameraY = onStage ? -500.0f : 0.0f;
  const int drawn = CountWalkDraws([&] { field.blocks.Walk([&](Block& block) { block.Update(&field); }); });
  for (auto _ : state) field.blocks.Walk([&](Block& block) { block.Update(&field); });
  state.counters["blocks"] = double(field.blocks.size());
  state.counters["draws"] = double(drawn);
  state.counters["effects"] = double(field.explosions.size());
}
// 0: the camera away from the stage; 1: a view in the middle of it.
BENCHMARK(BM_FieldGimmicks)->ArgName("view")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
