// PLACEHOLDER: a darkness area as the wave spawner creates it, until the
// pickup and darkness module lands. It keeps its creation arguments and
// counts its updates; it draws nothing.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;
class SceneField;

class DarkSpace : public Entity {
 public:
  // Width and height in cells; refill: the darkness comes back.
  DarkSpace(SceneBase* scene, int16_t kind, float x_, float y_, uint8_t width_, uint8_t height_,
            uint8_t refill_)
      : owner(scene), width(width_), height(height_), refill(refill_) {
    type = kind;
    x = x_;
    y = y_;
    Init();
  }
  void Init() override {}
  void Update(SceneField* scene) { (void)scene, ++updates; }

  SceneBase* owner = nullptr;
  uint8_t width = 0;
  uint8_t height = 0;
  uint8_t refill = 0;
  int updates = 0;
};
