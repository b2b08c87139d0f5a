#include "field/effects/explosion_cases.h"

#include "field/effects/explosion.h"
#include "field/scene_field.h"

void RunExplosionCase(Explosion& effect, bool running, SceneBase* scene) {
  if (RunBurstCase(effect, running) || RunGlowCase(effect, running) || RunBannerCase(effect)) return;
  if (RunDebrisCase(effect, running, dynamic_cast<SceneField*>(scene))) return;
  if (RunEmitterCase(effect, running, scene)) return;
  RunFlashCase(effect, running, scene);
}
