// The water body's drip, the placeholder, the idle launcher and the flame
// launcher's bar.
#include <gtest/gtest.h>

#include <cmath>

#include "gimmick_test_support.h"
#include "player/shots/bullet.h"

namespace {

// The hazards are mostly hosted in a RecordingWorld, which stores each shot with the arguments it
// was asked for, while draws are read from the trace. The water body counts frames, swells through
// its cells and lets a drop fall when the count meets its period. The flame launcher spawns its
// whole bar in one go and leaves the turning to the shots. Tests that need real bullets or the
// frame loop use a SceneField instead.
TEST(WaterBody, SwellsThroughThreeCellsAndDripsOncePerPeriod) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 2000.0f, 2000.0f);
  RecordingWorld scene;
  scene.hostPlayer = &field.player;
  f.game().cameraX = 10.0f;
  f.game().cameraY = 0.0f;
  f.game().enemySprites[61] = 0x61001;
  auto body = HostedEnemy(scene, 14, 1, 100.0f, 200.0f, Params(60, 0));
  body->Update(scene);
  ASSERT_EQ(body->state, 0);
  for (int n = 0; n < 120; ++n) {
    // The frame is read before the step because the cell is chosen from the count as it stood
    // then.
    const int frame = body->frame;
    StepTraced(*body, scene);
    const auto draws = TracedCalls("KitDrawImageRect");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args[0], 90);
    EXPECT_EQ(draws[0].args[1], 200);
    EXPECT_EQ(draws[0].args[2], frame > 45 ? 80 : frame > 30 ? 40 : 0) << frame;
    EXPECT_EQ(draws[0].args[8], 0);  // not mirrored
    // With a period of 60 the first drop falls at n = 59 and the second at n = 119.
    EXPECT_EQ(scene.bullets.size(), size_t((n + 1) / 60)) << n;
  }
  const RecordingWorld::Shot& drop = scene.bullets[0];
  EXPECT_EQ(drop.kind, 56);
  // The drop starts 20 px right of and below the body's place, the middle of a 40 px cell.
  EXPECT_EQ(drop.x, 120.0f);
  EXPECT_EQ(drop.y, 220.0f);
  EXPECT_EQ(drop.side, 1);
  EXPECT_EQ(drop.speed, 0.0f);
  EXPECT_EQ(drop.speedFactor, 1.0f);

  scene.overlayMode = 1;
  // An open window stops the count itself, so no drop is owed when it closes.
  const int16_t held = body->frame;
  for (int n = 0; n < 100; ++n) body->Update(scene);
  EXPECT_EQ(body->frame, held);
  EXPECT_EQ(scene.bullets.size(), 2u);

  // A period of 0 meets the counter only after it wrapped.
  auto dry = HostedEnemy(scene, 14, 1, 100.0f, 200.0f, Params(0, 0));
  scene.overlayMode = 0;
  for (int n = 0; n < 200; ++n) dry->Update(scene);
  EXPECT_EQ(scene.bullets.size(), 2u);
  // The count goes up before it is compared, so 200 frames from the start pass without meeting 0.
  // Setting -1 stands for the wrapped counter: the next step makes it 0 and the drop falls.
  dry->frame = -1;
  dry->Update(scene);
  EXPECT_EQ(scene.bullets.size(), 3u);

  // An event's dying state removes it at once.
  body->state = EnemyState::Dying;
  body->Update(scene);
  EXPECT_TRUE(body->dead);
}

// The idle launcher is drawn only once its state is set to 1, here through the field by its type
// number 16. The placeholder draws no picture.
TEST(Launchers, ThePlaceholderAndTheIdleLauncherDrawNothingAndCanBeShot) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 2000.0f, 2000.0f);
  f.game().cameraX = f.game().cameraY = 0.0f;
  Enemy& placeholder = Spawn(field, 15, 1, 300.0f, 300.0f);
  StepTraced(placeholder, field);
  EXPECT_TRUE(TracedCalls("KitDrawImageRect").empty());
  EXPECT_TRUE(placeholder.TakeDamage(100));

  Enemy& idle = Spawn(field, 16, 1, 300.0f, 300.0f);
  for (int i = 0; i < 5; ++i) StepTraced(idle, field);
  EXPECT_EQ(idle.state, 0);
  EXPECT_TRUE(TracedCalls("KitDrawImageRect").empty());
  field.SetEnemyState(16, 1);
  StepTraced(idle, field);
  const auto draws = TracedCalls("KitDrawImageRect");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(std::vector<double>(draws[0].args.begin(), draws[0].args.end()),
            std::vector<double>({250, 250, 0, 0, 100, 100, 0, 1, 0}));  // slot 49 stays empty
  // One point of damage does not kill the launcher, which is left with 9 hit points, so the call
  // returns false. The placeholder's 100 above returned true.
  EXPECT_FALSE(idle.TakeDamage(1));
  EXPECT_EQ(idle.hp, 9);
}

// The level sets the arms: one, two opposite, or four from level 3 on, as level 7 shows. The
// length counts the hub, so each arm has one shot less: level 3 with length 5 gives 1 + 4 x 4 = 17
// shots.
TEST(FlameLauncher, BuildsItsBarOnceByLevelAndLength) {
  const struct {
    uint8_t level, length;
    std::vector<int> arms;
  } cases[] = {
      {1, 1, {}}, {1, 4, {0}}, {2, 3, {0, 180}}, {3, 5, {0, 90, 180, 270}}, {7, 2, {0, 90, 180, 270}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << int(c.level) << " length " << int(c.length));
    FieldFixture f;
    RecordingWorld scene;
    auto launcher = HostedEnemy(scene, 17, c.level, 200.0f, 100.0f, Params(c.length, 0, 12), 1);
    // Three updates show that the bar is built once; a second build would double the count.
    for (int i = 0; i < 3; ++i) launcher->Update(scene);
    const size_t perArm = c.length > 0 ? size_t(c.length - 1) : 0;
    ASSERT_EQ(scene.bullets.size(), 1 + c.arms.size() * perArm);
    for (const RecordingWorld::Shot& s : scene.bullets) {
      EXPECT_EQ(s.kind, 55);
      EXPECT_EQ(s.side, 1);
      // The pivot is the middle of the launcher's cell, (200 + 20, 100 + 20), carried in the
      // speedFactor and variant fields.
      EXPECT_EQ(s.speedFactor, 220.0f);  // the pivot
      EXPECT_EQ(s.variant, 120.0f);
      EXPECT_EQ(s.param, 1);  // facing left turns the other way
    }
    const RecordingWorld::Shot& hub = scene.bullets[0];
    EXPECT_EQ(hub.x, 200.0f);
    EXPECT_EQ(hub.speed, 0.0f);
    EXPECT_EQ(hub.turnRate, 0.0f);
    // Shots follow arm by arm, from the hub outward. At level 2 with length 3, shots 1 and 2 lie
    // at x 240 and 280, shots 3 and 4 at 160 and 120.
    size_t at = 1;
    for (int degrees : c.arms) {
      for (size_t i = 1; i <= perArm; ++i, ++at) {
        const RecordingWorld::Shot& s = scene.bullets[at];
        const float a = float(degrees) * 3.141592f / 180.0f;
        EXPECT_EQ(s.angle, float(degrees));
        // For these shots speed holds the distance from the hub, 40 px per step, not a movement
        // per frame.
        EXPECT_EQ(s.speed, 40.0f * float(i));
        EXPECT_NEAR(s.x, 200.0f + 40.0f * float(i) * std::cos(a), 1e-3);
        EXPECT_NEAR(s.y, 100.0f + 40.0f * float(i) * std::sin(a), 1e-3);
        EXPECT_EQ(s.turnRate, 12.0f);
      }
    }
    EXPECT_FALSE(launcher->TakeDamage(100));
  }
}

// The shots need nothing from the launcher after they are spawned. Level 3 with length 3 gives 1 +
// 4 x 2 = 9 shots, and all nine remain and turn after it has left the enemy list.
TEST(FlameLauncher, ItsShotsOutliveItAndKeepTurning) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 2000.0f, 2000.0f);
  Enemy& launcher = Spawn(field, 17, 3, 400.0f, 300.0f, 0, Params(3, 0, 20));
  f.RunFrames(1);
  ASSERT_EQ(field.bullets.size(), 9u);
  launcher.dead = 1;
  f.RunFrames(1);
  ASSERT_TRUE(field.enemies.empty());
  Bullet* arm = nullptr;
  for (Bullet* b : field.bullets)
    if (b->speed == 80.0f && arm == nullptr) arm = b;
  ASSERT_NE(arm, nullptr);
  const float angle = arm->angle;
  f.RunFrames(5);
  EXPECT_EQ(field.bullets.size(), 9u);
  EXPECT_NE(arm->angle, angle);
}

}  // namespace
