// libFuzzer target: arbitrary bytes (up to 8192) as a stage file, read as
// the field reads one (a cleared 4160-byte buffer), parsed, applied to the
// game state and a field scene without the kit, and built into objects.
// Aborts when what comes out breaks the stage rules.
//
// One scene serves the whole run, emptied after each input so that the next
// one meets it as a new scene: its lists empty, its stage progress as made.
// Its pools, entry arrays and block index keep their storage, so an input
// costs the building of its objects rather than the allocation, under the
// sanitizer, of a stage's worth of memory. Emptying it inside the input's
// run keeps the coverage of ending its objects with the input that made
// them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/game_state.h"
#include "enemy/enemy.h"
#include "field/scene_field.h"
#include "field/stage/stage_file.h"
#include "player/shots/bullet.h"
#include "tools/fuzz_archive/check_code.h"

namespace {

MC_CHECK_CODE void Check(bool holds) {
  if (!holds) std::abort();
}

SceneField& RunScene() {
  static SceneField scene(nullptr, SceneField::Unloaded{});
  return scene;
}

// Every object list cleared (the objects end, none being referred to) and
// the stage progress a new scene's. The stage header is all written by the
// stage file; nothing else of the scene is touched by building a stage.
void EmptyScene(SceneField& scene) {
  scene.enemies.Clear();
  scene.bullets.Clear();
  scene.explosions.Clear();
  scene.blocks.Clear();
  scene.spareObjects.Clear();
  scene.dropItems.Clear();
  scene.bgChips.Clear();
  scene.blackChips.Clear();
  scene.frontEffects.Clear();
  scene.backgrounds.Clear();
  scene.darkSpaces.Clear();
  static_cast<StageProgress&>(scene) = StageProgress{};
  Check(scene.graveyard.size() == 0 && scene.blockIndex.size() == 0);
}

// What the stage rules say of the grid, the markers and the objects built
// from the buffer.
MC_CHECK_CODE void CheckStage(const uint8_t (&buffer)[kStageReadLimit], const GameState& game,
                              SceneField& scene) {
  size_t stored = 0;
  int switches = 0;
  for (int column = 0; column < kStageColumns; ++column) {
    for (int row = 0; row < kStageRows; ++row) {
      const int code = game.stageGrid[column][row];
      Check(code >= 0 && code <= 255);
      Check(!(code >= 126 && code <= 130) && !(code >= 201 && code <= 240));
      Check(code == 0 || code == buffer[row * kStageColumns + column]);
      stored += code != 0;
      switches += code >= 161 && code <= 169;
    }
  }
  size_t coinMarkers = 0;
  for (int i = 0; i < kStageCellBytes; ++i) coinMarkers += buffer[i] >= 126 && buffer[i] <= 128;
  for (int j = 0; j < kStageRecordCount; ++j) {
    Check(game.markerColumns[j] >= 0 && game.markerColumns[j] < kStageColumns);
    Check(game.markerRows[j] >= 0 && game.markerRows[j] < kStageRows);
  }
  Check(scene.blocks.size() + scene.bgChips.size() + scene.blackChips.size() == stored);
  Check(scene.switchTotal == switches);
  Check(scene.dropItems.size() == coinMarkers);
  const uint8_t set = game.stageBackgroundSet;
  Check(scene.frontEffects.size() == ((set == 1 || set == 6) ? 1u : 0u));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  uint8_t buffer[kStageReadLimit] = {};
  if (size > 0) std::memcpy(buffer, data, std::min(size, sizeof buffer));
  // The last byte also picks the entry door, so every door code gets tried.
  const int entryDoor = size > 0 ? data[size - 1] % 7 : 1;

  ParsedStage stage;
  ParseStageFile(buffer, entryDoor, &stage);
  GameState& game = Game();
  SceneField& scene = RunScene();
  ApplyParsedStage(stage, game, scene);
  scene.BuildStageObjects();
  CheckStage(buffer, game, scene);
  EmptyScene(scene);
  return 0;
}
