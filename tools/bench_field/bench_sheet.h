// What the field walk benchmarks share: one noise sheet loaded on the
// headless kit, and the number of draws one traced run of a walk makes.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>

#include "platform/harness/harness.h"
#include "platform/kit_types.h"

// A side x side sheet of opaque noise written into dir and loaded; -1 when
// the kit did not start or the picture could not be written.
KitHandle LoadNoiseSheet(const kit_harness::HeadlessKit& kit, kit_harness::TempDir& dir, int side);

// The headless kit with one noise sheet loaded, the trace off.
struct NoiseSheetKit {
  kit_harness::HeadlessKit kit;
  kit_harness::TempDir dir;
  KitHandle sheet = -1;
  // False (the benchmark skipped with an error) when the kit or the sheet
  // did not start.
  bool Start(benchmark::State& state, int side);
};

// Runs walk once with the trace on and counts its kit draw calls; the trace
// is off and empty afterwards, so the timed runs pay nothing for it.
int CountWalkDraws(const std::function<void()>& walk);
