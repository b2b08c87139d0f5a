// Times 120 flips of the headless kit on the real clock (no vsync there, so
// the 60 Hz limiter does the pacing). They should take 2.0 s; exits 1 when
// off by more than 5 %.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/harness/harness.h"
#include "platform/kit_system.h"

int main() {
  kit_harness::HarnessOptions options;
  options.virtualClock = false;
  kit_harness::HeadlessKit kit(options);
  if (!kit.ok()) {
    fprintf(stderr, "flip_timing: KitInit failed\n");
    return 2;
  }
  constexpr int kFlips = 120;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFlips; ++i) {
    KitPumpMessages();
    KitClearScreen();
    KitFlipScreen();
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const double offPercent = (took.count() - 2.0) / 2.0 * 100.0;
  printf("%d flips took %.4f s (%+.2f %% from 2.0 s)\n", kFlips, took.count(), offPercent);
  return std::fabs(offPercent) <= 5.0 ? 0 : 1;
}
