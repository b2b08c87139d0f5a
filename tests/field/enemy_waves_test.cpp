// Enemy waves, trigger areas, the stage clear with its coin ring and the
// second boss phase.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/field_fixture.h"
#include "core/progress.h"
#include "enemy/enemy.h"

namespace {

// Builds a record from its type, wave and trigger area and leaves the other fields at the defaults
// of StageRecordSpec. The trigger defaults to 0, so most tests here describe a record that comes
// out by its wave alone. A trigger record takes wave 0 and a nonzero trigger area instead.
StageRecordSpec Record(uint8_t type, uint8_t wave, uint8_t trigger = 0) {
  StageRecordSpec r;
  r.type = type;
  r.wave = wave;
  r.triggerArea = trigger;
  return r;
}

// Walks the whole list and counts one effect type, because several kinds share field.explosions: a
// wave release adds types 21 and 22, a stage clear adds type 42.
int CountExplosions(SceneField& field, int type) {
  int n = 0;
  for (Explosion* e : field.explosions) n += e->type == type ? 1 : 0;
  return n;
}

// Keeps the list order, so comparing the result with a literal vector checks the release order as
// well as the types.
std::vector<int> EnemyTypes(SceneField& field) {
  std::vector<int> types;
  for (Enemy* e : field.enemies) types.push_back(e->type);
  return types;
}

// Only sets the dead flag. The enemies stay in field.enemies until a frame's walk unlinks them, so
// a test that needs an empty list must run a frame afterwards.
void KillAll(SceneField& field) {
  for (Enemy* e : field.enemies) e->dead = 1;
}

// Each call that is not held back releases the records of currentWave and then raises it by one,
// even if that wave has no records. Wave 1 is empty here, so the first call moves 1 to 2 and plays
// nothing. Wave 3 is empty too and uses up one frame before wave 4 appears.
TEST(EnemyWaves, WavesComeOutOneAfterAnotherOnceTheEnemiesBeforeAreGone) {
  FieldFixture f;
  StageSpec stage;
  stage.PlaceRecord(0, 10, 5, Record(2, 2));
  stage.PlaceRecord(1, 11, 5, Record(2, 4));
  stage.PlaceRecord(2, 12, 5, Record(3, 2));
  f.WriteStage(stage);
  SceneField& field = f.StartField();

  field.SpawnEnemyWaves();  // wave 1 has no records
  EXPECT_TRUE(field.enemies.empty());
  EXPECT_TRUE(f.PlayedSoundEffects().empty());
  EXPECT_EQ(field.currentWave, 2);

  field.SpawnEnemyWaves();  // wave 2
  EXPECT_EQ(EnemyTypes(field), (std::vector<int>{2, 3}));
  // One sound for the whole wave, though two enemies came out.
  EXPECT_EQ(f.PlayedSoundEffects(), (std::vector<int>{9}));
  // Five effects of each type for each enemy: 2 enemies give 10 of type 21 and 10 of type 22.
  EXPECT_EQ(CountExplosions(field, 21), 10);
  EXPECT_EQ(CountExplosions(field, 22), 10);
  const Enemy* first = field.enemies.front();
  // A cell is 40 units wide and high, so column 10 and row 5 give 400 and 200.
  EXPECT_EQ(first->x, 400.0f);
  EXPECT_EQ(first->y, 200.0f);
  EXPECT_EQ(first->wave(), 2);
  EXPECT_EQ(first->defeatSlot(), 0);
  // The slot is the record's index in the stage, not its place in the wave: the second enemy
  // released comes from record 2.
  EXPECT_EQ(field.enemies.back()->defeatSlot(), 2);
  for (Explosion* e : field.explosions) {
    EXPECT_GE(e->vx, -2.0f);
    EXPECT_LE(e->vx, 1.0f);
    EXPECT_EQ(e->vy, 0.0f);
  }

  field.SpawnEnemyWaves();  // held back by the living wave-2 enemies
  EXPECT_EQ(field.enemies.size(), 2u);
  KillAll(field);
  field.SpawnEnemyWaves();  // dead but still listed: they still count
  EXPECT_EQ(field.currentWave, 3);

  // One frame's walk unlinks them; its own wave call releases wave 3 (none),
  // the next call wave 4.
  f.RunFrames(1);
  EXPECT_TRUE(field.enemies.empty());
  EXPECT_EQ(field.currentWave, 4);
  f.RunFrames(1);
  EXPECT_EQ(EnemyTypes(field), (std::vector<int>{2}));
  EXPECT_EQ(field.currentWave, 5);
  EXPECT_EQ(f.PlayedSoundEffects(), (std::vector<int>{9, 9}));
}

// Puts one living enemy of wave 1 in front of a wave 2 record. If its type is exempt the record
// joins it and the list holds 2, otherwise the list stays at 1. Every case builds its own fixture,
// so no enemy carries over.
TEST(EnemyWaves, ExemptTypesDoNotHoldBackAWave) {
  struct Case {
    int livingType;
    bool holdsBack;
  } cases[] = {{50, false}, {13, false}, {19, false}, {2, true}, {62, true}};
  for (const Case& c : cases) {
    FieldFixture f;
    StageSpec stage;
    stage.PlaceRecord(0, 10, 5, Record(3, 2));
    f.WriteStage(stage);
    SceneField& field = f.StartField();
    // Set directly, so that the enemy of wave 1 spawned next belongs to an earlier wave than the
    // one waiting.
    field.currentWave = 2;
    field.SpawnEnemy(1, static_cast<EnemyType>(c.livingType), 0, 0, 0,
                     EnemySpawnBytes{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    field.SpawnEnemyWaves();
    EXPECT_EQ(field.enemies.size(), c.holdsBack ? 1u : 2u) << c.livingType;
  }
}

// The ninth spawn byte is the enemy's wave. With currentWave at 1, neither wave 19 nor wave 5
// blocks the record, so the list ends with the two placed enemies and the released one.
TEST(EnemyWaves, AWaveNineteenEnemyAndAWaveAboveTheCurrentOneNeverHoldBack) {
  FieldFixture f;
  StageSpec stage;
  stage.PlaceRecord(0, 10, 5, Record(3, 1));
  f.WriteStage(stage);
  SceneField& field = f.StartField();
  field.SpawnEnemy(1, EnemyType::SmallFairy, 0, 0, 0, EnemySpawnBytes{0, 0, 0, 0, 0, 0, 0, 0, 19, 0, 0});
  field.SpawnEnemy(1, EnemyType::SmallFairy, 0, 0, 0, EnemySpawnBytes{0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0});
  field.SpawnEnemyWaves();
  EXPECT_EQ(field.enemies.size(), 3u);
}

TEST(EnemyWaves, TriggerAreasReleaseTheirWaveZeroRecordsOnce) {
  FieldFixture f;
  StageSpec stage;
  stage.PlaceRecord(0, 10, 5, Record(14, 0, 3));  // shows appear effects here only
  stage.PlaceRecord(1, 11, 5, Record(2, 0, 4));
  stage.PlaceRecord(2, 12, 5, Record(14, 1));     // a wave record of the same type
  f.WriteStage(stage);
  SceneField& field = f.StartField();

  field.SpawnEnemyWaves();  // wave 1: the type-14 record, no appear effects
  EXPECT_EQ(EnemyTypes(field), (std::vector<int>{14}));
  EXPECT_EQ(CountExplosions(field, 21), 0);

  // State 1 lets the area release its records and the release moves it to 2, which is why the
  // repeated call adds nothing. Record 1 belongs to area 4 and stays out throughout.
  field.waveStates[3] = 1;
  field.player.triggerArea = 3;
  field.SpawnEnemyWaves();
  EXPECT_EQ(EnemyTypes(field), (std::vector<int>{14, 14}));
  EXPECT_EQ(CountExplosions(field, 21), 5);
  EXPECT_EQ(field.waveStates[3], 2);
  field.SpawnEnemyWaves();  // touched again: nothing more
  EXPECT_EQ(field.enemies.size(), 2u);

  field.player.triggerArea = 200;  // no such area: nothing is read or written
  field.SpawnEnemyWaves();
  EXPECT_EQ(field.enemies.size(), 2u);
}

// The record goes to field.darkSpaces instead of field.enemies, with the same cell-to-position
// rule as an enemy and without appear effects.
TEST(EnemyWaves, ATypeNineteenRecordBecomesADarknessArea) {
  FieldFixture f;
  StageSpec stage;
  StageRecordSpec dark = Record(19, 1);
  dark.params[4] = 3;  // byte 7: width
  dark.params[5] = 2;  // byte 8: height
  dark.params[6] = 1;  // byte 9: refill
  stage.PlaceRecord(0, 10, 5, dark);
  f.WriteStage(stage);
  SceneField& field = f.StartField();
  field.SpawnEnemyWaves();
  EXPECT_TRUE(field.enemies.empty());
  ASSERT_EQ(field.darkSpaces.size(), 1u);
  const DarkSpace* area = field.darkSpaces.front();
  EXPECT_EQ(area->type, 19);
  EXPECT_EQ(area->x, 400.0f);
  EXPECT_EQ(area->y, 200.0f);
  EXPECT_EQ(area->widthCells, 3);
  EXPECT_EQ(area->heightCells, 2);
  EXPECT_EQ(area->refillOnLeave, 1);
  EXPECT_EQ(CountExplosions(field, 21), 0);
}

// Column 0 and row 0 both count as unplaced, so a record needs both values above 0 to come out.
TEST(EnemyWaves, RecordsWithoutAPlaceAreNeverReleased) {
  FieldFixture f;
  StageSpec stage;
  stage.PlaceRecord(0, 0, 5, Record(2, 1));  // column 0
  stage.PlaceRecord(1, 5, 0, Record(2, 1));  // row 0
  stage.records[2] = Record(2, 1).Bytes();   // no marker at all
  f.WriteStage(stage);
  SceneField& field = f.StartField();
  field.SpawnEnemyWaves();
  EXPECT_TRUE(field.enemies.empty());
  EXPECT_TRUE(f.PlayedSoundEffects().empty());
}

// Stage 2 of area 3 with the record that must die in slot 0 and an exempt one in slot 1. The field
// pointer refers to the scene started by f, so it is valid only as long as this object lives. The
// player is put at 1000, 500 because the coin ring is centred there.
struct ClearStage {
  FieldFixture f;
  SceneField* field = nullptr;
  // Type 2 makes the room a boss room as it is built; type 0 does not.
  explicit ClearStage(bool withMarkers = true, uint8_t type = 2) {
    f.game().areaId = 3;
    f.game().stageId = 2;
    StageSpec stage;
    if (withMarkers) stage.PlaceRecord(0, 10, 5, Record(type, 1));
    else stage.records[0] = Record(type, 1).Bytes();
    stage.PlaceRecord(1, 11, 5, Record(14, 1));  // exempt: need not die
    f.WriteStage(stage);
    field = &f.StartField();
    field->player.x = 1000.0f;
    field->player.y = 500.0f;
  }
};

TEST(EnemyWaves, APhaseZeroClearWithABossRewardsTheRing) {
  for (uint8_t before : {0, 10}) {
    ClearStage s;
    SceneField& field = *s.field;
    GameState& game = s.f.game();
    *FindStageState(game, 3, 2) = before;
    field.MarkBossPresent();
    // Marks record 0 as killed by hand, so the clear is reached without a fight.
    game.enemyRecordKilled[0] = 1;
    field.SpawnEnemyWaves();
    EXPECT_EQ(field.bossPhase, 1);
    // The clear adds one to the stage's entry in both cases: 0 becomes 1 and 10 becomes 11.
    EXPECT_EQ(*FindStageState(game, 3, 2), before < 10 ? 1 : 11);
    EXPECT_EQ(s.f.PlayedSoundEffects().back(), 38);
    EXPECT_EQ(CountExplosions(field, 42), 2);
    std::vector<int> banners;
    for (FrontEffect* fe : field.frontEffects) banners.push_back(fe->type);
    EXPECT_EQ(banners, (std::vector<int>{9, 18, 19})) << "after the stage name of Load";

    // Coins come in circles of 18, 20 degrees apart, so 54 coins are three circles. Coin 0 lies
    // 300 to the right of the player, coin 9 is at 9 * 20 = 180 degrees, and coin 18 opens the
    // next circle at 400.
    ASSERT_EQ(field.dropItems.size(), 54u);
    std::vector<DropItem*> coins(field.dropItems.begin(), field.dropItems.end());
    for (DropItem* coin : coins) {
      EXPECT_EQ(coin->type, 42);
      EXPECT_EQ(coin->persistent, 1);
      EXPECT_EQ(coin->attractDelay, 60);
    }
    EXPECT_FLOAT_EQ(coins[0]->x, 1300.0f);
    EXPECT_FLOAT_EQ(coins[0]->y, 500.0f);
    EXPECT_FLOAT_EQ(coins[18]->x, 1400.0f);
    EXPECT_NEAR(coins[18]->y, 500.0f, 0.01f);
    EXPECT_NEAR(coins[9]->x, 700.0f, 0.01f);  // 180 degrees
    // The ring is dropped once: phase 1 tests nothing.
    field.SpawnEnemyWaves();
    EXPECT_EQ(field.dropItems.size(), 54u);
  }
}

// The first block has a killed record but no boss, the second a boss but a record that was never
// killed. Either gap alone keeps the phase at 0.
TEST(EnemyWaves, NoClearWithoutABossOrWhileARecordLives) {
  {
    ClearStage s(true, 0);
    s.f.game().enemyRecordKilled[0] = 1;
    s.field->SpawnEnemyWaves();
    EXPECT_EQ(s.field->bossPhase, 0);
    EXPECT_TRUE(s.field->dropItems.empty());
  }
  {
    ClearStage s(false);  // the record that must die has no marker
    s.field->MarkBossPresent();
    for (int i = 0; i < 3; ++i) s.field->SpawnEnemyWaves();
    EXPECT_EQ(s.field->bossPhase, 0);
  }
}

// Follows bossPhase from 0 to 3: the first clear gives 1, StartBossPhase2 gives 2 and the second
// clear gives 3.
TEST(EnemyWaves, TheSecondBossPhaseRaisesEveryEnemyAndItsClearMarksTheArea) {
  ClearStage s;
  SceneField& field = *s.field;
  GameState& game = s.f.game();
  field.MarkBossPresent();
  field.SpawnEnemyWaves();  // wave 1: records 0 and 1
  ASSERT_EQ(field.enemies.size(), 2u);
  game.enemyRecordKilled[0] = 1;
  field.SpawnEnemyWaves();
  ASSERT_EQ(field.bossPhase, 1);
  // A used state and, below, hit points of 1 are set so that the resets done by StartBossPhase2
  // become visible.
  field.waveStates[2] = 2;
  for (Enemy* e : field.enemies) e->hp = 1;  // hurt before the phase starts

  field.StartBossPhase2();
  EXPECT_EQ(field.bossPhase, 2);
  EXPECT_EQ(field.currentWave, 1);
  EXPECT_EQ(field.waveStates[2], 0);
  EXPECT_EQ(s.f.PlayedSoundEffects().back(), 74);
  EXPECT_EQ(field.frontEffects.back()->type, 8);
  for (Enemy* e : field.enemies) {
    EXPECT_EQ(e->level, 2);
    // Back to the full hit points of the raised level.
    EXPECT_EQ(e->hp, e->type == 2 ? 100 : 5) << e->type;
    EXPECT_EQ(e->maxHp, e->hp);
  }

  game.areaBossState[3] = 0;
  // The second clear is reached with the record's value at 2, where the first one needed 1.
  game.enemyRecordKilled[0] = 2;
  field.SpawnEnemyWaves();
  EXPECT_EQ(field.bossPhase, 3);
  EXPECT_EQ(game.areaBossState[3], 3);
  EXPECT_EQ(s.f.PlayedSoundEffects().back(), 38);
}

// The phase still advances when there is no entry to write. Stage 0 and area 13 fall outside the
// tables, so comparing whole tables with the copy also catches a write to a neighbouring entry.
TEST(EnemyWaves, TheClearsSkipStateEntriesOutsideTheirTables) {
  ClearStage s;
  SceneField& field = *s.field;
  GameState& game = s.f.game();
  game.stageId = 0;
  // Copies the progress part of the game state before the first clear, to compare both tables with
  // later.
  const ProgressValues before = game;
  field.MarkBossPresent();
  game.enemyRecordKilled[0] = 1;
  field.SpawnEnemyWaves();
  EXPECT_EQ(field.bossPhase, 1);
  EXPECT_EQ(std::memcmp(game.stageStates, before.stageStates, sizeof before.stageStates), 0);

  // Area 13 has no boss-state entry; an entry above 3 is kept.
  field.StartBossPhase2();
  game.areaId = 13;
  game.enemyRecordKilled[0] = 2;
  field.SpawnEnemyWaves();
  EXPECT_EQ(field.bossPhase, 3);
  EXPECT_EQ(std::memcmp(game.areaBossState, before.areaBossState, sizeof before.areaBossState), 0);
  game.areaId = 5;
  game.areaBossState[5] = 7;
  field.StartBossPhase2();
  field.SpawnEnemyWaves();
  EXPECT_EQ(field.bossPhase, 3);
  EXPECT_EQ(game.areaBossState[5], 7);
}

// The record of wave 20 is placed properly, so only the wave limit keeps it out. The counter stays
// at 20 as well, instead of moving on as it does after an empty wave.
TEST(EnemyWaves, NoWaveFromTwentyOn) {
  FieldFixture f;
  StageSpec stage;
  stage.PlaceRecord(0, 10, 5, Record(2, 20));
  f.WriteStage(stage);
  SceneField& field = f.StartField();
  field.currentWave = 20;
  field.SpawnEnemyWaves();
  EXPECT_TRUE(field.enemies.empty());
  EXPECT_EQ(field.currentWave, 20);
}

}  // namespace
