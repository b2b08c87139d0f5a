// Sorane (type 92), the heroine's dark double, fought in a fixed arena
// (x 1600 to 2520, floor near y 760). It walks, jumps and back-dashes on
// the floor and two raised ledges, alternating each move with one of seven
// attacks; defeated, it plays a scripted last spell that takes the player
// down without a game over, fades the music and starts the stage-end
// white-out. It never removes itself.
#pragma once
#include <cstdint>

#include "core/sound.h"
#include "enemy/enemy_slots.h"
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

// The general slots by what Sorane keeps in them.
template <class E>
struct SoraneSlots {
  explicit SoraneSlots(E& e)
      : actionFrame(e.timerA),
        move(e.timerB),
        attack(e.timerB),
        spellStep(e.timerB),
        wait(e.timerB),
        step(e.timerC),
        spellStepFrame(e.timerC),
        fanAngle(e.timerC),
        fanVariant(e.timerD),
        boltPattern(e.timerE),
        floating(e.flagA),
        standing(e.flagB) {}
  SlotRef<E, int16_t> actionFrame;     // timerA: frame of the move, attack or last spell, 0 = start one
  SlotRef<E, int16_t> move;            // timerB: the chosen move (0-4, 10)
  SlotRef<E, int16_t> attack;          // timerB: the chosen attack (0-6)
  SlotRef<E, int16_t> spellStep;       // timerB: step of the last spell
  SlotRef<E, int16_t> wait;            // timerB: the wait of the intro and the pause
  SlotRef<E, int16_t> step;            // timerC: step inside a move or attack
  SlotRef<E, int16_t> spellStepFrame;  // timerC: frame inside a step of the last spell
  SlotRef<E, int16_t> fanAngle;        // timerC: the amulet fan's angle in degrees
  SlotRef<E, int16_t> fanVariant;      // timerD: the amulet fan's variant counter
  SlotRef<E, int16_t> boltPattern;     // timerE: the lightning row pattern (0 or 1)
  SlotRef<E, uint8_t> floating;        // flagA: 1 = gravity and ground test off
  SlotRef<E, uint8_t> standing;        // flagB: 1 = on a block this frame
};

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
