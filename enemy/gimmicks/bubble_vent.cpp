// The bubble vent (21): asks the field for an air bubble every p5 + 1 frames
// (an effect request, which the field shows as nothing).
#include "enemy/gimmicks/gimmick_behaviours.h"
#include "enemy/gimmicks/gimmick_support.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"

bool UpdateBubbleVent(Enemy& vent, FieldWorld& field) {
  if (!IsFieldRunning(field)) return true;
  vent.frame = int16_t(vent.frame + 1);
  if (vent.frame > vent.spawnParams[5]) {
    field.SpawnEffect(ToInt(ExplosionType::Air), vent.x + 20.0f, vent.y + 20.0f, 0.0f, 0.0f,
                       vent.spawnParams[4] * gimmicks::kCell, 0);
    vent.frame = 0;
  }
  return true;
}
