// The calls the late bosses and dolls make on the field, with the arguments
// they all leave alone filled in: enemy shots on the enemies' side with
// parameter 0, effects with nothing but what is named.
#pragma once
#include <cstdint>

#include "field/effects/explosion_type.h"
#include "field/field_world.h"
#include "player/shots/bullet_kind.h"

namespace late_boss {

constexpr float kPi = 3.141592f;
constexpr float kHalfPi = 1.570796f;
constexpr uint8_t kEnemySide = 1;

inline void Shot(FieldWorld& field, BulletKind kind, float x, float y, float angle, float speed,
                 float factor = 1.0f, float variant = 0.0f, float turnRate = 0.0f) {
  field.SpawnBullet(kind, x, y, angle, speed, kEnemySide, factor, 0, variant, turnRate);
}

inline void Effect(FieldWorld& field, ExplosionType type, float x, float y, float vx = 0.0f, float vy = 0.0f,
                   int32_t param = 0, int32_t link = 0) {
  field.SpawnExplosion(type, x, y, vx, vy, param, link, 0, 0);
}

// A horizontal throw of -2 to 1 px a frame, the sideways scatter of the
// appearing glows and bursts.
float SideThrow();

// Five pairs of appearing glows and spear flares at (x, y), each thrown
// sideways at random.
void AppearBurst(FieldWorld& field, float x, float y);

// 100 pack bursts flying off (x, y): each thrown sideways, its size from
// minSize up to minSize + sizeSpread and its speed class 2 or 3.
void PackBursts(FieldWorld& field, float x, float y, int minSize, int sizeSpread);

}  // namespace late_boss
