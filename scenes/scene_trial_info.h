// The trial information page: one picture with a glowing bar under it;
// any of the first four actions fades back to the title.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "platform/kit_types.h"
#include "scenes/trial_glow.h"

class SceneTrialInfo : public SceneBase {
 public:
  enum State : uint8_t { kFadeIn = 0, kWaiting = 1, kFadeOut = 2 };

  explicit SceneTrialInfo(Nemesis* owner);
  int Update() override;

  int16_t fade = 0;
  uint8_t state = kFadeIn;
  TrialGlow glow;

 private:
  // True in the frame a press of any of the first four actions begins.
  static bool ActionPressed();

  SceneResources resources_;
  KitHandle page_ = -1;
  KitHandle bar_ = -1;
};
