// Blocks hit by shots and enemies: debris, coins and orbs, the large
// breakables' damage stages, targets and the seal pillar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/progress.h"
#include "gimmick_support.h"
#include "platform/kit_test_control.h"

namespace {

using BlockBreak = BlockTest;

// The third argument is 0, yet EnBreak3 is heard: the hit sound of a large breakable does not hang
// on the flag that silences Break1 for the small ones.
TEST_F(BlockBreak, LargeBreakableHitSoundShardSeriesAndCoinTest) {
  Block& b = Add(46, 400, 400);
  // Hit sound EnBreak3 (rand 1), the first shard (param, drift), a series
  // of 10 and 20 that goes on and 70 that ends it, and a coin test of 100.
  KitTestQueueRandom({1, 0, 2, 10, 0, 2, 20, 0, 2, 70, 100});
  b.Break(&field(), 40, 0);
  // An empty queue shows that all eleven values were used. The order of the draws is part of what
  // is tested, so one draw added or moved in Break shifts the meaning of the values after it.
  EXPECT_EQ(KitTestQueuedRandomLeft(), 0u);
  EXPECT_EQ(fixture().PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::EnBreak3)}));
  const std::vector<const Explosion*> shards = EffectsOf(field(), ExplosionType::RockShard);
  // One shard comes from the hit itself and one each from the series rolls 10 and 20; the roll of
  // 70 adds none. A param draw of 0 arrives as param 1.
  ASSERT_EQ(shards.size(), 3u);
  for (const Explosion* s : shards) EXPECT_EQ(s->param, 1);
  EXPECT_TRUE(field().dropItems.empty());
  // A block starts with 200 hp and this hit takes 10. The stage stays 0, but the combo already
  // counts.
  EXPECT_EQ(b.hp, 190);
  EXPECT_EQ(b.progress, 0);
  EXPECT_EQ(Game().comboCount, 1);
}

// With 10 hp left and stage 2 set by hand, a single hit takes the block through its last stage
// change, without the nineteen hits before it.
TEST_F(BlockBreak, FairyBreakableLastStageDropsCoinsAndReleasesTheFairy) {
  Block& b = Add(47, 400, 400);
  b.hp = 10;
  b.progress = 2;
  // Hit sound, one shard, the series ends, coins tested in, the small sum.
  KitTestQueueRandom({0, 0, 2, 70, 0, 50});
  b.Break(&field(), 40, 1);
  EXPECT_EQ(b.progress, 3);
  // The broken block stops being an obstacle but is not dead, so the object stays in the field.
  EXPECT_EQ(std::vector<int>({b.solid, b.stopsShots, b.dead}), std::vector<int>({0, 0, 0}));
  EXPECT_EQ(CoinValue(field()), 4 + 300);
  EXPECT_EQ(CountEffects(field(), ExplosionType::SpearBurstSmall), 30);
  EXPECT_EQ(CountEffects(field(), ExplosionType::Destroy), 1);
  // The queued hit gives one shard and the destruction five more, just as the coins are the small
  // sum of 4 plus 300.
  EXPECT_EQ(CountEffects(field(), ExplosionType::RockShard), 1 + 5);
  ASSERT_EQ(field().enemies.size(), 1u);
  const Enemy* fairy = field().enemies.front();
  EXPECT_EQ(fairy->type, 62);
  // The fairy appears at an offset of +20 and -120 from the block at (400, 400).
  EXPECT_EQ(std::vector<float>({fairy->x, fairy->y}), std::vector<float>({420.0f, 280.0f}));
  // At hp 0 a further hit does nothing.
  ClearObjects(field());
  b.Break(&field(), 40, 1);
  EXPECT_TRUE(field().explosions.empty());
}

// At 10 hp a hit, the changes fall at 130, 80 and 0 hp; the sixth hit, at 140 hp, still leaves
// stage 0. Hits 21 and 22 find hp at 0 and must not add to the combo, which therefore ends at 20.
TEST_F(BlockBreak, LargeBreakableChangesStageAtTheSeventhTwelfthAndTwentiethHit) {
  Block& b = Add(46, 400, 400);
  std::vector<int> changes;
  for (int hit = 1; hit <= 22; ++hit) {
    const int before = b.progress;
    b.Break(&field(), 40, 1);
    if (b.progress != before) changes.push_back(hit);
  }
  EXPECT_EQ(changes, std::vector<int>({7, 12, 20}));
  EXPECT_EQ(b.hp, 0);
  EXPECT_EQ(b.solid | b.stopsShots, 0);
  EXPECT_EQ(Game().comboCount, 20);
}

// Whether a block breaks depends on its type and on the kind of hit: type 36 withstands kind 42
// but breaks under 105 and 49. Types 35 and 36 share TileShard and are told apart by the variant,
// 0 or 1.
TEST_F(BlockBreak, SmallBreakablesByTypeKindAndSound) {
  const struct {
    int16_t type, kind;
    uint8_t withSound;
    ExplosionType debris;
    int pieces, variant, breakSounds;
    bool dead;
  } cases[] = {
      {40, 49, 0, ExplosionType::BlockShardA, 4, 0, 0, true},
      {42, 1, 1, ExplosionType::BlockShardC, 4, 0, 1, true},
      {43, 1, 1, ExplosionType::BlockChunkA, 4, 0, 1, true},
      {45, 49, 0, ExplosionType::BlockChunkC, 4, 0, 0, true},
      {35, 1, 1, ExplosionType::TileShard, 6, 0, 1, true},
      {36, 42, 1, ExplosionType::TileShard, 0, 0, 0, false},
      {36, 105, 1, ExplosionType::TileShard, 6, 1, 1, true},
      {36, 49, 0, ExplosionType::TileShard, 6, 1, 0, true},
      {76, 1, 1, ExplosionType::Blast, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " kind " + std::to_string(c.kind));
    ClearObjects(field());
    // Played sounds add up over the cases, so each case compares a difference and not the total.
    const int soundsBefore = CountSound(fixture(), SoundEffect::Break1);
    Block& b = Add(c.type, 400, 400);
    b.Break(&field(), c.kind, c.withSound);
    const std::vector<const Explosion*> pieces = EffectsOf(field(), c.debris);
    ASSERT_EQ(static_cast<int>(pieces.size()), c.pieces);
    for (int i = 0; i < c.pieces; ++i) {
      // The param numbers the pieces from 0 in the order they were added, so a change to the spawn
      // order fails here.
      EXPECT_EQ(pieces[i]->param, i);
      EXPECT_EQ(pieces[i]->variant, c.variant);
    }
    EXPECT_EQ(CountSound(fixture(), SoundEffect::Break1) - soundsBefore, c.breakSounds);
    EXPECT_EQ(b.dead != 0, c.dead);
    // Types 36 and 76 can survive their case, so the flag is set by hand for them.
    b.dead = 1;
  }
}

// Kind 255 breaks type 76, which a hit of kind 1 leaves standing in the table above. The single
// Blast is its whole effect, with no shards beside it.
TEST_F(BlockBreak, DecorationBreaksOnlyUnderAnEnemy) {
  Block& b = Add(76, 400, 400);
  b.Break(&field(), 255, 0);
  const std::vector<const Explosion*> blasts = EffectsOf(field(), ExplosionType::Blast);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(field().explosions.size(), 1u);
  EXPECT_EQ(b.dead, 1);
}

// Kind 42 counts as 10 coins and kind 41 as 1, so a coin draw of 0 gives 10 + 1 = 11. Orb draws 0
// and 3 give no orb.
TEST_F(BlockBreak, JarCoinsAndOrbsByTheirDraws) {
  const struct {
    int coinDraw, orbDraw;
    std::vector<int> kinds;
  } cases[] = {
      {0, 1, {42, 41, 1}},   // coins 11, an hp orb
      {2, 2, {41, 41, 11}},  // coins 2, an mp orb
      {3, 3, {}},
      {1, 0, {41, 41}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("draws " + std::to_string(c.coinDraw) + ", " + std::to_string(c.orbDraw));
    ClearObjects(field());
    Block& b = Add(41, 400, 400);
    // Four shard drifts, the coin draw, each coin's wobble factor and
    // phase, the orb draw, the orb's wobble factor and phase.
    const int coins = c.coinDraw < 3 ? 2 : 0;
    KitTestQueueRandom({0, 1, 2, 3, c.coinDraw});
    // Each coin takes two draws before the orb is rolled. A wrong number of pairs here would make
    // a wobble value serve as the orb draw.
    for (int i = 0; i < coins; ++i) KitTestQueueRandom({1, 0});
    KitTestQueueRandom({c.orbDraw, 1, 0});
    b.Break(&field(), 1, 1);
    EXPECT_EQ(DropKinds(field()), c.kinds);
    const std::vector<const Explosion*> shards = EffectsOf(field(), ExplosionType::BlockShardB);
    ASSERT_EQ(shards.size(), 4u);
    EXPECT_EQ(b.dead, 1);
    KitTestReset();
    b.dead = 1;
  }
}

// Each hit takes 30 hp: five leave 200 - 150 = 50, the sixth leaves 20 and the seventh breaks the
// pillar. Unlike the large breakables, it does not raise the combo.
TEST_F(BlockBreak, SealPillarCracksThenStartsTheSecondPhase) {
  Block& b = Add(97, 400, 400);
  for (int hit = 1; hit <= 5; ++hit) b.Break(&field(), 40, 1);
  EXPECT_EQ(b.hp, 50);
  EXPECT_EQ(Game().comboCount, 0);
  EXPECT_EQ(CountEffects(field(), ExplosionType::PackBurst), 50);

  // The sixth hit must not start the phase early; only the one that uses up the hp may do so.
  b.Break(&field(), 40, 1);
  EXPECT_EQ(field().bossPhase, 0);
  const int hardmodeBefore = CountSound(fixture(), SoundEffect::Hardmode1);
  b.Break(&field(), 40, 1);
  EXPECT_EQ(std::vector<int>({b.solid, b.stopsShots}), std::vector<int>({0, 0}));
  EXPECT_EQ(field().bossPhase, 2);
  EXPECT_GE(CountSound(fixture(), SoundEffect::Hardmode1) - hardmodeBefore, 1);
  EXPECT_GE(CountSound(fixture(), SoundEffect::EnBreak1), 1);
  ASSERT_EQ(field().enemies.size(), 1u);
  const Enemy* fairy = field().enemies.front();
  EXPECT_EQ(fairy->type, 62);
  // This fairy appears at the pillar's own position, not at the offset used for breakable 47.
  EXPECT_EQ(std::vector<float>({fairy->x, fairy->y}), std::vector<float>({400.0f, 400.0f}));
  EXPECT_EQ(fairy->level, 2);
  EXPECT_EQ(fairy->facing, 1);
  // Destroyed: further hits do nothing.
  const std::size_t effects = field().explosions.size();
  b.Break(&field(), 40, 1);
  EXPECT_EQ(field().explosions.size(), effects);
}

// In area 1 an entry of 3 gains 10 and becomes 13, while an entry of 10 stays as it is. In area 0
// the float still appears, but the entry is not written.
TEST_F(BlockBreak, TargetsPurifyTheStageOnceAllAreBroken) {
  const struct {
    int area;
    uint8_t before, after;
  } cases[] = {{1, 3, 13}, {1, 10, 10}, {0, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + " entry " + std::to_string(c.before));
    ClearObjects(field());
    Game().areaId = 1;
    Game().stageId = 2;
    // Area 1 and stage 2 belong to entry (0, 1): both indices are one below the ids.
    StageState(0, 1) = c.before;
    Game().areaId = static_cast<uint8_t>(c.area);
    field().targetTotal = 2;
    field().targetsHit = 0;
    Block& a = Add(90, 400, 400);
    Block& b = Add(90, 600, 400);
    a.Break(&field(), 40, 1);
    // With one of two targets broken, neither the float nor the entry may change yet.
    EXPECT_EQ(CountEffects(field(), ExplosionType::HpBarFloat), 0);
    EXPECT_EQ(StageState(0, 1), c.before);
    b.Break(&field(), 40, 1);
    EXPECT_EQ(field().targetsHit, 2);
    EXPECT_EQ(std::vector<int>({a.dead, b.dead}), std::vector<int>({1, 1}));
    EXPECT_EQ(CountEffects(field(), ExplosionType::HpBarFloat), 1);
    EXPECT_EQ(CountEffects(field(), ExplosionType::TargetOrb), 8);
    EXPECT_EQ(CountEffects(field(), ExplosionType::Destroy), 2);
    EXPECT_EQ(StageState(0, 1), c.after);
    EXPECT_EQ(Game().comboCount, 0);
  }
}

// Nothing is cleared between the types, so the empty lists also prove that no earlier type left an
// effect or a sound behind.
TEST_F(BlockBreak, OtherTypesDoNothing) {
  for (int16_t type : {int16_t{10}, int16_t{48}, int16_t{77}, int16_t{161}, int16_t{1}}) {
    SCOPED_TRACE("type " + std::to_string(type));
    Block& b = Add(type, 400, 400);
    b.Break(&field(), 40, 1);
    EXPECT_EQ(b.dead, 0);
    EXPECT_TRUE(field().explosions.empty());
    EXPECT_TRUE(fixture().PlayedSoundEffects().empty());
  }
}

}  // namespace
