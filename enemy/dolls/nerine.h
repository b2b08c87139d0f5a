// The doll-user (type 87): she waits under the event before her fight,
// untouchable, until the script sets state 35; then she summons ghost
// fairies whenever none is about, and while they are she rests and flies
// to one of seven points of the arena, firing on the way and on arrival.
// Her death depends on the character played. Her frame (the seven steps in
// order) is in nerine_frame.cpp, the drawing, the fight and the death in
// files of their own.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

namespace nerine {

// Enemy::pose.
enum class Pose : int16_t {
  Waiting = 0,
  Casting = 3,
  Defeated = 30,
};

// Enemy::state beyond the shared ones (new 12, dying 10, waiting for the
// event 30, fight starting 35).
namespace state {
constexpr uint8_t Attacking = 1;
constexpr uint8_t Summoning = 4;
constexpr uint8_t Resting = 15;
}  // namespace state

// Her counters; the first and the fifth mean one thing per state.
template <class E>
struct NerineSlots {
  explicit NerineSlots(E& e)
      : restFrames(e.timerA),
        summonFrames(e.timerA),
        attackStep(e.timerA),
        startFrames(e.timerB),
        clearedC(e.timerC),
        clearedD(e.timerD),
        flightFrames(e.timerE),
        deathFrames(e.timerE) {}
  SlotRef<E, int16_t> restFrames;    // timerA: frames of rest (resting)
  SlotRef<E, int16_t> summonFrames;  // timerA: frames of the summoning (summoning)
  SlotRef<E, int16_t> attackStep;    // timerA: step of the attack: 0 choose a goal, 1 flying, 2 arrived
  SlotRef<E, int16_t> startFrames;   // timerB: frames since the fight was started (starting)
  SlotRef<E, int16_t> clearedC;      // timerC: cleared with the counters, read by nothing
  SlotRef<E, int16_t> clearedD;      // timerD: cleared with the counters, read by nothing
  SlotRef<E, int16_t> flightFrames;  // timerE: frames of the flight, then frames since arrival (attacking)
  SlotRef<E, int16_t> deathFrames;   // timerE: frames since death, cleared by the killing hit (dying)
};

// The turning magic circle behind her: three to six passes; its angle
// turns while the field runs.
void DrawCircle(Enemy& nerine, FieldWorld& field);
// The body by pose; its counters advance while the field runs.
void DrawBody(Enemy& nerine, FieldWorld& field);
// The aura, run only while the field runs.
void DrawAura(Enemy& nerine);

// The states before and during the fight (12, 30, 35, 15, 4, 1).
void Fight(Enemy& nerine, FieldWorld& field);
// State 10.
void Die(Enemy& nerine, FieldWorld& field);

}  // namespace nerine
