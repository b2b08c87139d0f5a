// What the block gimmick tests read back besides draws: the effects,
// pickups and enemies a block made, and the sounds played.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "block_trace.h"
#include "core/sound.h"
#include "field/explosion_type.h"
#include "field/scene_field.h"

inline std::vector<const Explosion*> EffectsOf(SceneField& field, ExplosionType type) {
  std::vector<const Explosion*> found;
  for (Explosion* e : field.explosions) {
    if (e->type == static_cast<int16_t>(type)) found.push_back(e);
  }
  return found;
}

inline int CountEffects(SceneField& field, ExplosionType type) {
  return static_cast<int>(EffectsOf(field, type).size());
}

// The kinds of the pickups made, in order.
inline std::vector<int> DropKinds(SceneField& field) {
  std::vector<int> kinds;
  for (DropItem* d : field.dropItems) kinds.push_back(d->type);
  return kinds;
}

// What the coins among the pickups are worth (kinds 41, 42, 43: 1, 10, 100).
inline int CoinValue(SceneField& field) {
  int value = 0;
  for (DropItem* d : field.dropItems) {
    value += d->type == 41 ? 1 : d->type == 42 ? 10 : d->type == 43 ? 100 : 0;
  }
  return value;
}

inline int CountSound(const FieldFixture& f, SoundEffect sound) {
  const std::vector<int> played = f.PlayedSoundEffects();
  return static_cast<int>(std::count(played.begin(), played.end(), static_cast<int>(sound)));
}

inline void ClearObjects(SceneField& field) {
  field.explosions.Clear();
  field.dropItems.Clear();
  field.enemies.Clear();
}
