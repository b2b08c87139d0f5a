// What shots and the player ask of an enemy's type, one row per type.
#pragma once
#include <cstdint>

#include "enemy/enemy_type.h"

struct EnemyTraits {
  bool untargetable = false;  // an area or a prop: never marked, never a shot's target
  bool sphereImmune = false;  // the dark sphere never hurts it
  bool lurable = true;        // a decoy shot turns it toward itself
  bool remains = false;       // a defeated boss's remains: told when the player opens an event
  bool takesStackMarks = false;  // the stacking amulet marks it, dying or not
};

// The type's row; a type outside 0..95 has the defaults.
const EnemyTraits& EnemyTraitsOf(int16_t type);
