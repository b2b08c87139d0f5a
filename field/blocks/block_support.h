// What the gimmick branches of the blocks share: sounds and effects by name,
// the player's touch, the pickup drop kinds they ask for and the glow and
// prompt pictures drawn around the things the player can take or use.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "core/sound.h"
#include "field/blocks/block.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"

namespace block_support {

// Bit 3 of the input mask: up.
constexpr int32_t kUpBit = 8;

// An effect with the arguments in the spawner's order; those not given are 0.
inline void Effect(FieldWorld* scene, ExplosionType type, float x, float y, float vx = 0.0f,
                   float vy = 0.0f, int32_t param = 0, int32_t variant = 0) {
  scene->SpawnExplosion(type, x, y, vx, vy, param, variant, 0, 0);
}

// The player's hit rectangle overlaps the block's, solid or not.
bool PlayerTouches(const Block& block, FieldWorld* scene);

// A random drift of -2 to 1 (rand(3) - 2), the one most debris uses.
float Drift3();

// The pickup glow: the whole glow picture at the screen position, and a
// faint second pass in about 3 frames of 11.
void DrawPickupGlow(int x, int y);
// The "press up" prompt above a chest, door or altar.
void DrawPrompt(int x, int y);
// The blue glow of a closed chest or an unused altar; leaves the brightness
// at (255, 255, 128).
void DrawChestGlow(int x, int y);

// The recovery flash, sparkles and sound at the player, after a pickup or
// chest has done its work.
void RecoveryEffect(FieldWorld* scene);

}  // namespace block_support
