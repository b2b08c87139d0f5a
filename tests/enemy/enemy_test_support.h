// Shared by the enemy tests: an empty field with the player placed, and a
// field that only records what enemies ask of it.
#pragma once
#include <cstdint>
#include <vector>

#include "common/field_fixture.h"
#include "enemy/enemy.h"
#include "enemy/enemy_type.h"
#include "field/field_world.h"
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

// Counts the field calls an enemy makes; nothing else happens. Its lists
// stay empty, it has no player unless hostPlayer is set, and its overlay
// mode is 0, so the field counts as running for the enemies it hosts.
class RecordingWorld : public FieldWorld {
 public:
  Player* GetPlayer() override { return hostPlayer; }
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
  void PostMessageBanner(BannerKind kind, int16_t value) override { banners.push_back({ToInt(kind), value}); }
  uint8_t GetOverlayMode() override { return overlayMode; }
  void SetOverlayMode(uint8_t mode) override { overlayMode = mode; }
  void StartEvent(float x, float y) override { events.push_back({x, y}); }

  // The rest asks for nothing the tests watch.
  void SpawnFrontEffect(FrontEffectType, float, float, float, float, int32_t, void*) override {}
  void AddCombo() override {}
  void SetBossGauge(int16_t, int16_t) override {}
  void SpawnExplosion(ExplosionType, float, float, float, float, int32_t, int32_t, int32_t, int32_t) override {}
  void SpawnDropItem(DropItemKind, float, float, int32_t, int32_t, int16_t) override {}
  void DropCoins(int16_t, float, float, int16_t, int32_t) override {}
  void SpawnEnemy(uint8_t, EnemyType, float, float, uint8_t, const EnemySpawnBytes&) override {}
  void SpawnBlockFairy(float, float) override {}
  uint8_t KillBulletsInCircle(float, float, float, uint8_t) override { return 0; }
  void SweepBullets(float, float, float, uint8_t) override {}
  void BurstMarkedEnemies() override {}
  void StackMarkedEnemies() override {}
  void StartBossPhase2() override {}
  void StartWhiteOut() override {}
  void RaiseBarriers() override {}
  void RemoveBarriers() override {}
  void ResetOverlayWindow() override {}
  KitHandle StageNamePicture() const override { return 0; }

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
  struct EventStart {
    float x, y;
  };
  Player* hostPlayer = nullptr;
  int bossPresentCalls = 0;
  std::vector<EventStart> events;
  std::vector<int> fieldFlags;
  std::vector<Shot> bullets;
  std::vector<int> effects;
  std::vector<Effect> effectCalls;
  std::vector<ItemDrop> itemDrops;
  std::vector<CoinDrop> coinDrops;
  std::vector<Banner> banners;
};
