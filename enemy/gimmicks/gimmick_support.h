// What the stage gimmicks and trigger areas share: the screen position
// and the player's overlap with an area.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/field_world.h"
#include "player/player.h"

namespace gimmicks {

constexpr int kCell = 40;  // stage cells are 40 px

inline int ScreenX(float x) { return EnemyScreenX(x); }
inline int ScreenY(float y) { return EnemyScreenY(y); }

// Whether the player's hit rectangle overlaps the enemy's (strict edges).
inline bool PlayerOverlaps(const Enemy& enemy, const Player& player) {
  const EntityRect r = player.GetHitRect();
  return enemy.HitRectOverlaps(r.left, r.top, r.right, r.bottom);
}

// An area's rectangle, (0, 0) to (width, height) cells from its top-left
// corner, set on its first frame only.
inline void SetAreaRectOnce(Enemy& enemy) {
  if (enemy.frame != 0) return;
  enemy.SetHitRect(0, 0, enemy.spawnParams[4] * kCell, enemy.spawnParams[5] * kCell);
  enemy.frame = 1;
}

}  // namespace gimmicks
