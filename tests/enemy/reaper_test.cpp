// The reaper: waking, the chase of level 3, the three attacks and the death.
#include <gtest/gtest.h>

#include <cmath>

#include "ground_test_support.h"

namespace {

using namespace ground_test;

// Drives one enemy of kind 9 frame by frame through a fixture field and checks its state,
// position, shots, effects and drops. The attack tests write the state by hand (2 for the close
// cut, 3 for the sweep, 4 for the volley) and zero the frame, so the number of steps taken is also
// the attack's frame. Queued random numbers are used up in the order the enemy draws them, so they
// are queued right before the step that needs them.
constexpr int16_t kReaper = 9;

// Each frame of the body draws two numbers (the alpha and the faint pass)
// before the reaper acts.
void QueueBodyDraws() { KitTestQueueRandom({0, 0}); }

TEST(Reaper, ItWakesWithThePlayerSixHundredPixelsAwayNotAt601) {
  for (float distance : {600.0f, 601.0f}) {
    SCOPED_TRACE(distance);
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 1000.0f + distance, 300.0f);
    Enemy& e = Spawn(field, kReaper, 3, 1000.0f, 300.0f);
    Step(e, field);  // new: the speed 1.0, nothing drawn
    EXPECT_EQ(e.speed, 1.0f);
    ASSERT_EQ(e.state, 0);
    QueueBodyDraws();
    // Waking takes a third draw, after the two of the body, to pick the attack: a drawn 1 gives
    // attack 2 in spare1. At 601 px nothing more is drawn, so nothing more is queued.
    if (distance == 600.0f) KitTestQueueRandom({1});
    Step(e, field);
    EXPECT_EQ(e.state, distance == 600.0f ? 1 : 0);
    if (distance == 600.0f) {
      EXPECT_EQ(e.spare1, 2);
    }
  }
}

// The first step has to come before the writes: it lets the new enemy set its starting speed.
// Writing state 1 and the attack afterwards skips the waking distance and its draw.
Enemy& Approaching(SceneField& field, uint8_t level, uint8_t attack) {
  Enemy& e = Spawn(field, kReaper, level, 1000.0f, 300.0f);
  Step(e, field);
  e.state = 1;
  e.spare1 = attack;
  return e;
}

TEST(Reaper, OnlyLevelThreeChasesGainingSpeedUntilItsAttacksRange) {
  {
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 1120.0f, 300.0f);
    Enemy& e = Approaching(field, 3, 2);
    Step(e, field);
    // The move comes before the range check: 1000 + 1.0 leaves 1120 - 1001 = 119 px. Attack n
    // starts as state n + 1, here 3, and the chase speed is dropped.
    EXPECT_EQ(e.x, 1001.0f);
    EXPECT_EQ(e.state, 3);  // 119 px: within 85 x 185
    EXPECT_EQ(e.speed, 0.0f);
  }
  {
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 1120.0f, 300.0f);
    // The same distance is out of reach for attack 1, so the chase goes on. The expected speed is
    // summed in floats like the enemy's own, which lets the comparison be exact: 1.15, 1.30, 1.45,
    // each still moving x by 1.
    Enemy& e = Approaching(field, 3, 1);
    float speed = 1.0f;
    for (int i = 0; i < 3; ++i) {
      Step(e, field);
      speed += 0.15f;
      EXPECT_EQ(e.speed, speed);
      EXPECT_EQ(e.state, 1);
    }
    EXPECT_EQ(e.x, 1003.0f);  // whole steps only
  }
  {
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 1050.0f, 300.0f);
    Enemy& e = Approaching(field, 2, 1);
    Step(e, field, 50);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.x, 1000.0f);
    EXPECT_EQ(e.frame, 0);
  }
}

TEST(Reaper, ASpeedWithoutLimitStaysDefined) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 1.0e6f, 300.0f);
  Enemy& e = Approaching(field, 3, 1);
  // A step of 1e12 px does not fit a 32-bit int. The x must still end far to the right, well past
  // the player at 1e6, with the chase unbroken.
  e.speed = 1.0e12f;
  Step(e, field);
  EXPECT_EQ(e.state, 1);
  EXPECT_GT(e.x, 2.0e9f);
}

TEST(Reaper, TheCloseCutStrikesAtFrame20AndEndsAt60) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 1050.0f, 300.0f);
  Enemy& e = Approaching(field, 3, 1);
  e.state = 2;
  e.frame = 0;
  Step(e, field, 19);
  EXPECT_TRUE(Shots(field).empty());
  Step(e, field);
  const std::vector<ShotCall> shots = Shots(field);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].kind, 54);
  EXPECT_EQ(shots[0].x, 1010.0f);
  EXPECT_EQ(shots[0].y, 300.0f);
  EXPECT_EQ(shots[0].speed, 3.0f);
  EXPECT_EQ(shots[0].side, 1);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Kama1)}));
  // Frame 20 + 39 = 59 is still the cut; the next step is frame 60 and returns to state 0.
  Step(e, field, 39);
  EXPECT_EQ(e.state, 2);
  Step(e, field);
  EXPECT_EQ(e.state, 0);
}

TEST(Reaper, TheSweepThrowsTenBarragesFromTheCircleAndTheScytheAtSixty) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 1150.0f, 300.0f);
  Enemy& e = Approaching(field, 3, 2);
  e.state = 3;
  e.frame = 0;
  field.explosions.Clear();
  std::vector<int> barrageFrames;
  for (int frame = 1; frame <= 140; ++frame) {
    // Emptying both lists before each step ties every shot and effect found afterwards to this one
    // frame.
    ClearShots(field);
    field.explosions.Clear();
    Step(e, field);
    for (const ShotCall& s : Shots(field)) {
      if (s.kind == 54) {
        EXPECT_EQ(frame, 60);
        continue;
      }
      ASSERT_EQ(s.kind, 37);
      barrageFrames.push_back(frame);
      // The circle has a radius of 100 px and turns 3 degrees a frame. At frame 60, b is -180
      // degrees, so the barrage leaves from (1100, 300), aimed at 60 - 40 = 20 degrees.
      const float b = -3.0f * frame * 3.141592f / 180.0f;
      EXPECT_NEAR(s.x, 1000.0f - 100.0f * std::cos(b), 1e-3);
      EXPECT_NEAR(s.y, 300.0f + 100.0f * std::sin(b), 1e-3);
      EXPECT_NEAR(s.angle, (frame - 40) * 3.141592f / 180.0f, 1e-6);
      EXPECT_EQ(s.speed, 4.0f);
      EXPECT_EQ(s.variant, 1.0f);
      EXPECT_EQ(s.turnRate, 1.0f);
      const std::vector<EffectSeen> orbs = Effects(field);
      ASSERT_EQ(orbs.size(), 4u);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(orbs[i].type, 46);
        EXPECT_EQ(orbs[i].param, i);
      }
    }
    if (frame < 140) {
      EXPECT_EQ(e.state, 3);
    }
  }
  EXPECT_EQ(barrageFrames, std::vector<int>({51, 54, 57, 60, 63, 66, 69, 72, 75, 78}));
  EXPECT_EQ(e.state, 0);
}

TEST(Reaper, TheVolleyThrowsNineteenEmittersOfTheDrawnKind) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 1150.0f, 300.0f);
  Enemy& e = Approaching(field, 3, 3);
  e.state = 4;
  e.frame = 0;
  field.explosions.Clear();
  std::vector<int> frames;
  bool darkDream = false;
  for (int frame = 1; frame <= 251; ++frame) {
    ClearShots(field);
    field.explosions.Clear();
    // The first two numbers go to the body, the third picks the kind: 30 + 5 = 35. On the other
    // frames the draw is left open, so only the range 30 to 35 can be checked.
    if (frame == 55) KitTestQueueRandom({0, 0, 5});
    Step(e, field);
    for (const EffectSeen& x : Effects(field))
      if (x.type == 62) {
        EXPECT_EQ(frame, 50);
        darkDream = true;
      }
    for (const ShotCall& s : Shots(field)) {
      frames.push_back(frame);
      EXPECT_GE(s.kind, 30);
      EXPECT_LE(s.kind, 35);
      if (frame == 55) {
        EXPECT_EQ(s.kind, 35);
      }
      EXPECT_EQ(s.speed, 8.0f);
      EXPECT_EQ(s.factor, 0.99f);
      EXPECT_EQ(s.x, 1000.0f);
    }
    if (frame <= 250) {
      EXPECT_EQ(e.state, 4);
    }
  }
  EXPECT_TRUE(darkDream);
  ASSERT_EQ(frames.size(), 19u);
  // One emitter every 5 frames from 55 to 145 makes 90 / 5 + 1 = 19.
  EXPECT_EQ(frames.front(), 55);
  EXPECT_EQ(frames.back(), 145);
  EXPECT_EQ(e.state, 0);
}

// Adds up worth instead of counting items, so the test does not depend on how a sum is split into
// coins. Drops of other types count 0.
int CoinValue(SceneField& field) {
  int value = 0;
  for (DropItem* d : field.dropItems) value += d->type == 43 ? 100 : d->type == 42 ? 10 : d->type == 41 ? 1 : 0;
  return value;
}

TEST(Reaper, ItPaysItsCoinsOnceAndFadesFromDyingFrameSixty) {
  for (uint8_t level : {1, 3}) {
    SCOPED_TRACE(int(level));
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 2000.0f, 300.0f);
    Enemy& e = Spawn(field, kReaper, level, 1000.0f, 300.0f);
    Step(e, field);
    ASSERT_TRUE(e.TakeDamage(10000));
    // Cleared after the kill so that only what the dying frames drop is counted. Level 3 pays
    // three times over, 2700 to 2970, against 900 to 990 at level 1.
    field.dropItems.Clear();
    Step(e, field);
    const int drops = level == 3 ? 3 : 1;
    EXPECT_GE(CoinValue(field), 900 * drops);
    EXPECT_LE(CoinValue(field), 990 * drops);
    const size_t coins = field.dropItems.size();
    // One dying frame has already run, so this reaches frame 59, the last one before the fade.
    Step(e, field, 58);
    EXPECT_EQ(e.timerA, 0);
    Step(e, field);
    EXPECT_EQ(e.timerA, 8);  // dying frame 60
    Step(e, field, 30);
    EXPECT_EQ(e.dead, 0);
    Step(e, field);
    EXPECT_EQ(e.dead, 1);  // the 91st
    EXPECT_EQ(field.dropItems.size(), coins);
  }
}

}  // namespace
