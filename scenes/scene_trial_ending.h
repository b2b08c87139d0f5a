// The trial's closing picture: it fades in over 800 x 600, and decide or
// cancel, also one still held from the scene before, fades it out to the
// title without a sound.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "platform/kit_types.h"

class SceneTrialEnding : public SceneBase {
 public:
  enum State : uint8_t { kFadeIn = 0, kWaiting = 1, kFadeOut = 2 };

  explicit SceneTrialEnding(Nemesis* owner);
  int Update() override;

  int16_t fade = 0;
  uint8_t state = kFadeIn;

 private:
  SceneResources resources_;
  KitHandle picture_ = -1;
};
