// The enemy types' joined behaviour table and the traits shots and the
// player ask about.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/kind_route_checks.h"
#include "enemy/enemy.h"
#include "enemy/enemy_behaviour_routes.h"
#include "enemy/enemy_traits.h"

namespace {

// The 51 types that have behaviours of their own.
constexpr int16_t kTypesWithBehaviours[] = {
    0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 40, 41, 59,
    62, 63, 64, 65, 69, 70, 71, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 89, 90, 92, 95,
};

bool Idle(Enemy&, FieldWorld&) { return true; }

// Each of the 51 is routed exactly once, and only they find a behaviour.
TEST(EnemyBehaviourTable, EveryTypeWithABehaviourIsRoutedOnce) {
  for (const std::string& problem : EnemyBehaviourTableProblems()) ADD_FAILURE() << problem;
  std::multiset<int> routed;
  for (const KindFamily<EnemyBehaviour> family : EnemyBehaviourFamilies())
    for (const EnemyBehaviourEntry& entry : family) routed.insert(entry.kind);
  EXPECT_EQ(routed, std::multiset<int>(std::begin(kTypesWithBehaviours), std::end(kTypesWithBehaviours)));
  for (int type = -1; type <= kEnemyTypeCount; ++type)
    EXPECT_EQ(FindEnemyBehaviour(int16_t(type)) != nullptr, routed.count(type) == 1) << type;
}

TEST(EnemyBehaviourTable, TheCheckNamesAMissingADoubledAndAListedType) {
  kind_route_checks::ExpectChecksCatchFaults<EnemyBehaviour>(EnemyBehaviourFamilies(), kEnemyTypeCount,
                                                             EnemyTypesWithoutBehaviour(), &Idle);
}

TEST(EnemyTraits, EachTraitBelongsToItsTypes) {
  struct Trait {
    const char* name;
    bool EnemyTraits::*member;
    bool value;  // what the listed types have; every other type has the opposite
    std::set<int> types;
  };
  const Trait traits[] = {
      {"untargetable", &EnemyTraits::untargetable, true, {13, 14, 19, 20, 40, 41}},
      {"sphere immune", &EnemyTraits::sphereImmune, true, {13, 40}},
      {"not lurable", &EnemyTraits::lurable, false, {7, 8, 63, 77, 78, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90,
                                                     91, 92, 93, 94, 95}},
      {"remains", &EnemyTraits::remains, true, {59}},
  };
  for (const Trait& t : traits) {
    SCOPED_TRACE(t.name);
    for (int type = -2; type <= kEnemyTypeCount + 1; ++type) {
      const bool listed = t.types.count(type) == 1;
      EXPECT_EQ(EnemyTraitsOf(int16_t(type)).*t.member, listed ? t.value : !t.value) << type;
    }
  }
}

}  // namespace
