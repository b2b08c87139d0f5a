// The demo stages the generator writes load as playable rooms.
#include <gtest/gtest.h>

#include <set>

#include "common/field_fixture.h"
#include "core/content_tables.h"
#include "tools/demo_data/demo_stages.h"

namespace {

TEST(DemoStages, EveryStageIsTheSameTwiceAndForBothCharacters) {
  const std::vector<std::string> paths = DemoStagePaths();
  int stages = 0;
  for (int area = 1; area <= kDemoStageAreas; ++area) stages += StagesPerArea[area - 1];
  EXPECT_EQ(paths.size(), 2u * stages);
  std::set<std::vector<uint8_t>> distinct;
  for (const std::string& path : paths) {
    int area = 0, stage = 0;
    ASSERT_TRUE(IsDemoStagePath(path, &area, &stage)) << path;
    const std::vector<uint8_t> bytes = DemoStageBytes(area, stage);
    EXPECT_EQ(bytes.size(), 4149u);
    EXPECT_EQ(bytes, DemoStageBytes(area, stage));
    distinct.insert(bytes);
  }
  EXPECT_EQ(distinct.size(), size_t(stages));  // each stage its own room
  int a, s;
  EXPECT_FALSE(IsDemoStagePath("res/stg/stg_11-1", &a, &s));
  EXPECT_FALSE(IsDemoStagePath("res/stg/stg_1-9", &a, &s));
  EXPECT_FALSE(IsDemoStagePath("res/stg/stg_1-1x", &a, &s));
}

TEST(DemoStages, EachLoadsWithBothDoorsAndPlaceableRecords) {
  FieldFixture f;
  for (int area = 1; area <= kDemoStageAreas; ++area) {
    for (int stage = 1; stage <= StagesPerArea[area - 1]; ++stage) {
      SCOPED_TRACE(std::to_string(area) + "-" + std::to_string(stage));
      f.game().areaId = static_cast<uint8_t>(area);
      f.game().stageId = static_cast<uint8_t>(stage);
      f.WriteStageBytes(DemoStageBytes(area, stage));
      SceneField& field = f.StartField();
      const GameState& game = f.game();
      int doors91 = 0, doors94 = 0;
      for (Block* b : field.blocks) {
        doors91 += b->type == 91;
        doors94 += b->type == 94;
      }
      EXPECT_EQ(doors91, 1);
      EXPECT_EQ(doors94, 1);
      EXPECT_EQ(game.startColumn, 2);
      EXPECT_EQ(game.startRow, 39);
      int placeable = 0;
      for (int j = 0; j < kStageRecordCount; ++j)
        placeable += game.enemyRecords[0][j] != 0 && game.markerColumns[j] != 0 && game.markerRows[j] != 0;
      EXPECT_GE(placeable, 3);
      EXPECT_EQ(game.stageSkinSet, area);
      EXPECT_EQ(game.tileBrightness, 255);
      EXPECT_EQ(field.stageHeader.music, area);
      EXPECT_EQ(game.stageBackgroundSet, area % 2);

      // The small fairies come first, the medium one in the next wave.
      field.SpawnEnemyWaves();
      for (Enemy* e : field.enemies) EXPECT_EQ(e->type, 2);
      const size_t small = field.enemies.size();
      EXPECT_GE(small, 2u);
      EXPECT_LE(small, 4u);
      for (Enemy* e : field.enemies) e->dead = 1;
      f.RunFrames(2);
      ASSERT_EQ(field.enemies.size(), 1u);
      EXPECT_EQ(field.enemies.front()->type, 3);
    }
  }
}

}  // namespace
