// The slow glow of the trial screens: a level that climbs from 0 to 10 and
// back, one step every 10 frames, so one swing takes 200 frames. The screens
// draw a cell once more additively for each level step.
#pragma once
#include <cstdint>

struct TrialGlow {
  static constexpr int kStepFrames = 10;
  static constexpr int kTop = 10;

  // One frame of the pulse.
  void Step() {
    if (++timer < kStepFrames) return;
    timer = 0;
    level = static_cast<int16_t>(direction == 0 ? level + 1 : level - 1);
    if (level == kTop || level == 0) direction = static_cast<int16_t>(direction == 0 ? 1 : 0);
  }

  int16_t timer = 0;
  int16_t direction = 0;  // 0 rising
  int16_t level = 0;
};
