/*
 * Tells which effect types advance without regard to their scene; for Particle and CutIn the
 * answer depends on the next scene's id.
 */
#include "field/effects/explosions/explosion_type.h"

#include "core/scene_id.h"

bool ExplosionIsSceneFree(int type, int nextSceneId) {
  if (type == ToInt(ExplosionType::Particle) || type == ToInt(ExplosionType::CutIn))
    return nextSceneId != ToInt(SceneId::Field);
  // The range is closed and goes by number, 200 to 209, so a new type numbered inside it becomes
  // scene free too.
  return (type >= ToInt(ExplosionType::SpawnMarker) && type <= ToInt(ExplosionType::RisingGhost)) ||
         type == ToInt(ExplosionType::BigDestroy) || type == ToInt(ExplosionType::AchievementBanner) ||
         type == ToInt(ExplosionType::BannerSparkle);
}
