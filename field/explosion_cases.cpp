#include "field/explosion_cases.h"

#include "field/explosion.h"

void RunExplosionCase(Explosion& effect, bool running) {
  if (RunBurstCase(effect, running) || RunGlowCase(effect, running) || RunBannerCase(effect)) return;
  // PLACEHOLDER: the debris and slashes, the emitters, homing orbs and boss
  // effects, and the flashes, cut-ins, movies and screen-wide effects only
  // keep their trails until their behaviours are built.
}
