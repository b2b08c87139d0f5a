// The doll boss (type 80): a floating doll that alternates a move (glide,
// teleport or dash) with one of four attacks in a fixed arena. Its drawing
// and its states are split in two files; the frame around them is the area
// bosses' shared one.
#pragma once
#include <cstdint>

class Enemy;
class FieldWorld;

namespace doll_boss {

// The doll's poses (Enemy::pose).
enum class Pose : int16_t {
  Idle = 0,
  Floating = 1,
  Charge = 2,
  Cast = 3,
  Strike = 4,
  Vanished = 20,
  Dying = 30,
  Appearing = 50,
};

// Draws the pose, the after-images of the idle pose and the level-2 aura;
// advances the counters while the field runs.
void Draw(Enemy& doll, FieldWorld& field);
// Choosing, moving and attacking.
void Act(Enemy& doll, FieldWorld& field);

constexpr int16_t kDyingPoseFrame = 1;

}  // namespace doll_boss
