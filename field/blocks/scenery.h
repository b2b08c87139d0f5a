// What the three scenery classes (the far-background layers, the background
// chips and the black chips) share: they only draw, never interact, and
// keep the same three members after the Entity header.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;

class Scenery : public Entity {
 public:
  ~Scenery() override { owner = nullptr; }
  void Init() override { reservedI = 0; }

  SceneBase* owner = nullptr;
  float reservedF = 0.0f;   // read by nothing
  int32_t reservedI = 0;    // read by nothing

 protected:
  explicit Scenery(SceneBase* scene) : owner(scene) {}
};
