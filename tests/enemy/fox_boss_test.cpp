// The fox boss: the lightning and ice attacks by level, the run and the
// dash between its spots, the dash's flare, the level-2 aura and no marks.
#include "beast_boss_test_support.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"

namespace {

using namespace beast_test;
// The tests put the fox straight into a state and action, step it frame by frame and check poses,
// sounds, shots and draws at exact frames. Both attacks and moves end in the choosing state, with
// the finished action left in timerF, and after the run the next frame goes on to attack. Random
// values are queued just before the frame that uses them, in the order the boss draws them. Shots
// and sounds are collected as the frames pass, so the order of steps and checks matters.
constexpr uint8_t kMoving = 1, kAttacking = 2, kChoosing = 15;

class FoxBoss : public BeastTest {
 protected:
  // The action goes into timerA, where the boss keeps it while moving or attacking. Pose 0 is set
  // afresh so that frame counts start from the same point in each test.
  Enemy& Fox(uint8_t state, int16_t action, uint8_t level = 1, float x = 1960.0f, uint8_t facing = 0) {
    Enemy& f = Boss(EnemyType::FoxBoss, level, x, 840.0f, facing);
    f.state = state;
    f.timerA = action;
    f.SetPose(0, true);
    return f;
  }
};

// For eleven frames, 21 to 31, each pillar gets one marker per frame, shifted by a random 0 to 10
// px. The bolts then fall 5 px right of the marker base, in the middle of that spread: base 1555
// gives a bolt at 1560.
TEST_F(FoxBoss, LightningMarksThePillarsThenBoltsFallOnThem) {
  struct Case {
    uint8_t level;
    std::vector<float> markers, bolts;
  };
  const Case cases[] = {
      {1, {1555, 1795, 1995, 2275}, {1560, 1800, 2000, 2280}},
      {2, {1515, 1675, 1835, 1995, 2155, 2315}, {1520, 1680, 1840, 2000, 2160, 2320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.level));
    field().enemies.Clear();
    field().explosions.Clear();
    Enemy& f = Fox(kAttacking, 2, c.level, 1960.0f, 1);
    Frames(f, 20);
    EXPECT_EQ(f.pose, 4);
    EXPECT_TRUE(Has(Sounds(), SoundEffect::Ghost2));
    EXPECT_TRUE(field().explosions.empty());
    for (int frame = 21; frame <= 31; ++frame) {
      std::vector<int> draws;
      // The draws differ by pillar and frame, so a swapped order would show. In frame 21 the first
      // pillar gets 10 and the second 0.
      for (size_t i = 0; i < c.markers.size(); ++i) draws.push_back(int(i + frame) % 11);
      KitTestQueueRandom({});
      for (int d : draws) KitTestQueueRandom({d});
      const size_t before = field().explosions.size();
      Frames(f, 1);
      ASSERT_EQ(field().explosions.size() - before, c.markers.size()) << frame;
      size_t i = 0;
      for (auto it = field().explosions.begin(); it != field().explosions.end(); ++it) {
        // Older effects stay in the list, so the first ones are skipped and k counts only this
        // frame's markers. The increment has already run, hence the extra 1 taken off.
        if (i++ < before) continue;
        Explosion* e = *it;
        const size_t k = i - before - 1;
        EXPECT_EQ(e->type, ToInt(ExplosionType::Gravity2));
        EXPECT_EQ(e->x, c.markers[k] + float(draws[k]));
        EXPECT_EQ(e->y, 880.0f);
        EXPECT_EQ(e->param, 0);
        EXPECT_EQ(e->param2, 1);  // the facing
      }
    }
    EXPECT_TRUE(TakeShots().empty());
    Frames(f, 60);
    EXPECT_TRUE(TakeShots().empty());
    // The bolts fall in frame 92, that is 31 + 61, and the attack ends 46 frames later in frame
    // 138.
    Frames(f, 1);  // 61 frames after the last marker
    EXPECT_TRUE(Has(Sounds(), SoundEffect::Electric1));
    std::vector<float> xs;
    for (const ShotCall& s : TakeShots()) {
      EXPECT_EQ(s.kind, ToInt(BulletKind::LightningBolt));
      EXPECT_EQ(s.y, 840.0f);
      EXPECT_EQ(s.speed, 20.0f);
      EXPECT_EQ(s.angle, 0.0f);
      xs.push_back(s.x);
    }
    EXPECT_EQ(xs, c.bolts);
    EXPECT_EQ(FramesUntil(f, [&] { return f.state == kChoosing; }), 46);
    EXPECT_EQ(f.timerF, 2);
    EXPECT_EQ(f.facing, 1);  // no turn during an attack
  }
}

// The first shard leaves in frame 100 at either level. Level 1 sends four, 10 frames apart; level
// 3 sends six, 7 apart and spread wider. In both volleys the last shard repeats the offset of the
// one before it.
TEST_F(FoxBoss, IceVolleysByLevel) {
  struct Case {
    uint8_t level;
    std::vector<std::vector<float>> shards;  // frame, x offset, y offset
    int end;
  };
  const Case cases[] = {
      {1, {{100, 20, -20}, {110, 40, 0}, {120, 20, 20}, {130, 20, 20}}, 201},
      {3, {{100, 20, -50}, {107, 40, -25}, {114, 60, 0}, {121, 40, 25}, {128, 20, 50}, {135, 20, 50}}, 181},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.level));
    field().enemies.Clear();
    Enemy& f = Fox(kAttacking, 1, c.level, 1960.0f, 0);  // facing right
    std::vector<std::vector<float>> shards;
    int sounds = 0;
    // Single steps let each shard be stored with its frame number, so timing and place are
    // compared together.
    for (int frame = 1; frame <= c.end; ++frame) {
      Frames(f, 1);
      for (const SoundEffect s : Sounds()) sounds += s == SoundEffect::BulletCommon;
      for (const ShotCall& s : TakeShots()) {
        EXPECT_EQ(s.kind, ToInt(BulletKind::IceShard));
        EXPECT_EQ(s.speed, 10.0f);
        EXPECT_FLOAT_EQ(s.factor, 1.01f);
        EXPECT_EQ(s.variant, 1.0f);
        shards.push_back({float(frame), s.x - 1960.0f, s.y - 840.0f});
      }
      if (frame == 100) {
        EXPECT_EQ(f.pose, 3);
      }
      // The state is checked in every frame, so an attack that ends early fails as well as one
      // that ends late.
      EXPECT_EQ(f.state == kChoosing, frame == c.end) << frame;
    }
    EXPECT_EQ(shards, c.shards);
    EXPECT_EQ(sounds, int(c.shards.size()));
  }
}

TEST_F(FoxBoss, ARunAndADashToTheNextSpot) {
  player().x = 1000.0f;
  Enemy& f = Fox(kMoving, 10, 1, 1960.0f);
  // Element 10 holds the number of the current spot, and the move replaces it with the chosen one.
  f.spawnParams[10] = 0;
  KitTestQueueRandom({30, 70});  // spot 2; a run
  Frames(f, 1);
  EXPECT_EQ(f.targetX, 2360.0f);
  EXPECT_EQ(f.spawnParams[10], 2);
  EXPECT_EQ(f.timerA, 12);
  EXPECT_EQ(f.pose, 13);
  // The run waits 60 frames in pose 13. The next frame only changes the pose, and movement starts
  // the frame after.
  Frames(f, 59);
  EXPECT_EQ(f.x, 1960.0f);
  Frames(f, 1);
  EXPECT_EQ(f.pose, 8);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::HJump1));
  Frames(f, 1);
  EXPECT_EQ(f.x, 1968.0f);
  EXPECT_EQ(f.facing, 0);
  // The run covers 8 px per frame. From 1968, 46 steps reach 2336, 24 px from the target at 2360,
  // and the 47th frame finds it within 30 and stops.
  EXPECT_EQ(FramesUntil(f, [&] { return f.state == kChoosing; }), 47);
  EXPECT_EQ(f.x, 2336.0f);  // within 30 px
  EXPECT_EQ(f.facing, 1);   // toward the player
  EXPECT_EQ(f.pose, 0);
  EXPECT_EQ(f.timerF, 12);
  Frames(f, 1);
  EXPECT_EQ(f.state, kAttacking);

  field().enemies.Clear();
  Enemy& d = Fox(kMoving, 10, 1, 1960.0f);
  KitTestQueueRandom({30, 20});  // spot 2; a dash
  Frames(d, 1);
  EXPECT_EQ(d.timerA, 11);
  EXPECT_EQ(d.pose, 4);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Wow1));
  // The dash waits 120 frames after the choice, twice as long as the run.
  Frames(d, 120);
  EXPECT_EQ(d.pose, 9);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::HJump1));
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Fly1));
  EXPECT_EQ(d.x, 1960.0f);
  KitTestQueueRandom({5, 0});  // the flare's scale and blend
  Frames(d, 1);
  EXPECT_EQ(d.x, 1972.0f);
  KitTestQueueRandom({});
  while (d.state == kMoving) {
    // Every dash frame draws a flare and uses two random values, so they are queued again for each
    // step.
    KitTestQueueRandom({5, 0});
    Frames(d, 1);
  }
  // At 12 px per frame the dash is still 40 px away at 2320, so it takes one more step and stops
  // at 2332.
  EXPECT_EQ(d.x, 2332.0f);  // 28 px short
  EXPECT_EQ(d.timerF, 11);
}

TEST_F(FoxBoss, TheFlareTheAuraAndNoMarks) {
  // The dash's flare, facing left: behind it to the right.
  Enemy& f = Fox(99, 0, 1, 1960.0f, 1);
  f.SetPose(9, true);
  f.frame = 6;
  KitTestQueueRandom({8, 20});
  Frames(f, 1);
  EXPECT_EQ(CellsOf(kFoxSheets[0]), (std::vector<std::vector<double>>{{1960 - 90, 749, 180, 300, 180, 150, 1}}));
  const auto flares = RotatedOf(kFlareSheet);
  ASSERT_EQ(flares.size(), 1u);
  // The flare sits 100 px behind the fox, at 1960 + 100. The queued 8 gives a scale of 1.8 and the
  // 20 a blend strength of 84.
  EXPECT_EQ(flares[0], (std::vector<double>{2060, 840, 0, 0, 256, 256, 1.5 + 3 / 10.0, 0, 0}));
  const auto blends = Blends();
  ASSERT_EQ(blends.size(), 2u);
  EXPECT_EQ(blends[0], (std::vector<double>{double(KitBlendMode::Add), 84}));

  // Level 2: the aura after the window test, before the logic; marked, no
  // mark is drawn.
  field().enemies.Clear();
  Enemy& a = Fox(99, 0, 2, 1960.0f, 0);
  a.strikeMark = 1;
  a.stackMark = 1;
  a.auxFrame = 20;
  Frames(a, 1);
  const auto aura = RotatedOf(kAuraSheet);
  ASSERT_EQ(aura.size(), 1u);
  EXPECT_EQ(aura[0], (std::vector<double>{1960, 820, 0, 150, 117, 150, 1.3, 0, 0}));
  EXPECT_EQ(kit_harness::CountTrace("KitDrawImageRectRotated"), 1);  // nothing but the aura
  EXPECT_EQ(a.auxFrame, 21);
  field().SetOverlayMode(3);
  Frames(a, 1);
  EXPECT_TRUE(RotatedOf(kAuraSheet).empty());
  // The window stops the aura's counter as well as its drawing, so it goes on from the same cell
  // afterwards.
  EXPECT_EQ(a.auxFrame, 21);
  field().SetOverlayMode(0);
  // Pose 30, the dying pose, drops the aura even at level 2.
  a.SetPose(30, true);
  Frames(a, 1);
  EXPECT_TRUE(RotatedOf(kAuraSheet).empty());
}

// Death takes 127 frames in all: 30 until the pose changes, one checked here, and 96 more until
// the fox is removed. The pose's own frame count is then 97, which is 127 - 30.
TEST_F(FoxBoss, DyingShowsPose30FromIdleFrame0AndFadesOut) {
  Enemy& f = Fox(kChoosing, 0, 1);
  ASSERT_TRUE(f.TakeDamage(30000));
  EXPECT_EQ(FramesUntil(f, [&] { return f.pose == 30; }), 30);
  Frames(f, 1);
  EXPECT_EQ(CellsOf(kFoxSheets[2]), (std::vector<std::vector<double>>{{1960 - 90, 749, 0, 0, 180, 150, 0}}));
  EXPECT_EQ(FramesUntil(f, [&] { return f.dead != 0; }), 127 - 31);
  EXPECT_EQ(f.frame, 97);
}

}  // namespace
