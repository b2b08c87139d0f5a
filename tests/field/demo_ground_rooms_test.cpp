// Area 3's first three demo rooms: the ground enemies stand where they are
// placed and stay in the room as they play.
#include <gtest/gtest.h>

#include "common/field_fixture.h"
#include "enemy/enemy.h"
#include "platform/kit_test_control.h"
#include "tools/demo_data/demo_stages.h"

namespace {

TEST(DemoGroundRooms, TheGroundEnemiesLandAndStayInTheRoom) {
  FieldFixture f;
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    f.game().areaId = 3;
    f.game().stageId = static_cast<uint8_t>(stage);
    f.WriteStageBytes(DemoStageBytes(3, stage));
    SceneField& field = f.StartField();
    KitTestSetDrawing(false);
    field.player.intangible = 1;  // a witness only
    field.SpawnEnemyWaves();
    f.RunFrames(240);
    int grounded = 0;
    for (Enemy* e : field.enemies) {
      SCOPED_TRACE(e->type);
      EXPECT_EQ(e->dead, 0);
      EXPECT_GT(e->x, 40.0f);
      EXPECT_LT(e->x, 79 * 40.0f);
      EXPECT_LE(e->y, 42 * 40.0f);
      // Slimes, ghosts and fire buds stand on a block top by now.
      if (e->type == 7 || e->type == 22) {
        EXPECT_EQ(static_cast<int>(e->y) % 40, 0);
        ++grounded;
      }
      if (e->type == 10) {
        EXPECT_EQ(e->fallSpeed, 0.0f);
        ++grounded;
      }
    }
    EXPECT_EQ(grounded, stage == 1 ? 4 : 2);
  }
}

}  // namespace
