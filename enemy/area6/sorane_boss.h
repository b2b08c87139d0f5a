// Sorane (type 92), the heroine's dark double, fought in a fixed arena
// (x 1600 to 2520, floor near y 760). It walks, jumps and back-dashes on
// the floor and two raised ledges, alternating each move with one of seven
// attacks; defeated, it plays a scripted last spell that takes the player
// down without a game over, fades the music and starts the stage-end
// white-out. It never removes itself.
#pragma once
#include <cstdint>

#include "core/sound.h"
#include "enemy/enemy_type.h"

class Enemy;
class FieldWorld;

namespace sorane_boss {

namespace state {
constexpr uint8_t Moving = 1;
constexpr uint8_t Attacking = 2;
constexpr uint8_t LastSpell = 4;
constexpr uint8_t Defeated = EnemyState::Dying;
constexpr uint8_t Intro = EnemyState::New;
constexpr uint8_t Pause = 15;
}  // namespace state

// The voice table its voices play from.
constexpr VoiceTableKind kVoices = VoiceTableKind::Heroine;

enum class Pose : int16_t {
  Idle = 0,
  Shot = 3,
  Cast = 5,
  Hovering = 6,
  Running = 8,
  BackDash = 9,
  Charging = 13,
  Jumping = 25,
  Falling = 26,
  Defeated = 30,
};

// The arena's walls for the back-dash.
constexpr float kArenaLeft = 1600.0f;
constexpr float kArenaRight = 2520.0f;

// Draws the pose and advances its counter (pose 30 also under a window;
// it ends in the last spell's state).
void Draw(Enemy& sorane, FieldWorld& field);
// The move state (1), the attack state (2) and the last spell (4).
void Move(Enemy& sorane, FieldWorld& field);
void Attack(Enemy& sorane, FieldWorld& field);
void LastSpell(Enemy& sorane, FieldWorld& field);

// Set pose p with restart.
void SetPose(Enemy& sorane, Pose pose);

}  // namespace sorane_boss
