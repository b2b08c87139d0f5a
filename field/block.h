// PLACEHOLDER: a block as the stage builder and the spawners create it,
// until the block module lands. It keeps its type, position and parameter
// and counts its updates; it neither draws nor collides.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;
class SceneField;

class Block : public Entity, public States {
 public:
  Block(SceneBase* scene, int16_t type_, float x_, float y_, float parameter_)
      : owner(scene), parameter(parameter_) {
    type = type_;
    x = x_;
    y = y_;
    Init();
  }
  void Init() override {}
  void Update(SceneField* scene) { (void)scene, ++updates; }

  SceneBase* owner = nullptr;
  float parameter = 0.0f;
  uint8_t state = 0;
  uint8_t solid = 0;
  uint8_t stopsShots = 0;
  int updates = 0;
};
