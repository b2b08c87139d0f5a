// The armoured ghost: the walk's decisions by distance, the strikes, the
// fall and landing, the watch under an open window and the death.
#include <gtest/gtest.h>

#include "ground_test_support.h"

namespace {

using namespace ground_test;

constexpr int16_t kGhost = 10;

StageSpec Floor() {
  StageSpec stage;
  stage.Fill(0, 20, 79, 20, kTile);  // top at y 800
  return stage;
}

// A ghost standing on the floor (its hit rectangle 3 px into it) at x 400,
// walking right, the player level with it `distance` px to the right once
// the walk's 3-px step is taken.
Enemy& WalkingGhost(SceneField& field, float playerOffset) {
  Enemy& e = Spawn(field, kGhost, 1, 400.0f, 760.0f);
  Step(e, field);  // new -> 0
  e.subState = 1;
  field.player.x = 403.0f + playerOffset;
  field.player.y = 760.0f;
  return e;
}

TEST(ArmoredGhost, TheWalkChoosesByTheDistanceAfterItsStep) {
  const struct {
    float distance;
    uint8_t subState;
  } cases[] = {{99, 2}, {100, 4}, {199, 4}, {200, 1}, {449, 1}, {450, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    FieldFixture f;
    SceneField& field = FieldOf(f, Floor(), 0.0f, 0.0f);
    Enemy& e = WalkingGhost(field, c.distance);
    Step(e, field);
    EXPECT_EQ(e.x, 403.0f);
    EXPECT_EQ(e.subState, c.subState);
  }
}

TEST(ArmoredGhost, TheStrikesThrowTheirShotAtFrameFifteenTowardThePlayer) {
  const struct {
    float offset;  // the player from the ghost after the step
    int kind;
    float dx, angle;
  } cases[] = {{99, 50, 50, 0}, {-99, 50, -50, 180}, {150, 42, 0, 0}, {-150, 42, 0, 180}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    FieldFixture f;
    SceneField& field = FieldOf(f, Floor(), 0.0f, 0.0f);
    Enemy& e = WalkingGhost(field, c.offset);
    if (c.offset < 0) {
      e.facing = 1;
      e.SyncFacingAngle();
      field.player.x = 397.0f + c.offset;
    }
    Step(e, field);
    ASSERT_EQ(e.subState, c.kind == 50 ? 2 : 4);
    Step(e, field, 14);
    EXPECT_TRUE(Shots(field).empty());
    Step(e, field);
    const std::vector<ShotCall> shots = Shots(field);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, c.kind);
    EXPECT_EQ(shots[0].x, e.x + c.dx);
    EXPECT_EQ(shots[0].y, e.y);
    EXPECT_EQ(shots[0].angle, c.angle);
    EXPECT_EQ(shots[0].speed, 9.0f);
    EXPECT_EQ(shots[0].side, 1);
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Sword1)}));
    Step(e, field, 55);
    EXPECT_EQ(e.subState, c.kind == 50 ? 2 : 4);
    Step(e, field);
    EXPECT_EQ(e.subState, 0);  // back to watch in its 71st frame
  }
}

TEST(ArmoredGhost, InTheAirItFallsLandsOnTheBlockAndOnlyThenWalksOrIsAlerted) {
  FieldFixture f;
  SceneField& field = FieldOf(f, Floor(), 650.0f, 700.0f);
  Enemy& e = Spawn(field, kGhost, 1, 400.0f, 500.0f);
  Step(e, field);
  e.subState = 1;
  // Falling already: a fall speed of 0 counts as standing, also in the air.
  e.fallSpeed = 0.4f;
  float settled = 0.0f;
  while (settled < 5.0f) settled += 0.4f;
  int frames = 0;
  for (; frames < 200; ++frames) {
    Step(e, field);
    if (e.fallSpeed == 0.0f) break;
    EXPECT_EQ(e.x, 400.0f);
    EXPECT_EQ(e.state, 0);
    EXPECT_LE(e.fallSpeed, settled);
  }
  ASSERT_LT(frames, 200);
  EXPECT_NEAR(settled, 5.2f, 1e-5);
  EXPECT_GT(e.y + 43.0f, 800.0f);  // its hit rectangle meets the floor
  EXPECT_LT(e.y + 43.0f, 806.0f);
  EXPECT_EQ(e.state, 1);  // standing, it notices the player at once
  EXPECT_EQ(e.cooldown, 10);
  const float x = e.x;
  Step(e, field);
  EXPECT_EQ(e.x, x + 3.0f);
}

TEST(ArmoredGhost, ASolidBlockAheadStopsTheSteps) {
  FieldFixture f;
  StageSpec stage = Floor();
  stage.SetCell(11, 19, kTile);  // x 440: 20 px past the hit rectangle's right edge (420)
  SceneField& field = FieldOf(f, stage, 685.0f, 760.0f);
  Enemy& e = Spawn(field, kGhost, 1, 385.0f, 760.0f);
  Step(e, field);
  e.subState = 1;
  Step(e, field, 10);
  EXPECT_EQ(e.x, 385.0f);
  EXPECT_EQ(e.subState, 1);
}

TEST(ArmoredGhost, UnderAnOpenWindowTheWatchStillCyclesAndTurns) {
  FieldFixture f;
  SceneField& field = FieldOf(f, Floor(), 700.0f, 760.0f);
  Enemy& e = Spawn(field, kGhost, 1, 400.0f, 760.0f);
  Step(e, field);
  e.facing = 1;  // mirrored, but its cone still looks right
  field.overlayMode = 3;
  e.frame = 27;
  Step(e, field);
  EXPECT_EQ(e.frame, 28);
  EXPECT_EQ(e.subState, 1);
  EXPECT_EQ(e.facing, 0);
  Step(e, field, 2);
  EXPECT_EQ(e.frame, 28);  // the walk waits for the window
  EXPECT_EQ(e.x, 400.0f);
  EXPECT_EQ(e.y, 760.0f);
}

TEST(ArmoredGhost, TheDeathTakes128FramesAndDrawsTwoPictures) {
  FieldFixture f;
  SceneField& field = FieldOf(f, Floor(), 2000.0f, 760.0f);
  f.game().cameraX = f.game().cameraY = 0.0f;
  Enemy& e = Spawn(field, kGhost, 2, 400.0f, 760.0f);
  Step(e, field);
  ASSERT_TRUE(e.TakeDamage(1000));
  KitTestSetDrawing(true);
  kit_harness::ClearTrace();
  Step(e, field, 127);
  EXPECT_EQ(e.dead, 0);
  EXPECT_EQ(kit_harness::CountTrace("KitDrawImageRect"), 2 * 127);
  Step(e, field);
  EXPECT_EQ(e.dead, 1);
  EXPECT_EQ(e.y, 760.0f - 128.0f);
}

}  // namespace
