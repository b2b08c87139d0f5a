// The game's frame: the frame object with the scene factory, which names
// every scene and so sits above all of them.
#pragma once
#include <memory>

#include "core/game_frame.h"
#include "core/scene_base.h"

class Nemesis : public GameFrame {
 public:
  // Makes its banner and sparkles as the field's effects.
  Nemesis();
  // The scene factory: builds the scene of the number, sets its frame and
  // runs its load work.
  std::unique_ptr<SceneBase> CreateScene(int sceneId) override;
};
