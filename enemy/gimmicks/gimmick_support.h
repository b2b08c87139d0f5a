// What the stage gimmicks and trigger areas share: the screen position
// and the player's overlap with an area.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "enemy/enemy_slots.h"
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

template <class E>
struct TreasureBoxSlots {
  explicit TreasureBoxSlots(E& e) : fade(e.timerB) {}
  SlotRef<E, int16_t> fade;  // timerB: the fade counter while opening
};

template <class E>
struct WaterZoneSlots {
  explicit WaterZoneSlots(E& e) : waveFrames(e.timerA), waveStrip(e.timerB) {}
  SlotRef<E, int16_t> waveFrames;  // timerA: frames to the water surface's next strip
  SlotRef<E, int16_t> waveStrip;   // timerB: the water surface's strip drawn
};

template <class E>
struct AreaSealSlots {
  explicit AreaSealSlots(E& e) : pulseShrinking(e.timerA), pulseStrength(e.timerB) {}
  SlotRef<E, int16_t> pulseShrinking;  // timerA: the pulse's direction, 0 growing, 1 shrinking
  SlotRef<E, int16_t> pulseStrength;   // timerB: the pulse's strength, 0..9
};

template <class E>
struct VoiceAreaSlots {
  explicit VoiceAreaSlots(E& e) : used(e.timerA) {}
  SlotRef<E, int16_t> used;  // timerA: 1 once the voice was played
};

template <class E>
struct RemainsSlots {
  explicit RemainsSlots(E& e) : used(e.flagC) {}
  SlotRef<E, uint8_t> used;  // flagC: set by the player's talk action
};

}  // namespace gimmicks
