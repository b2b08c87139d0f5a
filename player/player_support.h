// Small helpers the player's operations share: sounds by name, effect
// kinds by name and the worn-accessory test.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "core/input_action.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/field_world.h"

namespace player_support {

// An effect with the arguments in the spawner's order; those not given are 0.
inline void Effect(FieldWorld* scene, ExplosionType type, float x, float y, float vx = 0.0f,
                   float vy = 0.0f, int32_t param = 0, int32_t variant = 0, int32_t param2 = 0,
                   int32_t param3 = 0) {
  scene->SpawnExplosion(type, x, y, vx, vy, param, variant, param2, param3);
}

// Whether the action's input is down this frame.
inline bool Action(const GameState& game, InputAction action) {
  return game.actionFlags[ActionIndex(action)] != 0;
}

// The second character's spell selections, 100 to 115.
inline bool IsSpell(uint8_t spell) { return spell >= 100 && spell <= 115; }

}  // namespace player_support
