// Akari (type 95), the third playable character fought as a boss: she waits
// for the event script, then alternates a move (glide, sink, teleport) with
// one of seven attacks, two of them kept for her second half, and at last
// falls, collapses and fades. Drawing, states and attacks are in files of
// their own; the frame around them is the area bosses' shared one.
#pragma once
#include <cstdint>

#include "core/sound.h"
#include "enemy/enemy_type.h"

class Enemy;
class FieldWorld;

namespace akari {

enum class Pose : int16_t {
  Idle = 0,
  Slash = 3,
  Pillar = 4,
  Cast = 5,
  Sweep = 14,
  Defeated = 30,
};

// The values of Enemy::state she passes through.
namespace state {
constexpr uint8_t Moving = 1;
constexpr uint8_t Attacking = 2;
constexpr uint8_t Defeated = EnemyState::Dying;
constexpr uint8_t Created = EnemyState::New;
constexpr uint8_t Pause = 15;
constexpr uint8_t Waiting = EnemyState::WaitForEvent;
constexpr uint8_t Starting = EnemyState::EventFight;
}  // namespace state

// The voice table her voices play from.
constexpr VoiceTableKind kVoices = VoiceTableKind::Boss;

// Where she stands on the floor, and the arena's middle point.
constexpr float kFloorY = 720.0f;
constexpr float kCentreX = 2080.0f;
constexpr float kCentreY = 560.0f;

// The created step (state 12), which the doll-user (type 87) shares: she
// waits, invulnerable, idling, for the event script.
void EnterWaiting(Enemy& boss, FieldWorld& field);

// Draws the pose (the pillar of pose 4 with its sparks and sounds, the fall
// and fade of pose 30) and advances its counters while the field runs.
void Draw(Enemy& boss, FieldWorld& field);
// Waiting, starting, pausing, moving, attacking and the defeat.
void Act(Enemy& boss, FieldWorld& field);
// The attacks (state 2), timerA the frame, timerB the attack.
void Attack(Enemy& boss, FieldWorld& field);

}  // namespace akari
