// The medium fairy: its shot table by firing pattern and level, its
// sheets, and its way from patrol through alert to shooting and back.
#include <gtest/gtest.h>

#include <vector>

#include "fairy_test_support.h"
#include "platform/kit_test_control.h"

namespace {

constexpr int16_t kMedium = 3;

// The first four bytes vary by test; the first of them comes back as the kind of the shots.
EnemySpawnBytes Bytes(uint8_t p0, uint8_t p1, uint8_t p2, uint8_t p3) { return {p0, p1, p2, p3, 40, 1, 1, 0, 2, 0, 0}; }

TEST(MediumFairy, ShootsByItsPatternAndLevelAndAboveLevelThreeAsAtThree) {
  // With p1 1 the shots come every 12 frames at level 2 and every 8 at level 4; with p1 2 none
  // come. The speed goes by level, and level 4 stays at the 3.7 of level 3.
  const struct {
    uint8_t p1, level;
    std::vector<int> at;
    float speed;
  } cases[] = {
      {1, 2, {0, 12, 24, 36}, 3.0f},
      {0, 3, {0, 33, 66}, 3.7f},
      {1, 4, {0, 8, 16, 24, 32, 40}, 3.7f},
      {0, 1, {0}, 2.5f},
      {2, 1, {}, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "p1 " << int(c.p1) << " level " << int(c.level));
    FieldFixture f;
    SceneField& field = FieldWithPlayer(f, 300.0f, 300.0f);
    Enemy& e = Spawn(field, kMedium, c.level, 400.0f, 300.0f, 1, Bytes(11, c.p1, 0, 1));
    e.state = 2;
    e.stateInit = 0;
    TakeShots(field);
    std::vector<int> at;
    for (int i = 0; i < 101; ++i) {
      // Read before the update, which moves the counter on, so the list holds the count each shot
      // was fired on. The 101 updates cover counts 0 to 100, one whole cycle.
      const int16_t timerA = e.timerA;
      e.Update(field);
      for (const ShotCall& s : TakeShots(field)) {
        EXPECT_EQ(s.kind, 11);
        EXPECT_EQ(s.speed, c.speed);
        at.push_back(timerA);
      }
    }
    EXPECT_EQ(at, c.at);
    EXPECT_EQ(e.state, 2);  // the player still in sight at the cycle's end
  }
}

TEST(MediumFairy, DrawsItsLevelsSheetsIdleAtAFlickeringAlpha) {
  // The sheets do not go on past level 3: level 4 draws the same ones as level 1.
  const struct {
    uint8_t level;
    int idle, moving, dying;
  } cases[] = {{1, 6, 8, 12}, {2, 13, 14, 16}, {3, 17, 17, 20}, {4, 6, 8, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.level));
    FieldFixture f;
    // The player is far out of sight, so the fairy stays in state 0 while it is drawn.
    SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
    NameSheets(f.game());
    Enemy& e = Spawn(field, kMedium, c.level, 400.0f, 300.0f, 1, Bytes(0, 0, 0, 1));
    e.state = 0;
    e.frame = 12;
    KitTestQueueRandom({40});
    std::vector<KitTraceEvent> draws = UpdateAndDraws(e, field, "KitDrawImageRect");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(CellOf(draws[0]), (CellSeen{240, 0, c.idle, 1}));
    EXPECT_EQ(draws[0].blendMode, int(KitBlendMode::Alpha));
    // The queued 40 comes on top of 128.
    EXPECT_EQ(draws[0].blendParam, 168);

    e.subState = 1;
    e.fadeAlpha = 90;
    e.frame = 27;
    draws = UpdateAndDraws(e, field, "KitDrawImageRect");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(CellOf(draws[0]), (CellSeen{120, 108, c.moving, 1}));
    EXPECT_EQ(draws[0].blendParam, 90);

    ASSERT_TRUE(e.TakeDamage(10000));
    e.Update(field);  // into the dying sub-state
    e.frame = 9;
    // The dying sheet is drawn at 200 whatever this holds; a 55 in the trace would show that the
    // fade was used.
    e.fadeAlpha = 55;
    draws = UpdateAndDraws(e, field, "KitDrawImageRect");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(CellOf(draws[0]), (CellSeen{120, 0, c.dying, 1}));
    EXPECT_EQ(draws[0].blendParam, 200);
  }
}

TEST(MediumFairy, PatrolsThenTurnsAlertThenShootsAndWithoutSightGoesBack) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
  Enemy& e = Spawn(field, kMedium, 1, 400.0f, 300.0f, 1, Bytes(0, 0, 0, 1));
  e.Update(field);
  EXPECT_EQ(e.state, 0);
  field.player.x = 200.0f;  // in the notice cone (350 px, 90 degrees) and the alert one
  e.Update(field);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.cooldown, 10);
  e.Update(field);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.timerA, 0);
  field.player.x = 3000.0f;
  // The player is gone from the start of these updates, but the shooting still runs its full 101:
  // sight decides only at the end of the cycle.
  for (int i = 0; i < 100; ++i) e.Update(field);
  EXPECT_EQ(e.state, 2);
  e.Update(field);  // the cycle ends without sight
  EXPECT_EQ(e.state, 0);
}

TEST(MediumFairy, AlertedWithPattern0ItShootsAtOnceWhenThePlayerIsNear) {
  // From y 300 these are 249 and 251 px away, either side of a 250 px range that works without
  // sight.
  for (float py : {549.0f, 551.0f}) {
    FieldFixture f;
    SceneField& field = FieldWithPlayer(f, 300.0f, py);  // straight below, outside its cones
    Enemy& e = Spawn(field, kMedium, 1, 300.0f, 300.0f, 1, Bytes(0, 0, 0, 0));
    e.state = 1;
    e.stateInit = 0;
    e.Update(field);
    EXPECT_EQ(e.state, py < 550.0f ? 2 : 1) << py;
  }
}

}  // namespace
