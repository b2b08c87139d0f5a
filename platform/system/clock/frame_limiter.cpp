#include "platform/system/clock/frame_limiter.h"

void FrameLimiter::Start(double nowMs) {
  started_ = true;
  next_ = nowMs + kPeriodMs;
}

double FrameLimiter::WaitBeforeFrame(double nowMs) {
  if (!started_) Start(nowMs - kPeriodMs);
  double wait = 0.0;
  if (nowMs < next_) {
    wait = next_ - nowMs;
  } else if (nowMs - next_ > kResyncMs) {
    next_ = nowMs;  // far behind: start again from now
  }
  // Adding the period to the deadline (not to the time we woke up) keeps the
  // average at exactly 60 frames a second.
  next_ += kPeriodMs;
  return wait;
}
