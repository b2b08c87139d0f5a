// Timed casts and shot barriers: what each cast puts out and when, the
// player's release, and the barriers striking enemy shots. The casts are run
// by their own updates so the shots they spawn stay as spawned.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/sound.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"
#include "platform/kit_types.h"
#include "player/player.h"
#include "shots/shot_test_support.h"

namespace {

// Speed 0, side 0, speed factor 1 and param 0 are fixed here, so a test that needs other values
// must call SpawnBullet itself or change the shot afterwards. The returned shot is the last in the
// list and stays valid while the cast adds more.
Bullet& SpawnCast(SceneField& field, BulletKind kind, float x, float y, float angle = 0, float variant = 0,
                  float turnRate = 0) {
  field.SpawnBullet(kind, x, y, angle, 0, 0, 1, 0, variant, turnRate);
  return *field.bullets.back();
}

// The cast spawned with the player locked, as casting a spell leaves them.
Bullet& SpawnLockedCast(SceneField& field, BulletKind kind, float x, float y, float angle = 0) {
  // Set before the cast runs, so that a later 0 can come from nothing but the cast letting the
  // player go.
  field.player.locked = 1;
  return SpawnCast(field, kind, x, y, angle);
}

// The cast ended in that running frame and let the player go.
void ExpectReleasedAt(const ShotRun& run, const SceneField& field, int frame) {
  // Both halves matter: a cast that ends without clearing the lock would leave the player unable
  // to act.
  EXPECT_EQ(run.finishedAt, frame);
  EXPECT_EQ(field.player.locked, 0);
}

TEST(TimedCasts, SpearVolleyFansFiveOrbsAndReleasesThePlayer) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& cast = SpawnLockedCast(field, BulletKind::SpearVolley, 300, 200, ShotRadians(30));
  const ShotRun run = RunShot(field, cast, 300);
  const int16_t orb = ToInt(BulletKind::BurstingOrb);
  EXPECT_EQ(run.FramesOf(orb), std::vector<int>({80, 90, 100, 110, 120}));
  // The fan opens outward from the cast's own angle, alternating sides: 30, then 10 degrees to
  // either side, then 20. The order matches the firing frames above, so the centre orb leaves
  // first.
  EXPECT_EQ(Degrees(run.Of(orb)), std::vector<float>({30, 40, 20, 50, 10}));
  for (const Bullet* b : run.Of(orb)) {
    EXPECT_EQ(std::vector<float>({b->x, b->y, b->speed, float(b->side), b->speedFactor}),
              std::vector<float>({300, 200, 20, 0, 1}));
  }
  // The cast outlives its last orb by eleven frames, and the player stays locked for that time.
  ExpectReleasedAt(run, field, 131);
}

TEST(TimedCasts, SpearRainDropsTenStreaksAroundTheCast) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& cast = SpawnLockedCast(field, BulletKind::SpearRain, 300, 200, kShotLeft);
  const ShotRun run = RunShot(field, cast, 300);
  const int16_t trail = ToInt(BulletKind::SpearTrailShort);
  // Ten streaks, one per five frames, the last of them one frame before the cast ends.
  EXPECT_EQ(run.FramesOf(trail), std::vector<int>({105, 110, 115, 120, 125, 130, 135, 140, 145, 150}));
  for (const Bullet* b : run.Of(trail)) {
    EXPECT_EQ(b->x, 300);
    // The height is random within 50 of the cast's y, so a range is checked where x and the angle
    // are exact.
    EXPECT_GE(b->y, 150);
    EXPECT_LE(b->y, 250);
    EXPECT_EQ(b->angle, kShotLeft);
  }
  ExpectReleasedAt(run, field, 151);
}

TEST(TimedCasts, PinwheelSetsOutTwentyEightBladesInItsEightyFirstFrame) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& cast = SpawnLockedCast(field, BulletKind::Pinwheel, 300, 200);
  const ShotRun run = RunShot(field, cast, 300);
  ASSERT_EQ(run.spawned.size(), 28u);
  for (const Spawned& s : run.spawned) EXPECT_EQ(s.frame, 81);
  EXPECT_EQ(run.Of(ToInt(BulletKind::PinwheelBlade)).size(), 20u);
  EXPECT_EQ(run.Of(ToInt(BulletKind::PinwheelBladeHidden)).size(), 8u);
  for (size_t n = 0; n < run.spawned.size(); ++n) {
    const Bullet& b = *run.spawned[n].shot;
    // The blades come ring by ring with four arms each, seven rings in all. For n = 6 the ring is
    // 2 and the arm 180 degrees, so the blade starts 60 left of the cast at (240, 200) with speed
    // 60.
    const float ring = float(n / 4 + 1);
    const float arm = 90.0f * float(n % 4);
    SCOPED_TRACE(n);
    // Unlike the other shots checked in this file, a blade keeps its angle in degrees, which is
    // why the position below converts it first. Passing it straight to cos or sin would misplace
    // it.
    EXPECT_EQ(b.angle, arm);  // degrees
    EXPECT_EQ(b.speed, 30 * ring);
    EXPECT_EQ(std::vector<float>({b.speedFactor, b.variant, b.turnRate, float(b.param)}),
              std::vector<float>({320, 220, 20, 0}));
    EXPECT_NEAR(b.x, 300 + 30 * ring * std::cos(ShotRadians(arm)), 1e-3);
    EXPECT_NEAR(b.y, 200 + 30 * ring * std::sin(ShotRadians(arm)), 1e-3);
  }
  // The player is held for forty more frames after the blades are out.
  ExpectReleasedAt(run, field, 121);
  EXPECT_EQ(cast.noCollision, 1);  // 121 is odd
}

TEST(TimedCasts, FanVolleyAlternatesElevenAndTwelveBoltFansBySide) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // Exactly 0 selects the right-hand fans. The comparison has no tolerance, as the left-hand cast
  // below shows with its angle of 0.000001.
  Bullet& right = SpawnCast(field, BulletKind::FanVolley, 300, 200, 0.0f);
  const ShotRun r = RunShot(field, right, 300);
  const int16_t bolt = ToInt(BulletKind::SplitBolt);
  // Its frame values 80, 85 ... 110 are seen in running frames 81 ... 111.
  EXPECT_EQ(r.FramesOf(bolt), std::vector<int>({81, 86, 91, 96, 101, 106, 111}));
  // Seven fans alternate between 11 and 12 bolts, starting and ending with 11: 44 + 36 = 80. The
  // larger fan is not evenly spaced, with gaps of 14 in the middle and 17 further out among steps
  // of 15.
  EXPECT_EQ(r.spawned.size(), 4u * 11u + 3u * 12u);
  EXPECT_EQ(r.finishedAt, 111);
  const std::vector<float> rightDegrees = Degrees(r.Of(bolt));
  EXPECT_EQ(std::vector<float>(rightDegrees.begin(), rightDegrees.begin() + 23),
            std::vector<float>({-75, -60, -45, -30, -15, 0, 15, 30, 45, 60, 75, -84, -69, -54, -39, -22, -7, 7,
                                22, 39, 54, 69, 84}));
  for (const Bullet* b : r.Of(bolt)) EXPECT_EQ(std::vector<float>({b->speed, float(b->side)}), std::vector<float>({20, 0}));

  // Any other angle, even a tiny one, takes the irregular left-hand fans.
  Bullet& left = SpawnCast(field, BulletKind::FanVolley, 300, 200, 1e-6f);
  // The left fans are no mirror image of the right ones. A mirrored 75 would be 105, but the first
  // fan ends at 95, because it jumps 25 degrees from 165 to 140. Deriving one table from the other
  // would change the pattern.
  const std::vector<float> leftDegrees = Degrees(RunShot(field, left, 300).Of(bolt));
  EXPECT_EQ(std::vector<float>(leftDegrees.begin(), leftDegrees.begin() + 23),
            std::vector<float>({255, 240, 225, 210, 195, 180, 165, 140, 125, 110, 95, 262, 247, 232, 217, 202,
                                187, 173, 158, 143, 128, 113, 98}));
}

TEST(TimedCasts, SpellBarrageFiresAtThePlayerTowardTheirFacing) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // Player and cast stand far apart, so the shot's position shows which of the two it starts from.
  PlacePlayer(field, 410, 320);
  field.player.facing = 1;
  Bullet& cast = SpawnLockedCast(field, BulletKind::SpellBarrage, 100, 100);
  const ShotRun run = RunShot(field, cast, 300);
  ASSERT_EQ(run.spawned.size(), 1u);
  const Bullet& b = *run.spawned[0].shot;
  EXPECT_EQ(run.spawned[0].frame, 80);
  EXPECT_EQ(b.type, ToInt(BulletKind::BarrageShot));
  // Facing 1 means left. The expected angle is the short constant 3.141592f and is compared
  // exactly, so replacing it with a more precise pi in the cast would fail here.
  EXPECT_EQ(std::vector<float>({b.x, b.y, b.angle, b.speed}), std::vector<float>({410, 320, 3.141592f, 20}));
  ExpectReleasedAt(run, field, 100);
}

TEST(TimedCasts, SpellLanceFacingLeftPlacesLancesAndFlashesToTheLeft) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // The cast itself is spawned with angle 0, so the leftward placement can come just from the
  // player's facing.
  field.player.facing = 1;
  Bullet& cast = SpawnCast(field, BulletKind::SpellLance, 300, 200);
  const ShotRun run = RunShot(field, cast, 400);
  const int16_t lance = ToInt(BulletKind::LanceShot);
  std::vector<int> expected;
  // From 90 to 280 in tens makes 20 lances, matched below by 20 flashes and 20 sounds, one of each
  // per lance.
  for (int n = 90; n <= 280; n += 10) expected.push_back(n);
  EXPECT_EQ(run.FramesOf(lance), expected);
  // The lance starts 50 to the left of the cast and its flash lies halfway, at 275.
  for (const Bullet* b : run.Of(lance))
    EXPECT_EQ(std::vector<float>({b->x, b->y, b->angle}), std::vector<float>({250, 200, 3.141592f}));
  int flashes = 0;
  for (Explosion* e : field.explosions) {
    if (e->type != 9) continue;
    ++flashes;
    EXPECT_EQ(std::vector<float>({e->x, e->y}), std::vector<float>({275, 200}));
  }
  EXPECT_EQ(flashes, 20);
  int lanceSounds = 0;
  for (const int s : f.PlayedSoundEffects()) lanceSounds += s == 13;
  EXPECT_EQ(lanceSounds, 20);
  EXPECT_EQ(run.finishedAt, 281);
}

TEST(TimedCasts, SpellScatterSlidesThenFiresThreeWaysAndDrawsFivePassesBeforeNinety) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& cast = SpawnCast(field, BulletKind::SpellScatter, 300, 200, kShotLeft);
  std::vector<int> passesPerFrame;
  std::vector<float> xs;
  // The first callback empties the trace before an update and the second reads it afterwards, so
  // the counts belong to one update and do not pile up.
  const ShotRun run = RunShot(
      field, cast, 300, [](int) { kit_harness::ClearTrace(); },
      [&](int) {
        const auto draws = kit_harness::TraceOf("KitDrawImageRect");
        passesPerFrame.push_back(static_cast<int>(draws.size()));
        for (const KitTraceEvent& d : draws) {
          EXPECT_EQ(d.blendMode, static_cast<int>(KitBlendMode::Add));
          EXPECT_EQ(d.blendParam, 128);
          EXPECT_EQ(d.args[8], 1);  // mirrored: it points left
        }
        xs.push_back(cast.x);
      });
  // Drawn in the updates that start below frame 90.
  for (int i = 0; i < 90; ++i) EXPECT_EQ(passesPerFrame[i], 5) << i;
  for (size_t i = 90; i < passesPerFrame.size(); ++i) EXPECT_EQ(passesPerFrame[i], 0) << i;
  // Index i holds the state after update i + 1. The slide covers frames 80 to 90 inclusive, eleven
  // steps of 10, which takes x from 300 to 190, where it stays.
  EXPECT_EQ(xs[78], 300);
  EXPECT_EQ(xs[79], 290);   // frame 80
  EXPECT_EQ(xs[89], 190);   // frame 90
  EXPECT_EQ(xs[95], 190);
  const int16_t bolt = ToInt(BulletKind::ScatterBolt2);
  const std::vector<int> frames = run.FramesOf(bolt);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front(), 93);
  EXPECT_EQ(frames.back(), 198);
  // Three bolts leave per firing frame: left along the cast, then down, then up. Their order in
  // the list matters to the angle check below.
  EXPECT_EQ(run.Of(bolt).size(), 3 * frames.size());
  EXPECT_EQ(std::vector<float>({run.Of(bolt)[0]->angle, run.Of(bolt)[1]->angle, run.Of(bolt)[2]->angle}),
            std::vector<float>({3.141592f, 1.570796f, 4.712388f}));
  EXPECT_EQ(run.Of(bolt)[0]->speed, 15);
  EXPECT_EQ(run.finishedAt, 200);
}

TEST(TimedCasts, StarWheelPeriodsStepsAndItsClosedWalk) {
  // The variant is converted to a whole number that selects the period between wheels and the step
  // angle. starDegrees lists the stars of one wheel, starting at 0.
  struct Case {
    float variant;
    int period, step;
    std::vector<float> starDegrees;
  };
  const std::vector<float> every30 = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
  // The step of the walk and the spacing of the stars differ: with step 20 a star appears at
  // multiples of 60, and with step 35 just 0 and 210 fit below 360. The last rows matter because a
  // bare C++ cast of 3e9 or NAN to int is undefined, so the conversion has to settle those inputs
  // itself.
  const Case cases[] = {
      {2.9f, 25, 30, every30},  // truncated to 2
      {1.0f, 15, 15, every30},
      {0.0f, 22, 20, {0, 60, 120, 180, 240, 300}},
      {3.0f, 10, 25, {0, 150, 300}},
      {4.0f, 20, 35, {0, 210}},
      {-7.5f, 20, 20, {0, 60, 120, 180, 240, 300}},
      {3e9f, 20, 20, {0, 60, 120, 180, 240, 300}},  // saturates, then counts as any other
      {NAN, 22, 20, {0, 60, 120, 180, 240, 300}},   // no number counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& cast = SpawnCast(field, BulletKind::StarWheelCast, 300, 200, 0, c.variant);
    const ShotRun run = RunShot(field, cast, 400);
    const int16_t star = ToInt(BulletKind::DriftingStar);
    std::vector<int> expectedFrames;
    // A wheel is due when the frame value, starting at 0, is a multiple of the period, and the
    // running frame is one higher. Period 25 gives 1, 26 and so on to 201, which is nine wheels of
    // twelve stars, the last in the frame that ends the cast.
    for (int n = 0; n <= 200; n += c.period) expectedFrames.push_back(n + 1);
    EXPECT_EQ(run.FramesOf(star), expectedFrames);
    const std::vector<float> degrees = Degrees(run.Of(star));
    ASSERT_GE(degrees.size(), c.starDegrees.size());
    EXPECT_EQ(std::vector<float>(degrees.begin(), degrees.begin() + c.starDegrees.size()), c.starDegrees);
    EXPECT_EQ(degrees.size(), c.starDegrees.size() * expectedFrames.size());
    const Bullet& first = *run.Of(star)[0];
    // The step angle is handed on to the star in its variant.
    EXPECT_EQ(std::vector<float>({first.speed, first.variant}), std::vector<float>({1, float(c.step)}));
    EXPECT_EQ(run.finishedAt, 201);
  }
}

TEST(TimedCasts, StarWheelWithThirtyDegreeStepsReturnsToItsStart) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& cast = SpawnCast(field, BulletKind::StarWheelCast, 300, 200, 0, 2.9f);
  for (int wheel = 0; wheel < 8; ++wheel) {
    // One run covers one whole period of 25 updates. Eight of them make 200, one short of the
    // cast's end at 201, so the cast is alive throughout. It moves while it lays the stars and
    // must come back to its start; the tolerance allows for float rounding, and without the return
    // the wheels would wander.
    RunShot(field, cast, 25);
    EXPECT_NEAR(cast.x, 300, 0.01);
    EXPECT_NEAR(cast.y, 200, 0.01);
  }
  const Bullet& star = *field.bullets.back();
  EXPECT_EQ(star.variant, 30);
}

TEST(TimedCasts, GuardCastPutsAnAuraOnThePlayerAndTheAuraFollowsThemEvenPaused) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  PlacePlayer(field, 400, 300);
  // Cast and player are apart on purpose: the aura belongs to the player and has to ignore where
  // the cast stood.
  Bullet& cast = SpawnLockedCast(field, BulletKind::GuardCast, 100, 100);
  const ShotRun run = RunShot(field, cast, 300);
  ASSERT_EQ(run.spawned.size(), 1u);
  EXPECT_EQ(run.spawned[0].frame, 80);
  ExpectReleasedAt(run, field, 80);
  EXPECT_EQ(f.PlayedSoundEffects().back(), 61);
  Bullet& aura = *run.spawned[0].shot;
  ASSERT_EQ(aura.type, ToInt(BulletKind::GuardAura));

  field.player.x = 500;
  // Under an overlay the aura still takes over the player's position, but its frame stays 0, so a
  // pause does not use up its time.
  field.overlayMode = 1;
  aura.Update(&field);
  EXPECT_EQ(std::vector<float>({aura.x, aura.y, float(aura.frame)}), std::vector<float>({500, 300, 0}));
  field.overlayMode = 0;

  // An enemy shot within 200 is struck; one farther off is not.
  Bullet& near = Spawn(field, 0, 690, 300, 1);
  Bullet& far = Spawn(field, 0, 720, 300, 1);
  Bullet& own = Spawn(field, 0, 520, 300, 0);
  aura.Update(&field);
  EXPECT_EQ(std::vector<int>({near.dead, far.dead, own.dead}), std::vector<int>({1, 0, 0}));
  EXPECT_EQ(aura.counterA, 1);
  // One counted update has already run, so these bring the aura to frame 400, where it is still
  // alive. The next one ends it.
  for (int i = 0; i < 399; ++i) aura.Update(&field);
  EXPECT_EQ(aura.dead, 0);
  aura.Update(&field);
  EXPECT_EQ(aura.dead, 1);  // after frame 400
}

TEST(ShotBarriers, RedCircleTimelineAndStrikes) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& barrier = SpawnLockedCast(field, BulletKind::RedCircleBarrier, 300, 200);
  Bullet& pellet = Spawn(field, 0, 500, 200, 1);
  // Kind 214 is among the piercing kinds, so a strike leaves its effect but does not end the shot.
  // That makes it possible to see repeated strikes on the same target.
  Bullet& piercing = Spawn(field, 214, 350, 250, 1);
  auto count = [&](int16_t type) {
    int n = 0;
    for (Explosion* e : field.explosions) n += e->type == type;
    return n;
  };
  barrier.Update(&field);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({61}));
  // The loop variables here and below are running frame numbers. Single updates in between take
  // their own numbers, so 80, 81 and 82 are missing from the loops and the next one starts at 83.
  for (int i = 2; i <= 79; ++i) barrier.Update(&field);
  EXPECT_EQ(count(82), 0);
  barrier.Update(&field);  // frame 80
  EXPECT_EQ(count(82), 1);
  EXPECT_EQ(count(9), 0);
  EXPECT_EQ(pellet.dead, 0);
  barrier.Update(&field);  // frame 81: the first strike
  EXPECT_EQ(pellet.dead, 1);
  EXPECT_EQ(piercing.dead, 0);
  // One effect of type 9 per shot struck, including the piercing one that survives. In the next
  // update one target is left, which brings the total to 3.
  EXPECT_EQ(count(9), 2);
  field.bullets.Unlink(&pellet);  // as the field's walk does
  barrier.Update(&field);  // the piercing shot is struck again
  EXPECT_EQ(count(9), 3);
  for (int i = 83; i <= 119; ++i) barrier.Update(&field);
  EXPECT_EQ(field.player.locked, 1);
  barrier.Update(&field);  // frame 120
  // The player is freed long before the barrier ends: the lock goes in frame 120 and the circle
  // lasts until update 551.
  EXPECT_EQ(field.player.locked, 0);
  EXPECT_EQ(piercing.dead, 0);
  for (int i = 121; i <= 550; ++i) barrier.Update(&field);
  EXPECT_EQ(barrier.dead, 0);
  barrier.Update(&field);
  EXPECT_EQ(barrier.dead, 1);
  EXPECT_EQ(count(82), 2);
}

TEST(ShotBarriers, RedCircleDrawsItsTintedPassesOnceItsFrameExceedsEighty) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& barrier = SpawnCast(field, BulletKind::RedCircleBarrier, 300, 200);
  // Drawing uses the frame value from before the update advances it. After 80 updates that value
  // is 80, which is still too low, so the first passes show up in the 82nd update with the value
  // 81.
  for (int i = 0; i < 80; ++i) barrier.Update(&field);
  kit_harness::ClearTrace();
  barrier.Update(&field);  // draws at frame 80: nothing yet
  EXPECT_EQ(kit_harness::CountTrace("KitDrawImageRotated"), 0);
  // The order of the values is the order of the draws, so an additional random call in the
  // barrier's update would change the number of passes counted below.
  KitTestQueueRandom({0, 0, 2, 0});  // two passes, a roll that adds a third, then stop
  kit_harness::ClearTrace();
  barrier.Update(&field);
  const auto draws = kit_harness::TraceOf("KitDrawImageRotated");
  ASSERT_EQ(draws.size(), 3u);
  // The first pass is drawn without blending and the second is added on top at 128, all with the
  // same reddish tint.
  EXPECT_EQ(std::vector<int>({draws[0].blendMode, draws[1].blendMode, draws[1].blendParam}),
            std::vector<int>({0, static_cast<int>(KitBlendMode::Add), 128}));
  for (const KitTraceEvent& d : draws) {
    EXPECT_EQ(std::vector<int>({d.red, d.green, d.blue}), std::vector<int>({255, 96, 96}));
    EXPECT_EQ(d.args[2], 2.0);
    EXPECT_NEAR(d.args[3], ShotRadians(81), 1e-6);  // turned by the step
  }
  // The tint is white again for whatever draws next.
  KitDrawCircle(0, 0, 1, KitMakeColor(1, 2, 3), 1);
  const KitTraceEvent& next = kit_harness::Trace().back();
  EXPECT_EQ(std::vector<int>({next.red, next.green, next.blue, next.blendMode}), std::vector<int>({255, 255, 255, 0}));
}

TEST(ShotBarriers, ExpandingRingGrowsBeforeEachStrikeAndDrawsAnOutline) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& ring = SpawnCast(field, BulletKind::ExpandingRing, 300, 200);
  // Radii 10 and 6: the circles touch once the ring reaches 24 and 25.
  Bullet& a = Spawn(field, 0, 330, 200, 1);
  a.radius = 6;
  // The circle is drawn with the radius from before the growth: update 1 draws 0 and update 6
  // draws 5. The strike uses the grown value, so in update 24 the radius is 24 while the drawn
  // circle shows 23.
  std::vector<int> radii;
  int struckAt = 0;
  // The limit of 200 keeps the loop finite should the ring fail to end; the expected end is update
  // 161, and that update still draws its circle.
  for (int i = 1; i <= 200 && ring.dead == 0; ++i) {
    kit_harness::ClearTrace();
    ring.Update(&field);
    const auto circles = kit_harness::TraceOf("KitDrawCircle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].args[4], 0);  // outline
    EXPECT_EQ(circles[0].args[3], double(KitMakeColor(198, 128, 128)));
    EXPECT_EQ(std::vector<int>({circles[0].blendMode, circles[0].blendParam}),
              std::vector<int>({static_cast<int>(KitBlendMode::Alpha), 128}));
    radii.push_back(static_cast<int>(circles[0].args[2]));
    if (i == 1) {
      EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({60}));
    }
    if (a.dead != 0 && struckAt == 0) struckAt = i;
    if (ring.dead != 0) {
      EXPECT_EQ(i, 161);
    }
  }
  EXPECT_EQ(radii[0], 0);
  EXPECT_EQ(radii[5], 5);
  EXPECT_EQ(struckAt, 24);  // 24 + 6 = 30
  EXPECT_EQ(ring.dead, 1);
}

TEST(TimedCasts, LanceLineCastPlacesLancesOnTheSideTheyFlyToAndDrifts) {
  struct Case {
    float angle, turnRate;
    float lanceDx, flashDx, lanceAngle, driftPerFrame;
  };
  // An angle of exactly 0 places lances and flashes to the right, and other angles, even 0.5, send
  // them left with the angle replaced by kShotLeft. The offsets are not symmetric for the flash,
  // 50 against -75. The turn rate selects the drift: 1 moves down by 2 per frame, 2 moves up by 1,
  // and 0.5 does not move.
  for (const Case& c : {Case{0.0f, 1.0f, 190, 50, 0.0f, 2}, Case{kShotLeft, 2.0f, -190, -75, kShotLeft, -1},
                        Case{0.5f, 0.5f, -190, -75, kShotLeft, 0}}) {
    SCOPED_TRACE(c.angle);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& cast = SpawnCast(field, BulletKind::LanceLineCast, 300, 200, c.angle, 1.0f, c.turnRate);
    // SpawnCast leaves the side at 0, so it is changed before the first update. The lances must
    // then carry 3, the cast's own side.
    cast.side = 3;
    const ShotRun run = RunShot(field, cast, 300);
    const int16_t lance = ToInt(BulletKind::LanceLineShot);
    std::vector<int> expected;
    for (int n = 10; n <= 150; n += 10) expected.push_back(n);
    EXPECT_EQ(run.FramesOf(lance), expected);
    // The first volley sees nine frames of drift, in the frame's order.
    const Bullet& first = *run.Of(lance)[0];
    EXPECT_EQ(std::vector<float>({first.x, first.y, first.angle, first.variant, float(first.side)}),
              std::vector<float>({300 + c.lanceDx, 200 + 9 * c.driftPerFrame, c.lanceAngle, 1, 3}));
    ASSERT_FALSE(field.explosions.empty());
    EXPECT_EQ(field.explosions.front()->x, 300 + c.flashDx);
    EXPECT_EQ(run.finishedAt, 151);
    // The cast drifts in its final frame too. With a drift of 2 it ends at 200 + 302 = 502.
    EXPECT_EQ(cast.y, 200 + 151 * c.driftPerFrame);
  }
}

TEST(TimedCasts, WallBurstRingWaveCastAndStarBurstCastSchedules) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // The wave and star burst casts below are spawned at (300, 200), so the player's position tells
  // whether their shots start from the player.
  PlacePlayer(field, 420, 310);

  Bullet& ring = SpawnCast(field, BulletKind::WallBurstRing, 300, 200);
  const ShotRun rings = RunShot(field, ring, 300);
  const int16_t trail = ToInt(BulletKind::TrailShot);
  // Eight rings, one in two frames, with 36 shots each at 10 degree steps, so index 35 is the last
  // of the first ring at 350 degrees.
  EXPECT_EQ(rings.FramesOf(trail), std::vector<int>({96, 98, 100, 102, 104, 106, 108, 110}));
  EXPECT_EQ(rings.Of(trail).size(), 8u * 36u);
  EXPECT_NEAR(rings.Of(trail)[0]->variant, 1.1f, 1e-6);
  EXPECT_EQ(Degrees(rings.Of(trail))[35], 350);
  EXPECT_EQ(rings.finishedAt, 111);
  // The sound is played once for the whole burst and not once per ring.
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({13}));

  // Spawned directly because SpawnCast cannot pass on the speed factor 1.5 or the param 7. The
  // carriers must receive angle, speed factor, param, variant and turn rate unchanged, while their
  // speed is a fixed 20 although the cast has 0.
  field.SpawnBullet(BulletKind::WaveCast, 300, 200, 0.25f, 0, 0, 1.5f, 7, 1.0f, 0.125f);
  Bullet& wave = *field.bullets.back();
  const ShotRun waves = RunShot(field, wave, 300);
  const int16_t carrier = ToInt(BulletKind::WaveCarrier);
  ASSERT_EQ(waves.FramesOf(carrier).size(), 15u);  // 80, 85 ... 150
  EXPECT_EQ(waves.FramesOf(carrier).back(), 150);
  const Bullet& w = *waves.Of(carrier)[0];
  EXPECT_EQ(std::vector<float>({w.x, w.y, w.angle, w.speed, w.speedFactor, float(w.param), w.variant, w.turnRate}),
            std::vector<float>({420, 310, 0.25f, 20, 1.5f, 7, 1.0f, 0.125f}));
  EXPECT_EQ(waves.finishedAt, 150);

  // Facing 0 means right. The cast's own angle of 2 must have no effect on the orb, which leaves
  // at angle 0.
  field.player.facing = 0;
  Bullet& star = SpawnCast(field, BulletKind::StarBurstCast, 300, 200, 2.0f);
  const ShotRun stars = RunShot(field, star, 300);
  ASSERT_EQ(stars.spawned.size(), 1u);
  const Bullet& orb = *stars.spawned[0].shot;
  EXPECT_EQ(std::vector<float>({float(orb.type), orb.x, orb.y, orb.angle, float(stars.spawned[0].frame)}),
            std::vector<float>({float(ToInt(BulletKind::StarBurstOrbLarge)), 420, 310, 0, 80}));
  EXPECT_EQ(stars.finishedAt, 100);
}

TEST(TimedCasts, NothingAdvancesUnderAnOverlayWindow) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& cast = SpawnLockedCast(field, BulletKind::SpellBarrage, 300, 200);
  field.overlayMode = 1;
  // 200 updates are more than enough for this cast, which otherwise fires in frame 80 and ends in
  // frame 100. Under the overlay neither happens and the player stays locked, so the spell carries
  // on from its start after the pause.
  const ShotRun paused = RunShot(field, cast, 200);
  EXPECT_TRUE(paused.spawned.empty());
  EXPECT_EQ(cast.frame, 0);
  EXPECT_EQ(cast.dead, 0);
  EXPECT_EQ(field.player.locked, 1);
}

TEST(TimedCasts, ThroughTheFieldFrameThePinwheelsBladesOrbitAndDraw) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  SpawnLockedCast(field, BulletKind::Pinwheel, 300, 200);
  const int16_t blade = ToInt(BulletKind::PinwheelBlade);
  // Dead shots are left out, because a shot may still be in the list after it has ended.
  auto count = [&](int16_t kind) {
    int n = 0;
    for (Bullet* b : field.bullets) n += b->type == kind && b->dead == 0;
    return n;
  };
  // Here whole field frames run, so the blades move as well. The timing is the same as with the
  // cast alone: nothing after 80 frames, the blades in frame 81, and the cast gone with the player
  // released by frame 121.
  f.RunFrames(80);
  EXPECT_EQ(count(blade), 0);
  f.RunFrames(1);
  EXPECT_EQ(count(blade), 20);
  EXPECT_EQ(count(ToInt(BulletKind::PinwheelBladeHidden)), 8);
  f.RunFrames(40);
  EXPECT_EQ(count(ToInt(BulletKind::Pinwheel)), 0);
  EXPECT_EQ(field.player.locked, 0);
  // Every visible blade draws at least its three passes of the blade sheet.
  int bladeDraws = 0;
  // The blade sheet is recognised by its source size of 256 by 192, which keeps other rotated
  // draws out of the count. Twenty visible blades with three passes each give the minimum of 60.
  for (const KitTraceEvent& e : f.ObjectTrace())
    bladeDraws += e.op == "KitDrawImageRectRotated" && e.args[4] == 256 && e.args[5] == 192;
  EXPECT_GE(bladeDraws, 60);
  // The blades first run in the frame that made them and keep orbiting to
  // their own frame 201, in field frame 281.
  f.RunFrames(159);
  // 80 + 1 + 40 + 159 = 280 frames have run, one short of the blades' end. The next frame is 80 +
  // 201 = 281 and clears them all together.
  EXPECT_EQ(count(blade), 20);
  f.RunFrames(1);
  EXPECT_EQ(count(blade), 0);
}

}  // namespace
