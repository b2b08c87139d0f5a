// The shot kinds' joined table: which kinds have a behaviour, each routed
// once, and the check that guards the family tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "common/kind_route_checks.h"
#include "player/shots/bullet_kind.h"
#include "player/shots/shot_kind_routes.h"

namespace {

// Every kind that has a behaviour of its own.
constexpr int16_t kRoutedKinds[] = {
    0,   1,   5,   10,  11,  12,  15,  16,  17,  18,  30,  31,  32,  33,  34,  35,  37,  40,  41,  42,
    43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  60,  62,  63,  64,  65,
    66,  67,  68,  70,  71,  72,  73,  80,  81,  82,  83,  84,  85,  86,  87,  88,  90,  100, 101, 102,
    103, 104, 106, 110, 111, 112, 113, 120, 121, 122, 123, 124, 125, 126, 130, 131, 132, 133, 134, 135,
    136, 137, 138, 151, 152, 153, 154, 155, 156, 160, 161, 162, 170, 171, 172, 173, 174, 175, 176, 180,
    181, 182, 183, 184, 185, 188, 189, 200, 201, 202, 203, 204, 205, 206, 210, 211, 212, 213, 214, 215,
    220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239,
    240, 241, 243, 244, 247, 248, 249, 250,
};

// A behaviour that does nothing but has the signature the tables need, so the fault check at the
// end has a valid function to work with.
void Idle(Bullet&, FieldWorld*) {}

TEST(ShotKindTable, EveryKindWithABehaviourIsRoutedOnce) {
  // Each problem is added as a failure of its own, so one run reports them all.
  for (const std::string& problem : ShotKindTableProblems()) ADD_FAILURE() << problem;
  std::multiset<int> routed;
  // Walks the tables row by row, because a lookup by kind gives a single answer and could not show
  // that a kind is listed twice.
  for (const KindFamily<ShotKindFn> family : ShotKindFamilies())
    for (const ShotKindEntry& entry : family) routed.insert(entry.kind);
  // Multisets keep repeats: a kind routed twice has two entries here and fails, where a plain set
  // would hide it.
  EXPECT_EQ(routed, std::multiset<int>(std::begin(kRoutedKinds), std::end(kRoutedKinds)));
  const std::set<int> withBehaviour(std::begin(kRoutedKinds), std::end(kRoutedKinds));
  // Goes one step beyond the range at both ends, so the lookup must give null for -1 and for the
  // number after the last kind, as it does for gaps such as 2 to 4.
  for (int kind = -1; kind <= kLastBulletKind + 1; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(ShotKindRoute(kind) != nullptr, withBehaviour.count(kind) == 1);
  }
}

TEST(ShotKindTable, TheCheckNamesAMissingADoubledAndAListedKind) {
  kind_route_checks::ExpectChecksCatchFaults<ShotKindFn>(ShotKindFamilies(), kLastBulletKind + 1,
                                                         ShotKindsWithoutBehaviour(), &Idle);
}

}  // namespace
