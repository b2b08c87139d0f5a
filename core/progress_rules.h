// Small rules over the progress members that several subsystems share:
// required items, skills with their costs and the stat maxima they give,
// the shots' upgrade levels, the human-ghost gauge, area completion, leaving
// the ghost state, the final chapter's start and accessory tests.
#pragma once
#include <cstdint>

#include "core/game_state.h"

// True when every collectible that RequiredItemTables marks for the character
// (1 or 2) is owned. A character without a column has nothing required.
bool HasRequiredItems(uint8_t character);

// Skill groups 1..4: sword techniques, spells, upgrades, special abilities;
// group 5 the quick-use items. True when skill (group, index) is learned (2).
bool IsSkillLearned(uint8_t group, uint8_t index);

// GameState::skillPointsUsed := the costs of the learned skills of groups
// 1..4 for the current character, as a byte.
void SumSkillCosts();

// Upgrade level A (0..3) from upgrades 2, 3 and 4; level B (0..2) from
// upgrades 0 and 1, or GameState::upgradeLevelOverride when that is set.
int GetUpgradeLevelA();
int GetUpgradeLevelB();
// The same levels clamped to the entries the level tables have (A 0..3,
// B 0..2): the override byte behind level B may hold anything.
int ClampedUpgradeLevelA();
int ClampedUpgradeLevelB();

// Maximum HP and MP from the character's base and the learned skills; HP and
// MP are then filled to them. Characters other than 1 and 2 keep their maxima.
void ComputeStatMaxima(GameState& game);

// While no route is fixed: the gauge grows by the amount (as a byte), at
// most to 200.
void AddHumanGhostGauge(GameState& game, uint8_t amount);

// Area index 0 for area 1. True when every stage of the area is purified
// (state 10 or more) / cleared in some way (state not a multiple of 10). An
// area with no stages, or an index past the last area, gives true.
bool AreaAllPurified(uint8_t areaIndex);
bool AreaAllCleared(uint8_t areaIndex);

// Ends the ghost state, with one of two heroine voices (or, about once in a
// hundred and one, none).
void LeaveGhostState(GameState& game);

// Prepares the final chapter for start row 0 (human side) or any other row
// (ghost side), at the given stage of area 11.
void StartFinalChapter(GameState& game, int16_t startRow, uint8_t stage);

// True when either accessory slot holds the id.
bool IsAccessoryEquipped(int16_t accessoryId);
// False when either accessory slot holds accessory 25.
bool IsAccessory25Absent();
