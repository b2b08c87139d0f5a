// A rectangle of four int32 edges: absolute world pixels, or offsets from an
// object's position.
#pragma once
#include <cstdint>

struct EntityRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  friend bool operator==(const EntityRect&, const EntityRect&) = default;
};
