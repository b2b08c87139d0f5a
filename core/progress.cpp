/*
 * Resets, copies and restores the progress values, which exist twice: as the base part of
 * GameState and as its snapshot member. A new game runs one reset over both and then adds some
 * values to the live part. Taking and restoring a snapshot assign the whole block, so a new member
 * is copied without further work, but it needs its own starting value in ResetProgress. Access to
 * stage states ends in one function that asserts the index range.
 */
#include "core/progress.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "core/save_slot.h"

// The asserts vanish when NDEBUG is defined, so the range is up to the caller. Numbers that may be
// out of range belong in FindStageState.
uint8_t& StageState(ProgressValues& block, int areaIndex, int stageIndex) {
  assert(areaIndex >= 0 && areaIndex < kAreaCount);
  assert(stageIndex >= 0 && stageIndex < kStagesPerAreaMax);
  return block.stageStates[areaIndex][stageIndex];
}

uint8_t StageState(const ProgressValues& block, int areaIndex, int stageIndex) {
  // Without the cast this call would pick the const overload again and recurse without end. The
  // entry is only read and returned as a copy.
  return StageState(const_cast<ProgressValues&>(block), areaIndex, stageIndex);
}

uint8_t& StageState(int areaIndex, int stageIndex) {
  return StageState(Game(), areaIndex, stageIndex);
}

uint8_t* FindStageState(ProgressValues& block, int area, int stage) {
  // Tested before the subtraction, so area 0 gives null instead of index -1, while area 12, stage
  // 9 reaches entry [11][8].
  if (area < 1 || area > kAreaCount || stage < 1 || stage > kStagesPerAreaMax) return nullptr;
  return &StageState(block, area - 1, stage - 1);
}

namespace {

// The part of a new game that the live block and the snapshot share.
void ResetProgress(ProgressValues& p, int character) {
  const bool first = character == 1;
  p.character = static_cast<uint8_t>(character);
  p.selectedQuickItem = 99;
  std::fill(std::begin(p.equippedAccessories), std::end(p.equippedAccessories), int16_t{0});
  std::fill(std::begin(p.itemCounts), std::end(p.itemCounts), int16_t{-1});
  std::fill(std::begin(p.purchaseFlags), std::end(p.purchaseFlags), int16_t{0});
  std::fill(std::begin(p.doorKeys), std::end(p.doorKeys), uint8_t{0});
  std::fill(std::begin(p.eventFlags), std::end(p.eventFlags), uint8_t{0});

  p.mansionStateFlags[0] = 0;
  p.mansionStateFlags[1] = 0;
  for (int i = 2; i < 5; ++i) p.mansionStateFlags[i] = first ? 0 : 1;

  p.areaId = 1;
  p.stageId = 1;
  p.roomId = 1;
  p.roomPart = 0;
  p.entryDoor = 1;

  p.maxCombo = 0;
  p.money = 0;
  p.bombGauge = 0;
  p.maxHp = p.hp = first ? 4 : 3;
  p.maxMp = p.mp = 8;
  p.selectedSpell = 100;
  p.stones = 0;
  p.mansionArrivalCount = 0;
  p.encounterLevel = 0;

  p.inventory = InventoryArrays{};
  std::fill(std::begin(p.dollsSealed), std::end(p.dollsSealed), uint8_t{0});
  std::fill(std::begin(p.dollsSealedAfter), std::end(p.dollsSealedAfter), uint8_t{0});
  // 255 marks a count not yet begun; RaiseProgressCounter turns it into 1.
  p.retryCount = 255;
  p.itemUseCount = 255;

  for (int g = 0; g < 4; ++g) std::fill(std::begin(p.skillStates[g]), std::end(p.skillStates[g]), uint8_t{0});
  // State 1 is not the learned state 2. Entries past 8 are left as they were.
  for (int i = 0; i <= 8; ++i) p.skillStates[4][i] = 1;

  std::fill(std::begin(p.quickItemStock), std::end(p.quickItemStock), uint8_t{0});
  p.humanGhostRoute = 0;
  p.ailmentTimer = 0;
  p.ailmentActive = 0;
  for (auto& area : p.stageStates) std::fill(std::begin(area), std::end(area), uint8_t{0});
}

}  // namespace

void StartNewGame(GameState& game, int character) {
  const bool first = character == 1;
  game.cameraX = 0.0f;
  game.cameraY = 0.0f;
  // Both resets come before the live values below, which they would otherwise overwrite:
  // selectedQuickItem would go back to 99.
  ResetProgress(game, character);
  ResetProgress(game.snapshot, character);

  // The rest is the live block's alone.
  if (game.towerMode) {
    if (game.towerRunKind == 0) {
      game.itemCounts[1] = 2;
      game.itemCounts[2] = 1;
      game.itemCounts[4] = 2;
      game.itemCounts[5] = 1;
    } else if (game.towerRunKind == 1) {
      constexpr int16_t kCounts[7] = {5, 3, 2, 2, 1, 1, 1};
      for (int i = 0; i < 7; ++i) game.itemCounts[1 + i] = kCounts[i];
    }
  }
  std::fill(std::begin(game.areaBossState), std::end(game.areaBossState), uint8_t{0});
  game.ghostMeter = 0;
  game.ghostActive = 0;
  game.humanGhostGauge = 120;
  game.humanGhostGaugeAfter = 0;
  game.skillStates[1][0] = 2;
  game.skillStates[0][0] = 2;
  game.selectedQuickItem = 0;
  game.quickItemStock[0] = first ? 3 : 2;
}

bool TakeSnapshot(GameState& game, int writeFlag, int slot) {
  // The cast copies just the progress part. It happens before the write, so a failed write does
  // not undo the snapshot.
  game.snapshot = static_cast<const ProgressValues&>(game);
  return writeFlag == 0 || WriteSaveSlot(game, slot);
}

void RestoreSnapshot(GameState& game) {
  const uint8_t character = game.character;
  static_cast<ProgressValues&>(game) = game.snapshot;
  game.character = character;
}

void RaiseProgressCounter(uint8_t& counter) {
  if (counter == 255) {
    counter = 1;
  } else if (counter < 254) {
    // Stops at 254, because one more step would give 255 and the next raise would start again at
    // 1.
    ++counter;
  }
}
