/*
 * Walks a list of explosions, erasing dead ones and updating the others without a scene.
 */
#include "core/effect_list.h"

void RunEffectList(std::list<std::unique_ptr<Explosion>>& effects) {
  for (auto it = effects.begin(); it != effects.end();) {
    if ((*it)->dead) {
      it = effects.erase(it);
      continue;
    }
    (*it)->Update(nullptr);
    ++it;
  }
}
