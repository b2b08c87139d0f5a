// The ground and melee family's behaviours, one file each (by type range);
// ground_behaviours.cpp routes the types to them.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

bool UpdateSlime(Enemy& enemy, FieldWorld& field);
bool UpdateWalkingBomb(Enemy& enemy, FieldWorld& field);
bool UpdateReaper(Enemy& enemy, FieldWorld& field);
bool UpdateArmoredGhost(Enemy& enemy, FieldWorld& field);
bool UpdateBudPlant(Enemy& enemy, FieldWorld& field);
bool UpdateFireBud(Enemy& enemy, FieldWorld& field);

// The first counter means one thing while attacking, another while dying.
template <class E>
struct ReaperSlots {
  explicit ReaperSlots(E& e) : volleyCount(e.timerA), dyingFade(e.timerA), attack(e.spare1) {}
  SlotRef<E, int16_t> volleyCount;  // timerA: the volley's animation counter
  SlotRef<E, int16_t> dyingFade;    // timerA: the fade counter while dying
  SlotRef<E, uint8_t> attack;       // spare1: the chosen attack, 1-3
};

template <class E>
struct ArmoredGhostSlots {
  explicit ArmoredGhostSlots(E& e) : clearedA(e.timerA) {}
  SlotRef<E, int16_t> clearedA;  // timerA: cleared when the ghost becomes alerted, read by nothing
};

template <class E>
struct BudPlantSlots {
  explicit BudPlantSlots(E& e) : dyingFade(e.timerA), coolDown(e.timerB) {}
  SlotRef<E, int16_t> dyingFade;  // timerA: the fire bud's fade while dying
  SlotRef<E, int16_t> coolDown;   // timerB: the cool-down counter
};
