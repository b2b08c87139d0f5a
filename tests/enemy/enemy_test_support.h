// Shared by the enemy tests: an empty field with the player placed, and a
// scene that only records what enemies ask of it.
#pragma once
#include <cstdint>
#include <vector>

#include "common/field_fixture.h"
#include "core/scene_base.h"
#include "enemy/enemy.h"
#include "enemy/enemy_type.h"
#include "player/shots/bullet_kind.h"

// The field of an empty stage with the player at (px, py), still and
// unhurt.
inline SceneField& EmptyFieldWithPlayer(FieldFixture& f, float px = 400.0f, float py = 300.0f) {
  f.WriteStage(StageSpec{});
  SceneField& field = f.StartField();
  field.player.x = px;
  field.player.y = py;
  field.player.invincibleTimer = 0;
  field.player.locked = 0;
  return field;
}

// The last enemy spawned into the field.
inline Enemy& Spawn(SceneField& field, int16_t type, uint8_t level = 1, float x = 100.0f,
                    float y = 100.0f, uint8_t facing = 0, EnemySpawnBytes bytes = {}) {
  field.SpawnEnemy(level, static_cast<EnemyType>(type), x, y, facing, bytes);
  return *field.enemies.back();
}

// Counts the scene calls an enemy makes; nothing else happens.
class RecordingScene : public SceneBase {
 public:
  void MarkBossPresent() override { ++bossPresentCalls; }
  void SetFieldFlag(uint8_t value) override { fieldFlags.push_back(value); }
  void SpawnBullet(BulletKind kind, float x, float y, float, float, uint8_t, float, uint8_t, float,
                   float) override {
    bullets.push_back({ToInt(kind), x, y});
  }
  void SpawnEffect(int16_t type, float, float, float, float, int32_t, int32_t) override {
    effects.push_back(type);
  }
  void PostMessageBanner(uint8_t kind, int16_t value) override { banners.push_back({kind, value}); }

  struct Shot {
    int16_t kind;
    float x, y;
  };
  struct Banner {
    int kind, value;
  };
  int bossPresentCalls = 0;
  std::vector<int> fieldFlags;
  std::vector<Shot> bullets;
  std::vector<int> effects;
  std::vector<Banner> banners;
};
