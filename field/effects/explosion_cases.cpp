/*
 * Offers the effect to each group of cases in a fixed order until one reports the type as its own.
 */
#include "field/effects/explosion_cases.h"

#include "field/effects/explosion.h"
#include "core/scene_base.h"
#include "field/field_world.h"

void RunExplosionCase(Explosion& effect, bool running, SceneBase* scene) {
  if (RunBurstCase(effect, running) || RunGlowCase(effect, running) || RunBannerCase(effect)) return;
  // The cast gives null for a scene that is not a FieldWorld.
  if (RunDebrisCase(effect, running, dynamic_cast<FieldWorld*>(scene))) return;
  if (RunEmitterCase(effect, running, scene)) return;
  RunFlashCase(effect, running, scene);
}
