// The field's spawn operations. Each makes its object in its list's pool,
// which never throws: when memory runs out, nothing is appended and the call
// has no other effect. (A new block is also filed in the block index, whose
// own tables can still throw std::bad_alloc.)
#include "core/game_state.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "field/pickups/drop_item_kind.h"
#include "field/scene_field.h"
#include "platform/kit_system.h"
#include "player/shots/bullet.h"

namespace {

constexpr float kCellSize = 40.0f;

}  // namespace

void SceneField::SpawnBullet(BulletKind kind, float x, float y, float angle, float speed,
                             uint8_t side, float speedFactor, uint8_t param, float variant,
                             float turnRate) {
  bullets.Make(this, ToInt(kind), x, y, angle, speed, side, speedFactor, param, variant, turnRate);
}

void SceneField::SpawnFrontEffect(FrontEffectType type, float x, float y, float a, float b,
                                  int32_t param, void* data) {
  frontEffects.Make(this, ToInt(type), x, y, a, b, param, data);
}

void SceneField::SpawnExplosion(ExplosionType type, float x, float y, float vx, float vy,
                                int32_t param, int32_t variant, int32_t param2, int32_t param3) {
  explosions.Make(static_cast<SceneBase*>(this), ToInt(type), x, y, vx, vy, param, variant, param2, param3);
}

void SceneField::SpawnDropItem(DropItemKind kind, float x, float y, int32_t param,
                               int32_t attractDelay, int16_t persistent) {
  dropItems.Make(this, ToInt(kind), x, y, param, attractDelay, persistent);
}

void SceneField::DropCoins(int16_t value, float x, float y, int16_t persistent,
                           int32_t attractDelay) {
  const int v = value;  // signed: 40000 arrives as a negative value and drops nothing
  if (v <= 0) return;
  const struct {
    DropItemKind kind;
    int count;
  } coins[] = {{DropItemKind::Coin100, v / 100}, {DropItemKind::Coin10, (v % 100) / 10}, {DropItemKind::Coin1, v % 10}};
  for (const auto& coin : coins) {
    for (int i = 0; i < coin.count; ++i) {
      // Each coin wobbles at its own frequency.
      SpawnDropItem(coin.kind, x, y, 2 + KitRandom(4), attractDelay, persistent);
    }
  }
}

void SceneField::SpawnEnemy(uint8_t level, EnemyType type, float x, float y, uint8_t facing,
                            const EnemySpawnBytes& bytes) {
  const uint8_t actual = bossPhase == 2 ? static_cast<uint8_t>(level + 1) : level;
  enemies.Make(*this, static_cast<int16_t>(type), actual, x, y, facing, bytes);
}

void SceneField::SpawnBlock(int16_t type, float cellX, float cellY) {
  blocks.Make(this, type, cellX * kCellSize, cellY * kCellSize, 0.0f);
}

void SceneField::SpawnBGChip(int16_t code, float x, float y) {
  bgChips.Make(this, code, x, y);
}

void SceneField::SpawnBlockFairy(float x, float y) {
  PlaySound(SoundEffect::Hardmode1);
  // Wave 1, defeat slot 0: it holds back the next wave until it dies.
  SpawnEnemy(1, EnemyType::LargeFairy2, x, y, 1, EnemySpawnBytes{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0});
}
