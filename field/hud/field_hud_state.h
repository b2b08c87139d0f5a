// What the HUD shows besides the game state: the boss gauge, the message
// banner and the stage-name picture.
#pragma once
#include <cstdint>

#include "platform/owned_handle.h"

struct FieldHudState {
  int16_t bossGaugeValue = -1;   // drawn while 0 or more
  int16_t bossGaugeMax = -1;
  int16_t bannerTimer = 0;
  uint8_t bannerKind = 0;
  int16_t bannerValue = 0;
  OwnedHandle stageNamePicture;
};
