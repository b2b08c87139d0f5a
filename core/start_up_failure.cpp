#include "core/start_up_failure.h"

#include "core/game_state.h"
#include "core/scene_id.h"
#include "platform/kit_files.h"

void ReportStartUpPicture(const char* what, const char* path) {
  KitReportDataFileProblem(what, path, "does not load; the error screen is shown");
}

void RequestFileErrorScreen(GameState& game) {
  game.versionCheckFailed = 0;
  game.nextSceneId = ToInt(SceneId::Error);
}
