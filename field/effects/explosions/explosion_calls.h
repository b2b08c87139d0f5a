// What the effects that act call: their type, the field's spawns and enemy
// shots, a sound, the wandering angle and a trail entry's screen place.
#pragma once
#include <cstdint>

#include "core/float_to_int.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace explosion_calls {

inline bool Is(const Explosion& e, ExplosionType type) { return e.type == ToInt(type); }

inline void Spawn(FieldWorld& field, ExplosionType type, float x, float y, float vx = 0.0f, float vy = 0.0f,
                  int32_t param = 0, int32_t variant = 0, int32_t param2 = 0) {
  field.SpawnExplosion(type, x, y, vx, vy, param, variant, param2, 0);
}

// An enemy shot with the trailing arguments 0.
inline void Fire(FieldWorld& field, BulletKind kind, float x, float y, float angle, float speed, float factor,
                 float variant = 0.0f) {
  field.SpawnBullet(kind, x, y, angle, speed, 1, factor, 0, variant, 0.0f);
}

inline int Trunc(float value) { return TruncToInt(value); }

// Steps the wandering angle counter and returns its angle in radians. As it
// always drifted: from 1429 the counter stops taking random steps and counts
// by one.
inline float DriftAngle(Explosion& e) {
  if (e.spin < 1429) {
    e.spin += (KitRandom(20) + 1) / 10;
    if (e.spin >= 1440) e.spin = 0;
  } else {
    ++e.spin;
  }
  return Radians(static_cast<float>(e.spin));
}

// The screen position of a trail entry, as a float corner.
inline float TrailLeft(const Explosion& e, int i) { return e.trail.x[i] - Game().cameraX; }
inline float TrailTop(const Explosion& e, int i) { return e.trail.y[i] + Game().cameraY; }

}  // namespace explosion_calls
