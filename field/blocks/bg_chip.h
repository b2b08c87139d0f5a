// A decorative background tile of the stage grid (codes 150 to 160): 150 to
// 158 draw the background chip picture of their own code, 159 and 160
// nothing.
#pragma once
#include <cstdint>

#include "field/blocks/scenery.h"

class FieldWorld;

class BGChip : public Scenery {
 public:
  BGChip(SceneBase* scene, int16_t code, float x_, float y_) : Scenery(scene) {
    type = code;
    x = x_;
    y = y_;
    Init();
  }
  // Draws only; the scene is not read.
  void Update(FieldWorld* scene);
};
