// PLACEHOLDER scenes: the least each scene of the factory needs until its own
// module lands. Each does the load work the frame and the game state rely on
// (its pictures) and nothing more; each is replaced by the real scene class
// of the same name outside this namespace.
#pragma once
#include <initializer_list>

#include "core/scene_base.h"
#include "core/scene_resources.h"

namespace placeholder {

// A placeholder that loads the given pictures in its constructor.
class PictureScene : public SceneBase {
 public:
  PictureScene(Nemesis* owner, std::initializer_list<const char*> paths);
  void Release() override { pictures.ReleaseAll(); }

 protected:
  SceneResources pictures;
};

// Scenes whose constructor loads the two menu backdrops.
class SceneEndRoll : public PictureScene {          // 200
 public:
  explicit SceneEndRoll(Nemesis* owner);
};

// Scenes whose constructor sets the frame and runs Load.
class SceneLoadingInConstructor : public SceneBase {
 public:
  explicit SceneLoadingInConstructor(Nemesis* owner);
};
class SceneMap : public SceneLoadingInConstructor {          // 15
 public:
  using SceneLoadingInConstructor::SceneLoadingInConstructor;
};

}  // namespace placeholder
