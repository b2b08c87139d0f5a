// Spell and spear projectiles: streaks of shrinking segments, orbs and their
// bursts, the bomb, bolts that split and bounce, wave carriers, the barrage
// shot, the lances, the orbiting blades and the sparkles. Each shot is run
// by its own update so what it spawns stays as spawned.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/sound.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"
#include "platform/kit_types.h"
#include "shots/shot_test_support.h"

namespace {

// Reaches the fields that Spawn leaves at 0: param, variant and turnRate. Mind the order, which
// differs from Spawn: the angle comes first here, then speed and side. The result is the shot at
// the back of the list, so it must be taken before anything else is spawned.
Bullet& SpawnWith(SceneField& field, BulletKind kind, float x, float y, float angle, float speed = 0, int side = 0,
                  float speedFactor = 1, int param = 0, float variant = 0, float turnRate = 0) {
  field.SpawnBullet(kind, x, y, angle, speed, static_cast<uint8_t>(side), speedFactor,
                    static_cast<uint8_t>(param), variant, turnRate);
  return *field.bullets.back();
}

// A solid block that never breaks (kWall) or a breakable one (type 35) at
// a cell.
constexpr int16_t kWall = 10;
// The position is given in cells of 40 pixels, so cell (10, 5) covers x 400 to 440 and y 200 to
// 240.
Block& BlockAt(SceneField& field, int16_t type, float cellX, float cellY) {
  field.SpawnBlock(type, cellX, cellY);
  return *field.blocks.back();
}

TEST(SpearStreaks, EmittersDropShrinkingSegmentsEverySecondFrame) {
  struct Case {
    BulletKind emitter, segment;
    int segments;
  };
  for (const Case& c : {Case{BulletKind::SpearTrail, BulletKind::SpearSegment, 8},
                        Case{BulletKind::SpearTrailShort, BulletKind::SpearSegment, 6},
                        Case{BulletKind::LanceTrail, BulletKind::LanceSegment, 8}}) {
    SCOPED_TRACE(ToInt(c.emitter));
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& emitter = SpawnWith(field, c.emitter, 300, 200, kShotLeft);
    const ShotRun run = RunShot(field, emitter, 100);
    ASSERT_EQ(static_cast<int>(run.spawned.size()), c.segments);
    for (int i = 0; i < c.segments; ++i) {
      const Bullet& s = *run.spawned[i].shot;
      // Drops come in updates 2, 4, 6 and so on. Eight segments end with one in update 16, the
      // same update the emitter dies in; six end at 12, one update before the short emitter dies.
      EXPECT_EQ(run.spawned[i].frame, 2 * (i + 1));
      EXPECT_EQ(s.type, ToInt(c.segment));
      EXPECT_NEAR(s.variant, 1.0f - 0.2f * float(i), 1e-5);  // 1.0, 0.8 ... 0 ... -0.4
      // All segments start at the emitter's own place, which has not moved, and fly with speed 20
      // although the emitter has speed 0.
      EXPECT_EQ(std::vector<float>({s.x, s.y, s.angle, s.speed}), std::vector<float>({300, 200, kShotLeft, 20}));
    }
    EXPECT_EQ(run.finishedAt, c.segments == 6 ? 13 : 16);
    // One sound for the whole run: it belongs to the emitter's start and is not repeated for each
    // segment.
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({13}));
  }
}

TEST(SpearStreaks, SegmentsJumpAlongTheirAxisForFortyEightFrames) {
  struct Case {
    float angle, dx, dy;
  };
  // The last case is close to kShotLeft (3.141592) but not equal to it. The direction is chosen by
  // exact comparison, so this segment goes right like angle 0.
  for (const Case& c : {Case{0, 35, 0}, Case{kShotLeft, -35, 0}, Case{kShotUp, 0, -35}, Case{kShotDown, 0, 35},
                        Case{3.1416f, 35, 0}}) {
    SCOPED_TRACE(c.angle);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& s = SpawnWith(field, BulletKind::SpearSegmentPassing, 500, 300, c.angle, 20, 0, 1, 0, 1.0f);
    // The camera follows so only the age ends it.
    const ShotRun run = RunShot(field, s, 100, [&](int i) {
      // The two camera axes run opposite ways: the x offset grows with the shot's x, but the y
      // offset grows as its y falls.
      f.game().cameraX = s.x - 500;
      f.game().cameraY = 300 - s.y;
      // The callback runs ahead of the update, so at i = 2 exactly one jump of 35 pixels has been
      // made.
      if (i == 2) {
        EXPECT_EQ(s.x, 500 + c.dx);
        EXPECT_EQ(s.y, 300 + c.dy);
      }
    });
    // The frame goes up by 5 an update: after 48 updates it is 240, which is still allowed, and
    // the 49th takes it over.
    EXPECT_EQ(run.finishedAt, 49);  // frame 245 > 240
    EXPECT_EQ(s.frame, 245);
  }
}

TEST(SpearStreaks, SpearSegmentsBreakThroughBlocksAndThePassingKindTestsNone) {
  for (const BulletKind kind : {BulletKind::SpearSegment, BulletKind::SpearSegmentPassing}) {
    SCOPED_TRACE(ToInt(kind));
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    std::vector<Block*> row;
    // Five tiles side by side from x 200 to 400, all at the height of the shot's path.
    for (int cell = 5; cell <= 9; ++cell) row.push_back(&BlockAt(field, 35, float(cell), 5));
    Bullet& s = SpawnWith(field, kind, 150, 220, 0, 20, 0, 1, 0, 1.0f);
    RunShot(field, s, 10);
    EXPECT_EQ(s.dead, 0);
    // Ten jumps of 35 from 150. Both kinds get the full distance, so breaking a block costs the
    // segment neither speed nor life.
    EXPECT_EQ(s.x, 500);
    for (const Block* b : row) EXPECT_EQ(b->dead, kind == BulletKind::SpearSegment ? 1 : 0);
  }
}

TEST(SpearStreaks, SegmentDrawsAtItsScaleFadingAndMirroredWhenLeft) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& s = SpawnWith(field, BulletKind::SpearSegment, 500, 300, kShotLeft, 20, 0, 1, 0, -0.2f);
  s.frame = 200;
  // Three rolls for two passes: one before each pass and one that ends the run, as 0 is not enough
  // for a third.
  KitTestQueueRandom({0, 0, 0});  // passes (2, 2): exactly two
  kit_harness::ClearTrace();
  s.Update(&field);
  const auto draws = kit_harness::TraceOf("KitDrawImageRectRotated");
  ASSERT_EQ(draws.size(), 2u);
  // The scale is compared as the float -0.2f widened to double, since the double -0.2 is a
  // slightly different number. The position is still 500 because the draw comes before the jump.
  EXPECT_EQ(std::vector<double>(draws[0].args.begin(), draws[0].args.begin() + 8),
            std::vector<double>({500, 300, 0, 0, 228, 90, double(-0.2f), 0}));
  EXPECT_EQ(draws[0].args[10], 1);
  // 255 - 100, then 64 - 100 passed as it is (the kit clamps it to 0).
  EXPECT_EQ(std::vector<int>({draws[0].blendMode, draws[0].blendParam}),
            std::vector<int>({static_cast<int>(KitBlendMode::Alpha), 155}));
  EXPECT_EQ(draws[1].blendMode, static_cast<int>(KitBlendMode::Add));
  EXPECT_EQ(draws[1].blendParam, 0);
}

TEST(SplitBolts, AWallSplitsTheBoltBackByItsExactAngle) {
  struct Case {
    float angle;
    std::vector<float> degrees;
  };
  // Angle 0 is matched exactly. 1e-6 flies practically the same way into the same wall, yet it
  // gets the pair that leftward flight gets.
  for (const Case& c : {Case{0.0f, {135, 225}}, Case{1e-6f, {45, 315}}, Case{kShotLeft, {45, 315}}}) {
    SCOPED_TRACE(c.angle);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    BlockAt(field, kWall, 10, 5);
    // The wall covers x 400 to 440, so the bolt starts 40 pixels from the face it will hit: at 360
    // when flying right and at 480 when flying left.
    const float startX = c.angle == kShotLeft ? 480 : 360;
    Bullet& bolt = SpawnWith(field, BulletKind::SplitBolt, startX, 220, c.angle, 20);
    const ShotRun run = RunShot(field, bolt, 20);
    ASSERT_GT(run.finishedAt, 0);
    EXPECT_EQ(Degrees(run.Of(ToInt(BulletKind::BounceBolt))), c.degrees);
    // The new bolts start where the old one ended and with speed 0, so their movement cannot come
    // from the speed they are given.
    for (const Bullet* b : run.Of(ToInt(BulletKind::BounceBolt)))
      EXPECT_EQ(std::vector<float>({b->x, b->y, b->speed}), std::vector<float>({bolt.x, bolt.y, 0}));
  }
}

TEST(SplitBolts, BounceBoltTurnsAQuarterInEachContactFrameAndDiesAtTheSeventh) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // Fills x 160 to 520 and y 80 to 440 with walls around the bolt in the middle. With quarter
  // turns and 15-pixel steps it cannot get out, so each update is a contact.
  for (int cx = 4; cx <= 12; ++cx)
    for (int cy = 2; cy <= 10; ++cy) BlockAt(field, kWall, float(cx), float(cy));
  Bullet& bolt = SpawnWith(field, BulletKind::BounceBolt, 340, 260, 0, 3);
  std::vector<float> angles;
  // Angles are noted ahead of each update: angles[0] is the spawn angle and angles[1] the one
  // after the first contact, so their difference is a single turn.
  const ShotRun run = RunShot(field, bolt, 50, [&](int) { angles.push_back(bolt.angle); });
  EXPECT_EQ(run.finishedAt, 7);
  EXPECT_EQ(bolt.timer, 7);
  EXPECT_NEAR(angles[1] - angles[0], 1.570796f, 1e-6);
  // 15 pixels whatever its speed.
  EXPECT_FLOAT_EQ(bolt.velocityX * bolt.velocityX + bolt.velocityY * bolt.velocityY, 225.0f);
  // One burst for each of the seven contacts, the last one included.
  EXPECT_EQ(CountExplosions(field, 27), 7);
  int sixes = 0;
  // Counts sound 6 alone, so the check does not depend on what else may have played.
  for (const int s : f.PlayedSoundEffects()) sixes += s == 6;
  EXPECT_EQ(sixes, 7);
}

TEST(SpinningOrbs, BurstingOrbBurstsIntoTwentyFourShards) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& orb = SpawnWith(field, BulletKind::BurstingOrb, 300, 300, 0, 20);
  const ShotRun run = RunShot(field, orb, 100);
  EXPECT_EQ(run.finishedAt, 19);  // its frame goes 1, then 2 ... 20
  std::vector<float> expected;
  // 360 / 15 gives the 24 directions, in the order they are spawned. The comparison is of ordered
  // lists, so a changed order fails as well.
  for (int a = 0; a < 360; a += 15) expected.push_back(float(a));
  EXPECT_EQ(Degrees(run.Of(ToInt(BulletKind::SpearShard))), expected);
  EXPECT_EQ(run.spawned.size(), 24u);
  for (const Spawned& s : run.spawned) EXPECT_EQ(s.shot->speed, 10);
  EXPECT_FLOAT_EQ(orb.x, 300 + 19 * 12);  // 12 pixels a frame whatever its speed
}

TEST(SpinningOrbs, SpinningOrbNeverBurstsAndEndsOnlyOffTheViewOrAtABlock) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& free = SpawnWith(field, BulletKind::SpinningOrb, 300, 300, 0);
  const ShotRun flown = RunShot(field, free, 500);
  EXPECT_TRUE(flown.spawned.empty());
  // Dead in the first frame past screen x 1200.
  EXPECT_EQ(flown.finishedAt, 76);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({65}));

  // The tile covers x 480 to 520 and y 280 to 320, in the path of an orb at height 300. It is
  // placed after the free flight so as not to stop that one.
  BlockAt(field, kWall, 12, 7);
  Bullet& walled = SpawnWith(field, BulletKind::SpinningOrb, 300, 300, 0);
  const ShotRun blocked = RunShot(field, walled, 500);
  EXPECT_TRUE(blocked.spawned.empty());
  EXPECT_GT(blocked.finishedAt, 0);
  // The orb's centre never gets to the tile's edge at 480, so the contact is measured from its
  // extent and not from its centre.
  EXPECT_LT(walled.x, 480);
}

TEST(MagicCircleBomb, SlowsForThirtyFramesThenSpeedsAwayAndBombsAWall) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // Variant 1 sends this bomb up; the second one below keeps the default 0 and goes down.
  Bullet& up = SpawnWith(field, BulletKind::MagicCircleBomb, 300, 500, 0, 0, 0, 1, 0, 1.0f);
  std::vector<float> ys;
  std::vector<int> steps;
  RunShot(field, up, 40, [&](int) {
    ys.push_back(up.y);
    steps.push_back(up.step);
  });
  // The callback notes the state ahead of each update, so the state after the last one is added
  // here. That way ys[n] and steps[n] are the values after n updates, up to index 40.
  ys.push_back(up.y);
  steps.push_back(up.step);
  EXPECT_FLOAT_EQ(ys[1], 497);      // 3 up
  EXPECT_FLOAT_EQ(ys[2], 494.1f);   // then 2.9
  // Thirty steps of 0.1 leave 6e-7 in single precision: the speed is all
  // but gone after 30 frames and counts as spent in the 31st.
  EXPECT_NEAR(ys[30] - ys[29], -0.1f, 1e-4);
  EXPECT_EQ(steps[30], 0);
  EXPECT_EQ(steps[31], 1);
  // Upward moves are negative, so the faster move is the smaller number.
  EXPECT_LT(ys[40] - ys[39], ys[35] - ys[34]);  // speeding up, still upward
  EXPECT_LT(ys[40] - ys[39], 0);

  // Covers x 280 to 320 and y 600 to 640, straight below the second bomb's start at (300, 500).
  Block& wall = BlockAt(field, kWall, 7, 15);
  Bullet& down = SpawnWith(field, BulletKind::MagicCircleBomb, 300, 500, 0);
  const ShotRun run = RunShot(field, down, 200);
  // The wall is met after the slow phase, so the bomb gets there in its second, speeding step.
  ASSERT_GT(run.finishedAt, 30);
  EXPECT_EQ(wall.dead, 0);
  const std::vector<Bullet*> bombs = run.Of(ToInt(BulletKind::Bomb));
  ASSERT_EQ(bombs.size(), 1u);
  EXPECT_EQ(std::vector<float>({bombs[0]->x, bombs[0]->y}), std::vector<float>({down.x, down.y}));
}

TEST(SparkleBursts, OrbsBurstIntoRingsOfSparkles) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& small = SpawnWith(field, BulletKind::StarBurstOrb, 300, 300, 0);
  const ShotRun a = RunShot(field, small, 100);
  EXPECT_EQ(a.finishedAt, 20);  // its frame reaches 21
  EXPECT_EQ(a.Of(ToInt(BulletKind::Sparkle)).size(), 24u);
  // Sparkles come in pairs, the outer one first, so index 1 is the inner one of the first pair and
  // index 2 opens the next pair.
  const Bullet& second = *a.spawned[1].shot;  // i = 0, the inner one
  EXPECT_EQ(std::vector<float>({second.x, second.y}), std::vector<float>({small.x + 15, small.y}));
  // The angle is kept as 450 degrees and not brought back to 90, so it has to be compared
  // unreduced.
  EXPECT_NEAR(a.spawned[2].shot->angle, ShotRadians(450), 1e-5);

  Bullet& large = SpawnWith(field, BulletKind::StarBurstOrbLarge, 300, 300, 0);
  const ShotRun b = RunShot(field, large, 100);
  const std::vector<Bullet*> sparkles = b.Of(ToInt(BulletKind::Sparkle));
  ASSERT_EQ(sparkles.size(), 144u);
  // 72 pairs, 5 degrees apart, make the 144. Even entries lie on the circle of radius 200 and odd
  // ones on that of radius 100, while the flight angle grows by 75 degrees a pair.
  for (int i = 0; i < 72; ++i) {
    const float around = ShotRadians(5.0f * float(i));
    EXPECT_NEAR(sparkles[2 * i]->x, large.x + 200 * std::cos(around), 1e-3);
    EXPECT_NEAR(sparkles[2 * i + 1]->y, large.y + 100 * std::sin(around), 1e-3);
    EXPECT_NEAR(sparkles[2 * i]->angle, ShotRadians(75.0f * float(i)), 1e-4);
  }

  // A block ends the orb early, with the same burst.
  BlockAt(field, kWall, 9, 7);
  Bullet& walled = SpawnWith(field, BulletKind::StarBurstOrb, 300, 300, 0);
  const ShotRun c = RunShot(field, walled, 100);
  EXPECT_LT(c.finishedAt, 20);
  EXPECT_EQ(c.spawned.size(), 24u);
}

TEST(SparkleBursts, SparkleDriftsStraightWhileItsStepHoldsAndDiesAfterFrameHundred) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& sparkle = SpawnWith(field, BulletKind::Sparkle, 300, 300, 0, 10);
  // First update: step 100, colour 2, scale (1 + 7) / 10; the glow's roll;
  // the step's roll 0 adds nothing.
  KitTestQueueRandom({100, 2, 1, 0, 0});
  sparkle.Update(&field);
  EXPECT_EQ(std::vector<float>({float(sparkle.step), sparkle.variant, float(sparkle.counterA)}),
            std::vector<float>({100, 4, 2}));
  EXPECT_FLOAT_EQ(sparkle.turnRate, 0.8f);
  const float t = 100 * 3.141592f / 180;
  // The speed of 10 given at the spawn is replaced: the field now holds the step in radians, about
  // 1.745.
  EXPECT_FLOAT_EQ(sparkle.speed, t);
  float lastX = sparkle.x, lastY = sparkle.y;
  for (int i = 0; i < 3; ++i) {
    KitTestQueueRandom({0, 8});  // (8 + 1) / 10 is still 0
    sparkle.Update(&field);
    // Four and five times 100 degrees are 400 and 500, and the sine of both is about 0.643. While
    // the step stays at 100, each update therefore adds the same small move on both axes.
    EXPECT_NEAR(sparkle.x - lastX, std::sin(4 * t), 1e-4);
    EXPECT_NEAR(sparkle.y - lastY, std::sin(5 * t), 1e-4);
    lastX = sparkle.x, lastY = sparkle.y;
  }
  EXPECT_EQ(sparkle.step, 100);
  while (sparkle.frame < 100) sparkle.Update(&field);
  // The age limit is passed, not reached: at frame 100 the sparkle still lives, and the next
  // update ends it.
  EXPECT_EQ(sparkle.dead, 0);
  sparkle.Update(&field);
  EXPECT_EQ(sparkle.dead, 1);
}

TEST(Lances, OpposingLancesCancelAndTheLanceLineClearsItsCircle) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& line = SpawnWith(field, BulletKind::LanceLineShot, 300, 300, 0, 20, 1);
  Bullet& pellet = Spawn(field, 0, 340, 300, 0);
  Bullet& ownSide = Spawn(field, 0, 340, 300, 1);
  line.Update(&field);
  // The line has side 1, so the side 0 pellet 40 pixels away is wiped out, while the shot of its
  // own side at the same spot stays. Clearing does not use up the line.
  EXPECT_EQ(std::vector<int>({pellet.dead, ownSide.dead, line.dead}), std::vector<int>({1, 0, 0}));
  EXPECT_EQ(line.x, 330);

  Bullet& lance = SpawnWith(field, BulletKind::LanceShot, 400, 300, kShotLeft, 20, 0);
  line.Update(&field);
  // The line stands at 330 and the lance comes from 400. One update of the line settles it for
  // both; the lance's own update is not needed.
  EXPECT_EQ(std::vector<int>({lance.dead, line.dead}), std::vector<int>({1, 1}));
  // One effect of each type for the pair, not one for each lance.
  EXPECT_EQ(CountExplosions(field, 9), 1);
  EXPECT_EQ(CountExplosions(field, 39), 1);

  // A lance moves 30 pixels along its axis.
  Bullet& other = SpawnWith(field, BulletKind::LanceShot, 400, 300, kShotUp, 20, 0);
  other.Update(&field);
  EXPECT_EQ(std::vector<float>({other.x, other.y, float(other.frame)}), std::vector<float>({400, 270, 1}));
}

TEST(Lances, BarrageShotStepsByAxisBreaksBlocksAndDiesOutsideItsLimits) {
  struct Step {
    float angle, dx, dy;
  };
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // The step depends on the axis, 15 pixels across and 25 up or down, and not on the speed of 20
  // given at the spawn.
  for (const Step& s : {Step{0, 15, 0}, Step{kShotLeft, -15, 0}, Step{kShotUp, 0, -25}, Step{kShotDown, 0, 25}}) {
    Bullet& shot = SpawnWith(field, BulletKind::BarrageShot, 500, 300, s.angle, 20);
    shot.Update(&field);
    EXPECT_EQ(std::vector<float>({shot.x, shot.y}), std::vector<float>({500 + s.dx, 300 + s.dy})) << s.angle;
  }
  Block& block = BlockAt(field, 35, 13, 7);
  // Five steps of 15 take the shot from 500 to 575, right through the tile at 520 to 560.
  Bullet& through = SpawnWith(field, BulletKind::BarrageShot, 500, 300, 0, 20);
  RunShot(field, through, 5);
  EXPECT_EQ(block.dead, 1);
  EXPECT_EQ(through.dead, 0);

  struct Limit {
    float x, y;
    bool dies;
  };
  // The limits hold for the place after the step. Across, 1084 + 15 = 1099 lives and 1101 dies,
  // -299 lives and -301 dies. Down, 675 + 25 = 700 lives and 701 dies; up, -99 lives and -101
  // dies.
  for (const Limit& l : {Limit{1084, 300, false}, Limit{1086, 300, true}, Limit{-284, 300, false},
                         Limit{-286, 300, true}, Limit{500, 675, false}, Limit{500, 676, true},
                         Limit{500, -76, true}, Limit{500, -74, false}}) {
    // Each shot is aimed outwards at the limit it tests, so its one step decides the outcome.
    const float angle = l.y > 600 ? kShotDown : l.y < 0 ? kShotUp : l.x < 0 ? kShotLeft : 0.0f;
    Bullet& shot = SpawnWith(field, BulletKind::BarrageShot, l.x, l.y, angle, 20);
    shot.Update(&field);
    EXPECT_EQ(shot.dead, l.dies ? 1 : 0) << l.x << ", " << l.y;
  }
}

TEST(OrbitingBlades, BladesCircleTheirCentreAndTheReverseTurnWrapsAtExactlyZero) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // This kind uses the spawn values in its own way: the angle 90 is in degrees, the speed 60 is
  // the radius, the speed factor 320 and the variant 220 are the centre, and param 1 turns it in
  // reverse.
  Bullet& blade = SpawnWith(field, BulletKind::PinwheelBlade, 0, 0, 90, 60, 0, 320, 1, 220, 20);
  std::vector<float> angles;
  for (int i = 0; i < 45; ++i) {
    const float before = blade.angle;
    blade.Update(&field);
    // The place comes from the angle before this update's turn, so the angle has to be saved
    // first.
    EXPECT_FLOAT_EQ(blade.x, 320 + 60 * std::cos(ShotRadians(before)));
    EXPECT_FLOAT_EQ(blade.y, 220 + 60 * std::sin(ShotRadians(before)));
    angles.push_back(blade.angle);
  }
  // Two degrees a frame: 90 - 44 * 2 = 2 after 44 updates, and the 45th reaches 0.
  EXPECT_EQ(angles[43], 2.0f);
  EXPECT_EQ(angles[44], 360.0f);  // reached exactly 0 and jumped
  while (blade.frame < 200) blade.Update(&field);
  EXPECT_EQ(blade.dead, 0);
  blade.Update(&field);
  EXPECT_EQ(blade.dead, 1);  // at frame 201

  Bullet& forward = SpawnWith(field, BulletKind::PinwheelBladeHidden, 0, 0, 356, 30, 0, 100, 0, 100, 20);
  forward.Update(&field);
  forward.Update(&field);
  // 356 goes to 358 and then to 360, which wraps at once.
  EXPECT_EQ(forward.angle, 0.0f);  // 360 or more becomes 0
  Bullet& below = SpawnWith(field, BulletKind::PinwheelBlade, 0, 0, 0, 30, 0, 100, 1, 100, 20);
  below.Update(&field);
  below.Update(&field);
  // From 0 the first turn gives -2. The reverse wrap needs exactly 0 after a turn, so this blade
  // misses it and goes on to -4.
  EXPECT_EQ(below.angle, -4.0f);  // started at 0 it keeps falling
}

TEST(WaveCarriers, CarrierDropsThreeAcceleratingBoltsEveryFifteenthFrame) {
  struct Case {
    float variant, boltAngle;
  };
  // A variant of exactly 1 sends the bolts left. 1.5 gives the same rightward angle as 0, so the
  // test is for equality and not for a threshold.
  for (const Case& c : {Case{1.0f, kShotLeft}, Case{1.5f, 0.0f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.variant);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& wave = SpawnWith(field, BulletKind::WaveCarrier, 300, 300, kShotUp, 20, 0, 1, 0, c.variant);
    // 31 updates take in the drops at 15 and 30 and stop well before a third at 45, hence six
    // bolts.
    const ShotRun run = RunShot(field, wave, 31);
    ASSERT_EQ(run.spawned.size(), 6u);
    EXPECT_EQ(run.spawned[0].frame, 15);
    EXPECT_EQ(run.spawned[3].frame, 30);
    for (int i = 0; i < 3; ++i) {
      const Bullet& b = *run.spawned[i].shot;
      // The three bolts of one drop share a direction but leave at speeds 7, 6 and 5, so they draw
      // apart.
      EXPECT_EQ(std::vector<float>({b.angle, b.speed, b.speedFactor}),
                std::vector<float>({c.boltAngle, 7.0f - float(i), 1.01f}));
    }
    // 9 pixels a frame whatever its speed (along the angle 1.570796 is down).
    EXPECT_FLOAT_EQ(wave.y, 300 + 31 * 9);
  }
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& bolt = SpawnWith(field, BulletKind::AcceleratingBolt, 500, 300, kShotLeft, 5, 0, 1.01f);
  bolt.Update(&field);
  bolt.Update(&field);
  // The first move uses the speed of 5 as given and the second 5 * 1.01, so the factor is applied
  // after the move.
  EXPECT_FLOAT_EQ(bolt.x, 500 - 5 - 5.05f);
}

}  // namespace
