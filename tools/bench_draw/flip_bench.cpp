// The frame's fixed cost on the headless kit: the clear and the flip that
// takes the back buffer to the window, with nothing drawn between them.
#include <benchmark/benchmark.h>

#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace {

void BM_ClearAndFlip(benchmark::State& state) {
  kit_harness::HeadlessKit kit;
  if (!kit.ok()) {
    state.SkipWithError("KitInit failed");
    return;
  }
  for (auto _ : state) {
    KitClearScreen();
    KitFlipScreen();
  }
}
BENCHMARK(BM_ClearAndFlip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The flip alone: the back buffer as the last frame left it.
void BM_Flip(benchmark::State& state) {
  kit_harness::HeadlessKit kit;
  if (!kit.ok()) {
    state.SkipWithError("KitInit failed");
    return;
  }
  for (auto _ : state) KitFlipScreen();
}
BENCHMARK(BM_Flip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
