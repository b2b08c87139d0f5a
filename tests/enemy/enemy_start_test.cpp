// Building an enemy: the start values by type and level, the facing, the
// scene calls of Init and the hit points a second boss phase restores.
#include <gtest/gtest.h>

#include "enemy_test_support.h"

namespace {

// Each row is one type at one level, with every start value it should get. Types without a row
// fall back to 10 hit points, radius 20, an empty hit rectangle and bar offsets of 50; 120 and -3
// must do so too, so the lookup has to accept numbers outside the types.
TEST(EnemyStart, TypeAndLevelGiveTheStartValues) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  const struct {
    int16_t type;
    uint8_t level;
    int hp, money, gauge;
    float radius;
    EntityRect rect;
    float centreX, centreY;
    bool bar;
    int barX, barY;
    int lurable, invulnerable;
  } cases[] = {
      {7, 4, 700, 600, 0, 20, {0, 20, 40, 40}, 20, 20, true, 20, 20, 0, 0},
      {7, 1, 100, 20, 0, 20, {0, 20, 40, 40}, 20, 20, true, 20, 20, 0, 0},
      {62, 3, 1200, 999, 0, 40, {0, 0, 0, 0}, 0, 0, true, 50, 50, 1, 0},
      {65, 2, 1400, 500, 0, 50, {0, 0, 0, 0}, 0, 0, true, 30, 30, 1, 0},
      {87, 1, 6000, 1800, 0, 30, {0, 0, 0, 0}, 20, 0, false, 50, 50, 0, 0},
      {61, 1, 10, 0, 0, 20, {-60, -30, 300, 300}, 0, 0, false, 50, 50, 1, 1},
      {55, 1, 10, 0, 0, 20, {-60, -30, 95, 43}, 0, 0, false, 50, 50, 1, 1},
      // Type 4 has fewer hit points at level 3 than at 2, and above 3 its
      // level-2 value.
      {4, 2, 1200, 630, 800, 32, {0, 0, 0, 0}, 0, 0, true, 50, 50, 1, 0},
      {4, 3, 1000, 630, 800, 32, {0, 0, 0, 0}, 0, 0, true, 50, 50, 1, 0},
      {4, 4, 1200, 630, 800, 32, {0, 0, 0, 0}, 0, 0, true, 50, 50, 1, 0},
      {3, 3, 600, 520, 400, 20, {0, 0, 0, 0}, 0, 0, true, 40, 40, 1, 0},
      {74, 2, 900, 300, 1000, 20, {0, 0, 0, 0}, 0, 0, true, 50, 30, 1, 0},
      {13, 1, 3, 0, 0, 20, {-20, -20, 20, 20}, 20, 20, false, 50, 50, 1, 1},
      // Unlisted in every table, and outside the types altogether.
      {29, 2, 10, 0, 0, 20, {0, 0, 0, 0}, 0, 0, false, 50, 50, 1, 0},
      {120, 1, 10, 0, 0, 20, {0, 0, 0, 0}, 0, 0, false, 50, 50, 1, 0},
      {-3, 1, 10, 0, 0, 20, {0, 0, 0, 0}, 0, 0, false, 50, 50, 1, 0},
  };
  for (const auto& c : cases) {
    // Enemies pile up in the field over the loop; Spawn returns the newest, so each row checks its
    // own.
    const Enemy& e = Spawn(field, c.type, c.level);
    SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << int(c.level));
    EXPECT_EQ(e.hp, c.hp);
    EXPECT_EQ(e.maxHp, c.hp);
    EXPECT_EQ(e.moneyValue, c.money);
    EXPECT_EQ(e.gaugeValue, c.gauge);
    EXPECT_EQ(e.radius, c.radius);
    const EntityRect r = e.GetHitRectOffsets();
    // Comparing the four sides as vectors makes a failure print the whole rectangle.
    EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
              std::vector<int>({c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}));
    EXPECT_EQ(e.hitCentreX, c.centreX);
    EXPECT_EQ(e.hitCentreY, c.centreY);
    EXPECT_EQ(e.showHpBar, c.bar ? 1 : 0);
    EXPECT_EQ(e.hpBarOffsetX, c.barX);
    EXPECT_EQ(e.hpBarOffsetY, c.barY);
    EXPECT_EQ(e.lurable, c.lurable);
    EXPECT_EQ(e.invulnerable, c.invulnerable);
    EXPECT_EQ(e.state, EnemyState::New);
    EXPECT_EQ(e.stateInit, 1);
    EXPECT_EQ(e.spare2, 1);
    EXPECT_EQ(e.strikeMarkScale, 3.0f);
    EXPECT_EQ(e.stackMarkScale, 3.0f);
    EXPECT_EQ(e.driftDir, 2);
  }
}

// The speed is the byte at index 5, counted from 0, turned into a float. Bytes 6, 8 and 10 hold
// their own index, so eventId(), wave() and defeatSlot() show which byte they read.
TEST(EnemyStart, TheSpawnBytesAreKeptAndTheFifthIsTheSpeed) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  const Enemy& e = Spawn(field, 2, 1, 10, 20, 0, {9, 1, 2, 3, 4, 7, 6, 5, 8, 9, 10});
  EXPECT_EQ(e.speed, 7.0f);
  EXPECT_EQ(e.shotKind(), 9);
  EXPECT_EQ(e.eventId(), 6);
  EXPECT_EQ(e.wave(), 8);
  EXPECT_EQ(e.defeatSlot(), 10);
  EXPECT_EQ(e.owner, &field);
}

// Building the enemy is enough to make these calls. Types 3 and 74 mark a boss as present, while
// 30 and 34 set the field flag to 1 and leave that mark alone; 29 and 35, just outside that pair,
// do neither.
TEST(EnemyStart, InitTellsTheSceneOfBossRoomsAndTheFieldFlag) {
  FieldFixture f;
  const struct {
    int16_t type;
    int bossPresentCalls;
    std::vector<int> fieldFlags;
  } cases[] = {
      {3, 1, {}}, {13, 0, {}}, {74, 1, {}}, {30, 0, {1}}, {34, 0, {1}}, {29, 0, {}}, {35, 0, {}},
  };
  for (const auto& c : cases) {
    // A new scene for each type keeps the recorded calls from adding up.
    RecordingWorld scene;
    Enemy e(scene, c.type, 1, 0, 0, 0, EnemySpawnBytes{});
    EXPECT_EQ(scene.bossPresentCalls, c.bossPresentCalls) << c.type;
    EXPECT_EQ(scene.fieldFlags, c.fieldFlags) << c.type;
  }
}

// Facing 4 is a request and is replaced by 0 or 1 from the player's side, with a tie going left.
// The other values are stored as given, and of these only 0 gets angle 0; 1, 2 and 3 get 180.
TEST(EnemyStart, FacingFourFacesThePlayerAndOtherFacingsKeepTheirValue) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f, 100.0f, 300.0f);
  const struct {
    uint8_t facing;
    float x;
    int expectedFacing;
    float angle;
  } cases[] = {
      {4, 100.0f, 1, 180.0f},  // level with the player: left
      {4, 99.0f, 0, 0.0f},     // the player to the right
      {4, 101.0f, 1, 180.0f},
      {0, 500.0f, 0, 0.0f},
      {1, 0.0f, 1, 180.0f},
      {2, 0.0f, 2, 180.0f},
      {3, 0.0f, 3, 180.0f},
  };
  for (const auto& c : cases) {
    const Enemy& e = Spawn(field, 2, 1, c.x, 300.0f, c.facing);
    EXPECT_EQ(e.facing, c.expectedFacing) << int(c.facing) << " at " << c.x;
    EXPECT_EQ(e.facingAngle, c.angle) << int(c.facing) << " at " << c.x;
  }
  // Without a player (no scene but the field has one) facing 4 gives left.
  RecordingWorld scene;
  Enemy alone(scene, 2, 1, 0, 0, 4, EnemySpawnBytes{});
  EXPECT_EQ(alone.facing, 1);
  EXPECT_EQ(alone.facingAngle, 180.0f);
}

// In phase 2 a spawn arrives one level higher than asked, 3 becoming 4, and is worth no money or
// gauge.
TEST(EnemyStart, TheSecondBossPhaseSpawnsAndRestoresAtTheRaisedLevel) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  field.bossPhase = 2;
  const Enemy& late = Spawn(field, 2, 3);
  EXPECT_EQ(late.level, 4);
  EXPECT_EQ(late.hp, 100);
  EXPECT_EQ(late.moneyValue, 0);
  EXPECT_EQ(late.gaugeValue, 0);

  // The phase goes back to 0 so that the next two spawn at their own level 1, and the list is
  // emptied so that StartBossPhase2 meets only them.
  field.bossPhase = 0;
  field.enemies.Clear();
  Enemy& boss = Spawn(field, 3, 1);
  Enemy& plain = Spawn(field, 29, 1);
  // Both are wounded first, to tell a refill from hit points left alone: type 3 goes from 20 to
  // its level-2 value of 300.
  boss.hp = 20;
  plain.hp = 4;
  field.StartBossPhase2();
  EXPECT_EQ(boss.level, 2);
  EXPECT_EQ(boss.hp, 300);
  EXPECT_EQ(boss.maxHp, 300);
  // A type without a row keeps its hit points as the new maximum.
  EXPECT_EQ(plain.level, 2);
  EXPECT_EQ(plain.hp, 4);
  // The maximum drops from the starting 10 to the 4 that are left.
  EXPECT_EQ(plain.maxHp, 4);
}

}  // namespace
