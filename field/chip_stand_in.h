// PLACEHOLDER: what the background chips (codes 150-160) and black chips
// (codes 241-248) share until the background-tile module lands: the stage
// builder and the spawners create them; each keeps its code and position
// and counts its updates; none draws anything.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;
class SceneField;

class ChipStandIn : public Entity {
 public:
  ChipStandIn(SceneBase* scene, int16_t code, float x_, float y_) : owner(scene) {
    type = code;
    x = x_;
    y = y_;
    Init();
  }
  void Init() override { last = 0; }
  void Update(SceneField* scene) { (void)scene, ++updates; }

  SceneBase* owner = nullptr;
  int32_t last = 0;
  int updates = 0;
};
