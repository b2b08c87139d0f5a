// The doll formation (type 90): a flying doll that shuttles between two
// points of its arena trailing after-images and, at each stop, casts ice
// shards or charges and cuts to both sides. Its level sets the density of
// both attacks (level 1 the sparse ones, every other level the dense ones)
// and, at level 2 only, wraps it in an aura.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

namespace doll_formation {

// The first counter holds the move's step while moving and the chosen
// attack while attacking.
template <class E>
struct DollFormationSlots {
  explicit DollFormationSlots(E& e)
      : moveStep(e.timerA), attack(e.timerA), counter(e.timerB), nextPoint(e.timerC), bladePhase(e.timerE) {}
  SlotRef<E, int16_t> moveStep;    // timerA: the step of the move
  SlotRef<E, int16_t> attack;      // timerA: the chosen attack (0 ice, 1 blades)
  SlotRef<E, int16_t> counter;     // timerB: the attack and intro counter
  SlotRef<E, int16_t> nextPoint;   // timerC: which of the two points is next
  SlotRef<E, int16_t> bladePhase;  // timerE: the phase inside the blade attack
};

// Enemy::pose.
enum class Pose : int16_t {
  Flying = 0,
  Charging = 2,
  Casting = 3,
  Cutting = 4,
  Dying = 30,
};

// Draws the pose (with the after-images while flying) and the aura;
// advances the pose counter while the field runs.
void Draw(Enemy& doll, FieldWorld& field);
// The states, run only while the field runs.
void Act(Enemy& doll, FieldWorld& field);

}  // namespace doll_formation
