// The player's shots, strikes and the sword wave in the field: speed, looks,
// damage changes, lifetimes and what they leave on walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sound.h"
#include "explosion/effect_trace.h"
#include "platform/kit_test_control.h"
#include "shots/shot_test_support.h"

namespace {

// Held as an int because the tests compare it with the plain int list that PlayedSoundEffects
// gives back.
constexpr int kWallSound = static_cast<int>(SoundEffect::WallHit1);

TEST(StraightShot, MovesSixteenOrWithAccessoryTwoTwentyFivePixelsAlongItsAxis) {
  struct Case {
    int16_t accessory;
    float angle;
    float dx, dy;
  };
  // The angles come from the shared direction constants because the axis movers compare for
  // equality; a nearly equal angle could take another branch. Up is the negative y direction here.
  for (const Case& c : {Case{0, 0, 16, 0}, Case{2, 0, 25, 0}, Case{0, kShotLeft, -16, 0},
                        Case{2, kShotDown, 0, 25}, Case{0, kShotUp, 0, -16}}) {
    SCOPED_TRACE(c.accessory);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    f.game().equippedAccessories[0] = c.accessory;
    Bullet& b = Spawn(field, 1, 300, 300, 0, c.angle);
    f.RunFrames(3);
    // Whole-number steps from 300 add up without rounding, so the floats are compared exactly:
    // three frames at 25 give 375, three at -16 give 252.
    EXPECT_EQ(std::vector<float>({b.x, b.y}), std::vector<float>({300 + 3 * c.dx, 300 + 3 * c.dy}));
  }
}

TEST(StraightShot, FirstTwoCharactersDrawFifteenCellsInThreeFadingPasses) {
  for (const uint8_t character : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(int(character));
    FieldFixture f;
    f.game().character = character;
    SceneField& field = EmptyShotField(f);
    FakeSheets(f.game());
    Bullet& b = Spawn(field, 1, 300, 200, 0, kShotLeft);
    // Gives each pass its own x. With half of the 70-pixel cell taken off, 300, 320 and 340 become
    // 265, 285 and 305, which is 265 + 20 * pass. The first value also shows that the shot is
    // drawn where it stood before this update's move.
    b.history.x[1] = 320;
    b.history.x[2] = 340;
    KitTestQueueRandom({2});
    // Cleared last, right before the update, so the trace holds this one update's draws and
    // nothing from the setup.
    kit_harness::ClearTrace();
    b.Update(&field);
    const auto draws = EffectDraws();
    // A wrong count has to stop the test here: a sixteenth draw would make pass 3 below and read
    // past the three blend parameters.
    ASSERT_EQ(draws.size(), 15u);
    for (size_t i = 0; i < draws.size(); ++i) {
      SCOPED_TRACE(i);
      const EffectDraw& d = draws[i];
      const int pass = static_cast<int>(i / 5);
      EXPECT_EQ(std::vector<int>({d.image, d.x, d.y, d.srcX, d.srcY, d.width, d.height, d.mirror,
                                  d.blendMode, d.blendParam}),
                std::vector<int>({kBulletSheetBase + 0, 265 + 20 * pass, 175, character == 2 ? 70 : 0,
                                  100, 70, 50, 1, kAdd, std::vector<int>{128, 32, 16}[pass]}));
    }
  }
}

TEST(StraightShot, AWallEndsItWithTheWallBurstAndSound) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.SpawnBlock(10, 5, 5);  // a solid tile at (200, 200)
  // One 16-pixel step takes the shot from 190 to 206, past the tile's left edge at 200, and y 210
  // lies within the tile's height, so a single update is enough for the contact.
  Bullet& b = Spawn(field, 1, 190, 210);
  b.Update(&field);
  EXPECT_EQ(b.dead, 1);
  EXPECT_EQ(ExplosionTypes(field), std::vector<int16_t>({27}));
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({kWallSound}));
}

TEST(StraightShot, ThirdCharactersShotLosesTwoDamageAFrameDownToSixAndPales) {
  FieldFixture f;
  f.game().character = 3;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  Bullet& b = Spawn(field, 1, 100, 300);
  ASSERT_EQ(b.damage, 50);
  std::vector<int> damages;
  // Going from 50 to 6 by twos takes 22 updates, so damages[21] is the first 6. The three updates
  // after that show that the damage stays there.
  for (int i = 0; i < 25; ++i) {
    kit_harness::ClearTrace();
    // Taken before the update because the colour and scale follow the damage the shot had when it
    // was drawn, not the lowered one. In the first frame that is 50: blue 255 - 250 = 5 and scale
    // 1.5. At 6 it is blue 225 and scale 1.5 - 0.88 = 0.62.
    const int before = b.damage;
    b.Update(&field);
    damages.push_back(b.damage);
    const auto draws = EffectDraws();
    ASSERT_GE(draws.size(), 12u);
    for (const EffectDraw& d : draws) {
      ASSERT_EQ(std::vector<int>({d.image, d.red, d.green, d.blue}),
                std::vector<int>({kBulletSheetBase + 15, 255, 64, 255 - 5 * before}));
      ASSERT_NEAR(d.scale, 1.5 - std::min(1.0, (50.0 - before) / 50.0), 1e-6);
    }
    // Each pass starts with its own blend: alpha 128, alpha 168, none.
    EXPECT_EQ(std::vector<int>({draws[0].blendMode, draws[0].blendParam}), std::vector<int>({kAlpha, 128}));
  }
  EXPECT_EQ(std::vector<int>(damages.begin(), damages.begin() + 3), std::vector<int>({48, 46, 44}));
  EXPECT_EQ(damages[21], 6);
  EXPECT_EQ(damages.back(), 6);
}

TEST(LargeShot, TheVariantMultipliesTheDamageOnceOnTheFirstUpdate) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // Spawned directly because the Spawn helper passes variant 0; here the variant is the 2 near the
  // end of the argument list.
  field.SpawnBullet(BulletKind::BigShot, 300, 300, 0, 0, 0, 1, 0, 2, 0);
  Bullet& b = *field.bullets.back();
  ASSERT_EQ(b.damage, 60);
  f.RunFrames(1);
  EXPECT_EQ(b.damage, 120);
  f.RunFrames(5);
  // Five more updates leave 60 * 2 alone; a factor applied per update would have doubled it again
  // each time.
  EXPECT_EQ(b.damage, 120);
  // The shot was spawned with speed 0, so the 15 pixels a frame come from the kind itself: six
  // frames lead to 390.
  EXPECT_EQ(b.x, 300 + 6 * 15);
  // Under an open window too: the multiplication is not a step of play.
  field.overlayMode = 1;
  field.SpawnBullet(BulletKind::BigShot2, 300, 300, kShotDown, 0, 0, 1, 0, 3, 0);
  Bullet& paused = *field.bullets.back();
  f.RunFrames(2);
  // The damage has become 60 * 3 = 180 while y is still 300 after two frames: the window holds
  // back the movement but not the multiplication.
  EXPECT_EQ(std::vector<float>({float(paused.damage), paused.y}), std::vector<float>({180, 300}));
}

TEST(MeleeStrike, SecondCharactersFinisherDealsItsLevelsDamageFromTheFirstFrame) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    FieldFixture f;
    f.game().character = 2;
    SetUpgradeLevels(f.game(), level, 0);
    SceneField& field = EmptyShotField(f);
    field.player.comboStep = 3;
    Bullet& strike = Spawn(field, 62, 300, 300, 0, 0, 10);
    // A value that no level gives, so the check below proves that the strike's damage is replaced
    // and not added to. Levels 0 to 3 must give 220, 230, 240 and 250.
    strike.damage = 7;
    strike.Update(&field);
    EXPECT_EQ(strike.damage, 220 + 10 * level);
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::KatanaSwing1)}));
  }
  // Not at another combo step.
  FieldFixture f;
  f.game().character = 2;
  SceneField& field = EmptyShotField(f);
  field.player.comboStep = 2;
  Bullet& strike = Spawn(field, 62, 300, 300, 0, 0, 10);
  // Read from the shot instead of written out, since what counts here is that the update leaves
  // the damage as it was spawned.
  const int16_t initial = strike.damage;
  strike.Update(&field);
  EXPECT_EQ(strike.damage, initial);
}

TEST(MeleeStrike, GoesOnThroughWallsWithTheWallSoundEachContactFrameAndEndsAtFrameEleven) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.SpawnBlock(10, 5, 5);  // a solid tile at (200, 200) to (240, 240)
  // The first character's air strike: a box of half-size 20.
  Bullet& strike = Spawn(field, 63, 160, 220, 0, 0, 10);
  std::vector<float> xs;
  int updates = 0;
  // The cap of 20 updates keeps a strike that never dies from hanging the test; the count below
  // then fails instead.
  while (strike.dead == 0 && updates < 20) {
    strike.Update(&field);
    xs.push_back(strike.x);
    ++updates;
  }
  EXPECT_EQ(updates, 11);
  EXPECT_EQ(xs[0], 170);
  EXPECT_EQ(xs[10], 270);
  // From x 190 to 250 its box overlaps the tile: seven contact frames.
  std::vector<int> expected(1, static_cast<int>(SoundEffect::KatanaSwing1));
  // At x 180 the box's right edge is at 200 and merely touches the tile; at 190 it reaches 210 and
  // overlaps. At 250 its left edge is 230, still inside, and at 260 it is 240, outside again. In
  // steps of 10 that makes seven sounds, all after the swing.
  expected.insert(expected.end(), 7, kWallSound);
  EXPECT_EQ(f.PlayedSoundEffects(), expected);
}

TEST(MeleeStrike, TheSkilledStrikeMovesItsSpeedWithBurstsOnEvenFramesAndAGlowEveryFrame) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& strike = Spawn(field, 236, 300, 300, 0, 0, 20);
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    // Without this the list would pile up over the frames, and the comparison below could not tell
    // which frame made which effect.
    field.explosions.Clear();
    strike.Update(&field);
    EXPECT_EQ(strike.x, 300 + 20 * (frame + 1));
    EXPECT_EQ(ExplosionTypes(field),
              frame % 2 == 0 ? std::vector<int16_t>({8, 36}) : std::vector<int16_t>({36}));
  }
}

TEST(MeleeStrike, FirstCharactersAfterImagesFadeByFrame) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  Bullet& strike = Spawn(field, 62, 300, 300, 0, 0, 10);
  // The blend values below hold for this frame; they would differ for a strike drawn at another
  // age.
  strike.frame = 2;
  kit_harness::ClearTrace();
  field.overlayMode = 1;  // drawn, not moved
  strike.Update(&field);
  const auto draws = EffectDraws();
  // 4 + 6 + 8 + 10 draws over the four passes. The nested loops index the draws by that sum, so a
  // shorter list must stop the test here.
  ASSERT_EQ(draws.size(), 28u);
  const int blends[4] = {16 - 24, 32 - 24, 64 - 24, 128 - 26};
  const int counts[4] = {4, 6, 8, 10};
  size_t i = 0;
  for (int pass = 0; pass < 4; ++pass) {
    for (int n = 0; n < counts[pass]; ++n, ++i) {
      const EffectDraw& d = draws[i];
      EXPECT_EQ(std::vector<int>({d.image, d.x, d.y, d.srcX, d.srcY, d.width, d.height, d.blendMode}),
                std::vector<int>({kBulletSheetBase + 6, 265, 275, 0, 100, 70, 50, kAdd}));
      // The kit clamps what goes below 0.
      EXPECT_EQ(d.blendParam, std::max(0, blends[pass]));
    }
  }
  EXPECT_EQ(strike.x, 300);
}

TEST(RisingStrike, RisesUnseenWithItsLevelsEmbersAndEndsAtFrameEleven) {
  struct Case {
    int level;
    int embersPerFrame;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{3, 7}}) {
    SCOPED_TRACE(c.level);
    FieldFixture f;
    // The level has to be set before the strike is spawned and updated, because the number of
    // embers is read from the skill states and not from the shot.
    SetUpgradeLevels(f.game(), c.level, 0);
    SceneField& field = EmptyShotField(f);
    FakeSheets(f.game());
    Bullet& strike = Spawn(field, 64, 300, 600, 0, 0, 20);
    kit_harness::ClearTrace();
    field.explosions.Clear();
    strike.Update(&field);
    EXPECT_TRUE(EffectDraws().empty());
    EXPECT_EQ(strike.y, 580);
    EXPECT_EQ(CountOf(ExplosionTypes(field), 31), c.embersPerFrame);
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::KatanaSwing1),
                                                        static_cast<int>(SoundEffect::Cqc1)}));
    // One update has already run above, so the helper counts ten more; adding it back gives the
    // frame the strike ends in.
    EXPECT_EQ(UpdatesUntilDead(strike, field) + 1, 11);
  }
}

TEST(OneFrameShots, DecoyAndFlashStrikeLastOneUpdate) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.overlayMode = 1;
  Bullet& decoy = Spawn(field, 47, 300, 300);
  Bullet& flash = Spawn(field, 67, 300, 300);
  decoy.Update(&field);
  flash.Update(&field);
  // The open window tells the two apart: the decoy dies in spite of it, while the flash strike
  // waits and uses up its one update after the window has closed.
  EXPECT_EQ(std::vector<int>({decoy.dead, flash.dead}), std::vector<int>({1, 0}));
  field.overlayMode = 0;
  flash.Update(&field);
  EXPECT_EQ(flash.dead, 1);
}

TEST(SpiritShot, FliesAlongItsAngleWithoutAFactorAndDrawsTwelveAfterImages) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  // The last argument is a speed factor of 0.5, given so that the speed check at the end means
  // something: a kind that used it would be down to 2.5 after two updates.
  Bullet& b = Spawn(field, 68, 300, 300, 0, 0.5f, 10, 0.5f);
  kit_harness::ClearTrace();
  b.Update(&field);
  const auto draws = EffectDraws();
  ASSERT_EQ(draws.size(), 12u);
  for (const EffectDraw& d : draws)
    EXPECT_EQ(std::vector<double>({double(d.image), d.scale, double(d.blendParam)}),
              std::vector<double>({double(kBulletSheetBase + 9), 0.75, 255}));
  EXPECT_FLOAT_EQ(b.x, 300 + 10 * std::cos(0.5f));
  EXPECT_FLOAT_EQ(b.y, 300 + 10 * std::sin(0.5f));
  b.Update(&field);
  EXPECT_FLOAT_EQ(b.speed, 10);
}

TEST(SwordWave, SpeedsUpAlongItsAngleAndLivesOnFarOffScreen) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  Bullet& wave = Spawn(field, 80, 300, 300, 0, 0.25f, 5);
  kit_harness::ClearTrace();
  wave.Update(&field);
  EXPECT_FLOAT_EQ(wave.x, 300 + 5 * std::cos(0.25f));
  // The position above used the full 5 and the speed is 5.1 afterwards, so the wave moves first
  // and speeds up second.
  EXPECT_FLOAT_EQ(wave.speed, 5 * 1.02f);
  const auto draws = EffectDraws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].op, "KitDrawImageRotated");
  EXPECT_EQ(std::vector<int>({draws[0].image, draws[0].blendMode, draws[1].blendMode, draws[1].blendParam}),
            std::vector<int>({kEffectSheetBase + 37, kNone, kAdd, 200}));
  EXPECT_DOUBLE_EQ(draws[0].scale, 1.5);

  // Under an open window it neither draws nor moves.
  field.overlayMode = 1;
  // The first update has already moved the wave, so the check needs its present x and not the
  // spawn position.
  const float x = wave.x;
  kit_harness::ClearTrace();
  wave.Update(&field);
  EXPECT_TRUE(EffectDraws().empty());
  EXPECT_EQ(wave.x, x);

  field.overlayMode = 0;
  // Far to the right of the camera, which stands at the origin; a kind that ends off the view
  // would die in the next update.
  wave.x = 2000 + 1024;
  wave.Update(&field);
  EXPECT_EQ(wave.dead, 0);
}

TEST(SwordWave, AnEnemyWaveOnABlockEndsInFireAndABlast) {
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    field.SpawnBlock(10, 5, 5);
    // Placed inside the tile, which spans 200 to 240 both ways, with speed 0, so the contact does
    // not depend on any movement.
    Bullet& wave = Spawn(field, 80, 210, 220, side, 0, 0.5f);
    wave.Update(&field);
    EXPECT_EQ(wave.dead, 1);
    const std::vector<int16_t> types = ExplosionTypes(field);
    EXPECT_EQ(CountOf(types, 140), 2);
    // The two effect types are counted together because the test fixes their total of 20 and not
    // how they share it.
    EXPECT_EQ(CountOf(types, 141) + CountOf(types, 142), side == 1 ? 20 : 0);
    const std::vector<int16_t> kinds = BulletKinds(field);
    EXPECT_EQ(CountOf(kinds, 238), side == 1 ? 1 : 0);
    if (side == 1) {
      // The blast was spawned last, so it is at the back of the list. It has to carry the enemy's
      // side, or it would count as the player's own shot.
      EXPECT_EQ(field.bullets.back()->side, 1);
    }
  }
}

}  // namespace
