// A shot meeting things: blocks, the money zone and the impact effects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/kit_test_control.h"
#include "shots/shot_test_support.h"

namespace {

// How often a block broke with its sound.
int BreakSounds(const FieldFixture& f) {
  // The count runs over everything the fixture has recorded so far, so it is cumulative within a
  // test: after the silent bomb the expected value is still 2, not 0.
  int count = 0;
  for (int sound : f.PlayedSoundEffects()) count += sound == static_cast<int>(SoundEffect::Break1) ? 1 : 0;
  return count;
}

// Relies on SpawnBlock putting the new block at the back of field.blocks. The reference is to the
// block itself, so later calls can add more blocks while earlier ones are still being checked.
Block& BreakableAt(SceneField& field, float cellX, float cellY) {
  field.SpawnBlock(35, cellX, cellY);
  return *field.blocks.back();
}

TEST(BulletHits, BlocksBreakInListOrderWithoutEndingTheShot) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Block& first = BreakableAt(field, 5, 5);
  Block& second = BreakableAt(field, 6, 5);
  // HitBlocks passes over blocks that neither are solid nor stop shots, so without one of these
  // flags the checks below would fail for a reason that has nothing to do with the list order.
  ASSERT_TRUE(first.solid != 0 || first.stopsShots != 0);
  // A wide shot over both blocks' shared edge breaks both, each with the
  // break sound.
  Bullet& b = Spawn(field, 40, first.x + 40, first.y + 20);
  // The result says whether anything was hit and is no tally: two blocks break in this call and it
  // still answers 1. The shot's own dead flag stays 0, so ending the shot is not part of this
  // call.
  EXPECT_EQ(b.HitBlocks(&field), 1);
  EXPECT_EQ(b.dead, 0);
  EXPECT_EQ(std::vector<int>({first.dead, second.dead}), std::vector<int>({1, 1}));
  EXPECT_EQ(BreakSounds(f), 2);

  // A bomb breaks without the sound.
  Block& third = BreakableAt(field, 10, 5);
  Bullet& bomb = Spawn(field, 49, third.x + 20, third.y + 20);
  EXPECT_EQ(bomb.HitBlocks(&field), 1);
  EXPECT_EQ(third.dead, 1);
  EXPECT_EQ(BreakSounds(f), 2);

  // A dead shot breaks nothing. Moving x alone is enough to put the bomb over this block, because
  // both blocks lie in row 5 and its y already fits.
  Block& fourth = BreakableAt(field, 14, 5);
  bomb.dead = 1;
  bomb.x = fourth.x + 20;
  EXPECT_EQ(bomb.HitBlocks(&field), 0);
  EXPECT_EQ(fourth.dead, 0);
}

TEST(BulletHits, AShotEdgeOnABlockEdgeTouchesNothing) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Block& block = BreakableAt(field, 5, 5);
  // The block's edge comes from its hit rectangle and not from block.x, because the two differ
  // whenever hitRect.left is not 0.
  const float blockLeft = block.x + static_cast<float>(block.hitRect.left);
  // Box -10..10: the right edge lands exactly on the block's left edge.
  Bullet& b = Spawn(field, 0, blockLeft - 10, block.y + 20);
  EXPECT_EQ(b.HitBlocks(&field), 0);
  b.x += 1;  // one pixel in
  EXPECT_EQ(b.HitBlocks(&field), 1);
  // A block that neither is solid nor stops shots is passed.
  block.solid = 0;
  block.stopsShots = 0;
  EXPECT_EQ(b.HitBlocks(&field), 0);
  // Of the three calls just the one with the one-pixel overlap broke the block, so the touching
  // edge and the pass without flags left no sound behind.
  EXPECT_EQ(BreakSounds(f), 1);
}

// One shot against a zone centred on (500, 500). The coins are the expected drop types in list
// order, and an empty list means the shot must be left alone.
struct ZoneCase {
  std::string name;
  uint8_t active;
  float x, y;
  int side;
  int roll;  // r of rand(19)
  std::vector<int16_t> coins;
};

TEST(BulletHits, MoneyZoneTurnsShotsInsideItsDiamondIntoCoins) {
  // Offsets from the centre show the shape: 60 + 70 = 130 still converts, 160 + 0 does not, and
  // 110 + 110 = 220 is outside although neither offset alone exceeds 130. The roll splits between
  // 2, which gives type 42, and 3, which gives type 41.
  const std::vector<ZoneCase> cases = {
      {"inside, low roll", 1, 560, 500, 1, 2, {42}},
      {"inside, high roll", 1, 560, 500, 1, 3, {41}},
      {"inside, the player's side too", 1, 440, 430, 0, 19, {41}},
      {"outside the diamond's corner", 1, 610, 610, 1, 0, {}},
      {"outside", 1, 660, 500, 1, 0, {}},
      {"zone off", 0, 560, 500, 1, 0, {}},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    GameState& game = f.game();
    game.moneyZoneActive = c.active;
    game.moneyZoneX = 500;
    game.moneyZoneY = 500;
    Bullet& b = Spawn(field, 0, c.x, c.y, c.side);
    // Queued after the spawn, so that the first value drawn by the conversion is the roll that
    // picks the coin type.
    KitTestQueueRandom({c.roll, 2, 2});  // a coin takes the roll and two more
    b.CheckMoneyZone(&field);
    std::vector<int16_t> coins;
    for (DropItem* d : field.dropItems) coins.push_back(d->type);
    EXPECT_EQ(coins, c.coins);
    // Coin, end of the shot and explosion 25 go together: a converted shot shows all three and an
    // untouched one shows none.
    const bool converted = !c.coins.empty();
    EXPECT_EQ(b.dead != 0, converted);
    EXPECT_EQ(ExplosionTypes(field), converted ? std::vector<int16_t>({25}) : std::vector<int16_t>{});
    if (!converted) {
      // All three queued values must be left over, which proves that the test for the zone itself
      // uses no random numbers. A stray draw would shift the rolls of whatever comes next.
      EXPECT_EQ(f.DropQueuedRandom(), 3u) << "no draw without a coin";
    }
  }
}

// The answer is inverted against what the name suggests, 0 for a crossing and 1 for none, so
// callers must not read it as a plain boolean. The shot's position is the start of its segment.
TEST(BulletHits, SegmentsCrossAnswersZeroForACrossing) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  const Bullet& b = Spawn(field, 0, 0, 0);
  // The segment from (0, 0) to (4000, 4000) crosses x + y = 100 ...
  EXPECT_EQ(b.SegmentsCross(100, 0, 0, 100), 0);
  // ... but not a parallel one or one beyond its end.
  EXPECT_EQ(b.SegmentsCross(0, 100, 100, 200), 1);
  // The line x + y = 9000 meets the diagonal at (4500, 4500), past the segment's end at (4000,
  // 4000), so the lengths count and not just the directions.
  EXPECT_EQ(b.SegmentsCross(9000, 0, 0, 9000), 1);
}

TEST(BulletHits, ImpactEndsEveryKindButThePiercingOnes) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // These kinds survive their own impact effects. A new kind that should fly on after a hit has to
  // be added here as well, since the loop demands dead for the kinds that are not listed.
  const std::vector<int16_t> piercing = {55,  65,  71,  81,  82,  104, 136, 205, 206, 211,
                                         212, 213, 214, 215, 222, 223, 224, 225, 232, 233};
  for (int16_t kind = 0; kind <= 250; ++kind) {
    // These five have impact effects with spawns of their own and are covered by the tests further
    // down.
    if (kind == 101 || kind == 170 || kind == 181 || kind == 87 || kind == 80) continue;
    Bullet& b = Spawn(field, kind, 100, 100, 1);
    b.SpawnImpactEffects(&field);
    const bool pierces = std::find(piercing.begin(), piercing.end(), kind) != piercing.end();
    EXPECT_EQ(b.dead == 0, pierces) << "kind " << kind;
  }
}

// A second impact one frame later must leave the slash as it was: still alive, with no explosion
// and no extra shot in the field.
TEST(BulletHits, PiercingSlashHitsAgainInTheNextFrame) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& b = Spawn(field, 81, 100, 100);
  b.SpawnImpactEffects(&field);
  f.RunFrames(1);
  b.SpawnImpactEffects(&field);
  EXPECT_EQ(b.dead, 0);
  EXPECT_TRUE(field.explosions.empty());
  EXPECT_EQ(field.bullets.size(), 1u);
}

TEST(BulletHits, StarBurstOrbsSpreadSparklesInTurnRightDownLeftUp) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& orb = Spawn(field, 170, 100, 200);
  orb.SpawnImpactEffects(&field);
  std::vector<Bullet*> sparkles;
  // The orb is in the same list as its sparkles and has to be left out. The rest keep their spawn
  // order, which the index arithmetic below depends on.
  for (Bullet* b : field.bullets)
    if (b != &orb) sparkles.push_back(b);
  ASSERT_EQ(sparkles.size(), 24u);
  for (size_t n = 0; n < sparkles.size(); ++n) {
    const Bullet& s = *sparkles[n];
    SCOPED_TRACE(n);
    // Sparkles come in pairs on twelve rays 30 degrees apart, first at distance 30 and then at 15.
    // For n = 5, i is 2 and the distance 15, so it sits at 60 degrees, about (107.5, 213), and
    // flies left because 2 % 4 is 2.
    const int i = static_cast<int>(n / 2);
    const float distance = n % 2 == 0 ? 30.0f : 15.0f;
    EXPECT_EQ(s.type, 171);
    EXPECT_NEAR(s.x, 100 + distance * std::cos(i * M_PI / 6), 1e-3);
    EXPECT_NEAR(s.y, 200 + distance * std::sin(i * M_PI / 6), 1e-3);
    EXPECT_EQ(std::vector<float>({s.speed, float(s.side), s.speedFactor}), std::vector<float>({10, 0, 1}));
    // Right, down, left, up in turn.
    const float dx[4] = {1, 0, -1, 0};
    const float dy[4] = {0, 1, 0, -1};
    EXPECT_NEAR(std::cos(s.angle), dx[i % 4], 1e-3);
    EXPECT_NEAR(std::sin(s.angle), dy[i % 4], 1e-3);
  }
  EXPECT_EQ(orb.dead, 1);
}

TEST(BulletHits, LargeStarBurstOrbSendsItsSparklesFromTwoHundredToTheRight) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& orb = Spawn(field, 181, 100, 200);
  orb.SpawnImpactEffects(&field);
  int count = 0;
  for (Bullet* b : field.bullets) {
    if (b == &orb) continue;
    EXPECT_EQ(std::vector<float>({float(b->type), b->x, b->y}), std::vector<float>({182, 300, 200}));
    // The angle grows by 75 degrees per sparkle without being wrapped, up to 71 * 75 = 5325 for
    // the last. Modulo 360 that is 24 directions 15 degrees apart, used three times over.
    EXPECT_FLOAT_EQ(b->angle, ShotRadians(75.0f * count));
    ++count;
  }
  EXPECT_EQ(count, 72);
}

TEST(BulletHits, FireSpellLeavesGlowsABlastThenDebrisByLevelB) {
  // Glows counts the explosions before the debris, including the fixed first pair of type 140; the
  // 21 debris pieces of type 0 follow. Level 2 thus has 22 + 21 = 43 explosions.
  struct Case {
    int levelB;
    size_t glows;
    std::vector<int16_t> blasts;
  };
  for (const Case& c : {Case{0, 2, {}}, Case{1, 12, {237}}, Case{2, 22, {238}}}) {
    SCOPED_TRACE(c.levelB);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    f.game().character = 1;
    SetUpgradeLevels(f.game(), 0, c.levelB);
    Bullet& spell = Spawn(field, 101, 300, 300);
    spell.SpawnImpactEffects(&field);
    const std::vector<int16_t> types = ExplosionTypes(field);
    ASSERT_EQ(types.size(), c.glows + 21);
    EXPECT_EQ(types[0], 140);
    EXPECT_EQ(types[1], 140);
    // The glows after the first pair are picked from two neighbouring types, 140 or 141 at level 1
    // and 141 or 142 at level 2, so the check accepts either. At level 0 the loop is empty.
    for (size_t i = 2; i < c.glows; ++i) {
      const int16_t low = c.levelB == 1 ? 140 : 141;
      EXPECT_TRUE(types[i] == low || types[i] == low + 1) << types[i];
    }
    for (size_t i = c.glows; i < types.size(); ++i) EXPECT_EQ(types[i], 0);
    std::vector<int16_t> blasts;
    for (Bullet* b : field.bullets)
      if (b != &spell) {
        blasts.push_back(b->type);
        EXPECT_EQ(b->side, 0);
      }
    EXPECT_EQ(blasts, c.blasts);
    EXPECT_EQ(spell.dead, 1);
  }
}

TEST(BulletHits, SwordWaveAndEnemyFireLeaveTheirBlasts) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  SetUpgradeLevels(f.game(), 0, 2);
  // The three impacts share one field and the lists below are compared in spawn order, so these
  // calls cannot be swapped without changing the expectations.
  Spawn(field, 80, 10, 10, 0).SpawnImpactEffects(&field);
  Spawn(field, 80, 10, 10, 1).SpawnImpactEffects(&field);
  Spawn(field, 87, 10, 10, 1).SpawnImpactEffects(&field);
  std::vector<std::pair<int, int>> spawned;
  for (Bullet* b : field.bullets)
    if (b->type == 237 || b->type == 238) spawned.emplace_back(b->type, b->side);
  EXPECT_EQ(spawned, (std::vector<std::pair<int, int>>{{237, 0}, {238, 1}}));
  // Just the first six explosions are pinned; what follows them is left open.
  const std::vector<int16_t> types = ExplosionTypes(field);
  EXPECT_EQ(std::vector<int16_t>(types.begin(), types.begin() + 6),
            std::vector<int16_t>({127, 127, 127, 127, 140, 140}));
  EXPECT_EQ(field.explosions.front()->param, 0);
  EXPECT_EQ((*std::next(field.explosions.begin()))->param, 1);
}

}  // namespace
