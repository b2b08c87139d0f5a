// The mask boss (type 85): a floating mask that rams, patrols the arena's
// corners, chases and loops, then fires a turning stream from the arena's
// centre; it cracks as it weakens and, killed, splits in two: one half
// fades, the other drops to the floor and rolls away. It runs in the area
// bosses' shared frame with its own states and its own death.
#pragma once
#include <cstdint>

class Enemy;
class FieldWorld;

namespace mask_boss {

enum class Pose : int16_t {
  Flying = 0,
  Dying = 30,
  RollingHalf = 40,
  Appearing = 50,
};

// States after appearing.
namespace state {
constexpr uint8_t Moving = 1;
constexpr uint8_t Attacking = 2;
constexpr uint8_t Pausing = 15;
}  // namespace state

// Draws the pose; the rolling half also falls and rolls here while the
// field runs.
void Draw(Enemy& mask, FieldWorld& field);
// Moving, pausing, attacking and dying.
void Act(Enemy& mask, FieldWorld& field);

// The mask's sheet (GameState::enemySprites).
constexpr int kSheet = 119;

}  // namespace mask_boss
