/*
 * Counts idle updates, then chooses the next scene through the shared game state; Load restarts
 * the count.
 */
#include "field/restart/scene_restart.h"

#include "core/game_state.h"
#include "core/scene_id.h"

namespace {

constexpr int16_t kIdleFrames = 10;

}  // namespace

void SceneRestart::Load() { frameCounter = 0; }

int SceneRestart::Update() {
  if (frameCounter < kIdleFrames) {
    ++frameCounter;
    return 0;
  }
  GameState& game = Game();
  if (game.eventPending != 0) {
    // Copied before eventPending is cleared, or the event's number would be lost.
    game.pendingEventId = game.eventPending;
    game.nextSceneId = ToInt(SceneId::Event);
    game.eventPending = 0;
  } else {
    game.nextSceneId = ToInt(SceneId::Field);
  }
  return 0;
}
