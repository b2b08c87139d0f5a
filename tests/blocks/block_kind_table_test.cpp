// The block types' joined table: which types have a behaviour, each routed
// once, and the check that guards the family tables.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/kind_route_checks.h"
#include "field/blocks/block.h"
#include "field/blocks/block_kind_routes.h"

namespace {

// Every type that has a behaviour of its own.
constexpr KindRange kTypesWithBehaviour[] = {
    {1, 1},     {6, 7},     {10, 38},   {40, 48},   {51, 58},   {60, 82},   {88, 108},
    {110, 116}, {121, 125}, {131, 131}, {140, 142}, {161, 168}, {171, 174}, {181, 187},
    {190, 197}, {231, 239}, {241, 250},
};

bool Idle(Block&, FieldWorld*) { return true; }

TEST(BlockKindTable, EveryTypeWithABehaviourIsRoutedOnce) {
  for (const std::string& problem : BlockKindTableProblems()) ADD_FAILURE() << problem;
  std::multiset<int> expected;
  for (const KindRange& r : kTypesWithBehaviour)
    for (int type = r.first; type <= r.last; ++type) expected.insert(type);
  std::multiset<int> routed;
  for (const KindFamily<BlockKindFn> family : BlockKindFamilies())
    for (const BlockKindEntry& entry : family) routed.insert(entry.kind);
  EXPECT_EQ(routed, expected);
  for (int type = -1; type <= kBlockTypeCount; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(BlockKindRoute(type) != nullptr, expected.count(type) == 1);
  }
}

TEST(BlockKindTable, TheCheckNamesAMissingADoubledAndAListedType) {
  kind_route_checks::ExpectChecksCatchFaults<BlockKindFn>(BlockKindFamilies(), kBlockTypeCount,
                                                          BlockTypesWithoutBehaviour(), &Idle);
}

}  // namespace
