// The families' behaviours joined into one per type. A type without an
// entry runs only the common tail: it is not drawn, does not move or attack,
// can be shot, changes phase and dies, and hurts on touch; killed, it stays
// in the dying state for good and still counts for the waves.
#include <array>
#include <cstddef>

#include "enemy/enemy.h"
#include "enemy/enemy_behaviour_routes.h"

namespace {

// The types that keep only the tail.
constexpr KindRange kWithoutBehaviour[] = {
    {1, 1}, {11, 11}, {25, 39}, {42, 58}, {60, 61}, {66, 68}, {72, 73}, {88, 88}, {91, 91}, {93, 94},
};

// The types that will have behaviours of their own, not built yet.
constexpr KindRange kNotBuiltYet[] = {
    {71, 71}, {74, 75}, {77, 78}, {81, 84}, {86, 87}, {90, 90}, {95, 95},
};

// The families' tables; each family adds its own here.
const std::array<KindFamily<EnemyBehaviour>, 6> kFamilies = {
    FairyBehaviours(),
    GroundBehaviours(),
    GimmickBehaviours(),
    HauntBehaviours(),
    AreaBossBehaviours(),
    Area6BossBehaviours(),
};

using BehaviourTable = std::array<EnemyBehaviour, size_t(kEnemyTypeCount)>;

std::vector<KindRange> BothLists() {
  std::vector<KindRange> ranges(std::begin(kWithoutBehaviour), std::end(kWithoutBehaviour));
  ranges.insert(ranges.end(), std::begin(kNotBuiltYet), std::end(kNotBuiltYet));
  return ranges;
}

}  // namespace

std::span<const KindRange> EnemyTypesWithoutBehaviour() { return kWithoutBehaviour; }
std::span<const KindRange> EnemyTypesNotBuiltYet() { return kNotBuiltYet; }
std::span<const KindFamily<EnemyBehaviour>> EnemyBehaviourFamilies() { return kFamilies; }

EnemyBehaviour FindEnemyBehaviour(int16_t type) {
  static const BehaviourTable table =
      JoinKindRoutes<EnemyBehaviour, size_t(kEnemyTypeCount)>(EnemyBehaviourFamilies());
  if (type < 0 || type > kLastEnemyTypeNumber) return nullptr;
  return table[size_t(type)];
}

std::vector<std::string> EnemyBehaviourTableProblems() {
  const std::vector<KindRange> without = BothLists();
  return KindRouteProblems(EnemyBehaviourFamilies(), kEnemyTypeCount, std::span<const KindRange>(without));
}
