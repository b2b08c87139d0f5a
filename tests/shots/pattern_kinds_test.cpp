// The bosses' star and pellet patterns in the field: splits, drifts,
// spirals, streams, the pinwheel's blades and the orbiting emitter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sound.h"
#include "explosion/effect_trace.h"
#include "shots/shot_test_support.h"

namespace {

// Spawns a shot and returns it, relying on SpawnBullet to append at the back of the list. The list
// holds pointers, so the reference stays good while later shots are added. Note the order of the
// arguments: factor comes before param, and the side is last and defaults to 1.
Bullet& SpawnWith(SceneField& field, int16_t kind, float x, float y, float angle, float speed, float factor,
                  int param, float variant, float turnRate, int side = 1) {
  field.SpawnBullet(static_cast<BulletKind>(kind), x, y, angle, speed, static_cast<uint8_t>(side), factor, static_cast<uint8_t>(param),
                    variant, turnRate);
  return *field.bullets.back();
}

TEST(SplittingStar, SplitsTowardThePlayerAtFrameHundredByItsVariant) {
  struct Case {
    float variant;
    std::vector<float> offsets;
  };
  // The offsets are degrees from the aim at the player, in spawn order. Variant 5 still ends the
  // star at frame 100 but throws nothing.
  for (const Case& c : {Case{2, {15, 30, -15}}, Case{1, {22.5f, 0, -22.5f}}, Case{5, {}}}) {
    SCOPED_TRACE(c.variant);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    PlacePlayer(field, 500, 700);
    // At speed 0.001 the star hardly moves in 100 frames, so it is sure to be on the screen when
    // it splits.
    Bullet& star = SpawnWith(field, 204, 500, 100, 0, 0.001f, 0.75f, 0, c.variant, 0);
    for (int i = 0; i < 99; ++i) star.Update(&field);
    ASSERT_EQ(star.dead, 0);
    star.Update(&field);
    EXPECT_EQ(star.dead, 1);
    const std::vector<Bullet*> stars = ShotsOfKind(field, 204);
    // The dead star is still at index 0 of the list, hence the extra one here and the i + 1 below.
    ASSERT_EQ(stars.size(), c.offsets.size() + 1);
    const float aim = std::atan2(700 - star.y, 500 - star.x);
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      const Bullet& child = *stars[i + 1];
      EXPECT_NEAR(ShotDegrees(child.angle - aim), c.offsets[i], 1e-3);
      // A child takes over the speed factor 0.75 but not the speed or the variant: it flies at 3
      // with variant 0.
      EXPECT_EQ(std::vector<float>({child.speed, float(child.side), child.speedFactor, child.variant}),
                std::vector<float>({3, 1, 0.75f, 0}));
    }
    // The children never split.
    if (!c.offsets.empty()) {
      Bullet& child = *stars[1];
      // Standing still in mid-field, the child cannot be lost at the screen's edge during the 150
      // updates, which run well past frame 100.
      child.x = 500, child.y = 300, child.speed = 0;
      for (int i = 0; i < 150; ++i) child.Update(&field);
      EXPECT_EQ(child.dead, 0);
      EXPECT_EQ(ShotsOfKind(field, 204).size(), c.offsets.size() + 1);
    }
  }
}

TEST(DriftingStar, AnInvisibleStarStillHitsAndTurnsToCoinsAndSpeedZeroDiesOffScreen) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  Bullet& star = SpawnWith(field, 203, field.player.x, field.player.y, 0, 1, 1, 0, 35, 0);
  kit_harness::ClearTrace();
  field.overlayMode = 1;
  star.Update(&field);
  EXPECT_TRUE(EffectDraws().empty());
  field.player.hp = 10;
  field.player.maxHp = 10;
  // The star was spawned on the player, and drawing nothing does not stop it from costing one hit
  // point.
  field.TestShotAgainstPlayer(star);
  EXPECT_EQ(field.player.hp, 9);

  field.overlayMode = 0;
  // The star is 10 to the left of the zone's centre, close enough to be turned into drop items on
  // its first update.
  Bullet& inZone = SpawnWith(field, 203, 500, 300, 0, 1, 1, 0, 35, 0);
  f.game().moneyZoneActive = 1;
  f.game().moneyZoneX = 510;
  f.game().moneyZoneY = 300;
  inZone.Update(&field);
  EXPECT_EQ(inZone.dead, 1);
  EXPECT_FALSE(field.dropItems.empty());
  // The zone must be off again, or it could be what ends the next star, which stands at the same
  // spot.
  f.game().moneyZoneActive = 0;

  Bullet& stalled = SpawnWith(field, 203, 500, 300, 0, 0, 1, 0, 10, 0);
  stalled.Update(&field);
  EXPECT_EQ(stalled.dead, 1);
}

TEST(SwirlStar, BrakesForFiftyFramesThenDriftsBackUpToFourPixelsAFrame) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& star = SpawnWith(field, 226, 500, 300, 0, 5, 1, 0, 0, 0);
  // Zero means not stopped yet. If the star never stops, the loop ends at 400 and the check
  // against 50 fails.
  int stopped = 0;
  for (int frame = 1; frame <= 400 && stopped == 0; ++frame) {
    star.Update(&field);
    if (star.speed <= 0.0f) stopped = frame;
  }
  // From 5 to 0 in about 50 frames is a loss of about 0.1 a frame, while the angle grows by 0.01 a
  // frame to about 0.5.
  EXPECT_NEAR(stopped, 50, 1);
  EXPECT_NEAR(star.angle, 0.01f * static_cast<float>(stopped), 1e-4);
  star.x = 500, star.y = 300;  // kept on the screen while it drifts
  int reversed = 0;
  for (int frame = 1; frame <= 400 && reversed == 0; ++frame) {
    star.Update(&field);
    star.x = 500, star.y = 300;
    if (star.speed <= -4.0f) reversed = frame;
  }
  // Reaching -4 in about 133 frames means steps of about 0.03. The first value past -4 can
  // overshoot by part of a step, so the check after one more update allows down to -4.04.
  EXPECT_NEAR(reversed, 133, 2);
  star.Update(&field);
  EXPECT_LE(star.speed, -4.0f);
  EXPECT_GT(star.speed, -4.04f);
}

TEST(Streams, FiveShotsAtFramesFifteenToSeventyFiveThenTheEmitterEnds) {
  for (const int16_t kind : {int16_t{227}, int16_t{228}}) {
    SCOPED_TRACE(kind);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    // The values differ from those a plain shot would have, so the checks below can tell what a
    // thrown shot copies from its emitter and what it sets itself.
    Bullet& stream = SpawnWith(field, kind, 500, 300, 0.5f, 4, 0.98f, 7, 1, 0.02f, 2);
    int updates = 0;
    const std::vector<int> shotFrames = ThrowingUpdates(stream, field, 200, &updates, ThrowMark::byUpdate);
    EXPECT_EQ(updates, 81);
    EXPECT_EQ(shotFrames, std::vector<int>({15, 30, 45, 60, 75}));
    const Bullet& shot = *field.bullets.back();
    // Kind 227 passes on only its angle and throws plain pellets at speed 2. Kind 228 throws kind
    // 5 and hands down speed, factor, param, variant and turn rate as well. Both throw for side 1
    // although the emitter has side 2.
    if (kind == 227) {
      EXPECT_EQ(std::vector<float>({float(shot.type), shot.angle, shot.speed, float(shot.side), shot.speedFactor,
                                    float(shot.param), shot.variant, shot.turnRate}),
                std::vector<float>({0, 0.5f, 2, 1, 1, 0, 0, 0}));
    } else {
      EXPECT_EQ(std::vector<float>({float(shot.type), shot.angle, shot.speed, float(shot.side), shot.speedFactor,
                                    float(shot.param), shot.variant, shot.turnRate}),
                std::vector<float>({5, 0.5f, 4, 1, 0.98f, 7, 1, 0.02f}));
    }
  }
}

TEST(TwinSpiral, FourPelletsOnEvenCountsAHundredAndFortyFourInAll) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& spiral = SpawnWith(field, 220, 500, 300, 0, 0, 1, 0, 0, 0);
  int updates = 0;
  while (spiral.dead == 0 && updates < 200) {
    spiral.Update(&field);
    ++updates;
  }
  // With counts 0 to 70 there are 36 even ones, and 36 times 4 pellets gives the 144 below.
  EXPECT_EQ(updates, 71);
  const std::vector<Bullet*> pellets = ShotsOfKind(field, 0);
  ASSERT_EQ(pellets.size(), 144u);
  EXPECT_FLOAT_EQ(pellets[0]->angle, ShotRadians(8));
  EXPECT_FLOAT_EQ(pellets[1]->angle, 360.0f - ShotRadians(8));
  EXPECT_FLOAT_EQ(pellets[2]->angle, ShotRadians(14));
}

TEST(GreatPinwheel, ATurnRateOfOneTenthLeavesOlderBladesAndItsOwnEndAfterThreeHundredFrames) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // An older blade from elsewhere, there to show which wheel clears the field: it outlives the
  // wheel with turn rate 0.1 and dies with the one at 0.
  Bullet& older = SpawnWith(field, 223, 500, 300, 0, 100, 500, 0, 300, 0);
  Bullet& wheel = SpawnWith(field, 222, 500, 300, 0, 0, 1, 0, 0, 0.1f);
  for (int i = 0; i < 81; ++i) wheel.Update(&field);
  EXPECT_EQ(older.dead, 0);
  EXPECT_EQ(ShotsOfKind(field, 223).size(), 1u + 20u);
  EXPECT_EQ(ShotsOfKind(field, 224).size(), 4u);
  EXPECT_EQ(ShotsOfKind(field, 225).size(), 12u + 24u);
  // Index 0 is the older blade, so index 1 is the first one this wheel set out.
  Bullet& blade = *ShotsOfKind(field, 223)[1];
  EXPECT_EQ(std::vector<float>({blade.speed, blade.speedFactor, blade.variant, blade.turnRate, float(blade.side)}),
            std::vector<float>({30, 520, 320, 0.1f, 1}));
  int updates = 0;
  while (blade.dead == 0 && updates < 400) {
    blade.Update(&field);
    ++updates;
  }
  // The blade lives through 300 updates and ends on the next; the 400 in the loop only keeps a
  // failure from hanging.
  EXPECT_EQ(updates, 301);

  // A turn rate of 0 clears every pinwheel piece at its frame 80, itself too.
  Bullet& clearing = SpawnWith(field, 222, 500, 300, 0, 0, 1, 0, 0, 0);
  for (int i = 0; i < 80; ++i) clearing.Update(&field);
  EXPECT_EQ(clearing.dead, 0);
  clearing.Update(&field);
  // The older blade is the telling one here, since the wheel's blade had already ended by itself
  // above.
  EXPECT_EQ(std::vector<int>({older.dead, wheel.dead, blade.dead, clearing.dead}),
            std::vector<int>({1, 1, 1, 1}));
  // Its own blades are set out after the clear, and they live.
  const std::vector<Bullet*> arms = ShotsOfKind(field, 224);
  ASSERT_EQ(arms.size(), 8u);
  // The first four arms belong to the first wheel and the next four to the clearing one, so
  // indices 3 and 4 lie on either side of the clear. Setting out the new arms before it would kill
  // them too.
  EXPECT_EQ(std::vector<int>({arms[3]->dead, arms[4]->dead}), std::vector<int>({1, 0}));
}

TEST(OrbitBlade, AtTurnRateOneItIsAHarmlessFaintGhostThatNeverEnds) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  // The blade stands 100 to the right of (500, 300), its centre, which travels in the factor and
  // variant arguments; the speed argument holds the distance.
  Bullet& blade = SpawnWith(field, 223, 600, 300, 0, 100, 500, 0, 300, 1.0f);
  kit_harness::ClearTrace();
  blade.Update(&field);
  EXPECT_EQ(blade.noCollision, 1);
  const auto draws = EffectDraws();
  ASSERT_GE(draws.size(), 3u);
  EXPECT_EQ(draws[0].blendMode, kNone);
  // The first draw is opaque and the ones after it are faint. The size check above makes sure this
  // loop has something to look at.
  for (size_t i = 1; i < draws.size(); ++i)
    EXPECT_EQ(std::vector<int>({draws[i].blendMode, draws[i].blendParam}), std::vector<int>({kAlpha, 8}));
  EXPECT_EQ(draws[0].image, kEffectSheetBase + 53);
  // One degree a frame about its centre, never ending.
  EXPECT_FLOAT_EQ(blade.x, 600);
  // This angle counts in degrees, unlike the radians of the flying shots.
  EXPECT_FLOAT_EQ(blade.angle, 1);
  // At one degree a frame this is more than 19 full turns, far beyond the 301 updates after which
  // the pinwheel's blade ended.
  for (int i = 0; i < 7000; ++i) blade.Update(&field);
  EXPECT_EQ(blade.dead, 0);
}

TEST(OrbitEmitter, ThrowsWaitingPelletsAtItsCentreEveryFifthFrameOfTheFirstHalfOfItsCycle) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& emitter = SpawnWith(field, 229, 600, 300, 0, 100, 500, 3, 300, 100);
  int updates = 0;
  const std::vector<int> frames = ThrowingUpdates(emitter, field, 400, &updates, ThrowMark::byFrame);
  EXPECT_EQ(updates, 201);
  // The frames are the emitter's own counter, which starts over after 100. The first cycle throws
  // 9 times from frame 5 on, the second 10 times because it also throws at 0, which makes the 19
  // explosions and sounds below.
  EXPECT_EQ(frames, std::vector<int>({5, 10, 15, 20, 25, 30, 35, 40, 45, 0, 5, 10, 15, 20, 25, 30, 35, 40, 45}));
  const std::vector<int16_t> explosions = ExplosionTypes(field);
  EXPECT_EQ(std::count(explosions.begin(), explosions.end(), 27), 19);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>(19, static_cast<int>(SoundEffect::WallHit1)));

  Bullet& pellet = *ShotsOfKind(field, 230)[0];
  EXPECT_EQ(std::vector<float>({pellet.speed, pellet.speedFactor, float(pellet.param), pellet.turnRate}),
            std::vector<float>({3, 1.01f, 3, 100}));
  // The orbit centre lies straight left of where the emitter first stood.
  EXPECT_NEAR(pellet.angle, std::atan2(300 - pellet.y, 500 - pellet.x), 1e-5);
  const float x = pellet.x;
  const float y = pellet.y;
  // The pellet waits for 100 updates, the number in its turn rate, and first moves on the one
  // after.
  for (int i = 0; i < 100; ++i) pellet.Update(&field);
  EXPECT_EQ(std::vector<float>({pellet.x, pellet.y}), std::vector<float>({x, y}));
  pellet.Update(&field);
  EXPECT_NE(pellet.x, x);
}

}  // namespace
