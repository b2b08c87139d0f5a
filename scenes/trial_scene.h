// What the trial select and result screens share: the factory builds them
// and then loads them, and one release frees the pictures either loaded.
#pragma once

#include "core/scene_base.h"
#include "core/scene_resources.h"

class TrialScene : public SceneBase {
 public:
  void Release() override { resources_.ReleaseAll(); }

 protected:
  SceneResources resources_;
};
