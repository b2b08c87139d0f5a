// The trial's last screen: the music stops, a first picture fades in, a
// second cross-fades over it after a while, and decide, once the pictures
// have been shown long enough, fades out to the title.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "platform/kit_types.h"

class SceneTrialEnd : public SceneBase {
 public:
  enum State : uint8_t { kFadeIn = 0, kWaiting = 1, kFadeOut = 2 };
  // The cross-fade starts once the counter passes this, and decide is taken
  // once it passes kDecideAfter.
  static constexpr int kCrossAfter = 100;
  static constexpr int kDecideAfter = 200;

  explicit SceneTrialEnd(Nemesis* owner);
  int Update() override;

  int16_t fade = 0;
  uint8_t state = kFadeIn;
  int16_t crossing = 0;
  int16_t crossValue = 0;
  int16_t counter = 0;

 private:
  SceneResources resources_;
  KitHandle first_ = -1;
  KitHandle second_ = -1;
};
