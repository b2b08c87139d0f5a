// The player's spell shots in the field: the amulets' steps and marks, the
// lightning, the spell, fire and star shots, the shard caster, the coin
// zone and the ice shards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/content_tables.h"
#include "core/sound.h"
#include "enemy/enemy.h"
#include "explosion/effect_trace.h"
#include "platform/kit_test_control.h"
#include "shots/shot_test_support.h"

namespace {

// The new enemy is read from the back of the list, so this relies on spawning to append. Tests
// hold several of these references while spawning more, which works because the list stores
// pointers and its growth does not move the enemies.
Enemy& SpawnEnemyAt(SceneField& field, int16_t type, float x, float y) {
  field.SpawnEnemy(1, static_cast<EnemyType>(type), x, y, 0, EnemySpawnBytes{});
  return *field.enemies.back();
}

// Kind and side come in as plain ints and are cast here, so tests can write bare numbers. Several
// tests read the returned bullet after its dead flag is set; they can because they call Update on
// the bullet themselves.
Bullet& SpawnWith(SceneField& field, int16_t kind, float x, float y, float angle, float speed, int side,
                  float variant, float factor = 1) {
  field.SpawnBullet(static_cast<BulletKind>(kind), x, y, angle, speed, static_cast<uint8_t>(side), factor, 0, variant, 0);
  return *field.bullets.back();
}

// The step is speed times sine in x and speed times cosine in y, so angle 0 moves down the screen
// and a quarter turn moves right. The tables hold thousandths and the product is cut towards zero:
// for -0.5 rad, 20 * -469 / 1000 = -9.38 gives -9, and 20 * 883 / 1000 = 17.66 gives 17.
TEST(Amulet, StepsByTheWholeDegreeTablesWrappingAnyAngle) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  struct Case {
    float angle;
    float dx, dy;
  };
  // -0.5 rad is -28 whole degrees, read at 332: sine -469, cosine 883.
  const Case cases[] = {{1.570796f, 20, 0}, {0.75f * 3.141592f, 14, -14}, {0, 0, 20},
                        {-0.5f, -9, 17},    {4.712388f, -20, 0},          {-4.712388f, 20, 0}};
  // Pins the index and scale the -0.5 case depends on, so a changed table stops the test here and
  // not in the middle of the cases.
  ASSERT_EQ(SineTable[332], -469);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Bullet& amulet = SpawnWith(field, 60, 500, 300, c.angle, 20, 0, 0);
    amulet.Update(&field);
    EXPECT_EQ(std::vector<float>({amulet.x - 500, amulet.y - 300}), std::vector<float>({c.dx, c.dy}));
  }
}

TEST(Amulet, StrikeAmuletMarksLiveEnemiesWithinItsLevelsReach) {
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    FieldFixture f;
    SetUpgradeLevels(f.game(), 0, level);
    SceneField& field = EmptyShotField(f);
    const float reach = std::vector<float>{70, 85, 105}[static_cast<size_t>(level)];
    // The amulet ends its step at (300, 300).
    Enemy& inside = SpawnEnemyAt(field, 2, 300 + reach - 0.5f, 300);
    Enemy& outside = SpawnEnemyAt(field, 2, 300, 300 - reach);
    // The prop, the dying enemy and the dead one all stand 10 pixels from the end point, inside
    // the smallest reach, so distance cannot be what leaves them unmarked.
    Enemy& prop = SpawnEnemyAt(field, 13, 300, 310);
    Enemy& dying = SpawnEnemyAt(field, 2, 300, 310);
    dying.state = 10;
    Enemy& dead = SpawnEnemyAt(field, 2, 300, 310);
    dead.dead = 1;
    Bullet& amulet = SpawnWith(field, 60, 300, 280, 0, 20, 0, 0);
    amulet.Update(&field);
    EXPECT_EQ(std::vector<int>({inside.strikeMark, outside.strikeMark, prop.strikeMark, dying.strikeMark,
                                dead.strikeMark}),
              std::vector<int>({1, 0, 0, 0, 0}));
    // Marking an enemy does not use the amulet up; it goes on flying and can mark more.
    EXPECT_EQ(amulet.dead, 0);
  }
}

TEST(Amulet, LeavingTheScreenReleasesEveryStrikeMark) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Enemy& earlier = SpawnEnemyAt(field, 2, 600, 300);
  earlier.strikeMark = 1;  // left by another amulet of the cast
  Enemy& near = SpawnEnemyAt(field, 2, 1150, 300);
  // One step takes the amulet from 1110 to 1130, where it ends, 20 pixels from near and 530 from
  // earlier. The release therefore has to cover enemies far outside the amulet's own reach.
  Bullet& amulet = SpawnWith(field, 60, 1110, 300, 1.570796f, 20, 0, 0);
  amulet.Update(&field);
  EXPECT_EQ(amulet.dead, 1);
  EXPECT_EQ(std::vector<int>({earlier.strikeMark, near.strikeMark}), std::vector<int>({0, 0}));
  // Two lightning shots for two enemies, although near began without a mark: the last step has to
  // mark it before the release runs.
  EXPECT_EQ(CountOf(BulletKinds(field), 65), 2);
}

TEST(Amulet, StackAmuletMarksOnlyDollsWithinNinetyNineAndReleasesByStacking) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Enemy& at99 = SpawnEnemyAt(field, 72, 399, 300);
  Enemy& at100 = SpawnEnemyAt(field, 74, 200, 300);
  Enemy& other = SpawnEnemyAt(field, 2, 310, 300);
  // State 10 keeps an enemy from getting a strike mark, but not a stack mark: this doll is
  // expected to be marked.
  Enemy& dying = SpawnEnemyAt(field, 74, 290, 300);
  dying.state = 10;
  // The first step ends at (300, 300), which puts the dolls at distances of exactly 99 and 100,
  // one on each side of the limit.
  Bullet& amulet = SpawnWith(field, 66, 300, 280, 0, 20, 0, 0);
  amulet.Update(&field);
  EXPECT_EQ(std::vector<int>({at99.stackMark, at100.stackMark, other.stackMark, dying.stackMark}),
            std::vector<int>({1, 0, 0, 1}));
  // On a wall it ends and the marks become stacks.
  field.SpawnBlock(10, 7, 8);  // (280, 320) to (320, 360)
  // This step reaches (300, 320), inside the block. From there at99 is about 101 pixels away, so
  // its stack has to come from the mark set in the step before.
  amulet.Update(&field);
  EXPECT_EQ(amulet.dead, 1);
  EXPECT_EQ(std::vector<int>({at99.stackMark, at99.markCount, dying.markCount, at100.markCount}),
            std::vector<int>({0, 1, 1, 0}));
  // Unlike the strike amulet, the stack amulet releases its marks without any lightning.
  EXPECT_EQ(CountOf(BulletKinds(field), 65), 0);
}

TEST(Lightning, HitsInItsFirstTwoPassesBurstsAtFrameOneAndEndsAtThirtyOne) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& bolt = SpawnWith(field, 65, 300, 300, 0, 20, 0, 0);
  std::vector<int> noCollision;
  int updates = 0;
  // The limit of 50 keeps a bolt that never ends from hanging the test. Clearing the explosions
  // before each update ties the counts below to that single pass.
  while (bolt.dead == 0 && updates < 50) {
    field.explosions.Clear();
    bolt.Update(&field);
    ++updates;
    noCollision.push_back(bolt.noCollision);
    // The whole burst belongs to the second update, 100 of type 23 and 5 of type 9; the total of
    // 105 rules out any other type.
    if (updates == 2) {
      const std::vector<int16_t> types = ExplosionTypes(field);
      EXPECT_EQ(std::vector<int>({CountOf(types, 23), CountOf(types, 9), int(types.size())}),
                std::vector<int>({100, 5, 105}));
    } else {
      EXPECT_TRUE(field.explosions.empty()) << updates;
    }
  }
  EXPECT_EQ(updates, 31);
  // The flag is recorded after each update: still clear after the first, set from the second on.
  EXPECT_EQ(std::vector<int>(noCollision.begin(), noCollision.begin() + 3), std::vector<int>({0, 1, 1}));
}

TEST(Lightning, DrawsAColumnOfThirtyLessItsFramePairsWhenItsRollAllows) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  Bullet& bolt = SpawnWith(field, 65, 300, 600, 0, 20, 1, 0);
  // With frame 26 the column has 30 - 26 = 4 pairs of an upper and a lower half, hence 8 draws.
  // The four cases share this bolt, so the count also relies on the frame standing still while
  // overlayMode is 1.
  bolt.frame = 26;
  struct Case {
    int roll;
    int upperX, lowerX;
    size_t draws;
  };
  for (const Case& c : {Case{2, 0, 0, 8}, Case{3, 128, 0, 8}, Case{6, 128, 128, 8}, Case{7, 0, 0, 0}}) {
    SCOPED_TRACE(c.roll);
    field.overlayMode = 1;
    KitTestQueueRandom({c.roll});
    kit_harness::ClearTrace();
    bolt.Update(&field);
    const auto draws = EffectDraws();
    ASSERT_EQ(draws.size(), c.draws);
    if (draws.empty()) continue;
    // The upper half runs from y 88 to 88 + 512 = 600, the bolt's own y, and the lower half starts
    // there. Both begin at 300 - 64 = 236, which centres the 128 pixel width on the bolt. The roll
    // picks source column 0 or 128 for each half.
    EXPECT_EQ(std::vector<int>({draws[0].x, draws[0].y, draws[0].srcX, draws[0].width, draws[0].height,
                                draws[1].x, draws[1].y, draws[1].srcX}),
              std::vector<int>({236, 88, c.upperX, 128, 512, 236, 600, c.lowerX}));
    EXPECT_EQ(std::vector<int>({draws[0].blendMode, draws[0].blendParam, draws[0].green}),
              std::vector<int>({kAdd, 32, 128}));
  }
}

TEST(SpellShot, MovesFifteenPixelsByItsFacingAndEndsAtStepTwentySix) {
  for (const float variant : {0.0f, 1.0f}) {
    SCOPED_TRACE(variant);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    // The speed of 20 given here has no effect on the distance: 26 updates of 15 pixels end at 890
    // for variant 0 and at 110 for variant 1.
    Bullet& shot = SpawnWith(field, 100, 500, 300, 0, 20, 0, variant);
    int updates = 0;
    while (shot.dead == 0 && updates < 50) {
      shot.Update(&field);
      ++updates;
    }
    EXPECT_EQ(updates, 26);
    EXPECT_EQ(shot.x, variant == 0 ? 500 + 26 * 15 : 500 - 26 * 15);
  }
}

TEST(FireSpell, AWallLeavesFireTheLevelsBlastAndDebrisWithoutItsFirstPiece) {
  struct Case {
    int level;
    int16_t blast;  // 0 none
    int glows;
  };
  for (const Case& c : {Case{0, 0, 2}, Case{1, 237, 12}, Case{2, 238, 22}}) {
    SCOPED_TRACE(c.level);
    FieldFixture f;
    SetUpgradeLevels(f.game(), 0, c.level);
    f.game().graphicsLevel = 2;
    SceneField& field = EmptyShotField(f);
    // Blocks are 40 pixels wide, so this one covers (200, 200) to (240, 240), and the fire spawned
    // at x 170 meets it within a single update.
    field.SpawnBlock(10, 5, 5);
    Bullet& fire = SpawnWith(field, 101, 170, 220, 0, 20, 0, 0);
    fire.Update(&field);
    EXPECT_EQ(fire.dead, 1);
    EXPECT_EQ(f.PlayedSoundEffects().front(), static_cast<int>(SoundEffect::SpellFire));
    const std::vector<int16_t> types = ExplosionTypes(field);
    EXPECT_EQ(CountOf(types, 31), 2);
    // The three glow types are counted together because only their sum is fixed: 2, 12 and 22, ten
    // more for each level.
    EXPECT_EQ(CountOf(types, 140) + CountOf(types, 141) + CountOf(types, 142), c.glows);
    EXPECT_EQ(CountOf(types, 0), 20);
    EXPECT_EQ(CountOf(BulletKinds(field), c.blast), c.blast == 0 ? 0 : 1);
    if (c.blast != 0) {
      // The blast is the last bullet spawned and has to keep the side of the fire that caused it.
      EXPECT_EQ(field.bullets.back()->side, 0);
    }
  }
}

TEST(StarShot, WaitsItsVariantThenFliesByTheTablesFromStepTwentyOneWithItsLevelsDamage) {
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    FieldFixture f;
    SetUpgradeLevels(f.game(), 0, level);
    f.game().equippedAccessories[0] = 10;  // scales Init's damage only
    SceneField& field = EmptyShotField(f);
    Bullet& star = SpawnWith(field, 102, 500, 300, 1.570796f, 20, 0, 10);
    // These equal 15 percent of 30, 60 and 90 with the fraction dropped. The first frame then sets
    // the full value, so the accessory's scaling does not last.
    const int16_t scaled[3] = {4, 9, 13};
    EXPECT_EQ(star.damage, scaled[level]);
    f.RunFrames(1);
    EXPECT_EQ(star.damage, 30 * (level + 1));
    // Ten frames in all use up the variant of 10 while step stays at 0. Twenty more raise step
    // without moving the star, and the next one moves it by its speed, from 500 to 520.
    f.RunFrames(9);
    EXPECT_EQ(std::vector<float>({star.x, star.variant, float(star.step)}), std::vector<float>({500, 0, 0}));
    f.RunFrames(20);
    EXPECT_EQ(std::vector<float>({star.x, float(star.step)}), std::vector<float>({500, 20}));
    f.RunFrames(1);
    EXPECT_EQ(std::vector<float>({star.x, float(star.step)}), std::vector<float>({520, 21}));
  }
}

TEST(ShardCaster, ThrowsThreeBoltsAtFramesElevenAndTwentyOneThenEnds) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& caster = SpawnWith(field, 103, 500, 300, 0, 0, 0, 0);
  int updates = 0;
  const std::vector<int> throwFrames = ThrowingUpdates(caster, field, 50, &updates, ThrowMark::byUpdate);
  EXPECT_EQ(updates, 21);
  EXPECT_EQ(throwFrames, std::vector<int>({11, 21}));
  std::vector<float> angles;
  for (const Bullet* b : field.bullets) {
    // The caster is still in the list although it has ended, so it is skipped to leave just the
    // bolts.
    if (b == &caster) continue;
    EXPECT_EQ(std::vector<float>({float(b->type), b->speed, float(b->side)}), std::vector<float>({113, 15, 0}));
    angles.push_back(b->angle);
  }
  EXPECT_EQ(angles, std::vector<float>({0, 1.570796f, 4.712388f, 0, 1.570796f, 4.712388f}));
}

TEST(CoinZone, KeepsTheZoneOnItsPositionEvenPausedAndClearsItAtItsLifetime) {
  FieldFixture f;
  SetUpgradeLevels(f.game(), 0, 1);
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  Bullet& zone = SpawnWith(field, 104, 500, 300, 0, 10, 0, 0);
  field.overlayMode = 1;
  // Moved after spawning, so the 520 expected below shows that the update copies the current
  // position and not the spawn point.
  zone.x = 520;
  kit_harness::ClearTrace();
  zone.Update(&field);
  GameState& game = f.game();
  EXPECT_EQ(std::vector<float>({float(game.moneyZoneActive), game.moneyZoneX, game.moneyZoneY}),
            std::vector<float>({1, 520, 300}));
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::SpellLight1)}));
  const auto circles = kit_harness::TraceOf("KitDrawCircle");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_GE(circles[0].args[2], 95);
  EXPECT_LE(circles[0].args[2], 105);
  const auto corners = EffectDraws();
  ASSERT_EQ(corners.size(), 8u);
  // The corner marks lie 70 pixels either side of the centre (520, 300).
  EXPECT_EQ(std::vector<int>({corners[0].x, corners[0].y, corners[3].x, corners[3].y}),
            std::vector<int>({450, 230, 590, 370}));
  EXPECT_EQ(zone.frame, 0);

  field.overlayMode = 0;
  int updates = 0;
  while (zone.dead == 0 && updates < 300) {
    zone.Update(&field);
    ++updates;
  }
  // The paused update left frame at 0 and does not count towards the 150.
  EXPECT_EQ(updates, 150);
  EXPECT_EQ(game.moneyZoneActive, 0);
  // The sound played once only.
  EXPECT_EQ(f.PlayedSoundEffects().size(), 1u);
}

TEST(IceShard, WithNoEnemyNearItFliesStraightAheadAfterSpreadingAndCharging) {
  for (const uint8_t facing : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int(facing));
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    PlacePlayer(field, 500, 300);
    field.player.facing = facing;
    // One pixel beyond the targeting range of 500, so the shard must fall back to flying straight.
    SpawnEnemyAt(field, 2, 1001, 300);  // 501 from the player
    Bullet& shard = SpawnWith(field, 106, 500, 300, 0, 20, 0, 1, 0.5f);
    int spread = 0;
    // counterA stays 0 while the shard spreads; leaving 0 marks the start of the charge, which
    // lasts until it reaches 31.
    while (shard.counterA == 0 && spread < 100) {
      shard.Update(&field);
      ++spread;
    }
    EXPECT_EQ(spread, 26);
    // Variant 1 spreads at 30 degrees facing left, 150 facing right: behind
    // the player and upwards.
    EXPECT_LT(shard.y, 300);
    EXPECT_EQ(facing != 0, shard.x > 500);
    for (int i = 0; i < 40 && shard.counterA != 31; ++i) shard.Update(&field);
    ASSERT_EQ(shard.counterA, 31);
    EXPECT_FLOAT_EQ(shard.speed, 10);
    // Without a target the aim point is set 1000 pixels ahead at the shard's own height, giving a
    // level velocity. The speed of 10 is the spawn speed 20 times the factor 0.5.
    EXPECT_FLOAT_EQ(shard.anchorX, facing != 0 ? shard.x - 1000 : shard.x + 1000);
    EXPECT_FLOAT_EQ(shard.velocityX, facing != 0 ? -10 : 10);
    EXPECT_NEAR(shard.velocityY, 0, 1e-5);
  }
}

TEST(IceShard, TargetsTheEnemyNearestThePlayerWithinFiveHundred) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  PlacePlayer(field, 500, 300);
  SpawnEnemyAt(field, 2, 900, 300);
  // 300 pixels from the player, against 400 for the enemy before it. The prop is nearer still, at
  // 10, and must be passed over.
  Enemy& nearest = SpawnEnemyAt(field, 2, 500, 600);
  SpawnEnemyAt(field, 13, 500, 310);  // a prop: never a target
  Bullet& shard = SpawnWith(field, 106, 500, 300, 0, 20, 0, 2);
  for (int i = 0; i < 100 && shard.counterA != 31; ++i) shard.Update(&field);
  EXPECT_EQ(std::vector<float>({shard.anchorX, shard.anchorY}), std::vector<float>({nearest.x, nearest.y}));
  EXPECT_EQ(CountOf(ExplosionTypes(field), 40), 1);
}

}  // namespace
