// The coverage figures every drawing benchmark prints: the back-buffer
// pixels its picture draws cover per frame (the clipped destination areas
// summed) and the time per covered pixel, to hold against what one core
// can blend.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "platform/kit_test_control.h"

// Counts and times from construction, just before the timed loop, to
// Report, just after it.
class CoveredPixelCounter {
 public:
  CoveredPixelCounter() : start_(KitTestCoveredPixels()), started_(std::chrono::steady_clock::now()) {}

  // covered_px_per_frame over `frames`, and ns_per_covered_px: the loop's
  // wall time over the pixels covered.
  void Report(benchmark::State& state, int64_t frames) const {
    const double elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started_).count();
    const double covered = double(KitTestCoveredPixels() - start_);
    state.counters["covered_px_per_frame"] = covered / double(frames > 0 ? frames : 1);
    if (covered > 0) state.counters["ns_per_covered_px"] = elapsed / covered;
  }

 private:
  uint64_t start_;
  std::chrono::steady_clock::time_point started_;
};
