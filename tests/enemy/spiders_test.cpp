// The spider's drop cycle, the small spider's run over blocks and its end
// of life, and the thread's flight and web.
#include <gtest/gtest.h>

#include <cmath>

#include "ground_test_support.h"

namespace {

using namespace ground_test;

constexpr int16_t kSpider = static_cast<int16_t>(EnemyType::Spider);
constexpr int16_t kSmallSpider = static_cast<int16_t>(EnemyType::SmallSpider);
constexpr int16_t kThread = static_cast<int16_t>(EnemyType::SpiderThread);
constexpr int kPoisonShot = 70;

EnemySpawnBytes SpiderBytes(uint8_t p7) { return {0, 0, 0, 0, 60, 2, 40, p7, 0, 0, 0}; }

struct StepRun {
  int16_t step;
  int frames;
  int shotFrame;  // the frame of the run (1-based) that shot, or 0
  bool operator==(const StepRun&) const = default;
};

// The spider's steps for one cycle and a bit, as runs of frames that
// started in each step.
std::vector<StepRun> Cycle(Enemy& e, SceneField& field, float* dropped, float* back) {
  std::vector<StepRun> runs;
  Step(e, field);  // placed: the anchor is set
  float top = e.y;
  for (int i = 0; i < 400 && runs.size() < 6; ++i) {
    const int16_t step = e.timerB;
    ClearShots(field);
    Step(e, field);
    if (runs.empty() || runs.back().step != step) runs.push_back({step, 0, 0});
    ++runs.back().frames;
    for (const ShotCall& s : Shots(field)) {
      EXPECT_EQ(s.kind, kPoisonShot);
      EXPECT_EQ(runs.back().shotFrame, 0);
      runs.back().shotFrame = runs.back().frames;
      EXPECT_EQ(s.speed, 6.0f);
      EXPECT_EQ(s.side, 1);
    }
    if (step == 1 && e.timerB == 2) *dropped = e.y - top;
    if (step == 3 && e.timerB == 0) *back = e.y;
  }
  runs.pop_back();  // the sixth has only begun
  return runs;
}

TEST(Spider, ItDropsWaitsSpitsOnceAtTheBottomAndClimbsBack) {
  const struct {
    uint8_t p7;
    bool seen;
    int wait;
    int shotFrame;
  } cases[] = {{1, false, 41, 1}, {0, false, 41, 0}, {1, true, 21, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "p7 " << int(c.p7) << " seen " << c.seen);
    FieldFixture f;
    // Seen: ahead and below, close; unseen: behind it.
    SceneField& field = FieldOf(f, StageSpec{}, c.seen ? 480.0f : 300.0f, c.seen ? 330.0f : 200.0f);
    Enemy& e = Spawn(field, kSpider, 2, 400.0f, 200.0f, 0, SpiderBytes(c.p7));
    float dropped = 0, back = 0;
    const std::vector<StepRun> runs = Cycle(e, field, &dropped, &back);
    const std::vector<StepRun> expected = {
        {0, c.wait, 0}, {1, 29, 0}, {2, c.wait, c.shotFrame}, {3, 29, 0}, {0, c.wait, 0}};
    EXPECT_EQ(runs, expected);
    EXPECT_GT(dropped, 120.0f);
    EXPECT_LT(dropped, 130.0f);
    EXPECT_NEAR(back, 200.0f, 1e-3f);  // back where it hangs from
    EXPECT_EQ(e.anchorY, 200.0f);
    EXPECT_EQ(e.facing, 0);
  }
}

TEST(Spider, UnderAWindowItDrawsItsThreadAndBodyButStandsStill) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 300.0f, 200.0f);
  Enemy& e = Spawn(field, kSpider, 1, 400.0f, 200.0f, 0, SpiderBytes(1));
  Step(e, field, 50);  // dropping
  ASSERT_EQ(e.timerB, 1);
  field.SetOverlayMode(3);
  const float y = e.y;
  const int16_t timer = e.timer;
  kit_harness::ClearTrace();
  Step(e, field, 3);
  EXPECT_EQ(e.y, y);
  EXPECT_EQ(e.timer, timer);
  EXPECT_EQ(kit_harness::TraceOf("KitDrawLineSegment").size(), 6u);
  EXPECT_EQ(kit_harness::TraceOf("KitDrawImageRect").size(), 3u);
  EXPECT_EQ(e.history.y[0], y);  // the tail runs
}

TEST(Spider, KilledItHopsAndFadesFor26Frames) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 300.0f, 200.0f);
  Enemy& e = Spawn(field, kSpider, 1, 400.0f, 200.0f, 0, SpiderBytes(1));
  Step(e, field, 10);
  ASSERT_TRUE(e.TakeDamage(30000));
  int frames = 0;
  float highest = e.y;
  while (!e.dead && frames < 100) {
    Step(e, field);
    ++frames;
    highest = std::min(highest, e.y);
  }
  EXPECT_EQ(frames, 26);
  EXPECT_LT(highest, 200.0f);  // up first
  EXPECT_GT(e.y, highest);     // then back down
}

// A floor of solid tiles with its top at y 400 and a wall whose left side
// stands at x 800.
StageSpec FloorAndWall() {
  StageSpec stage;
  stage.Fill(0, 10, 79, 12, kTile);
  stage.Fill(20, 0, 20, 9, kTile);
  return stage;
}

TEST(SmallSpider, ItRunsByP4LandsOnTheFloorAndTurnsAtAWall) {
  const struct {
    uint8_t p4;
    float speed;
  } cases[] = {{0, 5.0f}, {1, 3.0f}, {2, 3.0f}, {3, 5.0f}, {9, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.p4));
    FieldFixture f;
    SceneField& field = FieldOf(f, FloorAndWall(), 100.0f, 200.0f);
    Enemy& e = Spawn(field, kSmallSpider, 1, 300.0f, 300.0f, 0, {0, 1, 1, 1, c.p4, 0, 0, 0, 1, 0, 0});
    Step(e, field);
    EXPECT_EQ(e.x, 300.0f + c.speed);
    EXPECT_FLOAT_EQ(e.y, 300.6f);  // gravity first; the leap starts next frame
    Step(e, field);
    EXPECT_LT(e.y, 300.0f);
    bool landed = false, turned = false;
    for (int i = 0; i < 200 && !turned; ++i) {
      const float x = e.x;
      Step(e, field);
      if (e.fallSpeed == 0.0f) {
        EXPECT_EQ(e.y, 360.0f);  // on the floor's top, y - 40
        landed = true;
      }
      if (landed) {
        EXPECT_GE(e.y, 360.0f);
        EXPECT_LT(e.y, 362.0f);
      }
      if (e.facing == 1) {
        turned = true;
        // The wall 40 px ahead of the right side turned it this frame.
        EXPECT_GT(int(x) + 5 + 20 + 40, 800);
        EXPECT_EQ(e.x, x - c.speed);
      } else if (c.speed != 0.0f) {
        EXPECT_EQ(e.x, x + c.speed);
      }
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(turned, c.speed != 0.0f);
  }
}

TEST(SmallSpider, AWindowHoldsItWholeAndAfter500FramesItFades) {
  FieldFixture f;
  SceneField& field = FieldOf(f, FloorAndWall(), 100.0f, 200.0f);
  Enemy& e = Spawn(field, kSmallSpider, 1, 300.0f, 300.0f, 0, {0, 1, 1, 1, 9, 0, 0, 0, 1, 0, 0});
  Step(e, field, 30);
  field.SetOverlayMode(3);
  const float x = e.x, y = e.y, history = e.history.y[0];
  const int16_t life = e.timerE, frame = e.frame;
  kit_harness::ClearTrace();
  Step(e, field, 5);
  EXPECT_EQ(e.x, x);
  EXPECT_EQ(e.y, y);
  EXPECT_EQ(e.timerE, life);
  EXPECT_EQ(e.frame, frame);
  EXPECT_EQ(e.history.y[0], history);  // no tail
  EXPECT_GE(kit_harness::TraceOf("KitDrawImageRect").size(), 5u);
  field.SetOverlayMode(0);
  while (e.state == EnemyState::New) Step(e, field);
  EXPECT_EQ(e.timerE, 501);
  EXPECT_EQ(e.pose, 30);
  int frames = 0;
  while (!e.dead && frames < 100) {
    Step(e, field);
    ++frames;
  }
  EXPECT_EQ(frames, 26);
}

TEST(SpiderThread, ItFliesToWhereThePlayerStoodAndWebsThemThere) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 1700.0f, 300.0f);
  field.player.hp = 5;
  Enemy& e = Spawn(field, kThread, 1, 200.0f, 300.0f, 1);
  Step(e, field);
  EXPECT_EQ(e.noContactDamage, 1);
  EXPECT_EQ(e.targetX, 1700.0f);
  field.player.x = 1000.0f;  // the target stays
  field.player.y = 600.0f;
  std::vector<float> speeds;
  while (e.timerB == 1 && speeds.size() < 500) {
    const float x = e.x;
    Step(e, field);
    if (e.timerB == 1) speeds.push_back(e.x - x);
  }
  EXPECT_EQ(e.timerB, 2);
  ASSERT_GT(speeds.size(), 100u);
  EXPECT_FLOAT_EQ(speeds[0], 9.0f);
  EXPECT_FLOAT_EQ(speeds[1], 9.0f * 0.99f);
  EXPECT_GT(speeds.back(), 4.95f);  // slowed to 5 and no further
  EXPECT_LE(speeds.back(), 5.0f);
  EXPECT_LE(std::fabs(e.x - 1700.0f), 40.0f);
  EXPECT_EQ(e.y, 300.0f);

  for (const auto& [dx, webbed] : {std::pair{39.0f, 1}, std::pair{40.0f, 0}, std::pair{0.0f, 1}}) {
    field.player.x = e.x + dx;
    field.player.y = e.y;
    Step(e, field);
    EXPECT_EQ(field.player.webbed, webbed) << dx;
  }
  // Touching the web costs nothing.
  EXPECT_EQ(field.player.hp, 5);

  ASSERT_TRUE(e.TakeDamage(30000));
  EXPECT_EQ(field.player.webbed, 1);
  Step(e, field);
  EXPECT_EQ(field.player.webbed, 0);
  EXPECT_EQ(e.dead, 1);
}

}  // namespace
