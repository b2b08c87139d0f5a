// PLACEHOLDER: a screen-space effect as the spawners create it, until the
// screen-effect module lands. It keeps its creation arguments and counts its
// updates; it draws nothing and never ends.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;
class SceneField;

class FrontEffect : public Entity {
 public:
  FrontEffect(SceneBase* scene, int16_t type_, float x_, float y_, float a_, float b_, int32_t param_,
              void* data_)
      : owner(scene), a(a_), b(b_), param(param_), data(data_) {
    type = type_;
    x = x_;
    y = y_;
    Init();
  }
  void Init() override {}
  void Update(SceneField* scene) { (void)scene, ++updates; }

  SceneBase* owner = nullptr;
  float a = 0.0f;
  float b = 0.0f;
  int32_t param = 0;
  void* data = nullptr;
  int updates = 0;
};
