// The doll boss's moves, attacks and aura, each started from its state.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "boss_test_support.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"
#include "player/shots/bullet_kind.h"

namespace {

using namespace boss_test;
constexpr EnemyType kDoll = EnemyType::DollBoss;
// The attack tests set kAttacking with an action number in timerA. Each action ends by going to
// kChoosing, which is what the frame counts wait for.
constexpr uint8_t kMoving = 1, kAttacking = 2, kChoosing = 15;

// Starts the boss in the middle of an action, so each test counts frames from that action's own
// beginning and not from the boss's entry.
class DollBoss : public BossTest {
 protected:
  // A doll in the middle of the arena, floating (no after-images draw
  // random numbers), set on an action.
  Enemy& Doll(uint8_t state, int16_t action, uint8_t level = 1, float x = 2400.0f, float y = 600.0f,
              uint8_t facing = 0) {
    Enemy& d = Boss(kDoll, level, x, y, facing);
    d.state = state;
    d.timerA = action;
    // Pose 1 keeps the queued random numbers for the action under test. In pose 0 the drawing
    // would use up five of them each frame.
    d.pose = 1;
    return d;
  }
  // Hands over the recorded shots and leaves an empty list, so a second call returns just what was
  // fired since the first.
  std::vector<ShotCall> TakeShots() { return std::exchange(field().shots, {}); }
  static bool Has(const std::vector<SoundEffect>& sounds, SoundEffect s) {
    return std::find(sounds.begin(), sounds.end(), s) != sounds.end();
  }
};

TEST_F(DollBoss, TheChargingSlashRushesOnAFixedAngleAndStrikes) {
  for (uint8_t level : {1, 2}) {
    SCOPED_TRACE(int(level));
    field().enemies.Clear();
    Enemy& d = Doll(kAttacking, 3, level, 2500.0f, 600.0f, 1);
    player().x = 2200.0f;
    player().y = 600.0f;
    // The wind-up is the same at both levels; the levels differ later, in the wait before the
    // strike.
    EXPECT_EQ(FramesUntil(d, [&] { return d.timerC == 1; }), 101);
    EXPECT_EQ(d.speed, 20.0f);
    // The rush is planned in this single frame: it stores its own start and the player's x. Moving
    // the player afterwards therefore shows whether the stored aim is used.
    Frames(d, 1);
    EXPECT_TRUE(Has(Sounds(), SoundEffect::Ghost2));
    EXPECT_EQ(d.anchorX, 2500.0f);
    EXPECT_EQ(d.targetX, 2200.0f);
    player().y = 300.0f;  // the rush keeps its angle
    std::vector<float> speeds;
    while (d.timerC == 2) {
      const float before = d.x;
      Frames(d, 1);
      // Frames without movement are left out, so the first entry is the first real step. The rush
      // goes left, which makes before - d.x positive.
      if (d.x != before) speeds.push_back(before - d.x);
    }
    ASSERT_GE(speeds.size(), 3u);
    // Half a pixel comes off the speed of 20 before the step is taken, so the first step is 19.5
    // and not 20.
    EXPECT_FLOAT_EQ(speeds[0], 19.5f);
    EXPECT_FLOAT_EQ(speeds[1], 19.0f);
    EXPECT_EQ(d.y, 600.0f);
    EXPECT_LT(std::abs(d.x - 2200.0f), 50.0f);
    // Level 2 strikes 20 frames sooner after the rush than level 1.
    const int wait = level == 1 ? 31 : 11;
    EXPECT_EQ(FramesUntil(d, [&] { return d.timerC == 4; }), wait);
    EXPECT_EQ(d.pose, 4);
    const auto shots = TakeShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, ToInt(BulletKind::Slash));
    // The strike is a standing one: it starts at the doll's own x with speed 0, so the rush has to
    // bring it within reach.
    EXPECT_EQ(shots[0].x, d.x);
    EXPECT_EQ(shots[0].speed, 0.0f);
    EXPECT_EQ(CountExplosions(ToInt(ExplosionType::Slash1)), 1u);
    EXPECT_EQ(field().explosions.back()->param, 1);  // the facing
    EXPECT_TRUE(Has(Sounds(), SoundEffect::Cqc1));
    EXPECT_TRUE(Has(Sounds(), SoundEffect::KatanaHit4));
    EXPECT_EQ(FramesUntil(d, [&] { return d.state == kChoosing; }), 41);
    // timerF keeps the number of the action that just ended: 3 here, 11 after a glide and 12 after
    // a teleport.
    EXPECT_EQ(d.timerF, 3);
    // The effect count above expects exactly one slash, so the first level's must be gone before
    // the second level runs.
    field().explosions.Clear();
  }
}

TEST_F(DollBoss, AGlideSlowsToItsGoalThenWaits) {
  Enemy& d = Doll(kMoving, 10, 1, 2560.0f, 440.0f);
  // Action 10 is a move still to be chosen. The first draw turns it into 11, the glide, or 12, the
  // teleport; the second one decides the goal.
  KitTestQueueRandom({0, 20});  // glide; goal (2080, 720)
  Frames(d, 1);
  EXPECT_EQ(d.timerA, 11);
  EXPECT_EQ(d.targetX, 2080.0f);
  EXPECT_EQ(d.targetY, 720.0f);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Ghost3));
  std::vector<float> speeds;
  while (d.timerC == 1) {
    Frames(d, 1);
    // The step is checked again after the frame, so the frame of arrival does not add a speed to
    // the list.
    if (d.timerC == 1) speeds.push_back(d.speed);
  }
  ASSERT_GT(speeds.size(), 16u);
  EXPECT_FLOAT_EQ(speeds[0], 11.5f);
  // The speed loses 0.5 a frame: 13 losses take 11.5 down to 5.0. The last entry is 5.0 as well,
  // so it stays there for the rest of the way.
  EXPECT_FLOAT_EQ(speeds[13], 5.0f);
  EXPECT_FLOAT_EQ(speeds.back(), 5.0f);
  EXPECT_LT(std::hypot(d.x - 2080.0f, d.y - 720.0f), 30.0f);
  EXPECT_EQ(FramesUntil(d, [&] { return d.state == kChoosing; }), 31);
  EXPECT_EQ(d.timerF, 11);
  Frames(d, 1);
  EXPECT_EQ(d.state, kAttacking);  // after a move, an attack
}

TEST_F(DollBoss, ATeleportVanishesAndReappearsOnTheFloor) {
  Enemy& d = Doll(kMoving, 10);
  KitTestQueueRandom({1, 0});  // teleport; the move's goal is not used
  // This first doll just measures that the vanishing starts on frame 31. The second one is stopped
  // at frame 30, so that its queue is filled right before the draws of frame 31.
  EXPECT_EQ(FramesUntil(d, [&] { return d.pose == 20; }), 31);
  EXPECT_EQ(d.targetX, 2120.0f);  // the seeded draw happened; the test below sets its own
  field().enemies.Clear();
  field().explosions.Clear();

  Enemy& t = Doll(kMoving, 10);
  KitTestQueueRandom({1, 0});
  Frames(t, 30);
  KitTestQueueRandom({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 50, 2, 2});  // throws, goal x 2360, the goal's pair
  Frames(t, 1);
  EXPECT_EQ(t.pose, 20);
  EXPECT_EQ(t.targetX, 2360.0f);
  EXPECT_EQ(t.targetY, 720.0f);
  // Both kinds of effect appear six times. The last one lies at the goal and not at the doll,
  // which shows the player where it will come back.
  EXPECT_EQ(CountExplosions(ToInt(ExplosionType::EnemyAppear)), 6u);
  EXPECT_EQ(CountExplosions(ToInt(ExplosionType::SpearFlare)), 6u);
  EXPECT_EQ(field().explosions.back()->x, 2360.0f);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Spawn1));
  Frames(t, 88);
  EXPECT_TRUE(CellsOf(kSheet96).empty());  // vanished
  Frames(t, 1);
  // The place changes one frame after this, when the doll has already been undrawn, so no jump is
  // seen on the screen.
  EXPECT_EQ(t.x, 2400.0f);
  Frames(t, 1);
  EXPECT_EQ(t.x, 2360.0f);
  EXPECT_EQ(t.y, 720.0f);
  // Leaves the list empty, so that the ten effects counted next all belong to the reappearance.
  field().explosions.Clear();
  Frames(t, 1);
  EXPECT_EQ(t.pose, 1);
  EXPECT_EQ(field().explosions.size(), 10u);
  EXPECT_EQ(FramesUntil(t, [&] { return t.state == kChoosing; }), 31);
  EXPECT_EQ(t.timerF, 12);
}

TEST_F(DollBoss, ADashStopsAfter250Frames) {
  Enemy& d = Doll(kMoving, 13);
  player().x = 2300.0f;
  player().y = 600.0f;
  EXPECT_EQ(FramesUntil(d, [&] { return d.timerC == 1; }), 101);
  Frames(d, 1);  // aims at the player's place
  EXPECT_EQ(d.targetX, 2300.0f);
  int moves = 0;
  // The limit of 400 keeps a dash that would not end from hanging the test; the check on 250 moves
  // then fails instead.
  for (int frame = 1; d.timerC == 2 && frame < 400; ++frame) {
    player().x = d.x + 100.0f;  // always out of reach, away from the goal
    player().y = d.y;
    const float before = d.x;
    Frames(d, 1);
    if (d.x != before) ++moves;
    // The doll keeps turning toward the player on its right, although the goal it was given lies
    // on its left.
    EXPECT_EQ(d.facing, 0);
  }
  // The goal was a mere 100 px away, yet the dash goes on for 250 moves, so here the count ends it
  // and not the arrival.
  EXPECT_EQ(moves, 250);
  EXPECT_EQ(d.timerC, 3);
  EXPECT_LE(d.speed, 6.0f);  // slowed to its floor
  EXPECT_EQ(FramesUntil(d, [&] { return d.state == kChoosing; }), 31);
}

TEST_F(DollBoss, IceShardsByLevel) {
  struct Case {
    uint8_t level;
    std::vector<std::vector<float>> shards;  // step frame, x offset, y offset
    int end;
  };
  // Level 1 fires three shards 20 frames apart, level 3 five shards 15 frames apart. The higher
  // level fires more and is still done 20 frames earlier.
  const Case cases[] = {
      {1, {{100, -20, -20}, {120, -40, 0}, {140, -20, 20}}, 201},
      {3, {{100, -20, -50}, {115, -40, -25}, {130, -60, 0}, {145, -40, 25}, {160, -20, 50}}, 181},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.level));
    field().enemies.Clear();
    Enemy& d = Doll(kAttacking, 1, c.level, 2400.0f, 600.0f, 1);  // facing left
    std::vector<std::vector<float>> shards;
    int breaks = 0;
    for (int frame = 1; frame <= c.end; ++frame) {
      Frames(d, 1);
      for (const SoundEffect s : Sounds()) breaks += s == SoundEffect::EnBreak2;
      for (const ShotCall& s : TakeShots()) {
        EXPECT_EQ(s.kind, ToInt(BulletKind::IceShard));
        EXPECT_EQ(s.variant, 1.0f);
        EXPECT_EQ(s.side, 1);
        // One faster shard leaves from the doll's centre together with the first slow one. It is
        // checked here and skipped, so the list compared at the end holds the slow ones alone.
        if (s.speed == 20.0f) {
          EXPECT_EQ(frame, 100);
          EXPECT_EQ(s.x, 2400.0f);
          continue;
        }
        EXPECT_EQ(s.speed, 8.0f);
        shards.push_back({float(frame), s.x - 2400.0f, s.y - 600.0f});
      }
      if (frame == 100) {
        EXPECT_EQ(d.pose, 3);
      }
      // Compared on each frame, so an end that comes too early fails as well as one that comes too
      // late.
      EXPECT_EQ(d.state == kChoosing, frame == c.end) << frame;
    }
    EXPECT_EQ(shards, c.shards);
    // The break sound belongs to the slow shards: the fast one adds none, or the count would be
    // one higher.
    EXPECT_EQ(breaks, int(c.shards.size()));
  }
}

TEST_F(DollBoss, TwinSlashesAtLevel1) {
  Enemy& d = Doll(kAttacking, 2);
  // Skips the wind-up by setting its counter close to the strike, so that the very next frame
  // fires.
  d.timerB = 60;
  Frames(d, 1);
  EXPECT_EQ(d.pose, 4);
  ASSERT_EQ(field().explosions.size(), 2u);
  // The effects are added left first, then right, each 50 px from the doll. A param of 1 marks the
  // one facing left.
  const Explosion& left = **field().explosions.begin();
  const Explosion& right = *field().explosions.back();
  EXPECT_EQ(left.type, ToInt(ExplosionType::Slash2));
  EXPECT_EQ(left.x, 2350.0f);
  EXPECT_EQ(left.y, 595.0f);
  EXPECT_EQ(left.param, 1);
  EXPECT_EQ(right.x, 2450.0f);
  EXPECT_EQ(right.param, 0);
  const auto shots = TakeShots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].kind, 240);
  // The blades start closer in than their pictures, 10 px to either side of the doll, and fly
  // apart.
  EXPECT_EQ(shots[0].x, 2390.0f);
  EXPECT_EQ(shots[0].y, 595.0f);
  EXPECT_EQ(shots[0].angle, 3.141592f);
  EXPECT_EQ(shots[1].x, 2410.0f);
  EXPECT_EQ(shots[1].angle, 0.0f);
  for (const ShotCall& s : shots) EXPECT_EQ(s.speed, 20.0f);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Vesper1));
  EXPECT_EQ(FramesUntil(d, [&] { return d.state == kChoosing; }), 51);
}

TEST_F(DollBoss, TwinSlashesAtLevel2FireThreeTimes) {
  Enemy& d = Doll(kAttacking, 2, 2);
  std::vector<float> heights;
  int vespers = 0;
  for (int frame = 1; frame <= 71; ++frame) {
    Frames(d, 1);
    for (const SoundEffect s : Sounds()) vespers += s == SoundEffect::Vesper1;
    for (const ShotCall& s : TakeShots()) {
      // Each pair has one blade with angle 0, the one going right, so counting just those gives
      // one height per pair.
      if (s.angle == 0.0f) heights.push_back(s.y - 600.0f);
    }
  }
  EXPECT_EQ(heights, (std::vector<float>{-5, -25, 20, -45, 40}));
  // Five pairs but three sounds: the sound is played once per salvo, not once per pair.
  EXPECT_EQ(vespers, 3);
  EXPECT_EQ(d.timerC, 1);
}

TEST_F(DollBoss, VolleysByLevel) {
  struct Case {
    uint8_t level;
    BulletKind first, second;
    float speed;
  };
  for (const Case c : {Case{1, BulletKind::AimedCross, BulletKind::AimedDiagonalCross, 3.0f},
                       Case{2, BulletKind::Ring8, BulletKind::Ring12Offset, 4.0f}}) {
    SCOPED_TRACE(int(c.level));
    field().enemies.Clear();
    Enemy& d = Doll(kAttacking, 4, c.level);
    // Runs through the opening, which fires a bomb and one fast dark spell. The frames below are
    // counted from after it.
    Frames(d, 61);
    auto shots = TakeShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].kind, ToInt(BulletKind::Bomb));
    EXPECT_EQ(shots[1].kind, ToInt(BulletKind::DarkSpell));
    EXPECT_EQ(shots[1].speed, 20.0f);
    std::vector<int> firstFrames, secondFrames;
    int common = 0;
    for (int frame = 1; frame <= 301; ++frame) {
      Frames(d, 1);
      for (const SoundEffect s : Sounds()) common += s == SoundEffect::BulletCommon;
      for (const ShotCall& s : TakeShots()) {
        EXPECT_EQ(s.speed, c.speed);
        EXPECT_FLOAT_EQ(s.factor, 1.01f);
        if (s.kind == ToInt(c.first)) firstFrames.push_back(frame);
        if (s.kind == ToInt(c.second)) secondFrames.push_back(frame);
      }
      EXPECT_EQ(d.state == kChoosing, frame == 301) << frame;
    }
    ASSERT_EQ(firstFrames.size(), 14u);
    ASSERT_EQ(secondFrames.size(), 14u);
    EXPECT_EQ(firstFrames[0], 60);
    EXPECT_EQ(secondFrames[0], 120);
    // 14 volleys between frame 60 and frame 198 leave 13 gaps in 138 frames, which does not divide
    // evenly, so the spacing changes on the way.
    EXPECT_EQ(firstFrames.back(), 198);
    // One sound for each shot of both kinds, 14 and 14.
    EXPECT_EQ(common, 28);
  }
}

TEST_F(DollBoss, TheIdlePoseDrawsFiveAfterImagesFirst) {
  Enemy& d = Doll(99, 0, 1, 2400.0f, 600.0f, 1);  // a state that only draws
  d.pose = 0;
  // Only the x history is filled. The y values stay 0, which is why the first after-image is
  // expected at y -54, the doll's drawing offset alone.
  for (int i = 0; i < 5; ++i) d.history.x[i] = 2300.0f - 10.0f * float(i);
  KitTestQueueRandom({0, 10, 20, 30, 96});
  Frames(d, 1);
  const auto cells = CellsOf(kSheet96);
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[0], (std::vector<double>{2240, -54, 0, 216, 120, 108, 1}));
  EXPECT_EQ(cells[5], (std::vector<double>{2340, 546, 0, 216, 120, 108, 1}));
  // Each after-image sets its own alpha of 96 plus its draw, so 0 gives 96 and 96 gives 192. The
  // mode is put back to None once, after the fifth, so that the body is drawn solid.
  const auto blends = kit_harness::TraceOf("KitSetBlendMode");
  ASSERT_EQ(blends.size(), 6u);
  EXPECT_EQ(blends[0].args[1], 96);
  EXPECT_EQ(blends[4].args[1], 192);
  EXPECT_EQ(blends[5].args[0], double(KitBlendMode::None));
  EXPECT_EQ(d.frame, 1);
}

// A doll a script placed far beyond the int range is drawn at the range's
// ends, body and aura alike.
TEST_F(DollBoss, APositionBeyondTheIntRangeDrawsAtItsEnds) {
  // Level 2 is used because its aura is a second drawing with its own conversion to int. In C++
  // converting a float outside the int range is undefined, so both need the limit.
  Enemy& d = Doll(99, 0, 2, 3.0e10f, -8.59e10f, 1);
  Frames(d, 1);
  const auto draws = kit_harness::TraceOf("KitDrawImageRect");
  ASSERT_EQ(draws.size(), 2u);
  for (const auto& draw : draws) {
    EXPECT_EQ(draw.args[0], double(INT32_MAX));
    EXPECT_EQ(draw.args[1], double(INT32_MIN));
  }
}

TEST_F(DollBoss, TheLevel2AuraFollowsTheBodyUnmirrored) {
  Enemy& d = Doll(99, 0, 2, 2400.0f, 600.0f, 1);
  struct Case {
    int16_t auxFrame;
    double srcX, srcY;
  };
  // The aura's cells change every 5 frames, four to a row of 117 px: frame 5 is cell 1, frame 20
  // is cell 4, the first of the second row, and frame 39 is cell 7, the last.
  for (const Case c : {Case{5, 117, 0}, Case{20, 0, 150}, Case{39, 351, 150}}) {
    d.auxFrame = c.auxFrame;
    Frames(d, 1);
    const auto draws = kit_harness::TraceOf("KitDrawImageRect");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].args[6], double(kSheet96));  // the body first
    // The last value is the mirror flag: 0, although the doll faces left.
    EXPECT_EQ(CellsOf(kAuraSheet), (std::vector<std::vector<double>>{{2340, 506, c.srcX, c.srcY, 117, 150, 0}}));
  }
  // The cell is drawn before the counter moves on, so 39 was still shown and then became 0.
  EXPECT_EQ(d.auxFrame, 0);  // wrapped at 40
  field().SetOverlayMode(3);
  Frames(d, 1);
  EXPECT_EQ(d.auxFrame, 0);  // counts only with no window
  field().SetOverlayMode(0);
  d.pose = 20;
  Frames(d, 1);
  // Pose 20 is the teleport's vanishing pose, and the aura has to go with the body.
  EXPECT_TRUE(CellsOf(kAuraSheet).empty());
  field().enemies.Clear();
  Enemy& plain = Doll(99, 0, 1);
  Frames(plain, 1);
  EXPECT_TRUE(CellsOf(kAuraSheet).empty());
}

}  // namespace
