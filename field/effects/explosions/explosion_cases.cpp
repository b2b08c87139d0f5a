// The effect types' families joined into one case per type.
#include "field/effects/explosions/explosion_cases.h"

#include <array>
#include <cstddef>

#include "core/scene_base.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"

namespace {

// One more than the last type, so that the last type itself has a place in the table.
constexpr size_t kEffectTypeCount = size_t(kLastExplosionType) + 1;

// Both ends of a range belong to it, so {47, 47} is a single type. A type that gains a case must
// leave this list.
constexpr KindRange kWithoutCase[] = {
    {6, 7},     {47, 47},   {51, 51},   {69, 69},   {71, 79},   {85, 99},   {102, 109},
    {112, 119}, {130, 139}, {145, 169}, {171, 171}, {182, 182}, {185, 189}, {193, 199},
    {210, 219}, {221, 229}, {235, 240},
};

using EffectCaseTable = std::array<EffectCaseFn, kEffectTypeCount>;

}  // namespace

// The cast gives null for a null scene as well as for one that is not a field, so cases need just
// one test.
FieldWorld* EffectField(SceneBase* scene) { return dynamic_cast<FieldWorld*>(scene); }

std::span<const KindFamily<EffectCaseFn>> EffectCaseFamilies() {
  static const KindFamily<EffectCaseFn> families[] = {
      BurstCases(), GlowCases(), BannerCases(), DebrisCases(), SpiritOrbCases(),
      EmitterCases(), AkariFormCases(), ShardCases(), FlashCases(),
  };
  return families;
}

std::span<const KindRange> EffectTypesWithoutCase() { return kWithoutCase; }

EffectCaseFn EffectCaseRoute(int type) {
  // Joined once, on the first call; later calls only look up.
  static const EffectCaseTable table = JoinKindRoutes<EffectCaseFn, kEffectTypeCount>(EffectCaseFamilies());
  // Both bounds are tested before the index is used, so any int may be passed.
  if (type < 0 || size_t(type) >= kEffectTypeCount) return nullptr;
  return table[size_t(type)];
}

std::vector<std::string> EffectCaseTableProblems() {
  return KindRouteProblems(EffectCaseFamilies(), int(kEffectTypeCount), EffectTypesWithoutCase());
}
