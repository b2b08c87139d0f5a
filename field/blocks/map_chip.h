// A chip of the map screen: a field object that the map screen builds and
// draws itself; nothing of the field uses it.
#pragma once
#include "field/entity.h"

class MapChip : public Entity {
 public:
  MapChip() { Init(); }
  void Init() override {}
};
