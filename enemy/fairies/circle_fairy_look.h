// What the big and shooter fairies share: their drawing over the magic
// circle with its six-round animation, and their death (the dying sheet,
// three waves of pack bursts, the coin ring, the money at the end).
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

namespace fairy {

template <class E>
struct CircleFairySlots {
  explicit CircleFairySlots(E& e) : rounds(e.timerA) {}
  SlotRef<E, int16_t> rounds;  // timerA: animation rounds
};

// The sheets of one of the two types (enemySprites slots).
struct CircleFairySheets {
  int idle, attacking, dying;
  int glow;  // drawn under the body, or -1
};

// Draws by the sub-state (0 idle and 2 attacking over the circle, 10
// dying) and steps the animation: the rounds while the field runs, the
// death's frames (and its bursts) also under an open window.
void DrawCircleFairy(Enemy& enemy, FieldWorld& field, const CircleFairySheets& sheets);
// The dying state: the coin ring at dying frame 1, the dying sub-state,
// and past frame 110 the end with the money dropped where it was.
void CircleFairyDying(Enemy& enemy, FieldWorld& field);

}  // namespace fairy
