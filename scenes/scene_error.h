// Scene 120: the start-up checks failed. A black screen explains, in
// Japanese, whether the resources are too old for this version or a file
// did not load, and says to end the game with Esc (the main loop ends the
// game on Esc from any screen).
#pragma once
#include <cstdint>

#include "core/scene_base.h"

class SceneError : public SceneBase {
 public:
  // The first-frame flag and the two counters are cleared.
  void Load() override;
  int Update() override;
  void Release() override {}

  int32_t counters[2] = {};
};
