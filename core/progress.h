// The progress block and its checkpoint copy: a new game, taking a snapshot
// and going back to it, and the one way to reach a stage's state.
#pragma once
#include <cstdint>

#include "core/game_state.h"

// The state of one stage: 0 not cleared, 1 cleared, plus 10 when purified.
// Indexed by area index 0..11 (area 1..12) and stage index 0..8 (stage
// 1..9), the order the save slot stores them in. Every reader and writer of
// a stage state goes through these.
uint8_t& StageState(ProgressValues& block, int areaIndex, int stageIndex);
uint8_t StageState(const ProgressValues& block, int areaIndex, int stageIndex);
// The live block's entry.
uint8_t& StageState(int areaIndex, int stageIndex);

constexpr int kAreaCount = 12;
constexpr int kStagesPerAreaMax = 9;

// The checked way in by area and stage number (area 1..12, stage 1..9): the
// entry through StageState, or none for any other pair, which callers skip
// (neither read nor written).
uint8_t* FindStageState(ProgressValues& block, int area, int stage);

// Resets the live progress and its snapshot for a new game of the character.
// Character 1 is the first heroine; any other value (2, 3, or 0 for an empty
// slot) takes the second set of starting values. Some values are set in the
// live block only (learned first skills, quick-use stock, tower items), so the
// snapshot shows them only after the next TakeSnapshot.
void StartNewGame(GameState& game, int character);

// Copies the live progress into the snapshot; with a non-zero write flag,
// then writes the slot file of that slot (1..3). False only when that write
// failed (the player is then told; the snapshot is taken all the same).
bool TakeSnapshot(GameState& game, int writeFlag, int slot);

// Copies the snapshot back into the live progress, all but the character.
void RestoreSnapshot(GameState& game);

// Raises the retry or item-use counter: below 254 it adds one, at 254 it
// stays, and 255 (nothing counted since the new game) becomes 1.
void RaiseProgressCounter(uint8_t& counter);
