// The families' behaviours joined into one per type. A type without an
// entry runs only the common tail: it is not drawn, does not move or attack,
// can be shot, changes phase and dies, and hurts on touch; killed, it stays
// in the dying state for good and still counts for the waves.
#include <array>
#include <cstddef>

#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_type.h"

namespace {

// The types that keep only the tail.
constexpr KindRange kWithoutBehaviour[] = {
    {1, 1}, {11, 11}, {25, 39}, {42, 58}, {60, 61}, {66, 68}, {72, 73}, {88, 88}, {91, 91}, {93, 94},
};

// The families' tables; each family adds its own here.
const std::array<KindFamily<EnemyBehaviour>, 8> kFamilies = {
    FairyBehaviours(),
    GroundBehaviours(),
    GimmickBehaviours(),
    HauntBehaviours(),
    SpiderBehaviours(),
    DollBehaviours(),
    BeastBehaviours(),
    Area6Behaviours(),
};

using BehaviourTable = std::array<EnemyBehaviour, size_t(kEnemyTypeCount)>;

}  // namespace

std::span<const KindRange> EnemyTypesWithoutBehaviour() { return kWithoutBehaviour; }
std::span<const KindFamily<EnemyBehaviour>> EnemyBehaviourFamilies() { return kFamilies; }

EnemyBehaviour FindEnemyBehaviour(int16_t type) {
  static const BehaviourTable table =
      JoinKindRoutes<EnemyBehaviour, size_t(kEnemyTypeCount)>(EnemyBehaviourFamilies());
  if (type < 0 || type > kLastEnemyTypeNumber) return nullptr;
  return table[size_t(type)];
}

std::vector<std::string> EnemyBehaviourTableProblems() {
  return KindRouteProblems(EnemyBehaviourFamilies(), kEnemyTypeCount, EnemyTypesWithoutBehaviour());
}
