/*
 * Restarts the notice's countdown at full length, whatever time was left.
 */
#include "core/save_notice.h"

#include "core/game_state.h"

void NoteSaveFailure(GameState& game) { game.saveNoticeFrames = kSaveNoticeFrames; }
