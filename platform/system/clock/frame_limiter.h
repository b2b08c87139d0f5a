// The 60 Hz frame limiter: a deadline schedule that never lets the game run
// ahead of 60 frames a second and does not drift.
#pragma once

class FrameLimiter {
 public:
  static constexpr double kPeriodMs = 1000.0 / 60.0;
  // A frame later than this behind its deadline starts a new schedule from
  // now, so a long stall (loading, a dragged window) is not followed by a
  // burst of catch-up frames.
  static constexpr double kResyncMs = kPeriodMs;

  // Starts the schedule: the first frame is due one period after now.
  void Start(double nowMs);
  // Called at each flip with the current time: returns how long to wait
  // before the frame may be shown, and moves the deadline one period on.
  double WaitBeforeFrame(double nowMs);
  double NextDeadlineMs() const { return next_; }

 private:
  bool started_ = false;
  double next_ = 0.0;
};
