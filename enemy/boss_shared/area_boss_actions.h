// What the area bosses share of their own states: the numbers of choosing,
// moving and attacking, and the action steps of the bosses that alternate a
// move with an attack (the doll boss and the fox).
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

namespace area_boss {

// Every area boss appears in EnemyState::New, chooses in 15 and dies in
// EnemyState::Dying; the ones that move and attack do so in 1 and 2. Any
// other state number is the boss's own.
namespace state {
constexpr uint8_t Moving = 1;
constexpr uint8_t Attacking = 2;
constexpr uint8_t Choosing = 15;
}  // namespace state

// Action numbers: attacks count up from 1, moves from kPickMove, which
// means the move is still to be drawn; 0 is no action yet.
constexpr int16_t kPickMove = 10;

// The slots of a boss that alternates moves and attacks, choosing by the
// last one it finished.
template <class E>
struct ActionSlots {
  explicit ActionSlots(E& e) : action(e.timerA), stepTimer(e.timerB), step(e.timerC), lastAction(e.timerF) {}
  SlotRef<E, int16_t> action;      // timerA: the current action (moves from 10, attacks below)
  SlotRef<E, int16_t> stepTimer;   // timerB: frames in the step
  SlotRef<E, int16_t> step;        // timerC: the step inside the action
  SlotRef<E, int16_t> lastAction;  // timerF: the last finished action (0 at creation)
};

// The current action as the boss's own enum.
template <class Action, class E>
Action CurrentAction(E& boss) {
  return static_cast<Action>(ActionSlots<E>(boss).action);
}

bool AtLevel1(const Enemy& boss);

// Choosing: the action slots clear and the boss stops; after an attack (or
// at the start) it goes to moving with the move still to draw, after a move
// to attacking.
void Choose(Enemy& boss);
// The states of a boss that alternates moves and attacks: choosing, then
// its own move or attack step; any other state does nothing here.
void ActByState(Enemy& boss, FieldWorld& field, void (*move)(Enemy&, FieldWorld&),
                void (*attack)(Enemy&, FieldWorld&));
// The next step of the current action; its step timer starts again.
void NextStep(Enemy& boss);
// Every action ends alike: it becomes the last one, the action slots clear
// and the boss goes back to choosing.
void EndAction(Enemy& boss);

}  // namespace area_boss
