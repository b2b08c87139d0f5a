// A new game, the snapshot and going back to it.
#include "core/progress.h"
#include "progress_fixture.h"

namespace {

using NewGameTest = ProgressTest;

// Character 1 starts with 4 HP, mansion state 0 and 3 quick items; the others, 0 included, with 3,
// 1 and 2. ResetGame runs before each case, so no value left by the previous character can satisfy
// a check.
TEST_F(NewGameTest, FirstCharacterAndTheOthersStartDifferently) {
  struct Case {
    int character;
    uint8_t hp, mansionState, quickStock;
  };
  for (const Case& c : {Case{1, 4, 0, 3}, Case{2, 3, 1, 2}, Case{3, 3, 1, 2}, Case{0, 3, 1, 2}}) {
    SCOPED_TRACE(c.character);
    ResetGame();
    StartNewGame(game, c.character);
    EXPECT_EQ(game.character, c.character);
    EXPECT_EQ(game.maxHp, c.hp);
    EXPECT_EQ(game.hp, c.hp);
    EXPECT_EQ(game.maxMp, 8);
    EXPECT_EQ(game.mansionStateFlags[0], 0);
    EXPECT_EQ(game.mansionStateFlags[1], 0);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(game.mansionStateFlags[i], c.mansionState);
    // Read without a TakeSnapshot call: StartNewGame itself puts the mansion state into the
    // snapshot as well as the live block.
    EXPECT_EQ(game.snapshot.mansionStateFlags[4], c.mansionState);
    EXPECT_EQ(game.quickItemStock[0], c.quickStock);
  }
}

TEST_F(NewGameTest, LiveOnlyValuesReachTheSnapshotAtTheNextCheckpoint) {
  // Leftovers of an earlier game.
  game.areaBossState[3] = 1;
  // Planted in both blocks, so the checks below can tell a field cleared in both, such as the
  // event flags, from one cleared only live, such as the boss states.
  game.snapshot.areaBossState[3] = 1;
  game.snapshot.humanGhostGauge = 77;
  game.ghostMeter = 3000;
  game.ghostActive = 1;
  game.cameraX = 50.0f;
  game.eventFlags[10] = 1;
  game.snapshot.eventFlags[10] = 1;
  StageState(2, 2) = 11;
  StageState(game.snapshot, 2, 2) = 11;

  StartNewGame(game, 1);
  EXPECT_EQ(game.cameraX, 0.0f);
  EXPECT_EQ(game.eventFlags[10], 0);
  EXPECT_EQ(game.snapshot.eventFlags[10], 0);
  EXPECT_EQ(StageState(2, 2), 0);
  EXPECT_EQ(StageState(game.snapshot, 2, 2), 0);
  EXPECT_EQ(game.areaBossState[3], 0);
  EXPECT_EQ(game.ghostMeter, 0);
  EXPECT_EQ(game.ghostActive, 0);
  EXPECT_EQ(game.humanGhostGauge, 120);
  EXPECT_EQ(game.skillStates[0][0], 2);
  EXPECT_EQ(game.skillStates[1][0], 2);
  EXPECT_EQ(game.selectedQuickItem, 0);
  EXPECT_EQ(game.retryCount, 255);
  EXPECT_EQ(game.selectedSpell, 100);
  EXPECT_EQ(game.roomId, 1);
  // The snapshot has no learned skill, no stock, and the old boss states and
  // gauge until the first checkpoint.
  EXPECT_EQ(game.snapshot.skillStates[0][0], 0);
  EXPECT_EQ(game.snapshot.skillStates[1][0], 0);
  EXPECT_EQ(game.snapshot.skillStates[4][8], 1);
  EXPECT_EQ(game.snapshot.skillStates[4][9], 0);
  EXPECT_EQ(game.snapshot.quickItemStock[0], 0);
  EXPECT_EQ(game.snapshot.selectedQuickItem, 99);
  EXPECT_EQ(game.snapshot.areaBossState[3], 1);
  EXPECT_EQ(game.snapshot.humanGhostGauge, 77);

  // Second argument 0 copies the live block in memory only; with 1 the copy would also go to the
  // slot named by the third argument.
  TakeSnapshot(game, 0, 1);
  EXPECT_EQ(game.snapshot.skillStates[0][0], 2);
  EXPECT_EQ(game.snapshot.quickItemStock[0], 3);
  EXPECT_EQ(game.snapshot.areaBossState[3], 0);
  EXPECT_EQ(game.snapshot.humanGhostGauge, 120);
  EXPECT_FALSE(Exists("save/save1.dat"));  // no write flag, no file
}

// towerMode and towerRunKind have to be set before StartNewGame, which picks the item counts from
// them.
TEST_F(NewGameTest, TowerRunsStartWithTheirItems) {
  game.towerMode = 1;
  game.towerRunKind = 0;
  StartNewGame(game, 1);
  EXPECT_EQ(game.itemCounts[0], -1);
  EXPECT_EQ(game.itemCounts[1], 2);
  EXPECT_EQ(game.itemCounts[2], 1);
  EXPECT_EQ(game.itemCounts[3], -1);
  EXPECT_EQ(game.itemCounts[4], 2);
  EXPECT_EQ(game.itemCounts[5], 1);
  EXPECT_EQ(game.itemCounts[6], -1);
  EXPECT_EQ(game.snapshot.itemCounts[1], -1);  // live only

  // No reset in between: the second start has to overwrite the counts of the first, so index 3
  // goes from -1 to 2 and index 1 from 2 to 5.
  game.towerRunKind = 1;
  StartNewGame(game, 2);
  const int16_t expected[9] = {-1, 5, 3, 2, 2, 1, 1, 1, -1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(game.itemCounts[i], expected[i]) << i;
}

TEST_F(NewGameTest, RestoreSnapshotKeepsTheCharacterAndThePendingEvent) {
  StartNewGame(game, 1);
  game.money = 300;
  TakeSnapshot(game, 0, 1);
  // Changed after the snapshot: money, ghostMeter and stageId go back to 300, 0 and 1, while
  // character and eventPending keep 2 and 12.
  game.money = 900;
  game.ghostMeter = 4000;
  game.stageId = 4;
  game.character = 2;
  game.eventPending = 12;
  RestoreSnapshot(game);
  EXPECT_EQ(game.money, 300);
  EXPECT_EQ(game.ghostMeter, 0);
  EXPECT_EQ(game.stageId, 1);
  EXPECT_EQ(game.character, 2);
  EXPECT_EQ(game.eventPending, 12);
}

// 255 stands for a counter not yet begun, so it goes to 1 just as 0 does. The cap at 254 keeps a
// full counter from reaching 255 and starting over.
TEST(ProgressCounter, RisesToTwoHundredFiftyFourAndStartsFromNothing) {
  struct Case {
    uint8_t before, after;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{253, 254}, Case{254, 254}, Case{255, 1}}) {
    uint8_t counter = c.before;
    RaiseProgressCounter(counter);
    EXPECT_EQ(counter, c.after) << int(c.before);
  }
}

}  // namespace
