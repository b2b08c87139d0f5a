// The bubble vent (21): asks its scene for an air bubble every p5 + 1 frames
// (the field shows none; scenes with effects of their own do).
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/effects/explosion_type.h"

bool BubbleVentStep(Enemy& vent, SceneBase* scene) {
  if (!IsFieldRunning(scene)) return true;
  vent.frame = int16_t(vent.frame + 1);
  if (vent.frame > vent.spawnParams[5]) {
    scene->SpawnEffect(ToInt(ExplosionType::Air), vent.x + 20.0f, vent.y + 20.0f, 0.0f, 0.0f,
                       vent.spawnParams[4] * gimmicks::kCell, 0);
    vent.frame = 0;
  }
  return true;
}
