// One walk over a list of effects, shared by the frame's own list and the
// scenes that keep one.
#pragma once
#include <list>
#include <memory>

#include "core/frame_effect.h"

// Drops the effects that are dead and runs each of the others once, in list
// order. An effect appended during the walk runs in the same walk; one that
// dies while it runs is dropped on the next walk. Effect is FrameEffect or a
// class that implements it.
template <class Effect>
void RunEffectList(std::list<std::unique_ptr<Effect>>& effects, SceneBase* scene = nullptr) {
  for (auto it = effects.begin(); it != effects.end();) {
    if ((*it)->IsDead()) {
      it = effects.erase(it);
      continue;
    }
    (*it)->Update(scene);
    ++it;
  }
}
