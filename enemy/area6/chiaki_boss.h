// Chiaki (type 89), the second playable character fought as a boss: a
// sword fighter with gravity who dashes, jumps, throws sword waves, rains
// ice and now and then rises over the arena for a row of slashes. An
// event brings it in waiting (30, invulnerable) and starts the fight (35);
// defeated, it speaks and starts the stage-end white-out, and stays.
#pragma once
#include <cstdint>

#include "core/sound.h"
#include "enemy/enemy_type.h"

class Enemy;
class FieldWorld;

namespace chiaki_boss {

namespace state {
constexpr uint8_t Attacking = 2;
constexpr uint8_t Defeated = EnemyState::Dying;
constexpr uint8_t Created = EnemyState::New;
constexpr uint8_t Pause = 15;
constexpr uint8_t Waiting = EnemyState::WaitForEvent;
constexpr uint8_t Starting = EnemyState::EventFight;
}  // namespace state

// The voice table its voices play from.
constexpr VoiceTableKind kVoices = VoiceTableKind::Second;

enum class Pose : int16_t {
  Idle = 0,
  Ready = 2,
  Slash = 3,
  Casting = 4,
  Dashing = 9,
  Jumping = 10,
  CastingHeld = 13,
  Diving = 14,
  Defeated = 30,
};

// Draws the pose and advances its counter while the field runs.
void Draw(Enemy& chiaki, FieldWorld& field);
// The attack state (2).
void Attack(Enemy& chiaki, FieldWorld& field);

void SetPose(Enemy& chiaki, Pose pose);

}  // namespace chiaki_boss
