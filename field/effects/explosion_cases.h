// The behaviours of the effect types, for Explosion::Update only. Each
// group runs the case of the effect's type and returns false when the type
// is not one of its own.
#pragma once

class Explosion;
class SceneBase;
class FieldWorld;

// Runs the type's case: drawing every call, the step and the end test only
// while running. scene is the one the effect runs in (none outside the
// field); what a type reads through it is skipped without one.
void RunExplosionCase(Explosion& effect, bool running, SceneBase* scene);

// The bursts and sparks (types 0 to 31 and 200).
bool RunBurstCase(Explosion& effect, bool running);
// The glows, rings and flashes of the burst family (types 33 to 244).
bool RunGlowCase(Explosion& effect, bool running);
// The achievement banner and its sparkles (types 230 and 231).
bool RunBannerCase(Explosion& effect);
// The debris pieces, slashes, spear rain and katana crosses; field is none
// outside the field.
bool RunDebrisCase(Explosion& effect, bool running, FieldWorld* field);
// The companion spirit, homing orbs, emitters, boss effects and shard
// spirals.
bool RunEmitterCase(Explosion& effect, bool running, SceneBase* scene);
// The flashes, streaks, cut-ins, movie overlays, captions and the sprites
// of the story scenes.
bool RunFlashCase(Explosion& effect, bool running, SceneBase* scene);
