// The restart scene (scene 30): a few empty frames that rebuild the field
// from scratch (after a retry or a room change) or start a pending story
// event. It draws nothing, so the screen stays cleared while it runs.
#pragma once
#include <cstdint>

#include "core/scene_base.h"

class SceneRestart : public SceneBase {
 public:
  // Counter 0.
  void Load() override;
  // Ten idle frames, then the story scene for a pending event (used once),
  // else the field again. Always 0.
  int Update() override;

  int16_t frameCounter = 0;
};
