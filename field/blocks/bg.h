// A far-background layer: kind 1 scrolls at half the camera's speed, kind 2
// (made first, so it lies behind) at a third; both follow half the vertical
// camera. Other kinds draw nothing.
#pragma once
#include <cstdint>

#include "field/blocks/scenery.h"

class FieldWorld;

class BG : public Scenery {
 public:
  BG(SceneBase* scene, int16_t kind) : Scenery(scene) {
    type = kind;
    Init();
  }
  // Draws only; the scene is not read.
  void Update(FieldWorld* scene);
};
