// The yin-yang orb's spin, volleys and burst, the ghost fairy's appearing,
// circling shots, dive and end of life, and the small snake's cycles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/game_state.h"
#include "core/sound.h"
#include "field/effects/explosions/explosion_type.h"
#include "ground_test_support.h"

namespace {

using namespace ground_test;

// Puts one orb, ghost fairy or small snake at a time into a small field, sometimes beside a
// creator, and moves it with Step, one call being one frame unless a count is given. What it
// leaves behind is then read back: shots, explosions, sounds, the player's hit points and its own
// state, pose and timers. Where a check ties a shot or explosion to a frame, the lists are emptied
// before that frame. Frame counts are exact, so a step added before a check shifts the expected
// numbers.
constexpr int16_t kOrb = 65;
constexpr int16_t kGhostFairy = 76;
constexpr int16_t kSnake = 79;
constexpr int16_t kDarkDouble = 92;
constexpr int16_t kDollUser = 87;

// The frames (1-based) in which shots of the kind appeared, in n frames.
std::vector<int> ShotFrames(Enemy& e, SceneField& field, int n, int kind = -1) {
  // A negative kind accepts any shot. A frame is listed once however many matching shots it holds,
  // because the break leaves the shot loop after the first match.
  std::vector<int> frames;
  for (int i = 1; i <= n; ++i) {
    ClearShots(field);
    Step(e, field);
    for (const ShotCall& s : Shots(field))
      if (kind < 0 || s.kind == kind) {
        frames.push_back(i);
        break;
      }
  }
  return frames;
}

// Both cycles last 90 frames, counted from the frame after the orb's first Step: volleys at 20,
// 110 and 200, charges at 90, 180 and 270. The shot follows the creator's hit points out of 1000,
// and the bounds belong to the weaker side: exactly 750 already gives kind 10 and exactly 250
// gives kind 11.
TEST(YinYangOrb, ItSpinsChargesAndFiresByEachCreatorsHitPoints) {
  const struct {
    int hp;
    int kind;
    float speed, factor;
  } cases[] = {{800, 0, 4, 1.01f}, {750, 10, 4, 1.01f}, {250, 11, 5, 1.02f}, {100, 87, 20, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hp);
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 300.0f);
    Enemy& creator = Spawn(field, kDarkDouble, 1, 900.0f, 300.0f);
    creator.maxHp = 1000;
    creator.hp = static_cast<int16_t>(c.hp);
    Enemy& e = Spawn(field, kOrb, 1, 400.0f, 300.0f);
    Step(e, field);  // new -> 1
    std::vector<int> charges;
    std::vector<ShotCall> shots;
    std::vector<int> volleys;
    for (int i = 1; i <= 270; ++i) {
      // Both lists are emptied before the frame, otherwise a charge or shot from an earlier frame
      // would be recorded again under a later number.
      field.explosions.Clear();
      ClearShots(field);
      Step(e, field);
      for (const EffectSeen& x : Effects(field))
        if (x.type == 24) charges.push_back(i);
      if (!Shots(field).empty()) {
        volleys.push_back(i);
        // Overwritten by each volley, so the checks on kind, speed and factor below look at the
        // one from frame 200.
        shots = Shots(field);
      }
    }
    EXPECT_EQ(charges, std::vector<int>({90, 180, 270}));
    EXPECT_EQ(volleys, std::vector<int>({20, 110, 200}));
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, c.kind);
    EXPECT_EQ(shots[0].speed, c.speed);
    EXPECT_EQ(shots[0].factor, c.factor);
  }
}

TEST(YinYangOrb, OneShotPerCreatorAndNoneWithout) {
  for (int creators : {0, 2}) {
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 300.0f);
    for (int i = 0; i < creators; ++i) Spawn(field, kDarkDouble, 1, 900.0f, 300.0f);
    Enemy& e = Spawn(field, kOrb, 1, 400.0f, 300.0f);
    Step(e, field);
    // After the first Step come 19 silent frames, so the Step following ClearShots is frame 20,
    // the first volley. It holds one shot per living creator: none for 0, two for 2.
    Step(e, field, 19);
    ClearShots(field);
    Step(e, field);
    EXPECT_EQ(Shots(field).size(), size_t(creators));
  }
}

// The index i is the burst's own count, starting at 0 in the first frame after ForceState4. Count
// 1 brings a single blast, count 50 twenty explosions and the first ring, and further rings follow
// on even counts up to 60. Count 61 throws the last ring, of another kind, and removes the orb.
TEST(YinYangOrb, TheBurstBlastsAndThrowsSevenRings) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 300.0f);
  Enemy& e = Spawn(field, kOrb, 1, 400.0f, 300.0f);
  Step(e, field, 10);
  e.ForceState4();
  std::vector<int> rings;
  for (int i = 0; i <= 61 && !e.dead; ++i) {
    ClearShots(field);
    field.explosions.Clear();
    Step(e, field);
    const std::vector<EffectSeen> effects = Effects(field);
    if (i == 1) {
      ASSERT_EQ(effects.size(), 1u);
      EXPECT_EQ(effects[0].type, 49);
      EXPECT_EQ(effects[0].param, 5);
    }
    if (i == 50) {
      EXPECT_EQ(effects.size(), 20u);
      for (const EffectSeen& x : effects) EXPECT_TRUE(x.type == 141 || x.type == 142);
    }
    for (const ShotCall& s : Shots(field)) {
      // Kind 238 is the burst's blast and not a ring. It may appear at count 50 alone and is kept
      // out of the ring list.
      if (s.kind == 238) {
        EXPECT_EQ(i, 50);
        continue;
      }
      // Packs kind and count into one number, so a single comparison checks both and their order:
      // kind 32 at count 50 becomes 3250. Counts stay below 100, so the two parts cannot mix.
      rings.push_back(s.kind * 100 + i);
    }
  }
  EXPECT_EQ(rings, std::vector<int>({3250, 3252, 3254, 3256, 3258, 3260, 3361}));
  EXPECT_EQ(e.dead, 1);
}

TEST(YinYangOrb, DestroyedItBurstsOnceAndIsGone) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 300.0f);
  Enemy& e = Spawn(field, kOrb, 1, 400.0f, 300.0f);
  Step(e, field);
  ASSERT_TRUE(e.TakeDamage(10000));
  // Emptied after the damage, so the one explosion expected below must come from the dying frame
  // itself.
  field.explosions.Clear();
  Step(e, field);
  EXPECT_EQ(e.dead, 1);
  ASSERT_EQ(Effects(field).size(), 1u);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Bomb1)}));
}

// The first spawn byte selects the behaviour of the ghost fairy and the small snake; the rest stay
// zero.
EnemySpawnBytes Pattern(uint8_t p0) {
  EnemySpawnBytes bytes{};
  bytes[0] = p0;
  return bytes;
}

TEST(GhostFairy, ItAppearsThenLivesFiveHundredFramesAndRisesAway) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 2000.0f, 300.0f);
  Enemy& e = Spawn(field, kGhostFairy, 1, 400.0f, 300.0f, 0, Pattern(0));
  // Appearing takes 61 frames: after 60 the fairy is still in state 12, and the next Step brings
  // state 1. The other ghost fairy tests therefore begin with 61 steps.
  Step(e, field, 60);
  EXPECT_EQ(e.state, 12);
  KitTestQueueRandom({9, 9, 9, 9, 90});  // the four shifted passes refused, then the place
  Step(e, field);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.speed, 6.0f);
  EXPECT_NEAR(e.targetX, 80.0f, 1e-4);
  EXPECT_NEAR(e.targetY, 0.0f, 1e-3);
  Step(e, field, 500);
  EXPECT_EQ(e.state, 1);
  ClearShots(field);
  Step(e, field);  // timerE 501
  EXPECT_EQ(e.state, 10);
  EXPECT_EQ(e.pose, 30);
  const std::vector<ShotCall> shots = Shots(field);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].kind, 210);
  EXPECT_FLOAT_EQ(shots[0].angle, 3.141592f);
  const float y = e.y;
  // Rising away takes 85 frames, 84 here and one more that removes it. The height is read after
  // the frame that started the rise, so 42.5 px over 85 frames means half a pixel a frame.
  Step(e, field, 84);
  EXPECT_EQ(e.dead, 0);
  Step(e, field);
  EXPECT_EQ(e.dead, 1);
  EXPECT_FLOAT_EQ(e.y, y - 42.5f);
}

TEST(GhostFairy, TheCirclingPatternsFireOnTheirCounts) {
  const struct {
    uint8_t pattern;
    int kind;
    size_t shots;
  } cases[] = {{0, 30, 4}, {1, 30, 18}, {3, 213, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.pattern));
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 2000.0f, 300.0f);
    Spawn(field, kDollUser, 1, 1000.0f, 300.0f);
    Enemy& e = Spawn(field, kGhostFairy, 1, 400.0f, 300.0f, 0, Pattern(c.pattern));
    Step(e, field, 61);
    std::vector<int> counts;
    for (int i = 0; i < 100; ++i) {
      ClearShots(field);
      Step(e, field);
      for (const ShotCall& s : Shots(field)) {
        EXPECT_EQ(s.kind, c.kind);
        // Records the fairy's own timer after the Step, not the loop index, with one entry per
        // shot. A frame with several shots repeats its count, so for pattern 1 the total of 18 is
        // what gets checked.
        counts.push_back(e.timerE);
        if (c.kind == 213) {
          EXPECT_EQ(s.y, 280.0f);
        } else {
          EXPECT_EQ(s.speed, 3.0f);
        }
      }
    }
    EXPECT_EQ(counts.size(), c.shots);
    if (c.pattern != 1) {
      EXPECT_EQ(counts, std::vector<int>({20, 40, 60, 80}));
    }
  }
}

TEST(GhostFairy, ADiverRisesIsAimedAndExplodesOnTheGround) {
  FieldFixture f;
  StageSpec stage;
  stage.Fill(0, 20, 79, 20, kTile);
  SceneField& field = FieldOf(f, stage, 400.0f, 760.0f);
  Enemy& e = Spawn(field, kGhostFairy, 1, 400.0f, 600.0f, 0, Pattern(2));
  Step(e, field, 61);
  Step(e, field, 60);
  // The 60 frames after appearing lift the diver from 600 to 540, one pixel a frame.
  EXPECT_EQ(e.y, 540.0f);
  Step(e, field, 40);
  EXPECT_EQ(e.velocityX, 0.0f);
  Step(e, field);  // timerE 100: aimed
  // The player stands at the same x, straight below, so the whole dive speed of 5 falls on the
  // vertical part.
  EXPECT_NEAR(e.velocityY, 5.0f, 1e-4);
  for (int i = 0; i < 100 && !e.dead; ++i) Step(e, field);
  EXPECT_EQ(e.dead, 1);
  // Shots were not cleared during the dive, so the blast is found whichever frame fired it.
  bool blast = false;
  for (const ShotCall& s : Shots(field)) blast |= s.kind == 238;
  EXPECT_TRUE(blast);
}

int CountSound(const FieldFixture& f, SoundEffect sound) {
  int n = 0;
  for (int s : f.PlayedSoundEffects()) n += s == static_cast<int>(sound);
  return n;
}

// The giant's timerB numbers its phases: 2 is full size and waiting, 3 is falling and 4 is
// standing on the ground. The loops wait for a phase with a frame limit, and the ASSERT after each
// ends the test if the phase was not reached.
TEST(GhostFairy, AStampingGiantGrowsAtItsGoalFallsAndStrikesTheGround) {
  FieldFixture f;
  StageSpec stage;
  stage.Fill(0, 20, 79, 20, kTile);  // the floor's top at y 640
  SceneField& field = FieldOf(f, stage, 400.0f, 300.0f);
  Enemy& e = Spawn(field, kGhostFairy, 1, 2100.0f, 300.0f, 0, Pattern(4));
  Step(e, field, 61);
  for (int i = 0; i < 200 && e.pose != 1; ++i) Step(e, field);
  ASSERT_EQ(e.pose, 1);
  EXPECT_EQ(e.targetX, 2280.0f);  // x above 2080: the right-hand goal
  EXPECT_EQ(e.targetY, 240.0f);
  // It starts about 190 px from this goal (180 across, 60 up), so being within 60 shows that it
  // travelled before pose 1 began.
  EXPECT_LT(std::hypot(e.x - 2280.0f, e.y - 240.0f), 60.0f);
  EXPECT_EQ(CountSound(f, SoundEffect::Ghost3), 1);
  EXPECT_EQ(e.drawScale, 1.0f);

  for (int i = 0; i < 300 && e.timerB != 2; ++i) Step(e, field);
  ASSERT_EQ(e.timerB, 2);
  EXPECT_GT(e.drawScale, 10.0f);
  EXPECT_EQ(e.GetHitRectOffsets(), (EntityRect{-60, -200, 60, 200}));
  EXPECT_EQ(f.PlayedVoices(VoiceTableKind::Boss), std::vector<int>({0}));

  // The player stands under it; only the fall hurts.
  field.player.x = e.x;
  field.player.y = 560.0f;
  Step(e, field, 31);
  ASSERT_EQ(e.timerB, 3);
  EXPECT_EQ(field.player.hp, 5);
  // Landing sets fallSpeed back to 0, so the peak has to be sampled while the fall lasts.
  float fastest = 0.0f;
  ClearShots(field);
  for (int i = 0; i < 200 && e.timerB == 3; ++i) {
    Step(e, field);
    fastest = std::max(fastest, e.fallSpeed);
  }
  ASSERT_EQ(e.timerB, 4);
  EXPECT_FLOAT_EQ(fastest, 9.0f);
  EXPECT_EQ(e.fallSpeed, 0.0f);
  EXPECT_EQ(field.player.hp, 4);
  EXPECT_EQ(CountSound(f, SoundEffect::Ionazun1), 1);
  EXPECT_EQ(Game().shakeStrength, 2);
  EXPECT_EQ(Game().shakeFrames, 30);
  const std::vector<ShotCall> shots = Shots(field);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].kind, static_cast<int>(BulletKind::GroundStrike));
  EXPECT_EQ(shots[0].x, e.x);
  EXPECT_EQ(shots[0].y, e.y);

  // It shrinks from its 91st frame on the ground and then fades as pose 30.
  Step(e, field, 91);
  EXPECT_EQ(e.state, 1);
  for (int i = 0; i < 300 && e.state == 1; ++i) Step(e, field);
  EXPECT_EQ(e.state, 10);
  EXPECT_EQ(e.pose, 30);
  EXPECT_LE(e.drawScale, 1.0f);
}

TEST(GhostFairy, ARisingGiantLeavesTheTopAndComesUpThroughTheArena) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 2080.0f, 900.0f);
  Enemy& e = Spawn(field, kGhostFairy, 1, 2000.0f, 300.0f, 0, Pattern(5));
  Step(e, field, 61);
  int blasts = 0;
  int frames = 0;
  // The rise from 300 at 15 px a frame gives -195 after 33 frames and -210 after 34, the first
  // value below -200. The limit of 100 ends the loop if timerB does not change.
  while (e.timerB == 0 && frames < 100) {
    field.explosions.Clear();
    Step(e, field);
    ++frames;
    for (const EffectSeen& x : Effects(field)) blasts += x.type == static_cast<int>(ExplosionType::NormalBlast2);
  }
  // 15 px a frame from 300 to below -200: 34 frames, a blast on each even count.
  EXPECT_EQ(frames, 34);
  EXPECT_EQ(blasts, 17);
  EXPECT_EQ(CountSound(f, SoundEffect::Ghost1), 1);
  EXPECT_EQ(f.PlayedVoices(VoiceTableKind::Boss), std::vector<int>({5}));
  EXPECT_EQ(e.pose, 1);
  EXPECT_EQ(e.drawScale, 20.0f);
  EXPECT_EQ(e.x, 2080.0f);
  EXPECT_EQ(e.y, 1440.0f);
  EXPECT_EQ(e.GetHitRectOffsets(), (EntityRect{-180, -380, 180, 300}));
  // The hit rectangle reaches 380 above y. At 1440 its top is 1060, still below the player at 900;
  // at 1040 it is 660, so the climb must touch the player. That costs one point although the
  // overlap lasts many frames.
  EXPECT_EQ(field.player.hp, 5);

  Step(e, field, 200);  // 2 px a frame up to 1040, hurting the player on the way
  EXPECT_EQ(e.y, 1040.0f);
  EXPECT_EQ(field.player.hp, 4);
  for (int i = 0; i < 200 && e.timerB == 1; ++i) Step(e, field);
  ASSERT_EQ(e.timerB, 2);
  EXPECT_EQ(e.timerE, 302);  // left after count 300
  EXPECT_EQ(e.velocityY, 18.0f);
  const float y = e.y;
  Step(e, field, 2);
  // Each frame moves by the current speed and then adds 2 to it: 18, then 20, leaving 22. A
  // positive velocityY means upward here, while for the diver it means downward.
  EXPECT_EQ(e.y, y - 18.0f - 20.0f);
  EXPECT_EQ(e.velocityY, 22.0f);

  // Its life ends 500 counts after it arrived below the arena.
  for (int i = 0; i < 300 && e.state == 1; ++i) Step(e, field);
  EXPECT_EQ(e.state, 10);
  EXPECT_EQ(e.timerE, 501);
  EXPECT_EQ(e.pose, 30);
}

TEST(SmallSnake, EachPatternFiresOncePerCycle) {
  const struct {
    uint8_t p0;
    int kind;
    std::vector<int> frames;
  } cases[] = {{0, 0, {60, 181}}, {1, 70, {80, 221}}, {2, 10, {90, 241}}, {3, -1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.p0));
    FieldFixture f;
    SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 300.0f);
    Enemy& e = Spawn(field, kSnake, 1, 400.0f, 300.0f, 0, Pattern(c.p0));
    Step(e, field);  // new -> 2
    // The cycles last 121, 141 and 151 frames, so 250 frames take in the second shot of each
    // firing pattern but not a third, which would come at 302 at the earliest. Pattern 3 must stay
    // silent throughout.
    EXPECT_EQ(ShotFrames(e, field, 250), c.frames);
  }
}

// The steps after the killing blow add up as 23 + 1 + 83 + 1 = 108. The snake dies silently in its
// old pose until the 24th, when pose 30 and the breaking sound come together.
TEST(SmallSnake, KilledItBreaksAfter24FramesAndIsRemovedAfter108) {
  FieldFixture f;
  SceneField& field = FieldOf(f, StageSpec{}, 600.0f, 300.0f);
  Enemy& e = Spawn(field, kSnake, 1, 400.0f, 300.0f);
  Step(e, field, 5);
  ASSERT_TRUE(e.TakeDamage(10000));
  Step(e, field, 23);
  EXPECT_EQ(e.pose, 0);
  EXPECT_TRUE(f.PlayedSoundEffects().empty());
  Step(e, field);
  EXPECT_EQ(e.pose, 30);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::EnBreak2)}));
  Step(e, field, 83);
  EXPECT_EQ(e.dead, 0);
  Step(e, field);
  EXPECT_EQ(e.dead, 1);
}

}  // namespace
