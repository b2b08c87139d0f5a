// The shot kinds' families joined into one function per kind.
#include <array>
#include <cstddef>

#include "player/shots/bullet_kind.h"
#include "player/shots/shot_kind_routes.h"

namespace {

// Kinds count from 0 up to and including the last one, hence the added 1.
constexpr size_t kShotKindCount = size_t(kLastBulletKind) + 1;

// The numbers no table routes: they only keep their history.
constexpr KindRange kWithoutBehaviour[] = {
    {2, 4},     {6, 9},     {13, 14},   {19, 29},   {36, 36},   {38, 39},   {58, 59},
    {61, 61},   {69, 69},   {74, 79},   {89, 89},   {91, 99},   {105, 105}, {107, 109},
    {114, 119}, {127, 129}, {139, 150}, {157, 159}, {163, 169}, {177, 179}, {186, 187},
    {190, 199}, {207, 209}, {216, 219}, {242, 242}, {245, 246},
};

using ShotKindTable = std::array<ShotKindFn, kShotKindCount>;

}  // namespace

// The array is static because the returned span only points at it.
std::span<const KindFamily<ShotKindFn>> ShotKindFamilies() {
  static const KindFamily<ShotKindFn> families[] = {
      PelletShotKinds(),  PlayerShotKinds(),  SpellShotKinds(),    EnemyShotKinds(),    EnemyStrikeKinds(),
      CastShotKinds(),    SpearShotKinds(),   OrbShotKinds(),      BoltShotKinds(),     LanceShotKinds(),
      PatternShotKinds(), BossAttackKinds(),  SpecialAttackKinds(),
  };
  return families;
}

std::span<const KindRange> ShotKindsWithoutBehaviour() { return kWithoutBehaviour; }

// The table is joined at the first call and kept, so later lookups are a plain index.
ShotKindFn ShotKindRoute(int kind) {
  static const ShotKindTable table = JoinKindRoutes<ShotKindFn, kShotKindCount>(ShotKindFamilies());
  // The negative test comes first because a negative kind cast to size_t would turn into a huge
  // number. The last kind itself is still inside.
  if (kind < 0 || size_t(kind) >= kShotKindCount) return nullptr;
  return table[size_t(kind)];
}

// Checks the tables against the ranges above, so giving a listed kind a behaviour means taking its
// number out of its range too.
std::vector<std::string> ShotKindTableProblems() {
  return KindRouteProblems(ShotKindFamilies(), int(kShotKindCount), ShotKindsWithoutBehaviour());
}
