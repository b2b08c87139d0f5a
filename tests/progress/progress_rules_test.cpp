// Progress rules: skills, their costs and the stat maxima they give, upgrade
// levels, the human-ghost gauge, area completion, the final chapter's start,
// required items and accessories.
#include "core/content_tables.h"
#include "core/progress.h"
#include "core/progress_rules.h"
#include "platform/kit_system.h"
#include "progress_fixture.h"

namespace {

using RulesTest = ProgressTest;

void LearnEverySkill(GameState& game) {
  for (int g = 0; g < 4; ++g) {
    for (int i = 0; i < 16; ++i) game.skillStates[g][i] = 2;
  }
}

TEST_F(RulesTest, StatMaximaWithEverySkillLearned) {
  // Character 1: base 4 HP / 8 MP.
  //   sword techniques: index 1 +2 HP, indices 0, 2, 3, 4, 5 +1 HP each  -> +7 HP
  //   spells: 1, 2 +1 MP; 3, 4, 5 +2 MP; 6, 7 +3 MP = 2 + 6 + 6        -> +14 MP
  //   upgrades: 0, 1, 7 +1 MP; 2 to 6 +1 HP                            -> +3 MP, +5 HP
  //   special abilities: index 5 +2 HP, index 6 +4 MP                  -> +2 HP, +4 MP
  //   HP 4 + 7 + 5 + 2 = 18; MP 8 + 14 + 3 + 4 = 29.
  // Character 2: base 3 HP / 6 MP.
  //   sword techniques 0 to 4 +1 HP -> +5 HP; spells 0 to 4 +2 MP -> +10 MP;
  //   upgrades and special abilities as character 1: +5 HP +3 MP, +2 HP +4 MP.
  //   HP 3 + 5 + 5 + 2 = 15; MP 6 + 10 + 3 + 4 = 23.
  struct Case {
    int character;
    uint8_t maxHp, maxMp;
  };
  for (const Case& c : {Case{1, 18, 29}, Case{2, 15, 23}}) {
    SCOPED_TRACE(c.character);
    ResetGame();
    game.character = static_cast<uint8_t>(c.character);
    LearnEverySkill(game);
    game.hp = 1;
    game.mp = 1;
    ComputeStatMaxima(game);
    EXPECT_EQ(game.maxHp, c.maxHp);
    EXPECT_EQ(game.hp, c.maxHp);
    EXPECT_EQ(game.maxMp, c.maxMp);
    EXPECT_EQ(game.mp, c.maxMp);
  }
}

TEST_F(RulesTest, StatMaximaFromTheBaseAndForOtherCharacters) {
  game.character = 1;
  game.skillStates[4][0] = 2;  // group 5 gives nothing
  ComputeStatMaxima(game);
  EXPECT_EQ(game.maxHp, 4);
  EXPECT_EQ(game.maxMp, 8);
  game.skillStates[0][1] = 2;  // sword technique 1: +2 HP
  game.skillStates[1][7] = 2;  // spell 7: +3 MP
  ComputeStatMaxima(game);
  EXPECT_EQ(game.maxHp, 6);
  EXPECT_EQ(game.maxMp, 11);

  game.character = 3;
  LearnEverySkill(game);
  game.maxHp = 9;
  game.maxMp = 5;
  game.hp = 2;
  ComputeStatMaxima(game);
  EXPECT_EQ(game.maxHp, 9);
  EXPECT_EQ(game.hp, 9);
  EXPECT_EQ(game.maxMp, 5);
}

TEST_F(RulesTest, SkillCostsWithEverySkillLearned) {
  // Character 1: sword 2+3+2+3+2+1 = 13; spells 1+1+1+1+2+2+3+1 = 12;
  //   upgrades 1+2+1+2+3+2+1+1 = 13; special 1+1+1+1+1+1+2+1+1 = 10 -> 48.
  // Character 2: sword 13; spells 1+1+1+1+2 = 6; upgrades 1+2+1+2+3+2+1 = 12;
  //   special 10 -> 41.
  // Characters 0 and 3 have no costs: 0.
  struct Case {
    int character;
    uint8_t sum;
  };
  for (const Case& c : {Case{1, 48}, Case{2, 41}, Case{0, 0}, Case{3, 0}}) {
    SCOPED_TRACE(c.character);
    ResetGame();
    game.character = static_cast<uint8_t>(c.character);
    LearnEverySkill(game);
    game.skillPointsUsed = 200;
    SumSkillCosts();
    EXPECT_EQ(game.skillPointsUsed, c.sum);
  }
}

TEST_F(RulesTest, SkillCostsCountOnlyLearnedSkills) {
  game.character = 1;
  game.skillStates[0][1] = 2;  // 3
  game.skillStates[2][4] = 2;  // 3
  game.skillStates[3][6] = 1;  // bought, not active: nothing
  game.skillStates[4][0] = 2;  // group 5 costs nothing
  SumSkillCosts();
  EXPECT_EQ(game.skillPointsUsed, 6);
}

TEST_F(RulesTest, IsSkillLearnedOnlyForGroupsOneToFive) {
  game.skillStates[0][0] = 2;
  game.skillStates[4][15] = 2;
  game.skillStates[2][3] = 1;
  EXPECT_TRUE(IsSkillLearned(1, 0));
  EXPECT_TRUE(IsSkillLearned(5, 15));
  EXPECT_FALSE(IsSkillLearned(3, 3));
  EXPECT_FALSE(IsSkillLearned(0, 0));
  EXPECT_FALSE(IsSkillLearned(6, 0));
  EXPECT_FALSE(IsSkillLearned(1, 16));
}

TEST_F(RulesTest, UpgradeLevels) {
  struct Case {
    bool s0, s1, s2, s3, s4;
    int a, b;
  };
  const Case cases[] = {
      {false, false, false, false, false, 0, 0},
      {false, false, false, true, true, 0, 0},  // (3, 2) missing: A stays 0
      {false, false, true, false, true, 1, 0},
      {false, false, true, true, false, 2, 0},
      {false, false, true, true, true, 3, 0},
      {true, false, false, false, false, 0, 1},
      {false, true, false, false, false, 0, 0},  // (3, 0) missing: B stays 0
      {true, true, false, false, false, 0, 2},
  };
  for (const Case& c : cases) {
    const bool learned[5] = {c.s0, c.s1, c.s2, c.s3, c.s4};
    for (int i = 0; i < 5; ++i) game.skillStates[2][i] = learned[i] ? 2 : 0;
    EXPECT_EQ(GetUpgradeLevelA(), c.a) << c.s0 << c.s1 << c.s2 << c.s3 << c.s4;
    EXPECT_EQ(GetUpgradeLevelB(), c.b) << c.s0 << c.s1 << c.s2 << c.s3 << c.s4;
  }
  game.upgradeLevelOverride = 2;
  EXPECT_EQ(GetUpgradeLevelB(), 2);
}

TEST_F(RulesTest, HumanGhostGaugeCapsAndStopsOnceARouteIsFixed) {
  game.humanGhostRoute = 0;
  game.humanGhostGauge = 195;
  AddHumanGhostGauge(game, 10);
  EXPECT_EQ(game.humanGhostGauge, 200);
  game.humanGhostGauge = 100;
  AddHumanGhostGauge(game, 5);
  EXPECT_EQ(game.humanGhostGauge, 105);
  game.humanGhostRoute = 1;
  AddHumanGhostGauge(game, 5);
  EXPECT_EQ(game.humanGhostGauge, 105);
}

TEST_F(RulesTest, AreaCompletionOverItsStages) {
  // Area 10 (index 9) has two stages.
  EXPECT_FALSE(AreaAllCleared(9));
  EXPECT_FALSE(AreaAllPurified(9));
  StageState(9, 0) = 1;
  StageState(9, 1) = 11;
  EXPECT_TRUE(AreaAllCleared(9));
  EXPECT_FALSE(AreaAllPurified(9));
  StageState(9, 0) = 10;  // purified but not cleared
  EXPECT_TRUE(AreaAllPurified(9));
  EXPECT_FALSE(AreaAllCleared(9));
  StageState(9, 2) = 0;  // past the area's stages: not looked at
  StageState(9, 0) = 11;
  EXPECT_TRUE(AreaAllPurified(9));
  EXPECT_TRUE(AreaAllCleared(9));
  // Area 12 has no stages; there is no area past it.
  EXPECT_TRUE(AreaAllPurified(11));
  EXPECT_TRUE(AreaAllCleared(11));
  EXPECT_TRUE(AreaAllCleared(12));
}

TEST_F(RulesTest, LeaveGhostStateClearsTheGhostWithOneOfTwoVoices) {
  // Stand-in handles: the kit refuses them, but the trace shows which one
  // each call chose.
  game.heroineVoices[86] = 1086;
  game.heroineVoices[88] = 1088;
  constexpr int kCalls = 400;
  KitSeedRandom(77);
  std::vector<int> expected;
  for (int i = 0; i < kCalls; ++i) {
    const int r = KitRandom(100);
    if (r < 50) expected.push_back(1086);
    else if (r < 100) expected.push_back(1088);
  }
  ASSERT_LT(expected.size(), static_cast<size_t>(kCalls));  // the seed draws some 100s

  KitSeedRandom(77);
  kit_harness::ClearTrace();
  for (int i = 0; i < kCalls; ++i) {
    game.ghostMeter = 4000;
    game.ghostActive = 1;
    LeaveGhostState(game);
    EXPECT_EQ(game.ghostMeter, 0);
    EXPECT_EQ(game.ghostActive, 0);
  }
  std::vector<int> played;
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitPlaySound")) played.push_back(static_cast<int>(e.args[0]));
  EXPECT_EQ(played, expected);
}

TEST_F(RulesTest, FinalChapterHumanSide) {
  StartNewGame(game, 2);
  TakeSnapshot(game, 0, 1);
  game.ailmentTimer = 40;
  game.skillStates[3][2] = 2;
  StartFinalChapter(game, 0, 4);
  EXPECT_EQ(game.character, 1);
  EXPECT_EQ(game.areaId, 11);
  EXPECT_EQ(game.stageId, 4);
  EXPECT_EQ(game.entryDoor, 1);
  EXPECT_EQ(game.ailmentTimer, 0);
  EXPECT_EQ(game.skillStates[3][2], 0);
  for (int i : {0, 2, 3}) EXPECT_EQ(game.skillStates[0][i], 2) << i;
  EXPECT_EQ(game.skillStates[0][1], 0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(game.skillStates[1][i], 2) << i;
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(game.skillStates[2][i], 2) << i;
  EXPECT_EQ(game.skillStates[2][4], 0);
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(game.skillStates[4][i], 1) << i;
  EXPECT_EQ(game.selectedSpell, 101);
  EXPECT_EQ(game.humanGhostRoute, 1);
  EXPECT_EQ(game.humanGhostGauge, 180);
  EXPECT_EQ(game.maxHp, 6);
  EXPECT_EQ(game.hp, 6);
  EXPECT_EQ(game.maxMp, 12);
  EXPECT_EQ(game.mp, 12);
  EXPECT_EQ(game.selectedQuickItem, 0);
  EXPECT_EQ(game.quickItemStock[0], 2);
  EXPECT_EQ(game.ghostActive, 0);
  // The snapshot gets the reset skills and the stats, not the learned ones.
  EXPECT_EQ(game.snapshot.skillStates[0][0], 0);
  EXPECT_EQ(game.snapshot.skillStates[4][8], 1);
  EXPECT_EQ(game.snapshot.selectedSpell, 101);
  EXPECT_EQ(game.snapshot.maxHp, 6);
  EXPECT_EQ(game.snapshot.mp, 12);
  EXPECT_EQ(game.snapshot.character, 2);
  EXPECT_EQ(game.snapshot.humanGhostRoute, 0);
}

TEST_F(RulesTest, FinalChapterGhostSide) {
  StartNewGame(game, 1);
  StartFinalChapter(game, 1, 2);
  EXPECT_EQ(game.stageId, 2);
  EXPECT_EQ(game.humanGhostGauge, 20);
  EXPECT_EQ(game.humanGhostRoute, 2);
  EXPECT_EQ(game.skillStates[2][4], 2);
  EXPECT_EQ(game.skillStates[1][5], 2);
  EXPECT_EQ(game.skillStates[1][6], 2);
  EXPECT_EQ(game.skillStates[1][7], 0);
  EXPECT_EQ(game.maxHp, 10);
  EXPECT_EQ(game.hp, 10);
  EXPECT_EQ(game.maxMp, 20);
  EXPECT_EQ(game.mp, 20);
  EXPECT_EQ(game.snapshot.maxMp, 20);
  EXPECT_EQ(game.selectedSpell, 101);
  EXPECT_EQ(game.snapshot.selectedSpell, 101);
  EXPECT_EQ(game.ghostMeter, 4000);
  EXPECT_EQ(game.ghostActive, 1);
  EXPECT_EQ(game.snapshot.ghostMeter, 0);
  EXPECT_EQ(game.selectedQuickItem, 0);
  EXPECT_EQ(game.quickItemStock[0], 1);
}

// Owns every collectible the character needs, in the arrays the five tables
// refer to.
void OwnRequired(GameState& game, int character) {
  for (const RequiredItemTable& table : RequiredItemTables) {
    for (int r = 0; r < table.rows; ++r) {
      if (table.marks[r][character - 1] != 0) game.inventory.Array(table.inventoryArray)[r] = 1;
    }
  }
}

TEST_F(RulesTest, RequiredItemsPerCharacter) {
  EXPECT_FALSE(HasRequiredItems(1));
  EXPECT_FALSE(HasRequiredItems(2));
  OwnRequired(game, 2);
  EXPECT_TRUE(HasRequiredItems(2));
  EXPECT_FALSE(HasRequiredItems(1));
  OwnRequired(game, 1);
  EXPECT_TRUE(HasRequiredItems(1));

  // One missing piece anywhere is enough: the fifth row of the sixth array
  // (both characters), the fourth row of the seventh (character 2 only).
  game.inventory.array6[5] = 0;
  EXPECT_FALSE(HasRequiredItems(1));
  EXPECT_FALSE(HasRequiredItems(2));
  game.inventory.array6[5] = 1;
  game.inventory.array7[4] = 0;
  EXPECT_TRUE(HasRequiredItems(1));
  EXPECT_FALSE(HasRequiredItems(2));
  // Row 0 and rows past the marks are never required.
  game.inventory.array7[4] = 1;
  game.inventory.array1[0] = 0;
  game.inventory.array1[21] = 0;
  EXPECT_TRUE(HasRequiredItems(1));

  // A character without a column has nothing required.
  ResetGame();
  EXPECT_TRUE(HasRequiredItems(0));
  EXPECT_TRUE(HasRequiredItems(3));
}

TEST_F(RulesTest, AccessoryTests) {
  EXPECT_FALSE(IsAccessoryEquipped(17));
  EXPECT_TRUE(IsAccessory25Absent());
  game.equippedAccessories[1] = 17;
  EXPECT_TRUE(IsAccessoryEquipped(17));
  EXPECT_FALSE(IsAccessoryEquipped(18));
  game.equippedAccessories[0] = 25;
  EXPECT_FALSE(IsAccessory25Absent());
  EXPECT_FALSE(IsAccessoryEquipped(0));
}

}  // namespace
