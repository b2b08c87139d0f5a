// PLACEHOLDER: a black chip (codes 241-248) as the stage builder and
// the spawners create it, until the background-tile module lands. It keeps
// its code and position and counts its updates; it draws nothing.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;
class SceneField;

class BlackChip : public Entity {
 public:
  BlackChip(SceneBase* scene, int16_t code, float x_, float y_) : owner(scene) {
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
