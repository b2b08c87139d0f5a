// What the spell and spear projectiles' files share: spawning with the
// usual defaults, effect requests, the view limits given in screen pixels
// and centred, turned picture cells.
#pragma once
#include <cmath>
#include <cstdint>

#include "core/game_state.h"
#include "field/field_world.h"
#include "platform/kit_graphics.h"
#include "player/shots/bullet.h"

namespace spell_projectiles {

inline void Spawn(FieldWorld* scene, BulletKind kind, float x, float y, float angle, float speed,
                  int side = 0, float speedFactor = 1.0f) {
  scene->SpawnBullet(kind, x, y, angle, speed, static_cast<uint8_t>(side), speedFactor, 0, 0.0f, 0.0f);
}

// Decorative requests to the scene; the field shows nothing for them.
inline void Request(FieldWorld* scene, int16_t type, float x, float y) {
  scene->SpawnEffect(type, x, y, 0, 0, 0, 0);
}

inline bool DecorationsOn() { return Game().graphicsLevel < 2; }

// Dead once the truncated screen position passes a limit; a position that
// is not a number has passed them all.
inline void KillOutside(Bullet& shot, int right, int left, int bottom, int top) {
  if (!std::isfinite(shot.x) || !std::isfinite(shot.y)) {
    shot.dead = 1;
    return;
  }
  const int sx = shot.ScreenX();
  const int sy = shot.ScreenY();
  if (sx > right || sx < left || sy > bottom || sy < top) shot.dead = 1;
}

// Moves by the angle's direction times the distance, the step kept as the
// shot's velocity.
inline void MoveAlongAngle(Bullet& shot, float distance) {
  shot.velocityX = std::cos(shot.angle) * distance;
  shot.velocityY = std::sin(shot.angle) * distance;
  shot.x += shot.velocityX;
  shot.y += shot.velocityY;
}

// A cell of a picture centred on the screen point, scaled and turned
// (radians), transparent.
inline void DrawCell(KitHandle sheet, int x, int y, int sx, int sy, int w, int h, double scale, double angle,
                     int mirror = 0) {
  KitDrawImageRectRotated(x, y, sx, sy, w, h, scale, angle, sheet, 1, mirror);
}

inline KitHandle BulletSheet(int entry) { return Game().bulletSheets[entry]; }
inline KitHandle EffectSheet(int entry) { return Game().effectSheets[entry]; }

// The glowing bolt of the accelerating bolt and the scatter cast: five added
// passes at half strength of a row picked at random, mirrored when it flies
// left.
void DrawBoltPasses(const Bullet& shot);

}  // namespace spell_projectiles

