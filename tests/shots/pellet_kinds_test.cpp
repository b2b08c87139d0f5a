// Pellets, emitters and barrages in the field: what they throw, in which
// order and with which values, how they move and what they draw.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/sound.h"
#include "explosion/effect_trace.h"
#include "shots/shot_test_support.h"

namespace {

// Copies the pointers, so a test can index or erase entries without changing the field's own list.
std::vector<Bullet*> Shots(SceneField& field) {
  std::vector<Bullet*> shots;
  for (Bullet* b : field.bullets) shots.push_back(b);
  return shots;
}

// The angles of the shots after the first `skip`, in degrees relative to
// `base`, to a thousandth.
std::vector<float> AnglesAfter(SceneField& field, size_t skip, float base) {
  std::vector<float> degrees;
  const std::vector<Bullet*> shots = Shots(field);
  for (size_t i = skip; i < shots.size(); ++i) {
    float d = ShotDegrees(shots[i]->angle - base);
    // Rounding removes float noise, so that 29.99998 becomes 30 and whole lists can be compared
    // with EXPECT_EQ.
    degrees.push_back(std::round(d * 1000.0f) / 1000.0f);
  }
  return degrees;
}

// Returns the newest shot, which SpawnBullet appends at the back. Side and param are cut to 8
// bits, so only 0 to 255 arrive unchanged.
Bullet& SpawnFull(SceneField& field, int16_t kind, float x, float y, float angle, float speed, int side,
                  float factor, int param, float variant, float turnRate) {
  field.SpawnBullet(static_cast<BulletKind>(kind), x, y, angle, speed, static_cast<uint8_t>(side), factor,
                    static_cast<uint8_t>(param), variant, turnRate);
  return *field.bullets.back();
}

TEST(Emitters, Ring8ThrowsEightPelletsThatMoveInTheSameWalk) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  Bullet& ring = SpawnFull(field, 32, 400, 300, 0, 4, 1, 1.0f, 34, 2, 0.01f);
  kit_harness::ClearTrace();
  // A whole frame is run here, not a single Update, because the point is that the walk over the
  // list also reaches pellets appended while it is under way.
  f.RunFrames(1);
  EXPECT_EQ(ring.dead, 1);
  // The dead ring goes in the next walk; its pellets follow it.
  ASSERT_EQ(field.bullets.size(), 9u);
  const float expected[8] = {360, 315, 270, 225, 180, 135, 90, 45};
  std::vector<Bullet*> shots = Shots(field);
  // With the ring taken out of the copy, index i matches expected[i].
  shots.erase(shots.begin());
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const Bullet& p = *shots[static_cast<size_t>(i)];
    EXPECT_EQ(p.type, 0);  // param 34 rides along; it never picks the kind
    EXPECT_EQ(std::vector<float>({p.speed, float(p.side), p.speedFactor, float(p.param), p.variant,
                                  p.turnRate}),
              std::vector<float>({4, 1, 1.0f, 34, 2, 0.01f}));
    // The angle has already turned once in the walk that spawned it.
    EXPECT_NEAR(ShotDegrees(p.angle - p.turnRate), expected[i], 1e-3);
    // The move uses the angle from before the turn. For 270 degrees the pellet goes straight up,
    // from (400, 300) to (400, 296).
    const float start = ShotRadians(expected[i]);
    EXPECT_NEAR(p.x, 400 + 4 * std::cos(start), 1e-3);
    EXPECT_NEAR(p.y, 300 + 4 * std::sin(start), 1e-3);
  }
  // The first pellet's angle is 2 pi, not 0.
  EXPECT_NEAR(shots[0]->angle - 0.01f, 2 * 3.141592f, 1e-5);
}

TEST(Emitters, AnEmitterFiresAndDiesOnAFirstUpdateUnderAnOpenWindowAndDrawsNothing) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  field.overlayMode = 1;
  Bullet& ring = SpawnFull(field, 34, 400, 300, 0, 3, 1, 1, 0, 7, 0);  // variant 7: no pellet body
  f.game().graphicsLevel = 2;                                          // and no trail
  kit_harness::ClearTrace();
  ring.Update(&field);
  EXPECT_EQ(ring.dead, 1);
  // The dead ring still heads the list, followed by its twelve pellets; 360 / 12 gives the steps
  // of 30 below. They start at 0 and count up, where kind 32 counts down from 360.
  EXPECT_EQ(BulletKinds(field), std::vector<int16_t>({34, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(AnglesAfter(field, 1, 0),
            std::vector<float>({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
  EXPECT_TRUE(EffectDraws().empty());
}

TEST(Emitters, AimedPatternsAimFirstThenAddTheirOffsetsInOrder) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.player.x = 400;
  field.player.y = 700;  // straight below the emitters
  struct Case {
    int16_t kind;
    std::vector<float> offsets;
  };
  // Each list is in spawn order, which is part of the check: kind 16 goes 15, 30, -30, -15.
  // Offsets are not wrapped, so 337 is not the same as -23 here.
  const Case cases[] = {
      {15, {30, -30}},
      {10, {22.5f, 0, -22.5f}},
      {16, {15, 30, -30, -15}},
      {11, {60, 30, 0, -30, -60}},
      {17, {75, 45, 15, -15, -45, -75}},
      {12, {60, 40, 20, 0, -20, -40, -60}},
      {18, {70, 50, 30, 10, -10, -30, -50, -70}},
      {30, {180, 90, 0, -90}},
      {31, {225, 45, -45, -225}},
      {33, {22, 337, 292, 247, 222, 157, 111, 67}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Without this, shots of the case before would be counted among the new emitter's.
    field.bullets.Clear();
    Bullet& emitter = SpawnFull(field, c.kind, 400, 300, 2.0f, 3, 1, 1, 0, 0, 0);
    emitter.Update(&field);
    // y grows downward, so straight below is plus a quarter turn. The emitter was spawned with
    // angle 2, so this value can only come from aiming.
    EXPECT_FLOAT_EQ(emitter.angle, 3.141592653589793f / 2);
    EXPECT_EQ(AnglesAfter(field, 1, emitter.angle), c.offsets);
  }
}

TEST(Emitters, AimedRing8LeavesA65AndA25DegreeGapAround222) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // The player is level with the ring and to its right, so the aim is 0 and the angles are the
  // bare offsets.
  PlacePlayer(field, 1000, 300);
  Bullet& ring = SpawnFull(field, 33, 400, 300, 0, 3, 1, 1, 0, 0, 0);
  ring.Update(&field);
  const std::vector<float> rel = AnglesAfter(field, 1, 0);
  // Offsets 247, 222 and 157 sit at indices 3, 4 and 5.
  EXPECT_FLOAT_EQ(rel[4] - rel[5], 65);
  // 222 - 157 is 65 and 247 - 222 is 25, while the other neighbours lie 44 to 46 apart.
  EXPECT_FLOAT_EQ(rel[3] - rel[4], 25);
}

TEST(AimedBarrage, FiresTwelveStepsEveryThirdFrameAndKeepsAGivenTurnRatesAngle) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.player.x = 400;
  field.player.y = 0;  // straight above: the barrage must not aim there
  Bullet& barrage = SpawnFull(field, 37, 400, 300, 0.25f, 2, 1, 0.9f, 77, 3, 0.5f);
  std::vector<int> firedAt;
  // Starts at 1 for the barrage itself. Nothing is taken out of the list here, so a change in size
  // means that this update fired.
  size_t seen = 1;
  int frames = 0;
  while (barrage.dead == 0 && frames < 100) {
    barrage.Update(&field);
    ++frames;
    if (field.bullets.size() != seen) firedAt.push_back(frames);
    seen = field.bullets.size();
  }
  // Twelve steps of three frames each. By the frames below, steps 1 to 5, 8 and 9 fire and the
  // others pass without a shot.
  EXPECT_EQ(frames, 36);
  EXPECT_EQ(firedAt, std::vector<int>({3, 6, 9, 12, 15, 24, 27}));
  EXPECT_FLOAT_EQ(barrage.angle, 0.25f);
  EXPECT_EQ(AnglesAfter(field, 1, 0.25f), std::vector<float>({0, 10, -10, 5, -5, -40, 40, -45, 45}));
  const std::vector<Bullet*> shots = Shots(field);
  for (size_t i = 1; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    const Bullet& p = *shots[i];
    // The first five shots keep the barrage's own speed of 2; the four wide ones, at 40 and 45
    // degrees to each side, fly at 3.
    const float speed = i <= 5 ? 2.0f : 3.0f;
    // Factor 0.9 and variant 3 are handed down. Param 77 and turn rate 0.5 are not: the pellets
    // get 0 for both.
    EXPECT_EQ(std::vector<float>({float(p.type), p.speed, float(p.side), p.speedFactor, float(p.param),
                                  p.variant, p.turnRate}),
              std::vector<float>({0, speed, 1, 0.9f, 0, 3, 0}));
  }
}

TEST(AimedBarrage, AimsInItsFirstRunningFrameWithoutATurnRateAndFreezesUnderAWindow) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  PlacePlayer(field, 400, 0);
  Bullet& barrage = SpawnFull(field, 37, 400, 300, 0.25f, 2, 1, 1, 0, 0, 0);
  // While the window is open the barrage does not count, aim or fire, so ten updates leave it as
  // it was spawned. The one-shot emitter of kind 34 above does fire under a window.
  field.overlayMode = 2;
  for (int i = 0; i < 10; ++i) barrage.Update(&field);
  EXPECT_EQ(std::vector<int>({barrage.frame, barrage.timer, int(field.bullets.size())}),
            std::vector<int>({0, 0, 1}));
  EXPECT_FLOAT_EQ(barrage.angle, 0.25f);
  field.overlayMode = 0;
  // Three running updates complete the first step. The aim is now minus a quarter turn, since the
  // player is straight above, and one shot has joined the barrage in the list.
  for (int i = 0; i < 3; ++i) barrage.Update(&field);
  EXPECT_FLOAT_EQ(barrage.angle, -3.141592653589793f / 2);
  EXPECT_EQ(field.bullets.size(), 2u);
}

TEST(DelayedShot, TurnsIntoItsParamKindAimedAtThePlayerAfterVariantFrames) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  PlacePlayer(field, 600, 300);
  struct Case {
    float variant;
    int frames;
  };
  // Variant 0 does not fire at once on spawning: it still takes one update.
  for (const Case& c : {Case{3, 3}, Case{0, 1}}) {
    SCOPED_TRACE(c.variant);
    field.bullets.Clear();
    // The trace is emptied for each case so that the single sound expected below is this shot's
    // own.
    kit_harness::ClearTrace();
    Bullet& shot = SpawnFull(field, 57, 400, 400, 0.5f, 2, 0, 1, 42, c.variant, 6);
    int frames = 0;
    while (shot.dead == 0 && frames < 10) {
      shot.Update(&field);
      ++frames;
      // It does not turn while it flies.
      EXPECT_FLOAT_EQ(shot.angle, 0.5f);
    }
    EXPECT_EQ(frames, c.frames);
    ASSERT_EQ(field.bullets.size(), 2u);
    const Bullet& next = *field.bullets.back();
    // The old shot's fields get new meanings: param 42 becomes the kind and turn rate 6 the speed.
    // The new shot is on side 1 although the old one was on side 0, and it starts where the old
    // one ended.
    EXPECT_EQ(std::vector<float>({float(next.type), next.x, next.y, next.speed, float(next.side),
                                  next.speedFactor, float(next.param), next.variant, next.turnRate}),
              std::vector<float>({42, shot.x, shot.y, 6, 1, 1, 0, 0, 0}));
    // The aim is taken from where the shot has flown to, not from its spawn point at (400, 400).
    EXPECT_FLOAT_EQ(next.angle, std::atan2(300 - shot.y, 600 - shot.x));
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::WallHit1)}));
  }
}

TEST(Pellet, DrawsItsTrailThreeFramesBackAndItsBodyByVariant) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  struct Case {
    float speed;
    uint8_t graphicsLevel;
    int trailSheet;  // -1 none
  };
  // Graphics level 2 drops the trail even at speed 5. Otherwise the expected sheet is 21 at speed
  // 3 and 41 at 2.9.
  for (const Case& c : {Case{3, 0, 21}, Case{2.9f, 1, 41}, Case{5, 2, -1}}) {
    SCOPED_TRACE(c.speed);
    f.game().graphicsLevel = c.graphicsLevel;
    Bullet& p = SpawnFull(field, 0, 200.7f, 100.2f, 0, c.speed, 1, 1, 0, 0, 0);
    // Only slot 3 of the history is filled in. The 10 by 10 trail is centred on it, so 150.9 and
    // 90.5 give the corner (145, 85).
    p.history.x[3] = 150.9f;
    p.history.y[3] = 90.5f;
    kit_harness::ClearTrace();
    p.Update(&field);
    const auto draws = EffectDraws();
    ASSERT_EQ(draws.size(), c.trailSheet < 0 ? 1u : 2u);
    if (c.trailSheet >= 0) {
      const EffectDraw& trail = draws[0];
      EXPECT_EQ(std::vector<int>({trail.x, trail.y, trail.srcX, trail.srcY, trail.width, trail.height,
                                  trail.blendMode, trail.blendParam}),
                std::vector<int>({145, 85, 0, 0, 10, 10, kAlpha, 160}));
      EXPECT_EQ(trail.image, kEffectSheetBase + c.trailSheet);
    }
    const EffectDraw& body = draws.back();
    EXPECT_EQ(body.op, "KitDrawImageRect");
    EXPECT_EQ(body.image, kBulletSheetBase + 1);
    // The body is drawn where the pellet was before this update's move, or the x would differ with
    // the speed. Its corner lies 7 up and left of the centre: 200.7 gives 193 and 100.2 gives 93.
    EXPECT_EQ(std::vector<int>({body.x, body.y, body.srcX, body.srcY, body.width, body.height, body.blendMode}),
              std::vector<int>({193, 93, 0, 0, 15, 15, kNone}));
  }
}

TEST(Pellet, StarLooksTurnWithTheFlightAndAnInvisiblePelletStillHits) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  // Level 2 turns the trail off, so the one draw expected in each case is the body.
  f.game().graphicsLevel = 2;
  struct Case {
    float variant;
    int srcX, srcY;
  };
  // The looks lie in cells of 15 by 15, three to a row: variant 3 is at x 30, and variant 4 starts
  // the second row.
  for (const Case& c : {Case{1, 0, 0}, Case{2, 15, 0}, Case{3, 30, 0}, Case{4, 0, 15}, Case{5, 15, 15}}) {
    SCOPED_TRACE(c.variant);
    Bullet& p = SpawnFull(field, 0, 300, 200, 0.75f, 1, 1, 1, 0, c.variant, 0);
    kit_harness::ClearTrace();
    p.Update(&field);
    const auto draws = EffectDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].op, "KitDrawImageRectRotated");
    EXPECT_EQ(std::vector<int>({draws[0].image, draws[0].x, draws[0].y, draws[0].srcX, draws[0].srcY,
                                draws[0].width, draws[0].height}),
              std::vector<int>({kBulletSheetBase + 8, 300, 200, c.srcX, c.srcY, 15, 15}));
    EXPECT_DOUBLE_EQ(draws[0].scale, 1.0);
    EXPECT_NEAR(draws[0].angle, 0.75, 1e-6);
  }

  // Variant 6 draws no body but still hurts the player.
  Bullet& ghost = SpawnFull(field, 0, field.player.x, field.player.y, 0, 1, 1, 1, 0, 6, 0);
  kit_harness::ClearTrace();
  ghost.Update(&field);
  EXPECT_TRUE(EffectDraws().empty());
  field.player.hp = 10;
  field.player.maxHp = 10;
  field.TestShotAgainstPlayer(ghost);
  EXPECT_EQ(std::vector<int>({ghost.dead, field.player.hp}), std::vector<int>({1, 9}));
}

TEST(LargePellet, HalfScaleBallTintedYellowForVariantOne) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  for (const float variant : {0.0f, 1.0f}) {
    SCOPED_TRACE(variant);
    Bullet& p = SpawnFull(field, 5, 300, 200, 0.5f, 2, 1, 1, 0, variant, 0);
    kit_harness::ClearTrace();
    p.Update(&field);
    const auto draws = EffectDraws();
    ASSERT_EQ(draws.size(), 1u);
    const EffectDraw& d = draws[0];
    // The ball is drawn at its place before the move. Variant 1 takes the blue out of the tint,
    // and red with green makes yellow.
    EXPECT_EQ(std::vector<int>({d.image, d.x, d.y, d.srcX, d.srcY, d.width, d.height, d.red, d.green, d.blue}),
              std::vector<int>({kBulletSheetBase + 2, 300, 200, 42, 32, 156, 156, 255, 255,
                                variant == 1.0f ? 0 : 255}));
    // Half scale turns the 156 pixel source into 78 on the screen. The angle stays 0 although the
    // pellet flies at 0.5, so the ball does not turn with its flight.
    EXPECT_EQ(std::vector<double>({d.scale, d.angle}), std::vector<double>({0.5, 0.0}));
    EXPECT_NEAR(p.x, 300 + 2 * std::cos(0.5f), 1e-4);
  }
}

}  // namespace
