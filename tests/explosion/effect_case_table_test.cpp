// The effect types' joined table: which types have a case, each routed
// once, and the check that guards the family tables.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/kind_route_checks.h"
#include "field/effects/explosions/explosion.h"
#include "field/effects/explosions/explosion_cases.h"
#include "field/effects/explosions/explosion_type.h"

namespace {

// The types without a case of their own.
constexpr KindRange kTypesWithoutCase[] = {
    {6, 7},     {47, 47},   {51, 51},   {69, 69},   {71, 79},   {85, 99},   {102, 109},
    {112, 119}, {130, 139}, {145, 169}, {171, 171}, {182, 182}, {185, 189}, {193, 199},
    {210, 219}, {221, 229}, {235, 240},
};

// A do-nothing case with the signature the tables need, for the fault check at the end.
void Idle(Explosion&, bool, SceneBase*) {}

// Routed types go into a multiset, so a type listed in two families fails the comparison; a plain
// set would hide it. The ranges above hold 119 types, and with the 126 routed ones that makes 245,
// numbers 0 to 244. A new type with a case changes the 126.
TEST(EffectCaseTable, EveryTypeWithACaseIsRoutedOnce) {
  for (const std::string& problem : EffectCaseTableProblems()) ADD_FAILURE() << problem;
  std::set<int> without;
  for (const KindRange& r : kTypesWithoutCase)
    for (int type = r.first; type <= r.last; ++type) without.insert(type);
  std::multiset<int> routed;
  for (const KindFamily<EffectCaseFn> family : EffectCaseFamilies())
    for (const EffectCaseEntry& entry : family) routed.insert(entry.kind);
  std::multiset<int> expected;
  for (int type = 0; type <= kLastExplosionType; ++type)
    if (without.count(type) == 0) expected.insert(type);
  EXPECT_EQ(routed, expected);
  EXPECT_EQ(routed.size(), 126u);
  // Starts one below and ends one above the valid types, to show that a number outside the table
  // gets a null route.
  for (int type = -1; type <= kLastExplosionType + 1; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(EffectCaseRoute(type) != nullptr, expected.count(type) == 1);
  }
}

TEST(EffectCaseTable, TheCheckNamesAMissingADoubledAndAListedType) {
  // The third argument position takes a count of types, hence the last type plus one.
  kind_route_checks::ExpectChecksCatchFaults<EffectCaseFn>(EffectCaseFamilies(), kLastExplosionType + 1,
                                                           EffectTypesWithoutCase(), &Idle);
}

}  // namespace
