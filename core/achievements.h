// The 32 achievements and their unlocking, with the banner record and the
// single waiting slot of GameState.
#pragma once
#include <cstdint>

#include "core/game_state.h"

// The flag of achievement n is GameState::gameFlags[n - 1]; id 0 has
// GameState::achievementZeroFlag (preset to 1), so it counts as unlocked.
enum class AchievementId : int {
  BambooStageCleared = 1,
  FirstGhostState = 2,
  MetSecondCharacter = 3,
  FirstSkillOrItem = 4,
  AllSwordSkills = 5,
  AllSpells = 6,
  AllUpgrades = 7,
  AllSpecialAbilities = 8,
  AllItemsAtOnce = 9,
  FirstDollSealed = 10,
  SixBasicStages = 11,
  MoonCorridor = 12,
  DarkCorridor = 13,
  NormalEnding = 14,
  GhostEnding = 15,
  AllTargets = 16,
  AllStagesPurified = 17,
  SecondNewStart = 18,
  SecondAllSwordSkills = 19,
  SecondAllSpells = 20,
  SecondAllUpgrades = 21,
  SecondAllSpecialAbilities = 22,
  SecondSixBasicStages = 23,
  SecondEnding = 24,
  SecondAllTargets = 25,
  SecondAllStagesPurified = 26,
  SecondNoSkillEnding = 27,
  FinalNewStart = 28,
  FinalHumanEnding = 29,
  FinalGhostEnding = 30,
  FinalAllTargetsAndStages = 31,
  AllAchievements = 32,
};

constexpr int kAchievementCount = 32;
// Frames a waiting achievement waits before it is tried again.
constexpr int16_t kQueuedAchievementDelay = 450;

// Nothing for an achievement already unlocked. Otherwise, while a banner
// shows, the id waits in the single waiting slot (replacing any id already
// there, which stays locked) for 450 frames; else the flag is set and the
// banner record starts the banner. Ids outside 1..32 do nothing.
void UnlockAchievement(GameState& game, AchievementId id);
