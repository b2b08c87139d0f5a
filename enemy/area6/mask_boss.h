// The mask boss (type 85): a floating mask that rams, patrols the arena's
// corners, chases and loops, then fires a turning stream from the arena's
// centre; it cracks as it weakens and, killed, splits in two: one half
// fades, the other drops to the floor and rolls away. It runs in the area
// bosses' shared frame with its own states and its own death.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

namespace mask_boss {

enum class Pose : int16_t {
  Flying = 0,
  Dying = 30,
  RollingHalf = 40,
  Appearing = 50,
};

// The general slots by what the mask keeps in them.
template <class E>
struct MaskSlots {
  explicit MaskSlots(E& e)
      : step(e.timerA),
        fadeFrame(e.timerA),
        moveKind(e.timerB),
        rollFrame(e.timerB),
        corner(e.timerC),
        cornerWait(e.timerD),
        streamAngle(e.timerD),
        stateFrame(e.timerE),
        landed(e.flagB) {}
  SlotRef<E, int16_t> step;         // timerA: step inside a move or the attack
  SlotRef<E, int16_t> fadeFrame;    // timerA: the loose half's fade while dying
  SlotRef<E, int16_t> moveKind;     // timerB: the move kind while moving
  SlotRef<E, int16_t> rollFrame;    // timerB: the roll counter while dying
  SlotRef<E, int16_t> corner;       // timerC: the patrol's corner
  SlotRef<E, int16_t> cornerWait;   // timerD: the wait at a corner of the patrol
  SlotRef<E, int16_t> streamAngle;  // timerD: the attack's shot angle counter
  SlotRef<E, int16_t> stateFrame;   // timerE: frames in the current state
  SlotRef<E, uint8_t> landed;       // flagB: the falling half has landed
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
