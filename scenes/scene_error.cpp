#include "scenes/scene_error.h"

#include "core/game_state.h"
#include "platform/kit_graphics.h"
#include "scenes/scene_error_texts.h"

namespace {

void DrawLines(std::span<const ErrorLine> lines) {
  const KitColor white = KitMakeColor(255, 255, 255);
  const KitColor pink = KitMakeColor(255, 128, 128);
  for (const ErrorLine& line : lines) {
    // Drawn through "%s" so a '%' in a line (the build's web-site setting)
    // prints as itself.
    KitDrawFormattedText(line.x, line.y, line.pink ? pink : white, "%s", line.text);
  }
}

}  // namespace

void SceneError::Load() {
  Game().sceneFirstFrameDone = 0;
  counters[0] = 0;
  counters[1] = 0;
}

int SceneError::Update() {
  KitDrawRectangle(0, 0, 1024, 768, KitMakeColor(0, 0, 0), 1);
  DrawLines(Game().versionCheckFailed == 1 ? VersionErrorLines() : FileErrorLines());
  DrawLines(ErrorFooterLines());
  return 0;
}
