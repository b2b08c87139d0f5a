/*
 * Answers trait lookups by enemy type number from a table built at compile time. Short lists of
 * type runs name the types that depart from the defaults, and each list is turned into one flag on
 * the rows it covers. A lookup only checks the range and returns a reference to constant static
 * storage, so the caller may hold on to it.
 */
#include "enemy/enemy_traits.h"

#include <array>
#include <cstddef>

namespace {

struct TypeRun {
  int16_t first;
  int16_t last;
};

constexpr int16_t Number(EnemyType type) { return static_cast<int16_t>(type); }
constexpr TypeRun Only(EnemyType type) { return {Number(type), Number(type)}; }
constexpr TypeRun Run(EnemyType first, EnemyType last) { return {Number(first), Number(last)}; }

constexpr TypeRun kUntargetable[] = {
    Only(EnemyType::MimicChest),   Only(EnemyType::WaterBody), Only(EnemyType::NoFlightZone),
    Only(EnemyType::WaterZone),    Only(EnemyType::TalkArea),  Only(EnemyType::VoiceArea),
};
constexpr TypeRun kSphereImmune[] = {Only(EnemyType::MimicChest), Only(EnemyType::TalkArea)};
// Runs go by number, not by name: 80 to 95 also takes in numbers without an enumerator, such as
// 88.
constexpr TypeRun kNotLurable[] = {
    Run(EnemyType::Slime, EnemyType::WalkingBomb),
    Only(EnemyType::Bones),
    Run(EnemyType::SmallSpider, EnemyType::SpiderThread),
    Run(EnemyType::DollBoss, EnemyType::Akari),
};
constexpr TypeRun kRemains[] = {Only(EnemyType::NerineRemains)};
constexpr TypeRun kStackMarked[] = {Only(EnemyType::Doll), Only(EnemyType::BladeDoll)};

using TraitsTable = std::array<EnemyTraits, kEnemyTypeCount>;

// Calls mark(row) for the row of every type of the runs.
template <size_t N, class MarkRow>
constexpr void ForEachType(TraitsTable& table, const TypeRun (&runs)[N], MarkRow mark) {
  // Both ends are inclusive. A run reaching past the table would index outside the array, which
  // fails constant evaluation and so stops the build.
  for (const TypeRun& run : runs)
    for (int type = run.first; type <= run.last; ++type) mark(table[size_t(type)]);
}

constexpr TraitsTable kTraits = [] {
  TraitsTable table{};
  // Each row set from the defaults by hand: GCC 12 emits the rows left at
  // their default member values as zeros.
  for (EnemyTraits& row : table) row = EnemyTraits{};
  ForEachType(table, kUntargetable, [](EnemyTraits& row) { row.untargetable = true; });
  ForEachType(table, kSphereImmune, [](EnemyTraits& row) { row.sphereImmune = true; });
  ForEachType(table, kNotLurable, [](EnemyTraits& row) { row.lurable = false; });
  ForEachType(table, kRemains, [](EnemyTraits& row) { row.remains = true; });
  ForEachType(table, kStackMarked, [](EnemyTraits& row) { row.takesStackMarks = true; });
  return table;
}();

constexpr EnemyTraits kDefaults{};

}  // namespace

const EnemyTraits& EnemyTraitsOf(int16_t type) {
  // The test comes before the cast, since a negative type turned into size_t would become a huge
  // index.
  if (type < 0 || type > kLastEnemyTypeNumber) return kDefaults;
  return kTraits[size_t(type)];
}
