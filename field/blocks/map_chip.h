// A chip of the map screen: one tile of its grid file, a field object that
// the map screen builds and draws itself; nothing of the field uses it.
#pragma once
#include <cstdint>

#include "field/entity.h"

class SceneBase;

class MapChip : public Entity {
 public:
  // The tile code at the cell (16-pixel cells), owned by the scene.
  MapChip(SceneBase* scene, int16_t code, int column, int row) : owner(scene) {
    type = code;
    x = static_cast<float>(16 * column);
    y = static_cast<float>(16 * row);
    Init();
  }
  ~MapChip() override { owner = nullptr; }
  void Init() override {}

  SceneBase* owner = nullptr;
};
