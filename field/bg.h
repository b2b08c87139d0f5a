// PLACEHOLDER: a background layer (kind 1 or 2) as the field creates and
// walks it, until the background-tile module lands. It keeps its kind and
// counts its updates; it draws nothing.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;
class SceneField;

class BG : public Entity {
 public:
  BG(SceneBase* scene, int16_t kind) : owner(scene) {
    type = kind;
    Init();
  }
  void Init() override { last = 0; }
  void Update(SceneField* scene) { (void)scene, ++updates; }

  SceneBase* owner = nullptr;
  int32_t last = 0;
  int updates = 0;
};
