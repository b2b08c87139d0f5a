// The haunts and boss minions' behaviours, one file each (by type range);
// haunt_behaviours.cpp routes the types to them.
#pragma once
#include <cstdint>

#include "enemy/enemy_slots.h"

class Enemy;
class FieldWorld;

bool UpdateBones(Enemy& enemy, FieldWorld& field);
bool UpdateVengefulSpirit(Enemy& enemy, FieldWorld& field);
bool UpdateWillOWisp(Enemy& enemy, FieldWorld& field);
bool UpdatePhantom(Enemy& enemy, FieldWorld& field);
bool UpdateYinYangOrb(Enemy& enemy, FieldWorld& field);
bool UpdateGhostFairy(Enemy& enemy, FieldWorld& field);
bool UpdateSmallSnake(Enemy& enemy, FieldWorld& field);

template <class E>
struct VengefulSpiritSlots {
  explicit VengefulSpiritSlots(E& e) : lurkFrames(e.timerA) {}
  SlotRef<E, int16_t> lurkFrames;  // timerA: frames of the lurk, started over when it notices the player
};

template <class E>
struct WillOWispSlots {
  explicit WillOWispSlots(E& e) : volleyClock(e.timerB) {}
  SlotRef<E, int16_t> volleyClock;  // timerB: frames to the next volley, 0..200
};

template <class E>
struct YinYangOrbSlots {
  explicit YinYangOrbSlots(E& e) : burstFrames(e.timerA), spinAngle(e.timerD) {}
  SlotRef<E, int16_t> burstFrames;  // timerA: frames of the burst
  SlotRef<E, int16_t> spinAngle;    // timerD: the spin angle in degrees, 0..358
};

template <class E>
struct GhostFairySlots {
  explicit GhostFairySlots(E& e) : step(e.timerB), clock(e.timerE), landed(e.flagB) {}
  SlotRef<E, int16_t> step;    // timerB: the step of the stamping and the rising giants
  SlotRef<E, int16_t> clock;   // timerE: the appearing count, then the life and step counter
  SlotRef<E, uint8_t> landed;  // flagB: the stamping giant has touched a solid block
};

template <class E>
struct SmallSnakeSlots {
  explicit SmallSnakeSlots(E& e) : dyingFade(e.timerA), shotClock(e.timerE) {}
  SlotRef<E, int16_t> dyingFade;  // timerA: the fade counter while dying
  SlotRef<E, int16_t> shotClock;  // timerE: frames of the shot cycle
};
