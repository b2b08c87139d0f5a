// The spiders' family: the spider that hangs from where it was placed (75),
// the small spiders (77) and the sticky thread (78) the spider boss calls
// up, and the spider boss itself (82). One file each; spider_behaviours.cpp
// routes the types to them.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

bool UpdateSpider(Enemy& spider, FieldWorld& field);
bool UpdateSmallSpider(Enemy& spider, FieldWorld& field);
bool UpdateSpiderThread(Enemy& thread, FieldWorld& field);
bool UpdateSpiderBoss(Enemy& boss, FieldWorld& field);

template <class E>
struct SpiderSlots {
  explicit SpiderSlots(E& e) : stepCount(e.timerA), step(e.timerB) {}
  SlotRef<E, int16_t> stepCount;  // timerA: frames of the step
  SlotRef<E, int16_t> step;       // timerB: the step of the cycle
};

template <class E>
struct SmallSpiderSlots {
  explicit SmallSpiderSlots(E& e) : landed(e.flagB), life(e.timerE) {}
  SlotRef<E, uint8_t> landed;  // flagB: set this frame when it stands on a block
  SlotRef<E, int16_t> life;    // timerE: the life counter
};

template <class E>
struct SpiderThreadSlots {
  explicit SpiderThreadSlots(E& e) : step(e.timerB) {}
  SlotRef<E, int16_t> step;  // timerB: the step
};
