// The behaviours of the effect types, for Explosion::Update only. Each
// group runs the case of the effect's type and returns false when the type
// is not one of its own.
#pragma once

class Explosion;

// Runs the type's case: drawing every call, the step and the end test only
// while running.
void RunExplosionCase(Explosion& effect, bool running);

// The bursts and sparks (types 0 to 31 and 200).
bool RunBurstCase(Explosion& effect, bool running);
// The glows, rings and flashes of the burst family (types 33 to 244).
bool RunGlowCase(Explosion& effect, bool running);
// The achievement banner and its sparkles (types 230 and 231).
bool RunBannerCase(Explosion& effect);
