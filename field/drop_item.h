// PLACEHOLDER: a pickup as the spawners create it, until the pickup module
// lands. It keeps its creation arguments and counts its updates; it is never
// collected and draws nothing.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;
class SceneField;

class DropItem : public Entity {
 public:
  DropItem(SceneBase* scene, int16_t kind, float x_, float y_, int32_t param_, int32_t attractDelay_,
           int16_t persistent_)
      : owner(scene), param(param_), attractDelay(attractDelay_), persistent(persistent_) {
    type = kind;
    x = x_;
    y = y_;
    Init();
  }
  void Init() override {}
  void Update(SceneField* scene) { (void)scene, ++updates; }
  void Collect(SceneField* scene) { (void)scene, ++collects; }

  SceneBase* owner = nullptr;
  int32_t param = 0;         // a coin's wobble frequency factor, 2..6
  int32_t attractDelay = 0;
  int16_t persistent = 0;
  uint8_t autoCollect = 0;   // collected on touch by the field's walk
  int updates = 0;
  int collects = 0;
};
