/*
 * Classifies explosion type numbers without keeping state: whether a number has behaviour, and
 * whether its effect advances regardless of the scene, which Explosion::Update asks on each call
 * that has a case to run.
 */
#include "field/effects/explosion_type.h"

#include "core/scene_id.h"

namespace {

// Both ends are inclusive, so a lone number is written twice, as in {47, 47}.
struct TypeRange {
  int first;
  int last;
};

// The numbers no creator should name: they have no behaviour and only keep
// their trails.
constexpr TypeRange kWithoutCase[] = {
    {6, 7},     {47, 47},   {51, 51},   {69, 69},   {71, 79},   {85, 99},   {102, 109},
    {112, 119}, {130, 139}, {145, 169}, {171, 171}, {182, 182}, {185, 189}, {193, 199},
    {210, 219}, {221, 229}, {235, 240},
};

}  // namespace

bool ExplosionHasCase(int type) {
  // The table holds only gaps, so without this check -1 would match no range and count as having a
  // case.
  if (type < 0 || type > kLastExplosionType) return false;
  for (const TypeRange& range : kWithoutCase)
    if (type >= range.first && type <= range.last) return false;
  return true;
}

bool ExplosionIsSceneFree(int type, int nextSceneId) {
  // These two depend on the next scene: when it is Field, Update falls back to IsFieldRunning, and
  // they hold still while a window is open.
  if (type == ToInt(ExplosionType::Particle) || type == ToInt(ExplosionType::CutIn))
    return nextSceneId != ToInt(SceneId::Field);
  return (type >= ToInt(ExplosionType::SpawnMarker) && type <= ToInt(ExplosionType::RisingGhost)) ||
         type == ToInt(ExplosionType::BigDestroy) || type == ToInt(ExplosionType::AchievementBanner) ||
         type == ToInt(ExplosionType::BannerSparkle);
}
