// One shot an enemy asked for, with every argument of the field's
// SpawnBullet: recorded from the call or read back off the field's shot
// list.
#pragma once
#include <cstdint>

#include "player/shots/bullet.h"

struct ShotCall {
  int16_t kind;
  float x, y, angle, speed;
  uint8_t side;
  float factor;
  uint8_t param;
  float variant, turnRate;
};

inline ShotCall ShotCallOf(const Bullet& b) {
  return {b.type, b.x, b.y, b.angle, b.speed, b.side, b.speedFactor, b.param, b.variant, b.turnRate};
}
