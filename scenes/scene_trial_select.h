// The trial select: the nine trial stages with the best grade reached in
// each (from the trial record), the chosen stage's name and description,
// and the start of that stage in the field. No fades.
#pragma once
#include <cstdint>

#include "platform/kit_types.h"
#include "scenes/trial_glow.h"
#include "scenes/trial_scene.h"

class SceneTrialSelect : public TrialScene {
 public:
  void Load() override;
  int Update() override;

  uint8_t cursor = 0;  // 0..8, stage 91 + cursor
  TrialGlow glow;

 private:
  enum Picture { kBackground, kOverlay, kParts, kStrings, kPictureCount };

  void DrawList();
  void DrawGrades();
  void ReadInput();

  KitHandle pictures_[kPictureCount] = {};
};
