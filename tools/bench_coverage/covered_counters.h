// The coverage figures every drawing benchmark prints: the back-buffer
// pixels its picture draws cover per frame (the clipped destination areas
// summed) and the time per covered pixel, to hold against what one core
// can blend.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "platform/kit_test_control.h"

// The kit counts covered pixels only while asked (the count is not part of
// the game's draw), so the coverage is counted over a few frames drawn
// before the timed loop and the loop runs as the game draws. Construct it
// just before the loop, with the benchmark's frame; Report just after.
class CoveredPixelCounter {
 public:
  static constexpr int kCountedFrames = 8;

  template <typename Frame>
  explicit CoveredPixelCounter(Frame&& frame) : perFrame_(Count(frame)), started_(std::chrono::steady_clock::now()) {}

  // covered_px_per_frame, and ns_per_covered_px: the loop's wall time over
  // the pixels its `frames` covered.
  void Report(benchmark::State& state, int64_t frames) const {
    const double elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - started_).count();
    const double covered = perFrame_ * double(frames);
    state.counters["covered_px_per_frame"] = perFrame_;
    if (covered > 0) state.counters["ns_per_covered_px"] = elapsed / covered;
  }

 private:
  template <typename Frame>
  static double Count(Frame& frame) {
    KitTestCountCoveredPixels(true);
    const uint64_t before = KitTestCoveredPixels();
    for (int i = 0; i < kCountedFrames; ++i) frame();
    const uint64_t counted = KitTestCoveredPixels() - before;
    KitTestCountCoveredPixels(false);
    return double(counted) / kCountedFrames;
  }

  double perFrame_;
  std::chrono::steady_clock::time_point started_;
};
