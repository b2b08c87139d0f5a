// Scenes 0 and 5: the maker's logo fades in over white with the scrolling
// backdrop, plays its jingle, holds and fades to the title. Decide skips to
// the end of the fade-out.
#pragma once
#include <cstdint>

#include "core/scene_base.h"
#include "core/scene_resources.h"
#include "platform/kit_types.h"
#include "scenes/menu_backdrop.h"

class SceneLogo : public SceneBase {
 public:
  // Does the whole load work; without its logo the next frame shows the
  // file error screen.
  explicit SceneLogo(Nemesis* owner);
  ~SceneLogo() override = default;

  void Load() override;
  int Update() override;
  void Release() override;

  // 0 fade-in, 1 hold, 2 fade-out.
  int16_t state = 0;
  int16_t holdCounter = 0;
  int16_t fade = 0;

 private:
  void Reset();
  void StepState();

  // Owns the logo and the backdrop's layers.
  SceneResources resources_;
  KitHandle logo_ = -1;
  MenuBackdrop backdrop_;
};
