#include "enemy/boss_shared/boss_calls.h"

#include "platform/kit_system.h"

namespace late_boss {

float SideThrow() { return static_cast<float>(KitRandom(3) - 2); }

void AppearBurst(FieldWorld& field, float x, float y) {
  constexpr int kPairs = 5;
  for (int i = 0; i < kPairs; ++i) {
    Effect(field, ExplosionType::EnemyAppear, x, y, SideThrow());
    Effect(field, ExplosionType::SpearFlare, x, y, SideThrow());
  }
}

void PackBursts(FieldWorld& field, float x, float y, int minSize, int sizeSpread) {
  constexpr int kBursts = 100;
  for (int i = 0; i < kBursts; ++i) {
    const float vx = SideThrow();
    const int size = KitRandom(sizeSpread) + minSize;
    const int speedClass = KitRandom(2) + 2;
    Effect(field, ExplosionType::PackBurst, x, y, vx, 0.0f, size, speedClass);
  }
}

}  // namespace late_boss
