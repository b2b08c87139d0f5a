// A black box of the stage grid (codes 241 to 248) that hides part of the
// stage; see field/effects/darkness/dark_fill.h for the sizes.
#pragma once
#include <cstdint>

#include "field/blocks/scenery.h"

class FieldWorld;

class BlackChip : public Scenery {
 public:
  BlackChip(SceneBase* scene, int16_t code, float x_, float y_) : Scenery(scene) {
    type = code;
    x = x_;
    y = y_;
    Init();
  }
  // Draws only; the scene is not read.
  void Update(FieldWorld* scene);
};
