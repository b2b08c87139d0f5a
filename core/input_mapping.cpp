/*
 * Rebuilds the action flags from the held buttons; several buttons may raise the same action.
 */
#include "core/input_mapping.h"

#include "core/game_state.h"
#include "platform/kit_types.h"

void MapButtonsToActions(int inputMask) {
  GameState& game = Game();
  for (uint8_t& flag : game.actionFlags) flag = 0;
  for (int k = 1; k <= 8; ++k) {
    // Button 3 tests kPadButton1 << 2.
    if ((inputMask & (kPadButton1 << (k - 1))) == 0) continue;
    const int action = game.buttonActions[k];
    if (action >= 1 && action <= kActionCount) game.actionFlags[action - 1] = 1;
  }
}
