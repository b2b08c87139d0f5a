// PLACEHOLDER: the player embedded in the field, until the player module
// lands: the common header, the fighting values and the per-frame contact
// flags the field clears. It neither moves nor draws.
#pragma once
#include <cstdint>

#include "field/entity.h"

class Player : public Entity, public States {
 public:
  Player() { Init(); }
  void Init() override {}

  // Contact flags, cleared by the field before each block walk.
  uint8_t inWater = 0;
  uint8_t atLadder = 0;
  uint8_t onLadderTop = 0;
  uint8_t atLadderTop = 0;
  uint8_t triggerArea = 0;  // trigger area 1..8 touched this frame, 0 none

  // Read by the HUD.
  uint8_t selectedSpell = 255;  // 100 + index in skill group 2; 255 none
  int16_t airLeft = 2000;       // air supply under water
  int16_t airMax = 2000;

  // Read by the second character's companion spirit: its time left,
  // counted down per frame.
  int16_t companionTimer = 0;
};
