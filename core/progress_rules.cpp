/*
 * Answers questions about the player's progress and recalculates the values that follow from it.
 * The skill rules share one test: a skill counts when its state is 2, with groups numbered from 1
 * and indexes from 0. Learning a skill changes just that state, so the cost sum and the stat
 * maxima are refreshed only when their functions are called. The work is done on the live
 * progress; only the start of the final chapter also writes to the snapshot.
 */
#include "core/progress_rules.h"

#include <algorithm>
#include <iterator>

#include "core/content_tables.h"
#include "core/progress.h"
#include "core/sound.h"
#include "platform/kit_system.h"

namespace {

constexpr uint8_t kLearned = 2;
constexpr int kSkillsPerGroup = 16;
constexpr uint8_t kHumanGhostGaugeMax = 200;

// What one learned skill adds to the maxima.
struct StatGain {
  uint8_t hp = 0;
  uint8_t mp = 0;
};

// Rows shorter than 16 are filled with zero gains. With everything learned, character 1 reaches 18
// HP and 29 MP and character 2 reaches 15 and 23, far below the limit of a byte.
struct StatRule {
  uint8_t baseHp;
  uint8_t baseMp;
  StatGain gains[4][kSkillsPerGroup];  // [group - 1][index]
};

constexpr StatGain H1{1, 0}, H2{2, 0}, M1{0, 1}, M2{0, 2}, M3{0, 3}, M4{0, 4}, NO{0, 0};

// Rows: sword techniques, spells, upgrades, special abilities. The upgrades
// and the special abilities give both characters the same.
constexpr StatRule kStatRules[2] = {
    // Character 1.
    {4, 8,
     {{H1, H2, H1, H1, H1, H1},
      {NO, M1, M1, M2, M2, M2, M3, M3},
      {M1, M1, H1, H1, H1, H1, H1, M1},
      {NO, NO, NO, NO, NO, H2, M4}}},
    // Character 2.
    {3, 6,
     {{H1, H1, H1, H1, H1},
      {M2, M2, M2, M2, M2},
      {M1, M1, H1, H1, H1, H1, H1, M1},
      {NO, NO, NO, NO, NO, H2, M4}}},
};

bool IsLearned(const ProgressValues& p, int group, int index) {
  // Group 0 would index row -1, so any pair out of range reads as not learned.
  if (group < 1 || group > 5 || index < 0 || index >= kSkillsPerGroup) return false;
  return p.skillStates[group - 1][index] == kLearned;
}

void Learn(ProgressValues& p, int group, int index) { p.skillStates[group - 1][index] = kLearned; }

// Wipes all learned skills, so it has to run before any Learn call.
void ResetSkills(ProgressValues& p) {
  for (int g = 0; g < 4; ++g) std::fill(std::begin(p.skillStates[g]), std::end(p.skillStates[g]), uint8_t{0});
  for (int i = 0; i <= 8; ++i) p.skillStates[4][i] = 1;
  p.ailmentTimer = 0;
  p.ailmentActive = 0;
}

void SetStats(ProgressValues& p, uint8_t hp, uint8_t mp) {
  p.maxHp = p.hp = hp;
  p.maxMp = p.mp = mp;
}

}  // namespace

bool HasRequiredItems(uint8_t character) {
  // Only characters 1 and 2 have a column of marks: any other character has
  // nothing required, rather than reading the next row's mark (or past the
  // last row).
  if (character < 1 || character > 2) return true;
  const GameState& game = Game();
  for (const RequiredItemTable& table : RequiredItemTables) {
    const uint8_t* owned = game.inventory.Array(table.inventoryArray);
    // Row r of the marks and element r of the inventory array stand for the same collectible, so
    // the two must keep the same order.
    for (int r = 0; r < table.rows; ++r) {
      if (table.marks[r][character - 1] != 0 && owned[r] == 0) return false;
    }
  }
  return true;
}

bool IsSkillLearned(uint8_t group, uint8_t index) { return IsLearned(Game(), group, index); }

void SumSkillCosts() {
  GameState& game = Game();
  // The sum is kept modulo 256, to match the byte it is stored in.
  uint8_t sum = 0;
  for (int i = 0; i < kSkillsPerGroup; ++i) {
    for (int g = 1; g <= 4; ++g) {
      // SkillCost gives 0 for a character without costs (0 or 3) instead of
      // reading past the table.
      if (IsLearned(game, g, i)) sum = static_cast<uint8_t>(sum + SkillCost(game.character, g, i));
    }
  }
  game.skillPointsUsed = sum;
}

// Upgrades count only in sequence: 2 and 4 without 3 give level 1, and 3 without 2 gives 0.
int GetUpgradeLevelA() {
  if (!IsSkillLearned(3, 2)) return 0;
  if (!IsSkillLearned(3, 3)) return 1;
  return IsSkillLearned(3, 4) ? 3 : 2;
}

int GetUpgradeLevelB() {
  const GameState& game = Game();
  if (game.upgradeLevelOverride != 0) return game.upgradeLevelOverride;
  if (!IsSkillLearned(3, 0)) return 0;
  return IsSkillLearned(3, 1) ? 2 : 1;
}

int ClampedUpgradeLevelA() { return std::clamp(GetUpgradeLevelA(), 0, 3); }
// An override of 7 comes out as 2 here, while GetUpgradeLevelB returns it unchanged.
int ClampedUpgradeLevelB() { return std::clamp(GetUpgradeLevelB(), 0, 2); }

// Adds up from the base each time, so repeated calls do not pile up. After a new game character 1
// knows sword technique 0 and spell 0, which gives 4 + 1 HP and 8 + 0 MP.
void ComputeStatMaxima(GameState& game) {
  if (game.character == 1 || game.character == 2) {
    const StatRule& rule = kStatRules[game.character - 1];
    int hp = rule.baseHp;
    int mp = rule.baseMp;
    for (int g = 1; g <= 4; ++g) {
      for (int i = 0; i < kSkillsPerGroup; ++i) {
        if (!IsLearned(game, g, i)) continue;
        hp += rule.gains[g - 1][i].hp;
        mp += rule.gains[g - 1][i].mp;
      }
    }
    game.maxHp = static_cast<uint8_t>(hp);
    game.maxMp = static_cast<uint8_t>(mp);
  }
  // Runs for other characters too, filling them to the maxima they already have.
  game.hp = game.maxHp;
  game.mp = game.maxMp;
}

void AddHumanGhostGauge(GameState& game, uint8_t amount) {
  if (game.humanGhostRoute != 0) return;
  const uint8_t sum = static_cast<uint8_t>(game.humanGhostGauge + amount);
  // 190 plus 20 makes 210, which is held at 200.
  game.humanGhostGauge = std::min(sum, kHumanGhostGaugeMax);
}

bool AreaAllPurified(uint8_t areaIndex) {
  if (areaIndex >= kAreaCount) return true;
  const GameState& game = Game();
  for (int s = 0; s < StagesPerArea[areaIndex]; ++s) {
    // A state of 10 passes here but not in AreaAllCleared, a state of 1 does the reverse, and 11
    // passes both.
    if (StageState(game, areaIndex, s) < 10) return false;
  }
  return true;
}

bool AreaAllCleared(uint8_t areaIndex) {
  if (areaIndex >= kAreaCount) return true;
  const GameState& game = Game();
  for (int s = 0; s < StagesPerArea[areaIndex]; ++s) {
    if (StageState(game, areaIndex, s) % 10 == 0) return false;
  }
  return true;
}

void LeaveGhostState(GameState& game) {
  game.ghostMeter = 0;
  game.ghostActive = 0;
  const int r = KitRandom(100);
  // Draws of 0 to 49 play voice 86 and 50 to 99 voice 88; a draw of 100 plays nothing.
  if (r < 50) {
    PlaySoundHandle(game.heroineVoices[86]);
  } else if (r < 100) {
    PlaySoundHandle(game.heroineVoices[88]);
  }
}

// The snapshot receives only the skill reset, the selected spell and the stats. Area, stage, route
// and learned skills stay in the live part until the next TakeSnapshot, so a RestoreSnapshot
// before that would lose the learned skills.
void StartFinalChapter(GameState& game, int16_t startRow, uint8_t stage) {
  ProgressValues& snap = game.snapshot;
  game.stageId = stage;
  game.character = 1;
  game.areaId = 11;
  game.entryDoor = 1;

  ResetSkills(game);
  ResetSkills(snap);

  Learn(game, 1, 2);
  Learn(game, 1, 3);
  for (int i = 1; i <= 4; ++i) Learn(game, 2, i);
  // With upgrades 0 to 3 learned, level A is 2 and level B is 2, unless overridden. The ghost side
  // adds upgrade 4, which raises A to 3.
  for (int i = 0; i <= 3; ++i) Learn(game, 3, i);
  Learn(game, 1, 0);

  if (startRow == 0) {
    // Human side.
    game.selectedSpell = snap.selectedSpell = 101;
    game.humanGhostRoute = 1;
    game.humanGhostGauge = 180;
    // Fixed values, not the result of the skill rules: ComputeStatMaxima would give 9 HP and 16 MP
    // for these skills and replace them.
    SetStats(game, 6, 12);
    SetStats(snap, 6, 12);
    game.selectedQuickItem = 0;
    game.quickItemStock[0] = 2;
  } else {
    // Ghost side.
    game.humanGhostGauge = 20;
    game.humanGhostRoute = 2;
    Learn(game, 3, 4);
    SetStats(game, 10, 20);
    SetStats(snap, 10, 20);
    game.selectedSpell = snap.selectedSpell = 101;
    game.ghostMeter = 4000;
    game.ghostActive = 1;
    Learn(game, 2, 5);
    Learn(game, 2, 6);
    game.selectedQuickItem = 0;
    game.quickItemStock[0] = 1;
  }
}

bool IsAccessoryEquipped(int16_t accessoryId) {
  const GameState& game = Game();
  // A new game fills both slots with 0, so asking for id 0 is then true.
  return game.equippedAccessories[0] == accessoryId || game.equippedAccessories[1] == accessoryId;
}

bool IsAccessory25Absent() { return !IsAccessoryEquipped(25); }
