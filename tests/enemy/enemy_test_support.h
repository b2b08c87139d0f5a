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

// Counts the scene calls an enemy makes; nothing else happens. Its overlay
// mode is 0, so the field counts as running for the enemies it hosts.
class RecordingScene : public SceneBase {
 public:
  void MarkBossPresent() override { ++bossPresentCalls; }
  void SetFieldFlag(uint8_t value) override { fieldFlags.push_back(value); }
  void SpawnBullet(BulletKind kind, float x, float y, float angle, float speed, uint8_t side, float speedFactor,
                   uint8_t param, float variant, float turnRate) override {
    bullets.push_back({ToInt(kind), x, y, angle, speed, side, speedFactor, param, variant, turnRate});
  }
  void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param, int32_t variant) override {
    effects.push_back(type);
    effectCalls.push_back({type, x, y, vx, vy, param, variant});
  }
  void RequestItemDrop(int16_t kind, float x, float y, int32_t param, int32_t attractDelay) override {
    itemDrops.push_back({kind, x, y, param, attractDelay});
  }
  void RequestCoinDrop(int16_t value, float x, float y) override { coinDrops.push_back({value, x, y}); }
  void PostMessageBanner(uint8_t kind, int16_t value) override { banners.push_back({kind, value}); }
  uint8_t GetOverlayMode() override { return overlayMode; }

  struct Shot {
    int16_t kind;
    float x, y, angle, speed;
    uint8_t side;
    float speedFactor;
    uint8_t param;
    float variant, turnRate;
  };
  struct Effect {
    int16_t type;
    float x, y, vx, vy;
    int32_t param, variant;
  };
  struct ItemDrop {
    int16_t kind;
    float x, y;
    int32_t param, attractDelay;
  };
  struct CoinDrop {
    int16_t value;
    float x, y;
  };
  struct Banner {
    int kind, value;
  };
  int bossPresentCalls = 0;
  uint8_t overlayMode = 0;
  std::vector<int> fieldFlags;
  std::vector<Shot> bullets;
  std::vector<int> effects;
  std::vector<Effect> effectCalls;
  std::vector<ItemDrop> itemDrops;
  std::vector<CoinDrop> coinDrops;
  std::vector<Banner> banners;
};
