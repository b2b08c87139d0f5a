// The beast bosses of the later areas: the frog (81), the fox (83) and the
// snake (84). Each runs the area bosses' shared frame with the hooks below;
// its drawing and its states are in files of its own.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

namespace frog_boss {
// The second counter means one thing per state.
template <class E>
struct FrogSlots {
  explicit FrogSlots(E& e)
      : stateFrames(e.timerA), idleCount(e.timerB), fallSpeed(e.timerB), attackKind(e.timerB), willPound(e.timerC) {}
  SlotRef<E, int16_t> stateFrames;  // timerA: frames in the current state
  SlotRef<E, int16_t> idleCount;    // timerB: the idle count (idle)
  SlotRef<E, int16_t> fallSpeed;    // timerB: the fall speed (ground pound)
  SlotRef<E, int16_t> attackKind;   // timerB: the attack kind (attack)
  SlotRef<E, int16_t> willPound;    // timerC: 1 when this hop ends in a ground pound
};

void Draw(Enemy& frog, FieldWorld& field);
void Act(Enemy& frog, FieldWorld& field);
void Appeared(Enemy& frog);
constexpr int16_t kDyingPoseFrame = 0;
}  // namespace frog_boss

namespace fox_boss {
void Draw(Enemy& fox, FieldWorld& field);
// The level-2 aura, drawn after the window test and before the states.
void DrawAura(Enemy& fox, FieldWorld& field);
void Act(Enemy& fox, FieldWorld& field);
constexpr int16_t kDyingPoseFrame = 0;
}  // namespace fox_boss

namespace snake_boss {
template <class E>
struct SnakeSlots {
  explicit SnakeSlots(E& e)
      : dyingFade(e.timerA), attackKind(e.timerB), clearedC(e.timerC), clearedD(e.timerD), stateFrames(e.timerE) {}
  SlotRef<E, int16_t> dyingFade;    // timerA: the fade counter while dying
  SlotRef<E, int16_t> attackKind;   // timerB: the attack kind (attacking)
  SlotRef<E, int16_t> clearedC;     // timerC: cleared with the counters, read by nothing
  SlotRef<E, int16_t> clearedD;     // timerD: cleared with the counters, read by nothing
  SlotRef<E, int16_t> stateFrames;  // timerE: frames in the current state
};

// The body, then the guard display from the last count, then the recount.
void Draw(Enemy& snake, FieldWorld& field);
// Turns toward the player, restarting the animation on a turn.
void Face(Enemy& snake, FieldWorld& field);
void Act(Enemy& snake, FieldWorld& field);
void Appeared(Enemy& snake);
}  // namespace snake_boss
