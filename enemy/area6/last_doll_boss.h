// The last doll boss (type 86): the largest doll, floating over a low arena.
// It glides and sways, then charges and slashes, throws exploding dolls and
// blade dolls, fires a glowing doll or chases the player, and dies in a
// 450-frame collapse under four light rings. Drawing, states and attacks
// are in files of their own; the frame around them is the area bosses'
// shared one.
#pragma once
#include <cstdint>

#include "enemy/enemy_type.h"

class Enemy;
class FieldWorld;

namespace last_doll {

enum class Pose : int16_t {
  Idle = 0,
  Throw = 3,
  Charging = 8,
  Chase = 14,
  Defeated = 30,
};

namespace state {
constexpr uint8_t Moving = 1;
constexpr uint8_t Attacking = 2;
constexpr uint8_t Defeated = EnemyState::Dying;
constexpr uint8_t Appearing = EnemyState::New;
constexpr uint8_t Pause = 15;
}  // namespace state

// The frame of the collapse at which the doll is gone.
constexpr int16_t kCollapseEnd = 450;
// The chase pose's frame the attack sets to let the held cells go.
constexpr int16_t kChaseRelease = 111;

// Appearing (state 12): a short wait, then the pause before the first
// attack.
void Appear(Enemy& doll, FieldWorld& field);
// Draws the pose (the collapse's rings, sounds and bursts with pose 30) and
// advances its counters while the field runs.
void Draw(Enemy& doll, FieldWorld& field);
// The pause, the moves, the attacks and the defeat.
void Act(Enemy& doll, FieldWorld& field);
// The attacks (state 2), timerA the frame, timerB the attack.
void Attack(Enemy& doll, FieldWorld& field);

}  // namespace last_doll
