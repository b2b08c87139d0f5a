// Stage files: an 80 x 45 grid of one-byte cell codes, 40 enemy records of
// 13 bytes and a few header bytes. The parser is pure (bytes in, a parsed
// stage out) so that the fuzzer drives it without the kit; applying the
// result writes the game state and the scene.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"

struct GameState;
class SceneField;

// ---- The file ----
constexpr int kStageFileLength = 4149;         // every byte the game reads
constexpr int kStageReadLimit = 4160;  // the rest of a file is ignored
constexpr int kStageCellBytes = kStageColumns * kStageRows;  // 3600
constexpr int kStageRecordsOffset = 3620;      // the 20 bytes before are not read
constexpr int kStageHeaderOffset = 4140;
// An enemy record of type 0 stands for no enemy: its graphics are not
// loaded and it never holds back the stage clear.
constexpr int kNoEnemyRecord = 0;

// Offsets of the header bytes.
enum class StageHeaderByte : int {
  SkinSet = 4140,
  TileBrightness = 4141,
  Music = 4142,
  Unread = 4143,
  BackgroundSet = 4144,
  BackdropMovie1 = 4145,
  BackdropMovie2 = 4146,
  Darkening = 4147,
  ForegroundMovie = 4148,
};

// ---- Cell codes with a meaning for the loader and the builder ----
namespace map_cell {
constexpr int kTarget = 90;
constexpr int kEntryDoorFirst = 91;   // 91..95: door 90 + entry door number
constexpr int kEntryDoorLast = 95;
constexpr int kCoinMarker1 = 126;     // 126, 127, 128: coins of 1, 10, 100
constexpr int kCoinMarker100 = 128;
constexpr int kSkippedFirst = 129;    // 129, 130: dropped
constexpr int kSkippedLast = 130;
constexpr int kBGChipFirst = 150;
constexpr int kBGChipLast = 160;
constexpr int kSwitchFirst = 161;
constexpr int kSwitchLast = 169;
constexpr int kMarkerFirst = 201;     // 201 + j: where record j stands
constexpr int kMarkerLast = 240;
constexpr int kBlackChipFirst = 241;
constexpr int kBlackChipLast = 248;
}  // namespace map_cell

// The file of the character's stage, or none (character other than 1-3).
std::optional<std::string> StageFileName(int character, bool towerMode, int area, int stage);

// What the cell scan found besides the grid.
struct StageCoin {
  int16_t value;  // 1, 10 or 100
  float x;        // the cell centre
  float y;
};

struct ParsedStage {
  int16_t grid[kStageColumns][kStageRows] = {};  // column-major, as GameState keeps it
  int16_t markerColumns[kStageRecordCount] = {};
  int16_t markerRows[kStageRecordCount] = {};
  uint8_t records[kStageRecordBytes][kStageRecordCount] = {};  // [record byte][record]
  std::vector<StageCoin> coins;  // in file order
  int targets = 0;               // target cells (code 90)
  bool hasStart = false;         // the entry door was found
  int16_t startColumn = 0;
  int16_t startRow = 0;
  uint8_t header[kStageFileLength - kStageHeaderOffset] = {};  // bytes 4140..4148
  uint8_t Header(StageHeaderByte b) const { return header[static_cast<int>(b) - kStageHeaderOffset]; }
};

// Parses a read buffer of 4160 bytes (zero past the file's end); entryDoor
// chooses the door the player starts at.
void ParseStageFile(const uint8_t (&buffer)[kStageReadLimit], int entryDoor, ParsedStage* out);

// Writes the parsed stage into the game state (grid, markers, records with
// killed 0 and index j, start cell, skin set, tile brightness, background
// set) and the scene (target count, header copy), drops the coin markers'
// coins and starts the weather of background sets 1 and 6.
void ApplyParsedStage(const ParsedStage& stage, GameState& game, SceneField& scene);
