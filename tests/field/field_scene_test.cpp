// The field scene through the fixture: construction and loading as the
// factory does it, the walks of one frame and the scene's request record.
#include <gtest/gtest.h>

#include <vector>

#include "common/field_fixture.h"
#include "core/scene_id.h"
#include "enemy/enemy.h"
#include "platform/kit_test_control.h"
#include "player/shots/bullet.h"

namespace {

StageSpec SmallStage() {
  StageSpec stage;
  stage.SetCell(1, 2, 35);   // a block (counts its frames while the field runs)
  stage.SetCell(3, 4, 150);  // a background chip
  stage.SetCell(5, 6, 241);  // a black chip
  stage.SetHeader(StageHeaderByte::BackgroundSet, 1);
  return stage;
}

TEST(FieldScene, LoadBuildsTheStageAndEveryWalkRunsItsObjects) {
  FieldFixture f;
  f.WriteStage(SmallStage());
  SceneField& field = f.StartField();
  EXPECT_EQ(field.frame, &f.frame());
  ASSERT_EQ(field.blocks.size(), 1u);
  ASSERT_EQ(field.bgChips.size(), 1u);
  ASSERT_EQ(field.blackChips.size(), 1u);
  // The weather of background set 1, then the stage name.
  ASSERT_EQ(field.frontEffects.size(), 2u);
  EXPECT_EQ(field.frontEffects.front()->type, 15);
  EXPECT_EQ(field.frontEffects.back()->type, 9);
  EXPECT_EQ(field.currentWave, 1);
  EXPECT_EQ(field.bossGaugeValue, -1);

  ASSERT_EQ(field.backgrounds.size(), 2u);  // set 1's far layers, 2 then 1
  field.SpawnExplosion(ExplosionType::SpearBurstLarge, 0, 0, 0, 0, 0, 0, 0, 0);
  field.SpawnBullet(static_cast<BulletKind>(2), 0, 0, 0, 0, 0, 1, 0, 0, 0);  // a kind without behaviour
  field.bullets.front()->x = 7;
  field.bullets.front()->y = 600;  // clear of the enemy and the player: it lives on
  field.SpawnDropItem(DropItemKind::Coin1, 0, 0, 2, 0, 0);
  field.darkSpaces.Append(std::make_unique<DarkSpace>(&field, 19, 0.0f, 0.0f, 1, 1, 0));
  field.SpawnEnemy(1, static_cast<EnemyType>(25), 7, 9, 0, EnemySpawnBytes{});  // the common frame only, no boss
  field.player.triggerArea = 3;
  field.player.inWater = 1;

  // Handles of their own, so the trace tells the scenery's draws apart.
  f.game().bgChipPictures[1] = 0x61001;
  f.game().farBackgrounds[1] = 0x62001;
  // The start placement moved the camera; the draws below are at camera 0.
  f.game().cameraX = 0.0f;
  f.game().cameraY = 0.0f;
  kit_harness::ClearTrace();
  int seen = 0;
  f.RunFrames(2, [&](int, SceneField& s) {
    ++seen;
    EXPECT_EQ(&s, &field);
  });
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(field.blocks.front()->frame, 2);
  EXPECT_EQ(field.frontEffects.front()->frame, 2);  // the weather emitter counts running frames
  // Each of the shot's two runs pushed its position into the history.
  EXPECT_EQ(std::vector<float>(field.bullets.front()->history.x, field.bullets.front()->history.x + 3),
            std::vector<float>({7, 7, 0}));
  EXPECT_EQ(field.dropItems.front()->age, 2);
  EXPECT_EQ(field.dropItems.front()->trail.x[2], 0.0f);  // two shifts of the trail
  // Two updates: two entries of the enemy's position history are filled.
  const Enemy* enemy = field.enemies.front();
  EXPECT_EQ(enemy->history.x[1], 7.0f);
  EXPECT_EQ(enemy->history.y[1], 9.0f);
  EXPECT_EQ(enemy->history.x[2], 0.0f);
  int chipDraws = 0, layerDraws = 0, blackBoxes = 0, darkBoxes = 0;
  for (const KitTraceEvent& e : kit_harness::Trace()) {
    if (e.op == "KitDrawImage") {
      chipDraws += e.args[2] == 0x61001 && e.args[0] == 120 && e.args[1] == 160;
      layerDraws += e.args[2] == 0x62001;
    }
    blackBoxes += e.op == "KitDrawRectangle" && e.args[0] == 200 && e.args[1] == 240;
    // The one-cell darkness area draws its box once a frame (the black
    // chip's is the one at (200, 240)).
    darkBoxes += e.op == "KitDrawRectangle" && e.args[2] - e.args[0] == 40 && e.args[3] - e.args[1] == 40 &&
                 !(e.args[0] == 200 && e.args[1] == 240);
  }
  EXPECT_EQ(chipDraws, 2);
  EXPECT_EQ(layerDraws, 2);
  EXPECT_EQ(blackBoxes, 2);
  EXPECT_EQ(darkBoxes, 2);
  // The per-frame contact flags are cleared before the blocks run.
  EXPECT_EQ(field.player.triggerArea, 0);
  EXPECT_EQ(field.player.inWater, 0);
  // The effect (type 5 counts its phase each running frame) ran twice; once
  // it has ended, the next walk unlinks it.
  ASSERT_EQ(field.explosions.size(), 1u);
  EXPECT_EQ(field.explosions.front()->phase, 2);
  field.explosions.front()->dead = 1;
  f.RunFrames(1);
  EXPECT_TRUE(field.explosions.empty());
  // Nothing refers to it: it ended at once rather than waiting in the
  // graveyard.
  EXPECT_EQ(field.graveyard.size(), 0u);
}

TEST(FieldScene, TheBackgroundLayersRunOnlyInBackgroundSetOne) {
  FieldFixture f;
  StageSpec stage = SmallStage();
  stage.SetHeader(StageHeaderByte::BackgroundSet, 2);
  f.WriteStage(stage);
  SceneField& field = f.StartField();
  BG* layer = field.backgrounds.Append(std::make_unique<BG>(&field, 1));
  f.game().farBackgrounds[0] = 0x62000;
  kit_harness::ClearTrace();
  f.RunFrames(1);
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawImage")) EXPECT_NE(e.args[2], 0x62000);
  layer->dead = 1;  // a dead layer still leaves its list
  f.RunFrames(1);
  EXPECT_TRUE(field.backgrounds.empty());
}

TEST(FieldScene, SceneRequestsAreRecordedAndTheFieldRunsOn) {
  FieldFixture f;
  f.WriteStage(SmallStage());
  f.StartField();
  f.RunFrames(3, [&](int frame, SceneField&) {
    if (frame == 1) f.game().nextSceneId = ToInt(SceneId::Restart);
  });
  EXPECT_EQ(f.sceneRequests, (std::vector<int>{ToInt(SceneId::Restart)}));
  EXPECT_EQ(f.game().nextSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(kit_harness::FrameCount(), 3);
}

TEST(FieldScene, QueuedRandomResultsComeBeforeTheSeededStream) {
  FieldFixture f;
  // Each coin takes its wobble factor, then its wobble phase (the 0s).
  KitTestQueueRandom({4, 0, 0, 0, 2, 0});
  f.WriteStage(SmallStage());
  SceneField& field = f.StartField();
  field.DropCoins(3, 0, 0, 0, 0);
  ASSERT_EQ(field.dropItems.size(), 3u);
  std::vector<int> params;
  for (DropItem* coin : field.dropItems) params.push_back(coin->param);
  EXPECT_EQ(params, (std::vector<int>{6, 2, 4}));
  EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
}

}  // namespace
