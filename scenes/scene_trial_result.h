// The trial result: the measured values of a finished trial stage with
// their sub-grades and the overall grade, stored in the trial record on the
// first frame; decide fades back to the trial select with the trial music.
#pragma once
#include <cstdint>

#include "platform/kit_types.h"
#include "scenes/trial_glow.h"
#include "scenes/trial_scene.h"

// The overall grade (0 best .. 4) of a sum of the three sub-grades.
int TrialGradeOfSum(int sum);

class SceneTrialResult : public TrialScene {
 public:
  enum State : uint8_t { kFadeIn = 0, kShown = 1, kFadeOut = 2 };

  void Load() override;
  int Update() override;

  // The value's digits (1 to 6, no leading zeros) from x 400 on, 15 apart,
  // at y.
  void DrawDigits(int32_t value, int y);

  TrialGlow glow;
  int16_t fade = 0;
  uint8_t state = kFadeIn;
  uint8_t grade = 0;

 private:
  enum Picture { kResult, kParts, kPictureCount };

  void DrawValues();

  KitHandle pictures_[kPictureCount] = {};
};
