// The field's services for events, blocks and enemies: the combo, the
// cleared room with its checkpoint, enemy states and the barriers opened by
// a boss's defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "common/field_fixture.h"
#include "core/progress.h"
#include "enemy/enemy.h"
#include "field/object_ref.h"

namespace {

TEST(FieldServices, TheComboCountsOnAndKeepsItsHighestAndResetOnlyClearsTheCount) {
  FieldFixture f;
  f.WriteStage(StageSpec{});
  SceneField& field = f.StartField();
  GameState& game = f.game();
  game.comboCount = 5;
  game.maxCombo = 9;
  field.AddCombo();
  EXPECT_EQ(game.comboCount, 6);
  EXPECT_EQ(game.maxCombo, 9);
  for (int i = 0; i < 4; ++i) field.AddCombo();
  EXPECT_EQ(game.comboCount, 10);
  EXPECT_EQ(game.maxCombo, 10);
  ResetCombo();
  EXPECT_EQ(game.comboCount, 0);
  EXPECT_EQ(game.maxCombo, 10);
}

TEST(FieldServices, AClearedRoomMarksItsStageAndBossAndWritesTheSlot) {
  struct Case {
    uint8_t area, stage;
    int before, after;  // -1: a stage outside the state table
  };
  // A stage outside the table (stage 50 here) records no stage state; the
  // boss state and the slot are still written.
  for (const Case c : {Case{12, 4, 5, 1}, Case{12, 4, 11, 11}, Case{3, 2, 10, 11}, Case{4, 50, -1, -1}}) {
    SCOPED_TRACE(::testing::Message() << "area " << int(c.area) << " stage " << int(c.stage));
    FieldFixture f;
    GameState& game = f.game();
    game.currentSaveSlot = 2;
    f.StartStage({1, c.area, c.stage});
    uint8_t* state = FindStageState(game, c.area, c.stage);
    ASSERT_EQ(state != nullptr, c.before >= 0);
    if (state != nullptr) *state = static_cast<uint8_t>(c.before);
    uint8_t statesBefore[sizeof game.stageStates];
    std::memcpy(statesBefore, game.stageStates, sizeof statesBefore);
    std::filesystem::remove("save/save2.dat");
    MarkRoomCleared();
    if (state != nullptr) {
      EXPECT_EQ(*state, c.after);
      *state = static_cast<uint8_t>(c.before);
    }
    EXPECT_EQ(std::memcmp(statesBefore, game.stageStates, sizeof statesBefore), 0) << "only its own stage";
    EXPECT_EQ(game.areaBossState[c.area], 1);
    ASSERT_TRUE(std::filesystem::exists("save/save2.dat"));
    EXPECT_EQ(std::filesystem::file_size("save/save2.dat"), 2048u);
  }
}

TEST(FieldServices, AnEnemyStateReachesTheLiveAndDyingOfItsTypeAndSkipsTheDead) {
  FieldFixture f;
  SceneField& field = f.StartStage({1, 2, 3});
  struct Case {
    int16_t type;
    uint8_t state, dead;
    uint8_t after;
  };
  const Case cases[] = {
      {25, 0, 0, 7},    // live
      {25, 10, 0, 7},   // dying, not yet dead
      {25, 3, 1, 3},    // dead
      {26, 0, 0, 0},    // another type
      {25, 2, 0, 7},
  };
  std::vector<Enemy*> enemies;
  for (const Case& c : cases) {
    field.SpawnEnemy(1, static_cast<EnemyType>(c.type), 300, 300, 0, EnemySpawnBytes{});
    Enemy* enemy = field.enemies.back();
    enemy->state = c.state;
    enemy->dead = c.dead;
    enemies.push_back(enemy);
  }
  field.SetEnemyState(25, 7);
  for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(enemies[i]->state, cases[i].after) << "enemy " << i;
}

// Two barriers among ordinary blocks: the opening called while the block
// walk runs, from one block or another.
TEST(FieldServices, BarriersOpenedFromInsideTheBlockWalkLeaveTheirPickupsAndTheWalkGoesOn) {
  struct Case {
    int caller;                // the block whose turn calls the opening
    std::vector<int> visited;  // the blocks the walk reached, in order
  };
  // Blocks 1 (a barrier) and 3 (its trigger) leave at once: a walk that
  // has not reached them yet does not run them.
  const Case cases[] = {
      {0, {0, 2, 4}},
      {1, {0, 1, 2, 4}},
      {3, {0, 1, 2, 3, 4}},
      {4, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    FieldFixture f;
    SceneField& field = f.StartStage({1, 2, 3});
    field.blocks.Clear();
    field.dropItems.Clear();
    const int16_t types[] = {35, 37, 35, 38, 35};
    std::map<const Block*, int> index;
    for (int i = 0; i < 5; ++i) {
      field.SpawnBlock(types[i], static_cast<float>(3 + 4 * i), static_cast<float>(2 + i));
      index[field.blocks.back()] = i;
    }
    // Kept by reference: an opened barrier nobody refers to ends once the
    // walk that unlinked it is over, and its place is read after that.
    std::vector<ObjectRef<Block>> opened;
    for (Block* b : field.blocks)
      if (b->type == 37 || b->type == 38) opened.emplace_back(b);
    ASSERT_EQ(opened.size(), 2u);

    std::vector<int> visited;
    field.blocks.Walk([&](Block& block) {
      visited.push_back(index[&block]);
      if (index[&block] == c.caller) field.RemoveBarriers();
    });
    EXPECT_EQ(visited, c.visited);
    std::vector<int> left;
    for (const Block* b : field.blocks) left.push_back(index[b]);
    EXPECT_EQ(left, (std::vector<int>{0, 2, 4}));

    struct Pickup {
      int kind;
      float x, y;
      bool operator==(const Pickup&) const = default;
    };
    std::vector<Pickup> pickups, expected;
    for (const DropItem* d : field.dropItems) {
      pickups.push_back({d->type, d->x, d->y});
      EXPECT_GE(d->param, 2);
      EXPECT_LE(d->param, 6);
    }
    for (const ObjectRef<Block>& b : opened)
      for (int kind : {2, 1, 1}) expected.push_back({kind, b->x, b->y + 80.0f});
    EXPECT_TRUE(pickups == expected);
    EXPECT_EQ(pickups.size(), 6u);

    // The walk after it runs only what stayed.
    visited.clear();
    field.blocks.Walk([&](Block& block) { visited.push_back(index[&block]); });
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 4}));
  }
}

}  // namespace
