/*
 * Scatters bursts of effects over the field with random sideways throws, and answers lookups from
 * the field's block index and two constant column tables, holding no state of its own.
 */
#include "enemy/area6/area6_boss_support.h"

#include <algorithm>

#include "enemy/boss_shared/boss_calls.h"
#include "enemy/enemy.h"
#include "field/blocks/index/block_index.h"
#include "field/field_world.h"
#include "platform/kit_system.h"

namespace area6 {
namespace {

// Both rows are symmetric about x 2080 and run from the middle outwards: here 80 px either side,
// then 200, then 360.
constexpr float kSixColumns[] = {2000.0f, 2160.0f, 1880.0f, 2280.0f, 1720.0f, 2440.0f};
constexpr float kFiveColumns[] = {2080.0f, 1960.0f, 2200.0f, 1840.0f, 2320.0f};

}  // namespace

// max must not be negative, since std::clamp needs its lower bound at or below the upper one.
int DrawIndex(int max) { return std::clamp(KitRandom(max), 0, max); }

float SideThrow() { return static_cast<float>(KitRandom(3) - 2); }

void AppearBurst(FieldWorld& field, float x, float y) {
  constexpr int kPairs = 5;
  for (int i = 0; i < kPairs; ++i) {
    boss_calls::Effect(field, ExplosionType::EnemyAppear, x, y, SideThrow());
    boss_calls::Effect(field, ExplosionType::SpearFlare, x, y, SideThrow());
  }
}

void PackBursts(FieldWorld& field, float x, float y, int minSize, int sizeSpread) {
  constexpr int kBursts = 100;
  for (int i = 0; i < kBursts; ++i) {
    // Drawn in separate statements so the order of the random numbers is fixed; C++ leaves the
    // order of evaluating arguments open.
    const float vx = SideThrow();
    const int size = KitRandom(sizeSpread) + minSize;
    const int speedClass = KitRandom(2) + 2;
    boss_calls::Effect(field, ExplosionType::PackBurst, x, y, vx, 0.0f, size, speedClass);
  }
}

Block* FirstBlockUnder(const Enemy& boss, FieldWorld& field, bool platformsToo) {
  return field.blockIndex.FirstSolid(boss.GetHitRect(), platformsToo);
}

std::span<const float> StrikeColumns(int16_t pattern) {
  if (pattern == 0) return kSixColumns;
  return kFiveColumns;
}

}  // namespace area6
