#include "enemy/area6/area6_boss_support.h"

#include <algorithm>

#include "core/game_state.h"
#include "enemy/enemy.h"
#include "enemy/enemy_helpers.h"
#include "field/blocks/index/block_index.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace area6 {
namespace {

constexpr uint8_t kEnemySide = 1;
constexpr float kSixColumns[] = {2000.0f, 2160.0f, 1880.0f, 2280.0f, 1720.0f, 2440.0f};
constexpr float kFiveColumns[] = {2080.0f, 1960.0f, 2200.0f, 1840.0f, 2320.0f};

}  // namespace

void Shot(FieldWorld& field, BulletKind kind, float x, float y, float angle, float speed, float factor,
          float variant, float turnRate) {
  field.SpawnBullet(kind, x, y, angle, speed, kEnemySide, factor, 0, variant, turnRate);
}

void Effect(FieldWorld& field, ExplosionType type, float x, float y, int32_t param, int32_t link, int32_t param2,
            int32_t data) {
  field.SpawnExplosion(type, x, y, 0.0f, 0.0f, param, link, param2, data);
}

void Sound(SoundEffect effect) { PlayEnemySound(effect); }

int DrawIndex(int max) { return std::clamp(KitRandom(max), 0, max); }

float Ahead(const Enemy& boss, float distance) { return boss.facing != 0 ? boss.x - distance : boss.x + distance; }

Block* FirstBlockUnder(const Enemy& boss, FieldWorld& field, bool platformsToo) {
  return field.blockIndex.FirstSolid(boss.GetHitRect(), platformsToo);
}

std::span<const float> StrikeColumns(int16_t pattern) {
  if (pattern == 0) return kSixColumns;
  return kFiveColumns;
}

}  // namespace area6
