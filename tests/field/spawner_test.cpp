// The field's spawn operations: argument order, the coin split, the boss
// phase's extra level and the block fairy.
#include <gtest/gtest.h>

#include <vector>

#include "common/field_fixture.h"
#include "enemy/enemy.h"
#include "player/shots/bullet.h"

namespace {

// Checks that a spawn call puts each argument into the matching member of the object it appends,
// and what the coin, level and block fairy spawns derive from theirs. Every test starts a field
// from a default stage, so the lists it reads hold only what it spawned itself. The newest object
// is read with back() right after its spawn, because the next spawn into that list would replace
// it there.
SceneField& EmptyField(FieldFixture& f) {
  f.WriteStage(StageSpec{});
  return f.StartField();
}

TEST(Spawners, EachOneKeepsItsArgumentsInOrder) {
  FieldFixture f;
  SceneField& field = EmptyField(f);
  // The numbers after the type all differ, so two swapped arguments would show up as a changed
  // order in the list below.
  field.SpawnExplosion(static_cast<ExplosionType>(7), 1.5f, 2.5f, 3.5f, 4.5f, 6, 7, 8, 9);
  const Explosion* e = field.explosions.back();
  EXPECT_EQ(e->owner, &field);
  // Members of different types are turned into floats so one vector can hold them. Exact
  // comparison works because halves, quarters, eighths and small integers have exact float values.
  EXPECT_EQ(std::vector<float>({float(e->type), e->x, e->y, e->vx, e->vy, float(e->param),
                                float(e->variant), float(e->param2), float(e->param3)}),
            std::vector<float>({7, 1.5f, 2.5f, 3.5f, 4.5f, 6, 7, 8, 9}));

  field.SpawnBullet(BulletKind::AimedRing8, 1, 2, 0.5f, 6, 1, 0.25f, 9, 3.5f, 0.125f);
  const Bullet* b = field.bullets.back();
  EXPECT_EQ(std::vector<float>({float(b->type), b->x, b->y, b->angle, b->speed, float(b->side),
                                b->speedFactor, float(b->param), b->variant, b->turnRate}),
            std::vector<float>({33, 1, 2, 0.5f, 6, 1, 0.25f, 9, 3.5f, 0.125f}));

  // Only the address matters: the effect must carry the same pointer, and the int's value is not
  // read.
  int data = 0;
  field.SpawnFrontEffect(4, 1, 2, 3, 4, 5, &data);
  const FrontEffect* fe = field.frontEffects.back();
  EXPECT_EQ(std::vector<float>({float(fe->type), fe->x, fe->y, fe->a, fe->b, float(fe->param)}),
            std::vector<float>({4, 1, 2, 3, 4, 5}));
  EXPECT_EQ(fe->data, &data);

  field.SpawnDropItem(DropItemKind::ItemIcon, 1, 2, 17, 30, 1);
  const DropItem* d = field.dropItems.back();
  EXPECT_EQ(std::vector<float>({float(d->type), d->x, d->y, float(d->param), float(d->attractDelay),
                                float(d->persistent)}),
            std::vector<float>({200, 1, 2, 17, 30, 1}));

  field.SpawnBGChip(152, 41, 82);
  EXPECT_EQ(field.bgChips.back()->type, 152);
  EXPECT_EQ(field.bgChips.back()->x, 41.0f);
  EXPECT_EQ(field.bgChips.back()->y, 82.0f);

  // Column and row are multiplied by the 40 unit cell size: 0.25 gives x 10 and row 7 gives y 280.
  // The fractional column is not rounded to a whole cell, so 3.5 gives 140.
  field.SpawnBlock(22, 0.25f, 7);
  EXPECT_EQ(field.blocks.back()->x, 10.0f);
  EXPECT_EQ(field.blocks.back()->y, 280.0f);
  field.SpawnBlock(22, 3.5f, 2);
  EXPECT_EQ(field.blocks.back()->x, 140.0f);
  EXPECT_EQ(field.blocks.back()->y, 80.0f);

  // Byte i holds 11 + i, so each accessor reveals which byte it reads: eventId() returns 17 from
  // byte 6, wave() 19 from byte 8 and defeatSlot() 21 from byte 10.
  field.SpawnEnemy(5, static_cast<EnemyType>(12), 100, 200, 1, EnemySpawnBytes{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
  const Enemy* en = field.enemies.back();
  EXPECT_EQ(en->type, 12);
  EXPECT_EQ(en->level, 5);
  EXPECT_EQ(en->x, 100.0f);
  EXPECT_EQ(en->y, 200.0f);
  EXPECT_EQ(en->facing, 1);
  EXPECT_EQ(en->shotKind(), 11);
  EXPECT_EQ(en->eventId(), 17);
  EXPECT_EQ(en->wave(), 19);
  EXPECT_EQ(en->defeatSlot(), 21);
}

std::vector<int> CoinKinds(SceneField& field) {
  std::vector<int> kinds;
  for (DropItem* coin : field.dropItems) kinds.push_back(coin->type);
  return kinds;
}

TEST(Spawners, CoinsSplitTheSigned16BitValueIntoHundredsTensAndOnes) {
  FieldFixture f;
  SceneField& field = EmptyField(f);
  field.DropCoins(217, 5, 6, 1, 45);
  // 217 makes two hundreds (43), one ten (42) and seven ones (41), appended from the largest down.
  EXPECT_EQ(CoinKinds(field), (std::vector<int>{43, 43, 42, 41, 41, 41, 41, 41, 41, 41}));
  // The coin's param may vary from coin to coin, so only its range of 2 to 6 is checked.
  for (DropItem* coin : field.dropItems) {
    EXPECT_GE(coin->param, 2);
    EXPECT_LE(coin->param, 6);
    EXPECT_EQ(coin->x, 5.0f);
    EXPECT_EQ(coin->y, 6.0f);
    EXPECT_EQ(coin->persistent, 1);
    EXPECT_EQ(coin->attractDelay, 45);
  }
  field.dropItems.Clear();
  // As a signed 16-bit value 40000 becomes 40000 - 65536 = -25536, so like -7 and 0 it must drop
  // nothing.
  for (int value : {0, -7, int{static_cast<int16_t>(40000)}}) field.DropCoins(static_cast<int16_t>(value), 0, 0, 0, 0);
  EXPECT_TRUE(field.dropItems.empty());
  field.DropCoins(100, 0, 0, 0, 0);
  EXPECT_EQ(CoinKinds(field), (std::vector<int>{43}));
}

TEST(Spawners, TheSecondBossPhaseAloneRaisesTheLevel) {
  FieldFixture f;
  SceneField& field = EmptyField(f);
  // Phase 2 adds one level, so 1 becomes 2. Phases 0, 1 and 3 pass the level through, including
  // 200, which would not fit a signed byte.
  const struct {
    uint8_t phase, level, expected;
  } cases[] = {{2, 1, 2}, {2, 3, 4}, {1, 200, 200}, {3, 3, 3}, {0, 7, 7}};
  for (const auto& c : cases) {
    field.bossPhase = c.phase;
    field.SpawnEnemy(c.level, EnemyType::SmallFairy, 0, 0, 0, EnemySpawnBytes{});
    // The casts to int make a failure print numbers, since a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(field.enemies.back()->level, c.expected) << int(c.phase) << " " << int(c.level);
  }
}

TEST(Spawners, TheBlockFairyIsAWaveOneLargeFairyOfRecordZero) {
  FieldFixture f;
  SceneField& field = EmptyField(f);
  field.SpawnBlockFairy(120, 240);
  EXPECT_EQ(f.PlayedSoundEffects(), (std::vector<int>{74}));
  ASSERT_EQ(field.enemies.size(), 1u);
  const Enemy* fairy = field.enemies.front();
  EXPECT_EQ(fairy->type, 62);
  EXPECT_EQ(fairy->level, 1);
  EXPECT_EQ(fairy->facing, 1);
  EXPECT_EQ(fairy->x, 120.0f);
  EXPECT_EQ(fairy->y, 240.0f);
  // Byte 8 is the 1 that wave() returns, and byte 10 the 0 that defeatSlot() returns.
  EXPECT_EQ(fairy->spawnParams, (EnemySpawnBytes{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(fairy->wave(), 1);
  EXPECT_EQ(fairy->defeatSlot(), 0);
}

}  // namespace
