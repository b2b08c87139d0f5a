/*
 * Turns a stage's bytes into game state and field objects in separate steps. LoadStageFile picks
 * the name, reads the file into a zeroed buffer, has ParseStageFile sort the cells into a
 * ParsedStage, and hands that to ApplyParsedStage, which fills the game state and spawns coins and
 * weather. BuildStageObjects later walks the stored grid and makes the blocks and chips, so it
 * must run after a successful load. Coins and markers are taken out during parsing and never reach
 * the grid.
 */
#include "field/stage/stage_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "field/effects/front/front_effect_type.h"
#include "field/scene_field.h"
#include "platform/kit_files.h"
#include "platform/kit_system.h"

namespace {


}  // namespace

// Returns no name for a character other than 1, 2 or 3. Area comes before stage: character 2 in
// area 3, stage 4 gives res/stg_y/stg_3-4, or patch1/tower/stg_f_3-4 in tower mode.
std::optional<std::string> StageFileName(int character, bool towerMode, int area, int stage) {
  const char* format = nullptr;
  switch (character) {
    case 1: format = towerMode ? "patch1/tower/stg_%d-%d" : "res/stg/stg_%d-%d"; break;
    case 2: format = towerMode ? "patch1/tower/stg_f_%d-%d" : "res/stg_y/stg_%d-%d"; break;
    // Outside tower mode this character shares the files of character 1; the stg_y folder belongs
    // to character 2, although stg_y_ is this one's tower prefix.
    case 3: format = towerMode ? "patch1/tower/stg_y_%d-%d" : "res/stg/stg_%d-%d"; break;
    default: return std::nullopt;
  }
  char name[64];
  std::snprintf(name, sizeof name, format, area, stage);
  return std::string(name);
}

// Reads fixed offsets whatever the file's real length, so the caller must clear the buffer first.
// The start cell in the result means something only when hasStart is true.
void ParseStageFile(const uint8_t (&buffer)[kStageReadLimit], int entryDoor, ParsedStage* out) {
  using namespace map_cell;
  ParsedStage& s = *out;
  std::fill(std::begin(s.markerColumns), std::end(s.markerColumns), int16_t{0});
  std::fill(std::begin(s.markerRows), std::end(s.markerRows), int16_t{0});
  for (int j = 0; j < kStageRecordCount; ++j)
    for (int k = 0; k < kStageRecordBytes; ++k)
      s.records[k][j] = buffer[kStageRecordsOffset + kStageRecordBytes * j + k];
  std::memset(s.grid, 0, sizeof s.grid);
  s.coins.clear();
  s.targets = 0;
  s.hasStart = false;

  // Door codes follow the target code directly: door 1 is kTarget + 1.
  const int startDoor = kTarget + entryDoor;
  for (int i = 0; i < kStageCellBytes; ++i) {
    // Cells are stored row by row, so index kStageColumns + 2 is column 2 of row 1.
    const int column = i % kStageColumns;
    const int row = i / kStageColumns;
    const int code = buffer[i];
    if (code >= kCoinMarker1 && code <= kCoinMarker100) {
      static constexpr int16_t kValues[] = {1, 10, 100};
      // Coins sit at the cell's centre: column 3, row 2 gives 140, 100. The value lookup needs the
      // three coin codes to be consecutive.
      s.coins.push_back({kValues[code - kCoinMarker1], column * 40.0f + 20.0f, row * 40.0f + 20.0f});
    } else if (code >= kSkippedFirst && code <= kSkippedLast) {
      // dropped
    } else if (code >= kMarkerFirst && code <= kMarkerLast) {
      // A repeated marker code overwrites the earlier cell, and an absent one stays at 0, 0.
      s.markerColumns[code - kMarkerFirst] = static_cast<int16_t>(column);
      s.markerRows[code - kMarkerFirst] = static_cast<int16_t>(row);
    } else {
      // Targets and doors stay in the grid as well as being counted or matched here.
      s.grid[column][row] = static_cast<int16_t>(code);
      if (code == kTarget) ++s.targets;
      // A later door of the same code wins.
      if (code >= kEntryDoorFirst && code <= kEntryDoorLast && code == startDoor) {
        s.hasStart = true;
        s.startColumn = static_cast<int16_t>(column);
        s.startRow = static_cast<int16_t>(row);
      }
    }
  }
  std::copy(buffer + kStageHeaderOffset, buffer + kStageFileLength, s.header);
}

void ApplyParsedStage(const ParsedStage& s, GameState& game, SceneField& scene) {
  std::copy(&s.markerColumns[0], &s.markerColumns[0] + kStageRecordCount, game.markerColumns);
  std::copy(&s.markerRows[0], &s.markerRows[0] + kStageRecordCount, game.markerRows);
  std::memcpy(game.enemyRecords, s.records, sizeof game.enemyRecords);
  // Every record starts as not killed, and the index table starts as the identity, entry 5
  // pointing to record 5.
  for (int j = 0; j < kStageRecordCount; ++j) {
    game.enemyRecordKilled[j] = 0;
    game.enemyRecordIndex[j] = static_cast<uint8_t>(j);
  }
  std::memcpy(game.stageGrid, s.grid, sizeof game.stageGrid);
  // With no matching door, the start cell already in the game state stays in force.
  if (s.hasStart) {
    game.startColumn = s.startColumn;
    game.startRow = s.startRow;
  }
  // A byte, as the game keeps it: 256 targets count as none.
  scene.targetTotal = static_cast<uint8_t>(scene.targetTotal + s.targets);
  // Spawned as persistent coins with no attraction delay.
  for (const StageCoin& coin : s.coins) scene.DropCoins(coin.value, coin.x, coin.y, 1, 0);

  game.stageSkinSet = s.Header(StageHeaderByte::SkinSet);
  game.tileBrightness = s.Header(StageHeaderByte::TileBrightness);
  scene.stageHeader.music = s.Header(StageHeaderByte::Music);
  scene.stageHeader.unread = s.Header(StageHeaderByte::Unread);
  game.stageBackgroundSet = s.Header(StageHeaderByte::BackgroundSet);
  scene.stageHeader.backgroundSet = game.stageBackgroundSet;
  scene.stageHeader.backdropMovie1 = s.Header(StageHeaderByte::BackdropMovie1);
  scene.stageHeader.backdropMovie2 = s.Header(StageHeaderByte::BackdropMovie2);
  scene.stageHeader.darkening = s.Header(StageHeaderByte::Darkening);
  scene.stageHeader.foregroundMovie = s.Header(StageHeaderByte::ForegroundMovie);

  if (game.stageBackgroundSet == 1) {
    scene.SpawnFrontEffect(FrontEffectType::WeatherEmitter, 0.0f, 0.0f, 0.0f, 0.0f, 1, nullptr);
  } else if (game.stageBackgroundSet == 6) {
    scene.SpawnFrontEffect(FrontEffectType::WeatherEmitter, 0.0f, 0.0f, 0.0f, 0.0f, 0, nullptr);
  }
}

// Both failure returns come before any game state is changed, so a failed load leaves the previous
// stage data in place.
bool SceneField::LoadStageFile() {
  GameState& game = Game();
  // The file's bytes live only while the stage is read: what outlives the
  // scene is the parsed grid, records and header values in the game state.
  uint8_t bytes[kStageReadLimit] = {};
  const std::optional<std::string> name =
      StageFileName(game.character, game.towerMode != 0, game.areaId, game.stageId);
  if (!name) return false;
  const int64_t size = KitGetFileSize(name->c_str());
  const KitHandle file = KitOpenFile(name->c_str());
  if (file == 0) return false;
  // An unknown or oversized length falls back to the full buffer, so the read cannot run past it.
  // After a shorter file the remaining bytes stay zero.
  const int wanted = size >= 0 && size < kStageReadLimit ? static_cast<int>(size) : kStageReadLimit;
  KitReadFile(bytes, wanted, file);
  KitDeleteHandle(file);

  ParsedStage stage;
  ParseStageFile(bytes, game.entryDoor, &stage);
  ApplyParsedStage(stage, game, *this);
  return true;
}

// The row-by-row walk fixes the order in which objects are made. Column 3, row 2 is placed at 120,
// 80.
void SceneField::BuildStageObjects() {
  using namespace map_cell;
  const GameState& game = Game();
  for (int row = 0; row < kStageRows; ++row) {
    for (int column = 0; column < kStageColumns; ++column) {
      const int16_t code = game.stageGrid[column][row];
      const float x = column * 40.0f;
      const float y = row * 40.0f;
      if (code == 0) continue;
      if (code >= kBlackChipFirst && code <= kBlackChipLast) {
        blackChips.Make(this, code, x, y);
      } else if (code >= kBGChipFirst && code <= kBGChipLast) {
        bgChips.Make(this, code, x, y);
      } else {
        // Any nonzero code outside the two chip ranges becomes a block; switches are also added to
        // switchTotal, which is not reset here.
        blocks.Make(this, code, x, y, 0.0f);
        if (code >= kSwitchFirst && code <= kSwitchLast) ++switchTotal;
      }
    }
  }
}
