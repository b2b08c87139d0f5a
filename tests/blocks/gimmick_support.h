// What the block gimmick tests read back besides draws: the effects,
// pickups and enemies a block made, and the sounds played.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "block_trace.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "field/effects/explosions/explosion_type.h"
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

// A field with only the blocks a test makes and the player out of their
// way, with hit points to spare.
class GimmickTest : public BlockTest {
 public:
  void SetUp() override {
    BlockTest::SetUp();
    Player& p = player();
    p.x = 5000;
    p.y = 5000;
    p.hp = 25;
    p.maxHp = 10;
    p.invincibleTimer = 0;
    p.locked = 0;
    p.intangible = 0;
    p.fallAttack = 0;
  }
  Player& player() { return field().player; }
  // n walks of the one block, as the field makes them.
  void Walk(Block& b, int n = 1) {
    for (int i = 0; i < n; ++i) b.Update(&field());
  }
  // The player's hit rectangle placed with its left and top at (left, top).
  void PlacePlayerBox(float left, float top) {
    Player& p = player();
    p.x = left - float(p.hitRect.left);
    p.y = top - float(p.hitRect.top);
  }
  // The player far from every block.
  void StandOff() {
    player().x = 5000;
    player().y = 5000;
  }
  float PlayerWidth() { return float(player().hitRect.right - player().hitRect.left); }
  float PlayerHeight() { return float(player().hitRect.bottom - player().hitRect.top); }
};
