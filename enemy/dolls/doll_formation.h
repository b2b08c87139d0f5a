// The doll formation (type 90): a flying doll that shuttles between two
// points of its arena trailing after-images and, at each stop, casts ice
// shards or charges and cuts to both sides. Its level sets the density of
// both attacks (level 1 the sparse ones, every other level the dense ones)
// and, at level 2 only, wraps it in an aura.
#pragma once
#include <cstdint>

class Enemy;
class FieldWorld;

namespace doll_formation {

// Enemy::pose.
enum class Pose : int16_t {
  Flying = 0,
  Charging = 2,
  Casting = 3,
  Cutting = 4,
  Dying = 30,
};

// Draws the pose (with the after-images while flying) and the aura;
// advances the pose counter while the field runs.
void Draw(Enemy& doll, FieldWorld& field);
// The states, run only while the field runs.
void Act(Enemy& doll, FieldWorld& field);

}  // namespace doll_formation
