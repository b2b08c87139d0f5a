// Small helpers the shot kinds' files share: sounds and effects by number,
// screen placement of any world point and the solid-block test.
#pragma once
#include <cstdint>

#include "core/float_to_int.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "field/block.h"
#include "field/scene_field.h"
#include "player/bullet.h"

namespace shot_kind {

inline void Sound(int number) { PlaySoundHandle(Game().soundEffects[number]); }

// Explosion t at the point with the velocity and arguments given, the rest 0.
inline void Explode(SceneField* scene, int16_t type, float x, float y, float vx = 0.0f, float vy = 0.0f,
                    int32_t param = 0, int32_t variant = 0) {
  scene->SpawnExplosion(type, x, y, vx, vy, param, variant, 0, 0);
}

// A world point on screen, each term truncated, as the shots are placed;
// a point far beyond the int range stays at its end.
inline int ClampedScreen(int64_t value) {
  return static_cast<int>(value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value);
}
inline int ScreenXOf(float x) { return ClampedScreen(int64_t{TruncToInt(x)} - TruncToInt(Game().cameraX)); }
inline int ScreenYOf(float y) { return ClampedScreen(int64_t{TruncToInt(y)} + TruncToInt(Game().cameraY)); }

// Whether the shot's hit rectangle touches a solid block.
inline bool TouchesSolidBlock(const Bullet& b, SceneField* scene) {
  const EntityRect r = b.GetHitRect();
  for (const Block* block : scene->blocks)
    if (block->HitsSolidRect(r.left, r.top, r.right, r.bottom, 0)) return true;
  return false;
}

}  // namespace shot_kind
