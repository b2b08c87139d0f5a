// PLACEHOLDER: a shot as the field creates and walks it, until the shot
// module lands. It keeps its creation arguments and counts its updates.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;
class SceneField;

class Bullet : public Entity, public States {
 public:
  Bullet(SceneBase* scene, int16_t kind, float x_, float y_, float angle_, float speed_,
         uint8_t side_, float speedFactor_, uint8_t param_, float variant_, float turnRate_)
      : owner(scene), angle(angle_), speed(speed_), side(side_), speedFactor(speedFactor_),
        param(param_), variant(variant_), turnRate(turnRate_) {
    type = kind;
    x = x_;
    y = y_;
    Init();
  }
  void Init() override {}
  void Update(SceneField* scene) { (void)scene, ++updates; }

  SceneBase* owner = nullptr;
  float angle = 0.0f;
  float speed = 0.0f;
  uint8_t side = 0;  // 0 the player's shot, 1 an enemy's
  float speedFactor = 0.0f;
  uint8_t param = 0;
  float variant = 0.0f;
  float turnRate = 0.0f;
  int updates = 0;
};
