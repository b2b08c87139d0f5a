// The limiter on an injected clock: each frame "works" for a while, then
// asks the limiter how long to wait; the frame is shown after the wait.
#include <gtest/gtest.h>

#include <vector>

#include "platform/system/clock/frame_limiter.h"

namespace {

constexpr double kPeriod = FrameLimiter::kPeriodMs;

// Runs frames with the given work times from t = 0; returns when each frame
// was shown.
std::vector<double> ShowTimes(const std::vector<double>& work) {
  FrameLimiter limiter;
  double now = 0.0;
  limiter.Start(now);
  std::vector<double> shown;
  for (double w : work) {
    now += w;
    now += limiter.WaitBeforeFrame(now);
    shown.push_back(now);
  }
  return shown;
}

}  // namespace

TEST(FrameLimiter, FastFramesRunAtExactlySixtyWithoutDrift) {
  const std::vector<double> shown = ShowTimes(std::vector<double>(120, 1.0));
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], (i + 1) * kPeriod, 1e-6) << i;
  EXPECT_NEAR(shown.back(), 2000.0, 1e-6);
  // A long run still ends on its schedule (the deadline adds periods, not
  // wake-up times).
  const std::vector<double> hour = ShowTimes(std::vector<double>(216000, 3.3));
  EXPECT_NEAR(hour.back(), 3600000.0, 1e-3);
}

TEST(FrameLimiter, NeverAheadOfSchedule) {
  // Uneven work, some of it a little over a frame: frame k is never shown
  // before k periods after the start.
  std::vector<double> work;
  for (int i = 0; i < 600; ++i) work.push_back((i * 7919 % 23) * 0.8);  // 0..17.6 ms
  const std::vector<double> shown = ShowTimes(work);
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_GE(shown[i] + 1e-9, (i + 1) * kPeriod) << i;
  // Slightly late frames are made up, so the average stays at 60.
  EXPECT_NEAR(shown.back(), 600 * kPeriod, kPeriod);
}

TEST(FrameLimiter, LongStallStartsANewScheduleInsteadOfABurst) {
  std::vector<double> work(10, 1.0);
  work[4] = 500.0;  // a load
  const std::vector<double> shown = ShowTimes(work);
  EXPECT_NEAR(shown[4], 4 * kPeriod + 500.0, 1e-6);  // shown as soon as it is ready
  // After the stall the frames are a full period apart again: no catch-up.
  for (size_t i = 5; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], kPeriod, 1e-6) << i;
}

TEST(FrameLimiter, FirstFlipWithoutStartDoesNotWait) {
  FrameLimiter limiter;
  EXPECT_EQ(limiter.WaitBeforeFrame(1234.0), 0.0);
  EXPECT_NEAR(limiter.WaitBeforeFrame(1235.0), kPeriod - 1.0, 1e-9);
}
