// The enemies' shots, blasts and hazard areas run frame by frame on an
// empty field, with the player placed by hand where they aim or test it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/kit_test_control.h"
#include "shots/shot_test_support.h"

namespace {

// Kind 42 takes its heading from one comparison on the angle: exactly 180 sends it 7 pixels a
// frame to the left with the mirror flag set, and the other angles tried here send it right. The
// angle therefore acts as a flag and not as a direction to be turned into a sine and cosine.
TEST(EnemyWave, ExactlyOneHundredEightyDegreesGoesLeftMirrored) {
  struct Case {
    float angle;
    float step;
    int mirror;
  };
  // The middle row matters most: the direction constant kShotLeft does not count as left for this
  // kind, which moves by +7 just as it does for 0. A spawner that wants the wave to go left has to
  // pass 180 in degrees.
  for (const Case& c : {Case{180.0f, -7, 1}, Case{kShotLeft, 7, 0}, Case{0.0f, 7, 0}}) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& wave = Spawn(field, 42, 500, 300, 1, c.angle);
    // Emptying the trace here ties the count below to the three ticks: two images a frame make six
    // draws, and the last argument of each one is the mirror flag.
    kit_harness::ClearTrace();
    Tick(wave, field, 3);
    EXPECT_EQ(wave.x, 500 + 3 * c.step) << c.angle;
    const std::vector<KitTraceEvent> draws = kit_harness::TraceOf("KitDrawImageRect");
    ASSERT_EQ(draws.size(), 6u) << c.angle;
    for (const KitTraceEvent& d : draws) EXPECT_EQ(d.args.back(), c.mirror) << c.angle;
    // Paused, it is drawn but stays.
    field.overlayMode = 1;
    Tick(wave, field);
    EXPECT_EQ(wave.x, 500 + 3 * c.step);
  }
}

// Kinds 44 and 46 live through 39 ticks and split in the 40th into eight shots of kind 45, while
// kind 43 flies on whole. The two bursting kinds differ here only in the speed they give their
// shards, 3 or 6.
TEST(Fireballs, TheBurstingKindsSplitInTheirFortiethRunningFrame) {
  struct Case {
    int16_t kind;
    bool bursts;
    float shardSpeed;
  };
  for (const Case& c : {Case{43, false, 0}, Case{44, true, 3}, Case{46, true, 6}}) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    PlacePlayer(field, 500, 600);  // straight below the burst point
    Bullet& ball = Spawn(field, c.kind, 500, 300, 1, 0.0f, 6);
    ball.speed = 6;
    Tick(ball, field, 39);
    EXPECT_EQ(ball.dead, 0) << c.kind;
    EXPECT_TRUE(ShotsOfKind(field, 45).empty());
    // The position is read before the 40th tick because the shards must start where the ball stood
    // after frame 39. Moving the player to 300 pixels straight below that point makes the expected
    // aim exactly atan2(300, 0), whatever distance the ball has flown.
    const float x = ball.x;
    const float y = ball.y;
    PlacePlayer(field, x, y + 300);
    Tick(ball, field);
    const std::vector<Bullet*> shards = ShotsOfKind(field, 45);
    if (!c.bursts) {
      EXPECT_EQ(ball.dead, 0);
      EXPECT_TRUE(shards.empty());
      // Together with the 40 ticks before, this makes 240 frames without a shard, so kind 43 is
      // not merely late.
      Tick(ball, field, 200);
      EXPECT_TRUE(ShotsOfKind(field, 45).empty());
      continue;
    }
    EXPECT_EQ(ball.dead, 1) << c.kind;
    ASSERT_EQ(shards.size(), 8u) << c.kind;
    const float aim = std::atan2(300.0f, 0.0f);
    // Shards come in spawn order, 45 degrees apart, starting with the one aimed at the player.
    // With the aim at 90 degrees they stand at 90, 135, 180 and so on up to 405: the angle is not
    // wrapped, so a comparison against a normalised angle would fail.
    for (int i = 0; i < 8; ++i) {
      EXPECT_FLOAT_EQ(shards[i]->angle, aim + ShotRadians(45.0f * i)) << c.kind << " shard " << i;
      EXPECT_EQ(shards[i]->speed, c.shardSpeed);
      EXPECT_EQ(shards[i]->side, 1);
      EXPECT_EQ(shards[i]->x, x);
      EXPECT_EQ(shards[i]->y, y);
    }
    // The burst sounds once for the whole ring, not once for each shard.
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({33}));
  }
}

// Kind 52 goes through three stages: it hangs still and cannot collide for 39 running frames, then
// turns harmful and falls, then breaks on the tile into shots of kind 53. The variant decides the
// number, angles and speeds of these shards.
TEST(FairyOrb, HarmlessAtFirstThenFallsAndShattersByVariant) {
  struct Case {
    float variant;
    std::vector<std::pair<float, float>> shards;  // degrees, speed
  };
  // Each list is in spawn order, because the loop below compares shard by shard. Variant 7 stands
  // for a break without shards.
  const Case cases[] = {
      {2, {{-30, 4}, {-60, 4}, {-90, 4}, {-120, 4}, {-150, 4}, {-45, 2}, {-75, 2}, {-115, 2}, {-145, 2}}},
      {0, {{-90, 3}, {-45, 3}, {-135, 3}, {-20, 2}, {-160, 2}}},
      {7, {}},
  };
  for (const Case& c : cases) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    field.SpawnBlock(10, 12, 14);  // a floor tile at (480, 560)
    Bullet& orb = Spawn(field, 52, 500, 300, 1);
    orb.variant = c.variant;
    EXPECT_EQ(orb.noCollision, 1);
    // A glow in every update before the first running frame, paused too.
    field.overlayMode = 1;
    // Two paused ticks leave two glows, and they do not use up the harmless time: the count of 39
    // below starts only once the overlay is gone.
    Tick(orb, field, 2);
    EXPECT_EQ(CountExplosions(field, 41), 2);
    field.overlayMode = 0;
    for (int i = 1; i < 40; ++i) {
      Tick(orb, field);
      ASSERT_EQ(orb.noCollision, 1) << i;
      ASSERT_EQ(orb.y, 300) << i;
    }
    Tick(orb, field);
    EXPECT_EQ(orb.noCollision, 0);
    EXPECT_EQ(orb.y, 300);  // its fall speed was 0
    Tick(orb, field);
    // The orb moves by the fall speed it already has and gains 0.5 afterwards. The gain of frame
    // 40 therefore shows up here, one frame after the orb became harmful.
    EXPECT_EQ(orb.y, 300.5f);
    // Sixty ticks are ample. The speed climbs by 0.5 to its limit of 10, which covers 0.5 + 1 +
    // ... + 10 = 105 pixels in 20 frames, and the rest of the roughly 260 pixels to the tile takes
    // about 16 more. Asking for dead in the condition stops at the frame of impact, so the fall
    // speed and the effects are read as that frame left them.
    for (int i = 0; i < 60 && orb.dead == 0; ++i) Tick(orb, field);
    ASSERT_EQ(orb.dead, 1) << c.variant;
    EXPECT_EQ(orb.fallSpeed, 10.0f);
    const std::vector<Bullet*> shards = ShotsOfKind(field, 53);
    ASSERT_EQ(shards.size(), c.shards.size()) << c.variant;
    for (size_t i = 0; i < shards.size(); ++i) {
      EXPECT_EQ(shards[i]->angle, ShotRadians(c.shards[i].first)) << i;
      EXPECT_EQ(shards[i]->speed, c.shards[i].second) << i;
      EXPECT_EQ(shards[i]->side, 1);
    }
    // These two hold for variant 7 as well: the blast and its sound belong to the break itself and
    // do not depend on any shard being thrown.
    EXPECT_EQ(CountExplosions(field, 40), 1);
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({5}));
  }
}

// The shard's alpha starts at 1000 and loses 10 a frame, and the drawing holds it at 255. Drawing
// n has 1000 - 10 * (n - 1): number 75 has 260 and is still opaque, number 76 has 250, and number
// 99, the last, has 20.
TEST(OrbShard, OpaqueWhileItsAlphaIsAboveFullThenFadesOut) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& shard = Spawn(field, 53, 500, 300, 1, ShotRadians(-90), 3);
  kit_harness::ClearTrace();
  std::vector<int> alphas;
  for (int i = 1; i <= 99; ++i) {
    Tick(shard, field);
    EXPECT_EQ(shard.dead, i == 99 ? 1 : 0) << i;
  }
  for (const KitTraceEvent& d : kit_harness::TraceOf("KitDrawImageRectRotated")) alphas.push_back(d.blendParam);
  // One drawing for each of the 99 ticks, so the shard is still drawn in the frame that ends it.
  // The assertion also protects the fixed indexes used below.
  ASSERT_EQ(alphas.size(), 99u);
  // The first 75 drawings are opaque (1000 down to 260), then it fades.
  for (int i = 0; i < 75; ++i) EXPECT_EQ(alphas[i], 255) << i;
  EXPECT_EQ(alphas[75], 250);
  EXPECT_EQ(alphas[98], 20);
  // It moves in its last frame too: 99 steps of 3 pixels bring it from 300 up to 3.
  EXPECT_FLOAT_EQ(shard.y, 300 - 3 * 99);

  // A solid block ends it with a spark.
  field.SpawnBlock(10, 12, 5);
  // The block's top is at 5 * 40 = 200, so from 150 the shard has at most 50 pixels to fall, about
  // 17 frames at 3 a frame. That is far less than the 99 frames of its fade, so the death seen
  // here comes from the block.
  Bullet& falling = Spawn(field, 53, 500, 150, 1, ShotRadians(90), 3);
  for (int i = 0; i < 20 && falling.dead == 0; ++i) Tick(falling, field);
  EXPECT_EQ(falling.dead, 1);
  EXPECT_EQ(CountExplosions(field, 26), 1);
}

// Kind 55 reads its spawn values in its own way: the speed is the radius, the value after it is
// the centre's x, and the variant is the centre's y. The position given to Spawn does not matter,
// since each frame computes it anew from the centre and the angle.
TEST(OrbitingFlame, CirclesItsCentreInDegrees) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& flame = Spawn(field, 55, 0, 0, 1, 90.0f, 50, 300);
  flame.variant = 200;
  // The turn rate is in tenths of a degree.
  flame.turnRate = 100;  // ten degrees a frame
  Tick(flame, field);
  // The flame is placed with the angle it had on entry and turned afterwards: at 90 degrees it is
  // at (300 + 0, 200 + 50), and only then does the angle become 100.
  EXPECT_FLOAT_EQ(flame.x, 300);
  EXPECT_FLOAT_EQ(flame.y, 250);
  EXPECT_EQ(flame.angle, 100.0f);
  flame.angle = 350;
  Tick(flame, field);
  EXPECT_EQ(flame.angle, 0.0f);  // 360 wraps to 0

  Bullet& back = Spawn(field, 55, 0, 0, 1, 20.0f, 50, 300);
  back.variant = 200;
  // A param of 1 reverses the turn. The two directions wrap differently: going up, 360 becomes 0,
  // while going down, 0 becomes 360.
  back.param = 1;
  back.turnRate = 100;
  Tick(back, field);
  EXPECT_EQ(back.angle, 10.0f);
  Tick(back, field);
  EXPECT_EQ(back.angle, 360.0f);  // an exact 0 becomes 360
  // The flame has no lifetime of its own, at least none within 2000 frames. Something else has to
  // end it.
  Tick(back, field, 2000);
  EXPECT_EQ(back.dead, 0);
}

// These kinds are areas that last a fixed number of frames. The first block times three of them
// side by side, and the next two check the condition under which the mist and the ground strike
// take effect.
TEST(StrikeAreas, LifetimesAndTheirTests) {
  {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& a50 = Spawn(field, 50, 0, 0, 1);
    Bullet& a54 = Spawn(field, 54, 0, 0, 1);
    Bullet& a81 = Spawn(field, 81, 0, 500, 1);
    // The loop goes on ticking an area after its death, so it also checks that the flag stays set.
    // The last frames are 6, 11 and 21.
    for (int i = 1; i <= 21; ++i) {
      Tick(a50, field);
      Tick(a54, field);
      Tick(a81, field);
      EXPECT_EQ(a50.dead, i >= 6 ? 1 : 0) << i;
      EXPECT_EQ(a54.dead, i >= 11 ? 1 : 0) << i;
      EXPECT_EQ(a81.dead, i >= 21 ? 1 : 0) << i;
    }
    EXPECT_EQ(a81.y, 500 - 21 * 20);
    // Type 30 effects are counted over the three areas together, after 21 frames.
    EXPECT_EQ(CountExplosions(field, 30), 10);
  }
  {  // The poison mist starts the ailment within 99 pixels only.
    struct Case {
      float distance;
      uint8_t ghost, ailment;
      bool starts;
    };
    // The limit is strict: 99.9 starts the ailment and exactly 100 does not. The last two rows
    // stand well inside the range and show that an active ghost or an ailment already running
    // blocks a new start.
    for (const Case& c : {Case{99.9f, 0, 0, true}, Case{100, 0, 0, false}, Case{10, 1, 0, false},
                          Case{10, 0, 1, false}}) {
      FieldFixture f;
      SceneField& field = EmptyShotField(f);
      PlacePlayer(field, 300 + c.distance, 200);
      f.game().ghostActive = c.ghost;
      f.game().ailmentActive = c.ailment;
      // The 50 is a marker. Starting the ailment sets the timer to 0, so a timer still at 50
      // proves that nothing was started, even in the row where the ailment was active from the
      // beginning.
      f.game().ailmentTimer = 50;
      Bullet& mist = Spawn(field, 71, 300, 200, 1);
      Tick(mist, field);
      EXPECT_EQ(f.game().ailmentTimer, c.starts ? 0 : 50) << c.distance;
      EXPECT_EQ(f.game().ailmentActive, c.starts || c.ailment ? 1 : 0) << c.distance;
      // With the tick above this makes 100 frames alive; the mist dies in the 101st.
      Tick(mist, field, 99);
      EXPECT_EQ(mist.dead, 0);
      Tick(mist, field);
      EXPECT_EQ(mist.dead, 1);
    }
  }
  {  // The ground strike spares a player off the ground.
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& strike = Spawn(field, 72, 0, 0, 1);
    Player& p = field.player;
    p.jumping = 0;
    p.highJumpArmed = 0;
    p.jumpFalling = 0;
    Tick(strike, field);
    EXPECT_EQ(strike.noCollision, 0);
    // Each flag is raised alone and lowered again before the next, so every one of the three has
    // to be enough by itself to switch the collision off.
    for (uint8_t Player::*flag : {&Player::jumping, &Player::highJumpArmed, &Player::jumpFalling}) {
      p.*flag = 1;
      Tick(strike, field);
      EXPECT_EQ(strike.noCollision, 1);
      p.*flag = 0;
    }
    // One tick on the ground and three with a flag have run, and six more make ten.
    Tick(strike, field, 6);
    EXPECT_EQ(strike.dead, 0);
    Tick(strike, field);
    EXPECT_EQ(strike.dead, 1);  // step 11
  }
}

// Kind 73 turns toward the player at fixed steps only and flies straight in between. The test
// finds these steps by watching the angle, so the player must stand in a new direction before each
// expected aim.
TEST(DarkOrb, AimsFiveTimesSlowsAndEnds) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  PlacePlayer(field, 100, 800);  // below: the first aim turns it down
  Bullet& orb = Spawn(field, 73, 100, 300, 1);
  std::vector<int> aims;
  bool below = true;
  for (int step = 1; step <= 420; ++step) {
    // The player alternates between straight below and straight to the right, because an aim that
    // gave the same angle again would go unnoticed. The move at step 200 is the counter-check: the
    // angle must not follow it, as the fifth aim at step 120 was the last.
    if (step == 30 || step == 60 || step == 90 || step == 120 || step == 200) {
      below = !below;
      PlacePlayer(field, below ? orb.x : orb.x + 500, below ? orb.y + 500 : orb.y);
    }
    const float before = orb.angle;
    Tick(orb, field);
    if (orb.angle != before) aims.push_back(step);
    if (step == 1) {
      // The slowing comes before the move, so the first step is already 7.6 pixels and not 8.
      EXPECT_FLOAT_EQ(orb.speed, 8 * 0.95f);
      EXPECT_FLOAT_EQ(orb.y, 300 + 8 * 0.95f);
    }
    ASSERT_EQ(orb.dead, 0) << step;
  }
  EXPECT_EQ(aims, std::vector<int>({1, 30, 60, 90, 120}));
  // The factor 0.95 applies only while the speed is above 5, so the final speed lies between 4.75
  // and 5. From 8 it takes ten steps: the ninth leaves about 5.04 and the tenth about 4.79.
  EXPECT_LE(orb.speed, 5.0f);
  EXPECT_GT(orb.speed, 5.0f * 0.95f);
  // This is tick 421, the first one after the 420 the orb survives.
  Tick(orb, field);
  EXPECT_EQ(orb.dead, 1);
}

// The wisp lives by its step counter, which has to reach 301 before it bursts. Its flames are of
// kind 45, the same kind the bursting fireballs throw.
TEST(Wisp, BurstsIntoFourFlamesAtStepThreeHundredAndOne) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& wisp = Spawn(field, 84, 400, 300, 1);
  // Paused, it sets up its core but neither moves nor counts.
  field.overlayMode = 1;
  Tick(wisp, field, 3);
  EXPECT_EQ(wisp.step, 1);
  EXPECT_EQ(wisp.anchorX, 400);
  field.overlayMode = 0;
  // The setup already left the step at 1, so 299 running ticks bring it to 300, one short of the
  // burst.
  Tick(wisp, field, 299);
  EXPECT_EQ(wisp.dead, 0);
  EXPECT_EQ(wisp.step, 300);
  PlacePlayer(field, wisp.x + 100, wisp.y);
  Tick(wisp, field);
  EXPECT_EQ(wisp.dead, 1);
  const std::vector<Bullet*> flames = ShotsOfKind(field, 45);
  ASSERT_EQ(flames.size(), 4u);
  // The aim is worked out from where the wisp is after its last tick, so the check holds even if
  // it moved in that frame.
  const float aim = std::atan2(field.player.y - wisp.y, field.player.x - wisp.x);
  // The order is that of spawning: the fourth flame is at -90 degrees and not at 270, which
  // matters because the angles are compared unwrapped.
  const float offsets[] = {0, 90, 180, -90};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(flames[i]->angle, aim + ShotRadians(offsets[i])) << i;
    EXPECT_EQ(flames[i]->speed, 4.0f);
    EXPECT_EQ(flames[i]->side, 1);
    EXPECT_EQ(flames[i]->speedFactor, 1.01f);
  }
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({33}));
}

// Kind 85 has three phases: 120 frames of drifting toward a point, 120 frames of charging in
// place, then a flight aimed once at the player. The step counter stays 0 through the first two
// and turns 1 at the launch.
TEST(DollSpear, HoversChargesThenFliesAtThePlayer) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& spear = Spawn(field, 85, 100, 300, 1, 0.0f, 0, 0.0f);  // no hovering frames yet
  spear.variant = 600;  // the point it hovers toward
  spear.turnRate = 300;
  for (int i = 1; i <= 120; ++i) Tick(spear, field);
  // The drift is 3 pixels a frame and ends by count, not by arrival: after 120 frames the spear is
  // at 460, still 140 short of its point.
  EXPECT_FLOAT_EQ(spear.x, 100 + 3 * 120);
  EXPECT_FLOAT_EQ(spear.y, 300);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({6, 7}));
  for (int i = 1; i <= 120; ++i) {
    Tick(spear, field);
    // The flash comes in the 80th charging frame. The effect stays in the list from then on, so a
    // steady count of 1 means that it is not repeated.
    EXPECT_EQ(CountExplosions(field, 24), i >= 80 ? 1 : 0) << i;
  }
  EXPECT_EQ(spear.step, 0);
  EXPECT_FLOAT_EQ(spear.x, 460);  // it waits in place
  Tick(spear, field);
  EXPECT_EQ(spear.step, 1);
  EXPECT_EQ(spear.speed, 13.0f);
  // The launching tick only sets the speed, and the aim is taken in the one after it. Moving the
  // player in between is therefore in time: the spear turns straight down, moves 13 pixels and
  // then gains 0.1.
  PlacePlayer(field, 460, 800);
  Tick(spear, field);
  EXPECT_FLOAT_EQ(spear.angle, std::atan2(500.0f, 0.0f));
  EXPECT_FLOAT_EQ(spear.y, 313);
  EXPECT_FLOAT_EQ(spear.speed, 13.1f);
  PlacePlayer(field, 0, 0);
  Tick(spear, field);  // aimed once only
  EXPECT_FLOAT_EQ(spear.angle, std::atan2(500.0f, 0.0f));
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({6, 7, 13, 7}));
}

// Kind 88 leaps 40 pixels, then starts from a speed of 2 and gains 0.3 after each move. The speed
// of 9 passed at the spawn is replaced by the 2, so it does not influence the flight.
TEST(EnemyAmulet, JumpsThenAccelerates) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& amulet = Spawn(field, 88, 100, 300, 1, 0.0f, 9);
  Tick(amulet, field);
  EXPECT_EQ(amulet.x, 140);
  EXPECT_EQ(amulet.step, 2);
  EXPECT_EQ(amulet.speed, 2.0f);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({15, 76}));
  Tick(amulet, field);
  EXPECT_EQ(amulet.x, 142);
  EXPECT_FLOAT_EQ(amulet.speed, 2.3f);
  Tick(amulet, field);
  EXPECT_FLOAT_EQ(amulet.x, 144.3f);

  Bullet& slow = Spawn(field, 88, 100, 300, 1, 0.0f, 9);
  slow.variant = 3;  // waits three more frames in phase 0
  Tick(slow, field, 3);
  // The leap is made while the step is still 0, so waiting longer in that phase does not delay it.
  // When the wait is over, the step reads 2 after a single tick.
  EXPECT_EQ(slow.x, 140);
  EXPECT_EQ(slow.step, 0);
  Tick(slow, field);
  EXPECT_EQ(slow.step, 2);
}

// The ring grows by 20 a frame and turns the shots it reaches into coins. Whether one converts
// depends on its side and its kind: of the sides tried only 1 does, and the fire kinds 43, 44 and
// 45 are spared while 46 is not.
TEST(CoinRing, TurnsTouchedEnemyShotsIntoCoins) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // The coins are counted exactly below, so the list has to start empty.
  field.dropItems.Clear();
  Bullet& ring = Spawn(field, 90, 0, 0, 0);
  EXPECT_EQ(ring.radius, 6.0f);
  struct Target {
    int16_t kind;
    int side;
    bool converts;
  };
  const Target targets[] = {{0, 1, true},   {42, 1, true},  {46, 1, true},  {53, 1, true}, {57, 1, true},
                            {43, 1, false}, {44, 1, false}, {45, 1, false}, {0, 0, false}, {0, 10, false}};
  std::vector<Bullet*> shots;
  for (const Target& t : targets) shots.push_back(&Spawn(field, t.kind, 20, 0, t.side));
  shots[1]->dead = 1;  // the dead flag is not asked
  Tick(ring, field);
  EXPECT_EQ(ring.radius, 20.0f);
  for (size_t i = 0; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i]->dead, targets[i].converts || i == 1 ? 1 : 0) << i;
  }
  // Five coins for the first five rows, which includes the shot that was dead beforehand.
  ASSERT_EQ(field.dropItems.size(), 5u);
  for (const DropItem* coin : field.dropItems) {
    EXPECT_EQ(coin->type, 41);
    EXPECT_EQ(coin->param, 1);
    EXPECT_EQ(coin->attractDelay, 1);
    EXPECT_EQ(coin->persistent, 0);
    EXPECT_EQ(coin->x, 20);
  }
  // The field's walk unlinks what died; the ring goes on growing 20 a frame,
  // and in the frame it passes 1000 it still converts.
  field.bullets.Visit([](Bullet& b) { return b.dead != 0; });
  // The first tick and these 49 make 50 * 20 = 1000, and the ring ends only beyond that. Without
  // the unlinking above, converted shots still in the list could yield coins again, because the
  // dead flag is not asked.
  Tick(ring, field, 49);
  EXPECT_EQ(ring.frame, 1000);
  EXPECT_EQ(ring.dead, 0);
  // At 1010 the shot lies inside the radius of 1020 that the next tick reaches, the same tick that
  // ends the ring.
  Bullet& late = Spawn(field, 0, 1010, 0, 1);
  Tick(ring, field);
  EXPECT_EQ(ring.dead, 1);
  EXPECT_EQ(late.dead, 1);
  EXPECT_EQ(field.dropItems.size(), 6u);
}

}  // namespace

namespace {

TEST(FallingShots, BlockBreakerAndWaterDrop) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.SpawnBlock(10, 12, 12);  // a floor tile at (480, 480)
  Bullet& breaker = Spawn(field, 48, 500, 300, 1);
  Bullet& drop = Spawn(field, 56, 500, 300, 1);
  Tick(breaker, field);
  Tick(drop, field);
  EXPECT_FLOAT_EQ(breaker.y, 300.3f);
  EXPECT_FLOAT_EQ(drop.y, 300.5f);
  for (int i = 0; i < 60 && breaker.dead == 0; ++i) Tick(breaker, field);
  for (int i = 0; i < 60 && drop.dead == 0; ++i) Tick(drop, field);
  EXPECT_EQ(breaker.dead, 1);
  EXPECT_EQ(drop.dead, 1);
  EXPECT_LT(breaker.y, 500.0f);  // stopped at the tile, not below it
  EXPECT_LT(drop.y, 500.0f);
  EXPECT_LE(drop.fallSpeed, 12.0f);

  // Without a block the breaker falls on for ever; the drop leaves at 900.
  Bullet& deep = Spawn(field, 48, 100, 300, 1);
  Bullet& water = Spawn(field, 56, 100, 300, 1);
  Tick(deep, field, 200);
  EXPECT_EQ(deep.dead, 0);
  // This also shows that the breaker is not held to the drop's limit of 12: with that limit, 200
  // frames would end near 2466, while a free fall ends near 6330.
  EXPECT_GT(deep.y, 3000.0f);
  for (int i = 0; i < 200 && water.dead == 0; ++i) Tick(water, field);
  EXPECT_EQ(water.fallSpeed, 12.0f);
  EXPECT_GT(water.y, 900.0f);
  // The drop dies in the first frame past 900 and moves at most 12 pixels a frame, so it cannot
  // end beyond 912.
  EXPECT_LT(water.y, 913.0f);
}

// The blast uses up its single frame only when no overlay is open; paused, it waits without harm
// to itself.
TEST(BombBlast, OneRunningFrameBreaksBlocksSilently) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.SpawnBlock(35, 5, 5);
  Bullet& bomb = Spawn(field, 49, 220, 220, 1);
  EXPECT_EQ(bomb.radius, 150.0f);
  field.overlayMode = 1;
  Tick(bomb, field);
  EXPECT_EQ(bomb.dead, 0);
  field.overlayMode = 0;
  Tick(bomb, field);
  EXPECT_EQ(bomb.dead, 1);
  EXPECT_EQ(field.blocks.back()->dead, 1);
  EXPECT_EQ(CountExplosions(field, 39), 1);
  // The bomb's own sound is the whole list. A block of the same type broken by the fire spell adds
  // sound 1, and here that one is missing.
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({26}));
}

// Kind 51 shows an aim by an effect of type 25 and its trail by type 4, so both rhythms can be
// read from the effects alone.
TEST(SpearShot, ReaimsThreeTimesWithASparkAndTrailsFaster) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  PlacePlayer(field, 500, 900);
  Bullet& shot = Spawn(field, 51, 500, 300, 1, 0.0f, 2);
  std::vector<int> aims, trails;
  for (int frame = 1; frame <= 66; ++frame) {
    // Clearing before each tick means that the counts below belong to this frame only.
    field.explosions.Clear();
    Tick(shot, field);
    if (CountExplosions(field, 25) > 0) aims.push_back(frame);
    if (CountExplosions(field, 4) > 0) trails.push_back(frame);
    PlacePlayer(field, shot.x + (frame % 2 == 0 ? 400.0f : 0.0f), shot.y + 400);
  }
  EXPECT_EQ(aims, std::vector<int>({20, 40, 60}));
  // The gap between trail puffs shrinks at each aim: frames divisible by 6 before 20, by 5 from
  // 20, by 4 from 40 and by 3 from 60. That is why 20 follows 18 directly, and 63 follows 60.
  EXPECT_EQ(trails, std::vector<int>({6, 12, 18, 20, 25, 30, 35, 40, 44, 48, 52, 56, 60, 63, 66}));
}

TEST(DashStrike, FlyingTwentyAFrameAlongItsVariant) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& dash = Spawn(field, 86, 100, 300, 1);
  dash.variant = 0;  // its direction: right
  Tick(dash, field);
  EXPECT_FLOAT_EQ(dash.x, 120);
  ASSERT_EQ(CountExplosions(field, 178), 1);
  const Explosion& slash = *field.explosions.back();
  // The slash is placed from the position after the move: 120 + 10 * 20 = 320. It stands still
  // there while the strike flies toward it, and the count at the end shows it is created once.
  EXPECT_FLOAT_EQ(slash.x, 320);  // ten steps ahead
  EXPECT_EQ(slash.vx, 0.0f);
  Tick(dash, field, 14);
  EXPECT_EQ(dash.dead, 0);
  Tick(dash, field);
  EXPECT_EQ(dash.dead, 1);
  EXPECT_EQ(CountExplosions(field, 178), 1);
}

// Kind 83 multiplies its speed by the factor before moving: 10 becomes 5, then 2.5, which gives
// 105 and 107.5.
TEST(KatanaWave, RunsOnlyWithoutAnOverlayAndSlows) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& wave = Spawn(field, 83, 100, 300, 1, 0.0f, 10, 0.5f);
  wave.variant = 0;
  wave.turnRate = 1;
  Tick(wave, field);
  EXPECT_FLOAT_EQ(wave.x, 105);
  EXPECT_EQ(CountExplosions(field, 29), 0);
  Tick(wave, field);
  EXPECT_FLOAT_EQ(wave.x, 107.5f);
  EXPECT_EQ(CountExplosions(field, 29), 1);
  EXPECT_EQ(CountExplosions(field, 30), 1);
  field.overlayMode = 2;
  Tick(wave, field);
  EXPECT_FLOAT_EQ(wave.x, 107.5f);
  field.overlayMode = 0;
  // From 2.5 the halving gives 1.25, 0.625 and then 0.3125, which is raised to the lower limit of
  // 0.5.
  Tick(wave, field, 3);
  EXPECT_FLOAT_EQ(wave.speed, 0.5f);  // never below half a pixel
}

// Kind 87 flies and trails effects until it meets a block, then scatters a burst and leaves the
// harm to a new shot of kind 238 on its own side.
TEST(EnemyFireSpell, FliesTwentyAFrameAndBurstsOnABlock) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& fire = Spawn(field, 87, 100, 220, 1, 0.0f);
  Tick(fire, field);
  EXPECT_EQ(fire.x, 120);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({78}));
  EXPECT_EQ(CountExplosions(field, 31), 2);
  // Only the sum is fixed, so the test does not depend on how the three are divided between the
  // two types.
  EXPECT_EQ(CountExplosions(field, 1) + CountExplosions(field, 2), 3);
  field.explosions.Clear();
  field.SpawnBlock(35, 5, 5);
  for (int i = 0; i < 10 && fire.dead == 0; ++i) {
    // The list is emptied before each tick, so what remains after the loop comes from the impact
    // frame alone and the exact counts below hold.
    field.explosions.Clear();
    Tick(fire, field);
  }
  ASSERT_EQ(fire.dead, 1);
  EXPECT_EQ(CountExplosions(field, 140), 2);
  EXPECT_EQ(CountExplosions(field, 141) + CountExplosions(field, 142), 20);
  EXPECT_EQ(CountExplosions(field, 0), 21);  // one at the point and twenty scattered
  const std::vector<Bullet*> blasts = ShotsOfKind(field, 238);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0]->side, 1);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({78, 1}));  // the block's own break sound
}

TEST(PoisonShot, TintedPuffsAndAStraightFlight) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& shot = Spawn(field, 70, 100, 300, 1, 0.0f, 4);
  kit_harness::ClearTrace();
  Tick(shot, field);
  EXPECT_FLOAT_EQ(shot.x, 104);
  const std::vector<KitTraceEvent> puffs = kit_harness::TraceOf("KitDrawImageRotated");
  ASSERT_EQ(puffs.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(puffs[i].green, 255);
    EXPECT_LE(puffs[i].red, 144);
    EXPECT_EQ(puffs[i].blendParam, 255);
  }
  // These are exact comparisons with double literals, so the values must reach the drawing call as
  // doubles; 0.3f widened to a double would not equal 0.3.
  EXPECT_EQ(puffs[0].args[2], 0.3);
  EXPECT_EQ(puffs[1].args[2], 0.5);
  EXPECT_EQ(puffs[2].args[2], 0.8);
}

}  // namespace
