// PLACEHOLDER: the enemy object as the field creates and walks it, until the
// enemy module lands. It keeps what it was built with and counts what the
// field asks of it; it neither moves, draws nor dies on its own.
#pragma once
#include <array>
#include <cstdint>

#include "field/entity.h"

class SceneBase;
class SceneField;

// The eleven record bytes an enemy is spawned with, in spawn order.
using EnemySpawnBytes = std::array<uint8_t, 11>;

class Enemy : public Entity, public States {
 public:
  Enemy(SceneBase* scene, int16_t type, uint8_t level, float x, float y, uint8_t facing,
        const EnemySpawnBytes& bytes);
  void Init() override {}

  void Update(SceneField* scene) { (void)scene, ++updates; }
  // Counts the call and puts the hit points back to the maximum.
  void SetMaxHp() {
    ++setMaxHpCalls;
    hp = maxHp;
  }

  SceneBase* owner = nullptr;
  EnemySpawnBytes spawnParams{};
  uint8_t shotKind = 0;    // spawn byte 1
  uint8_t eventId = 0;     // spawn byte 7
  uint8_t wave = 0;        // spawn byte 9
  uint8_t defeatSlot = 0;  // spawn byte 11: the record the enemy came from
  uint8_t state = 12;

  int updates = 0;
  int setMaxHpCalls = 0;
};
