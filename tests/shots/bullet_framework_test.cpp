// The shot frame: kinds without behaviour, the building blocks, the screen
// placement and the debug circle of the common tail.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/sound.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_types.h"
#include "shots/shot_test_support.h"

namespace {

TEST(BulletFrame, KindsWithoutBehaviourNeverMoveOrEnd) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  for (const int16_t kind : {int16_t{2}, int16_t{251}, int16_t{-1}}) {
    SCOPED_TRACE(kind);
    Bullet& b = Spawn(field, kind, 300, 200, 1, 0, 8);
    // A velocity is set on purpose without a behaviour to apply it: the position must not change,
    // and frame and step must stay at 0 too.
    b.velocityX = 5;
    f.RunFrames(30);
    EXPECT_EQ(b.dead, 0);
    EXPECT_EQ(std::vector<float>({b.x, b.y, b.speed, float(b.frame), float(b.step)}),
              std::vector<float>({300, 200, 8, 0, 0}));
  }
}

TEST(BulletFrame, UnderAnOverlayTheHistoryCollapsesOntoTheShotInFourFrames) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& b = Spawn(field, 2, 10, 20);
  // The callback's position is already in the history of the same frame: x is 30, then 31, so
  // index 0 holds the newest entry and index 1 the one before.
  f.RunFrames(2, [&](int frame, SceneField&) { b.x = 30.0f + float(frame), b.y = 40; });
  ASSERT_EQ(b.history.x[0], 31);
  ASSERT_EQ(b.history.x[1], 30);
  field.overlayMode = 1;
  // Each overlay frame pushes the unchanged position in at the front. Index 0 already holds 31, so
  // four more frames fill the remaining entries up to index 4.
  f.RunFrames(4);
  EXPECT_EQ(std::vector<float>(b.history.x, b.history.x + 5), std::vector<float>(5, 31.0f));
  EXPECT_EQ(std::vector<float>(b.history.y, b.history.y + 5), std::vector<float>(5, 40.0f));
}

TEST(BulletFrame, StraightMoverSettlesAtHalfAPixelAndDiesBelowY700) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& b = Spawn(field, 0, 500, 600, 1, ShotRadians(90), 2, 0.9f);
  std::vector<float> speeds;
  int frames = 0;
  while (b.dead == 0 && frames < 1000) {
    // The factor is applied before the speed is recorded, so the first entry is 2 x 0.9 = 1.8 and
    // entry n holds 2 x 0.9^(n+1).
    b.MoveStraight(&field);
    speeds.push_back(b.speed);
    ++frames;
  }
  EXPECT_FLOAT_EQ(speeds[0], 1.8f);
  EXPECT_FLOAT_EQ(speeds[1], 1.62f);
  // 2 x 0.9^14 is the first product below 0.5; from there it stays at 0.5.
  ASSERT_GT(speeds.size(), 20u);
  // Entry 12 is 2 x 0.9^13, about 0.508, and so still above the floor; the next product, about
  // 0.458, is raised to 0.5.
  EXPECT_GT(speeds[12], 0.5f);
  for (size_t i = 13; i < speeds.size(); ++i) EXPECT_EQ(speeds[i], 0.5f) << i;
  // It dies in the first frame its truncated screen y exceeds 700.
  EXPECT_GT(static_cast<int>(b.y), 700);
  // Taking back the last step gives the position one frame earlier, which must still have been
  // within the limit.
  EXPECT_LE(static_cast<int>(b.y - b.velocityY), 700);
}

TEST(BulletFrame, StraightMoverLimitsAroundTheView) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  f.game().cameraX = 1000;
  f.game().cameraY = -500;
  struct Case {
    float x, y;
    bool dies;
  };
  // Screen position = (x - 1000, y - 500); the step moves 0.5 to the right.
  for (const Case& c : {Case{2199.5f, 800, false}, Case{2200.5f, 800, true}, Case{599, 800, true},
                        Case{1500, 1201, true}, Case{1500, 1200, false}, Case{1500, 399, true},
                        Case{NAN, 800, true}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Bullet& b = Spawn(field, 0, c.x, c.y, 1, 0, 0.5f);
    b.MoveStraight(&field);
    EXPECT_EQ(b.dead != 0, c.dies);
  }
}

TEST(BulletFrame, AxisMoverFollowsTheExactDirectionConstant) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  struct Case {
    std::string name;
    float angle;
    float dx, dy;
    bool mirrored;
  };
  // Directions are matched against exact float constants, so pi at full float precision is not
  // "left" and falls through to the right. Code that spawns such shots has to use these very
  // constants. Only the left direction is mirrored.
  for (const Case& c : {Case{"3.141592f left", 3.141592f, -15, 0, true},
                        Case{"float M_PI right", static_cast<float>(M_PI), 15, 0, false},
                        Case{"1.570796f up", 1.570796f, 0, -20, false},
                        Case{"4.712388f down", 4.712388f, 0, 20, false},
                        Case{"0 right", 0.0f, 15, 0, false}}) {
    SCOPED_TRACE(c.name);
    Bullet& b = Spawn(field, 1, 100, 100, 0, c.angle);
    b.MoveAlongAxis(15, 20);
    EXPECT_EQ(std::vector<float>({b.x - 100, b.y - 100}), std::vector<float>({c.dx, c.dy}));
    EXPECT_EQ(b.AxisMirrored(), c.mirrored);
  }
}

TEST(BulletFrame, EmitterPelletsTakeTheEmittersValues) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // Nearly all values differ from one another, so two arguments swapped on the way to the pellet
  // would be noticed.
  field.SpawnBullet(BulletKind::AimedSpread3, 30, 40, ShotRadians(90), 5, 1, 0.75f, 9, 2, 0.25f);
  Bullet& emitter = *field.bullets.back();
  emitter.EmitPellet(&field, 45);
  const Bullet& p = *field.bullets.back();
  EXPECT_EQ(p.type, 0);
  EXPECT_EQ(std::vector<float>({p.x, p.y, p.speed, float(p.side), p.speedFactor, float(p.param),
                                p.variant, p.turnRate}),
            std::vector<float>({30, 40, 5, 1, 0.75f, 9, 2, 0.25f}));
  // The argument of EmitPellet is an offset in degrees added to the emitter's own angle: 90 + 45 =
  // 135.
  EXPECT_FLOAT_EQ(ShotDegrees(p.angle), 135);
}

TEST(BulletFrame, ShotEndingOnAWallExplodesWithTheWallSound) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.SpawnBlock(10, 5, 5);  // a solid tile at (200, 200)
  Block& wall = *field.blocks.back();
  // The wall test depends on a solid block, so the setup is confirmed before the shot is ended on
  // it.
  ASSERT_NE(wall.solid, 0);
  Bullet& b = Spawn(field, 1, wall.x + 5, wall.y + 5);
  b.EndShot(&field);
  EXPECT_EQ(b.dead, 1);
  EXPECT_EQ(ExplosionTypes(field), std::vector<int16_t>({27}));
  EXPECT_EQ(field.explosions.back()->x, b.x);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::WallHit1)}));

  // Off screen first: no wall test, no effect.
  Bullet& far = Spawn(field, 1, 5000, 200);
  far.EndShot(&field);
  EXPECT_EQ(far.dead, 1);
  // The count is still the 1 left by the first shot, so the second died without an explosion.
  EXPECT_EQ(field.explosions.size(), 1u);
}

TEST(BulletFrame, ScreenPlacementAndTheDebugCircle) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  GameState& game = f.game();
  game.cameraX = 100.7f;
  game.cameraY = -20.6f;
  Bullet& b = Spawn(field, 2, 300.9f, 400.5f);
  b.radius = 12.9f;
  Bullet& hidden = Spawn(field, 2, 300.9f, 400.5f);
  hidden.noCollision = 1;
  // Position and camera are truncated separately and then combined: 400 - 20 = 380, whereas
  // truncating the sum 379.9 would give 379. The camera is subtracted from x but added to y.
  EXPECT_EQ(std::vector<int>({b.ScreenX(), b.ScreenY()}), std::vector<int>({200, 380}));

  game.debugMode = 1;
  kit_harness::ClearTrace();
  b.Update(&field);
  hidden.Update(&field);
  const std::vector<KitTraceEvent> circles = kit_harness::TraceOf("KitDrawCircle");
  // Two shots were updated but one circle is expected, because noCollision suppresses the debug
  // circle. Its radius of 12.9 is truncated to 12.
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(std::vector<double>(circles[0].args.begin(), circles[0].args.begin() + 3),
            std::vector<double>({200, 380, 12}));
  EXPECT_EQ(circles[0].args.back(), 1);  // filled
  EXPECT_EQ(circles[0].blendMode, static_cast<int>(KitBlendMode::Alpha));
  EXPECT_EQ(circles[0].blendParam, 168);
  // Blending is off again afterwards.
  const KitTraceEvent& last = kit_harness::Trace().back();
  EXPECT_EQ(last.op, "KitSetBlendMode");
  EXPECT_EQ(last.args[0], static_cast<int>(KitBlendMode::None));

  kit_harness::ClearTrace();
  game.debugMode = 0;
  b.Update(&field);
  EXPECT_EQ(kit_harness::CountTrace("KitDrawCircle"), 0);
}

TEST(BulletFrame, EachDrawingStepEndsWithBlendingOffAndAWhiteTint) {
  FieldFixture f;
  KitSetBlendMode(KitBlendMode::Add, 80);
  KitSetDrawBrightness(255, 0, 0);
  Bullet::EndDrawStep();
  // The trace is cleared after EndDrawStep, so the circle is the last event and carries the
  // blending and tint in force when it was drawn.
  kit_harness::ClearTrace();
  KitDrawCircle(10, 10, 3, KitMakeColor(1, 2, 3), 1);
  const KitTraceEvent& draw = kit_harness::Trace().back();
  EXPECT_EQ(std::vector<int>({draw.blendMode, draw.red, draw.green, draw.blue}),
            std::vector<int>({static_cast<int>(KitBlendMode::None), 255, 255, 255}));
}

TEST(BulletFrame, HugeAndNonFinitePositionsStayInsideTheIntRange) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  f.game().cameraX = -3e9f;
  Bullet& b = Spawn(field, 2, 3e9f, NAN);
  // 3e9 + 3e9 lies far outside the int range, and converting such a float directly is undefined in
  // C++, so the result is held at the largest int. NaN is read as 0.
  EXPECT_EQ(b.ScreenX(), INT32_MAX);
  EXPECT_EQ(b.ScreenY(), 0);
  // The y of 0 is within the view, so it is the clamped x that ends the shot.
  b.KillIfOffscreen();
  EXPECT_EQ(b.dead, 1);
}

}  // namespace
