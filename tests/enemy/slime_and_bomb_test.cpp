// The slime's walk over blocks, its pause after breaking a block and its
// fade; the walking bomb's circle and its two-sided blast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ground_test_support.h"

namespace {

using namespace ground_test;

constexpr int16_t kSlime = 7;
constexpr int16_t kBomb = 8;

// A platform of three tiles (columns 10-12, row 20: x 400..520, top 800)
// with nothing around it.
StageSpec FreePlatform() {
  StageSpec stage;
  stage.Fill(10, 20, 12, 20, kTile);
  return stage;
}

// From state 12 to its first walking frame.
void Appear(Enemy& e, SceneField& field) {
  Step(e, field, 31);
  ASSERT_EQ(e.state, 0);
}

TEST(Slime, ALevelOneSlimeWalksAFreePlatformTurningAtBothEnds) {
  FieldFixture f;
  SceneField& field = FieldOf(f, FreePlatform(), 2000.0f, 2000.0f);
  Enemy& e = Spawn(field, kSlime, 1, 440.0f, 760.0f);
  Appear(e, field);
  float low = e.x, high = e.x;
  int turns = 0;
  for (int i = 0; i < 600; ++i) {
    const float x0 = e.x;
    const uint8_t facing0 = e.facing;
    Step(e, field);
    EXPECT_LE(std::fabs(e.x - x0), 1.0f);
    EXPECT_EQ(e.y, 760.0f);
    if (e.facing != facing0) {
      ++turns;
      EXPECT_EQ(e.x, x0);  // a turn takes the frame's step
    }
    low = std::min(low, e.x);
    high = std::max(high, e.x);
  }
  // The ground probes reach 5 px beyond the feet on the right, to the feet
  // on the left.
  EXPECT_EQ(low, 400.0f);
  EXPECT_EQ(high, 475.0f);
  EXPECT_GE(turns, 7);
}

TEST(Slime, ALevelTwoSlimeWalksOffTheEndAndFallsSettlingAtTenPointFour) {
  FieldFixture f;
  SceneField& field = FieldOf(f, FreePlatform(), 2000.0f, 2000.0f);
  Enemy& e = Spawn(field, kSlime, 2, 500.0f, 760.0f);
  Appear(e, field);
  while (e.fallSpeed == 0.0f) Step(e, field);
  // The first frame off the feet moved 0; then 0.4, 0.8, ...
  EXPECT_EQ(e.y, 760.0f);
  std::vector<float> gains;
  float y = e.y;
  for (int i = 0; i < 60; ++i) {
    Step(e, field);
    gains.push_back(e.y - y);
    y = e.y;
  }
  EXPECT_EQ(e.x, 518.0f);  // it does not walk in the air
  EXPECT_NEAR(gains[0], 0.4f, 1e-4);
  EXPECT_NEAR(gains[1], 0.8f, 1e-4);
  float settled = 0.0f;
  while (settled < 10.0f) settled += 0.4f;  // 25 additions stay just below 10
  EXPECT_EQ(e.fallSpeed, settled);
  EXPECT_NEAR(settled, 10.4f, 1e-5);
  EXPECT_NEAR(gains.back(), 10.4f, 1e-3);
}

TEST(Slime, AFallWithoutEndStaysDefined) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 2000.0f, 2000.0f);
  Enemy& e = Spawn(field, kSlime, 1, 440.0f, 3.0e9f);  // beyond any int
  e.state = 0;
  e.fallSpeed = 10.4f;
  KitTestSetDrawing(true);
  Step(e, field, 3);
  EXPECT_EQ(e.state, 0);
  EXPECT_GT(e.y, 2.9e9f);
}

// A slime walking right on a floor (row 20) toward a decoration 76 at
// column 12, row 19.
struct DecorationPath {
  FieldFixture f;
  SceneField* field = nullptr;
  Block* decoration = nullptr;
  Enemy* slime = nullptr;

  explicit DecorationPath(bool solid) {
    StageSpec stage;
    stage.Fill(5, 20, 20, 20, kTile);
    stage.SetCell(12, 19, 76);
    field = &FieldOf(f, stage, 2000.0f, 2000.0f);
    for (Block* b : field->blocks)
      if (b->type == 76) decoration = b;
    decoration->solid = solid ? 1 : 0;
    slime = &Spawn(*field, kSlime, 1, 400.0f, 760.0f);
    Appear(*slime, *field);
    field->explosions.Clear();
  }
};

TEST(Slime, ADecorationIsWalkedThroughUnlessItsSolidFlagIsSet) {
  {
    DecorationPath path(false);
    Step(*path.slime, *path.field, 100);
    EXPECT_EQ(path.slime->x, 500.0f);
    EXPECT_EQ(path.slime->state, 0);
    EXPECT_TRUE(Effects(*path.field).empty());
    EXPECT_EQ(path.decoration->dead, 0);
  }
  DecorationPath path(true);
  Enemy& e = *path.slime;
  while (e.state == 0 && e.x < 600.0f) Step(e, *path.field);
  ASSERT_EQ(e.state, 1);
  EXPECT_EQ(e.x, 442.0f);  // the wall probe reaches the block first
  const std::vector<EffectSeen> effects = Effects(*path.field);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].type, 0);  // Blast
  EXPECT_EQ(effects[0].x, 500.0f);
  EXPECT_EQ(effects[0].y, 780.0f);
  EXPECT_EQ(path.decoration->dead, 1);
  EXPECT_TRUE(path.f.PlayedSoundEffects().empty());
  int paused = 0;
  std::vector<int> frames;
  while (e.state == 1) {
    Step(e, *path.field);
    ++paused;
    frames.push_back(e.frame);
  }
  EXPECT_EQ(paused, 51);
  EXPECT_NE(frames.front(), frames.back());  // the cells still cycle
  EXPECT_EQ(e.x, 442.0f);
  path.f.RunFrames(1);  // the field unlinks the dead block, and the slime steps
  Step(e, *path.field, 10);
  EXPECT_EQ(e.x, 453.0f);
}

TEST(Slime, TheFadeStartsFromTheCountItDiedWith) {
  const struct {
    uint8_t state;
    int16_t timer;
    int lastFrame;
  } cases[] = {{0, 0, 31}, {1, 20, 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timer);
    FieldFixture f;
    SceneField& field = FieldOf(f, FreePlatform(), 2000.0f, 2000.0f);
    Enemy& e = Spawn(field, kSlime, 1, 440.0f, 760.0f);
    Appear(e, field);
    e.state = c.state;
    e.timer = c.timer;
    ASSERT_TRUE(e.TakeDamage(1000));
    int frames = 0;
    while (!e.dead && frames < 100) {
      Step(e, field);
      ++frames;
    }
    EXPECT_EQ(frames, c.lastFrame);
  }
}

TEST(Slime, AnOpenWindowFreezesItButItIsStillDrawn) {
  FieldFixture f;
  SceneField& field = FieldOf(f, FreePlatform(), 2000.0f, 2000.0f);
  KitTestSetDrawing(true);
  Enemy& e = Spawn(field, kSlime, 3, 440.0f, 760.0f);
  Appear(e, field);
  field.overlayMode = 3;
  const float x = e.x;
  const int16_t frame = e.frame;
  kit_harness::ClearTrace();
  Step(e, field, 5);
  EXPECT_EQ(e.x, x);
  EXPECT_EQ(e.frame, frame);
  EXPECT_EQ(kit_harness::CountTrace("KitDrawImageRect"), 5);
}

TEST(WalkingBomb, ItCirclesOneDegreeAFrameByItsFacing) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 2000.0f, 2000.0f);
  Enemy& right = Spawn(field, kBomb, 1, 300.0f, 300.0f, 0);
  Enemy& left = Spawn(field, kBomb, 1, 300.0f, 300.0f, 1);
  for (Enemy* e : {&right, &left}) {
    Step(*e, field, 50);
    ASSERT_EQ(e->state, 0);
    EXPECT_EQ(e->x, 300.0f);  // the appearing stands still
  }
  Step(right, field);
  EXPECT_NEAR(right.x, 300.0f + 2.0f / 3.0f, 1e-4);
  EXPECT_NEAR(right.y, 300.0f, 1e-4);
  Step(right, field, 89);
  const float x = right.x, y = right.y;
  Step(right, field);  // at angle 90: straight down
  EXPECT_NEAR(right.x - x, 0.0f, 1e-4);
  EXPECT_NEAR(right.y - y, 2.0f / 3.0f, 1e-4);
  Step(left, field);
  EXPECT_EQ(left.wobblePhase, 359);
}

TEST(WalkingBomb, KilledItThrowsABombForEachSide) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 2000.0f, 2000.0f);
  Enemy& e = Spawn(field, kBomb, 1, 300.0f, 300.0f);
  Step(e, field, 60);
  ASSERT_TRUE(e.TakeDamage(5));
  Step(e, field, 29);
  EXPECT_TRUE(Shots(field).empty());
  Step(e, field);
  const std::vector<ShotCall> shots = Shots(field);
  ASSERT_EQ(shots.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(shots[i].kind, 49);
    EXPECT_EQ(shots[i].x, e.x);
    EXPECT_EQ(shots[i].y, e.y);
    EXPECT_EQ(shots[i].angle, 0.0f);
    EXPECT_EQ(shots[i].speed, 0.0f);
    EXPECT_EQ(shots[i].factor, 1.0f);
    EXPECT_EQ(shots[i].side, i == 0 ? 1 : 0);
  }
  Step(e, field, 6);
  EXPECT_EQ(e.dead, 0);
  Step(e, field);
  EXPECT_EQ(e.dead, 1);
}

}  // namespace
