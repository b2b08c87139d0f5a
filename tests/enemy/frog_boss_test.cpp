// The frog boss: idling and choosing, hops with their drops and the ground
// pound, both attacks, the wide cells and a death in mid-hop.
#include <cmath>

#include "beast_boss_test_support.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"

namespace {

using namespace beast_test;
// State numbers as the boss keeps them in its state field. The tests both compare against them and
// write them straight in, so a hop or an attack can be tested without playing through what comes
// before it.
constexpr uint8_t kHop = 1, kAttack = 2, kPound = 4, kIdle = 15;
constexpr float kPi = 3.141592f;

class FrogBoss : public BeastTest {
 protected:
  // Spawns the boss, then overwrites its state, which skips the appearance. Slot 10 of spawnParams
  // holds the perch: 0 is the middle (x 2080), 1 the left (1760) and 2 the right (2400). A hop
  // reads its start from there, so perch and x have to agree.
  Enemy& Frog(uint8_t state, uint8_t perch, float x, float y = 720.0f, uint8_t facing = 0) {
    Enemy& f = Boss(EnemyType::FrogBoss, 1, x, y, facing);
    f.state = state;
    f.spawnParams[10] = perch;
    f.SetPose(0, true);
    return f;
  }
};

TEST_F(FrogBoss, AfterAppearingItIdles61FramesThenHopsOrTurnsAndAttacks) {
  Enemy& f = Boss(EnemyType::FrogBoss, 1, 2080.0f, 720.0f);
  // 200 is only a ceiling that stops a hang; the length of the appearance is not pinned here.
  ASSERT_LT(FramesUntil(f, [&] { return f.state == kIdle; }), 200);
  EXPECT_EQ(f.timerB, 0);
  // The draw that ends the idle picks the move: 4 gives a hop, 5 in the second half gives an
  // attack.
  KitTestQueueRandom({4});
  EXPECT_EQ(FramesUntil(f, [&] { return f.state != kIdle; }), 61);
  EXPECT_EQ(f.state, kHop);

  field().enemies.Clear();
  // Frog() spawns facing 0, so facing 1 below can only come from a turn towards the player.
  player().x = 1500.0f;  // left of the frog
  Enemy& g = Frog(kIdle, 0, 2080.0f);
  KitTestQueueRandom({5});
  EXPECT_EQ(FramesUntil(g, [&] { return g.state != kIdle; }), 61);
  EXPECT_EQ(g.state, kAttack);
  EXPECT_EQ(g.facing, 1);
}

TEST_F(FrogBoss, AHopAcrossTheMiddleBecomesAGroundPound) {
  Enemy& f = Frog(kHop, 1, 1760.0f);
  KitTestQueueRandom({20, 3});  // goal 2400; the pound
  Frames(f, 10);
  EXPECT_EQ(f.targetX, 2400.0f);
  EXPECT_EQ(f.timerC, 1);
  EXPECT_EQ(f.spawnParams[10], 2);
  EXPECT_EQ(f.pose, 8);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Fire1));
  EXPECT_TRUE(Has(Sounds(), SoundEffect::HJump1));
  // The hop covers 2400 - 1760 = 640 px at a constant 640 / 58.2, about 11 px a frame.
  EXPECT_FLOAT_EQ(f.velocityX, 640.0f / 58.2f);
  // Keeps the x from before the latest step, so that after the loop both sides of the zone's edge
  // at 2050 can be checked.
  float before = f.x;
  while (f.state == kHop) {
    before = f.x;
    Frames(f, 1);
    // Stops the loop if the frog flies on over the middle without starting the pound.
    ASSERT_LT(f.x, 2200.0f);
  }
  EXPECT_EQ(f.state, kPound);
  EXPECT_LE(before, 2050.0f);  // it entered the zone in this frame
  EXPECT_GT(f.x, 2050.0f);
  EXPECT_LT(f.x, 2110.0f);
  EXPECT_LT(f.y, 700.0f);  // in mid-air
  EXPECT_EQ(f.pose, 4);
  EXPECT_TRUE(TakeShots().empty());  // no drops on a hop that ends in a pound

  // The pound has to drop straight down, so this x is the reference for the landing, the strike
  // and the splashes.
  const float x = f.x;
  std::vector<float> falls;
  for (int frame = 1; f.state == kPound && frame < 200; ++frame) {
    const float y = f.y;
    KitTestQueueRandom({});
    Frames(f, 1);
    // The frame that lands is left out, because its step is cut short by the ground and would not
    // fit the pattern of the fall.
    if (f.state == kPound) falls.push_back(f.y - y);
  }
  ASSERT_GE(falls.size(), 7u);
  // The frog still hangs in its fifth pound frame; from the sixth on the fall grows by 1 px a
  // frame.
  EXPECT_EQ(falls[4], 0.0f);
  EXPECT_EQ(falls[5], 1.0f);
  EXPECT_EQ(falls[6], 2.0f);
  EXPECT_EQ(f.state, kIdle);
  EXPECT_EQ(f.y, 720.0f);
  EXPECT_EQ(f.x, x);
  EXPECT_EQ(f.spawnParams[10], 0);  // the middle, whatever the hop aimed at
  EXPECT_EQ(Game().shakeStrength, 2);
  EXPECT_EQ(Game().shakeFrames, 30);
  const auto shots = TakeShots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].kind, ToInt(BulletKind::GroundStrike));
  EXPECT_EQ(shots[0].x, x);
  EXPECT_EQ(shots[0].y, 720.0f);
  std::vector<float> splashes;
  for (Explosion* e : ExplosionsOf(ExplosionType::FrogSplash)) {
    EXPECT_EQ(e->y, 720.0f);
    splashes.push_back(e->x - x);
  }
  // Offsets in spawn order: two splashes at the centre, then a left and right pair at each further
  // 60 px out to 420, 16 in all. A change of spawn order fails the test as well.
  const std::vector<float> expected = {0, 0, -60, 60, -120, 120, -180, 180, -240, 240, -300, 300, -360, 360, -420, 420};
  EXPECT_EQ(splashes, expected);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Ionazun1));
}

TEST_F(FrogBoss, AHopDropsWaterEvery13FramesAndLandsOnItsPerch) {
  Enemy& f = Frog(kHop, 0, 2080.0f);
  KitTestQueueRandom({60});  // goal 1760, perch 1; no pound from the middle
  std::vector<int> drops;
  int landed = 0;
  bool reached = false;
  for (int frame = 1; frame <= 100 && landed == 0; ++frame) {
    Frames(f, 1);
    for (const ShotCall& s : TakeShots()) {
      EXPECT_EQ(s.kind, ToInt(BulletKind::WaterShot));
      EXPECT_EQ(s.speed, 0.0f);
      EXPECT_EQ(s.side, 1);
      drops.push_back(frame);
    }
    if (f.state == kIdle) landed = frame;
    // On its way left; once past its goal it steps back and forth over it
    // until it lands.
    reached |= f.x <= 1760.0f;
    // The frog spawns facing right and its goal lies to the left, so the first ten frames are left
    // unchecked.
    if (frame > 10 && !reached) {
      EXPECT_EQ(f.facing, 1);
    }
  }
  EXPECT_EQ(landed, 73);
  // One drop per 13 frames of flight; the sixth would be due at frame 78, after the landing at 73.
  EXPECT_EQ(drops, (std::vector<int>{13, 26, 39, 52, 65}));
  EXPECT_EQ(f.y, 720.0f);
  // The step is 320 / 58.2, about 5.498 px, so 5.5 allows just one step of overshoot.
  EXPECT_LT(std::abs(f.x - 1760.0f), 5.5f);  // within a step of its goal
  EXPECT_EQ(f.facing, 0);  // the left perch faces right
  EXPECT_EQ(f.pose, 0);
  // A plain landing shakes for 10 frames at strength 0, against 30 frames at strength 2 for the
  // pound.
  EXPECT_EQ(Game().shakeStrength, 0);
  EXPECT_EQ(Game().shakeFrames, 10);
  EXPECT_EQ(f.timerA, 0);
  EXPECT_EQ(f.velocityX, 0.0f);
}

TEST_F(FrogBoss, ThePoisonCloudAndThePoisonShotLeaveTheMouth) {
  // The cloud, facing right.
  Enemy& f = Frog(kAttack, 0, 2080.0f, 720.0f, 0);
  // The first draw of the attack chooses its kind: 0 is the cloud, 1 the shot.
  KitTestQueueRandom({0});
  Frames(f, 1);
  EXPECT_EQ(f.pose, 3);
  // Together with the frame above this makes 19 silent frames; the cloud leaves in the 20th.
  Frames(f, 18);
  EXPECT_TRUE(TakeShots().empty());
  Frames(f, 1);
  auto shots = TakeShots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].kind, ToInt(BulletKind::PoisonMist));
  // The mouth is 160 px ahead of the frog and 40 px above its y of 720. Facing left, the same
  // point is 1920.
  EXPECT_EQ(shots[0].x, 2240.0f);
  EXPECT_EQ(shots[0].y, 680.0f);
  EXPECT_EQ(shots[0].speed, 10.0f);
  EXPECT_FLOAT_EQ(shots[0].factor, 1.01f);
  EXPECT_EQ(shots[0].variant, 1.0f);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Poison1));
  EXPECT_TRUE(field().explosions.empty());
  for (int frame = 21; frame <= 120; ++frame) {
    // Glows pile up in the list, so the new ones are counted as a difference: one a frame from 21
    // to 99, none from 100 to 120.
    const size_t glows = ExplosionsOf(ExplosionType::AppearGlow).size();
    Frames(f, 1);
    EXPECT_EQ(ExplosionsOf(ExplosionType::AppearGlow).size() - glows, frame <= 99 ? 1u : 0u) << frame;
    EXPECT_EQ(f.state, kAttack);
  }
  for (Explosion* e : ExplosionsOf(ExplosionType::AppearGlow)) {
    const float r = std::hypot(e->x - 2240.0f, e->y - 680.0f);
    // Each axis is 1000 times a sine or cosine over its own divisor, so the distance lies between
    // 1000 / 21, about 47.6, and 1000 / 10 = 100. The 0.1 absorbs rounding.
    EXPECT_GE(r, 1000.0f / 21.0f - 0.1f);  // divisors 10 to 21
    EXPECT_LE(r, 100.1f);
  }
  Frames(f, 1);
  EXPECT_EQ(f.state, kIdle);
  EXPECT_EQ(f.pose, 0);

  // A queued particle: angle 0, divisors 10 and 20, thrown left.
  field().enemies.Clear();
  field().explosions.Clear();
  Enemy& c = Frog(kAttack, 0, 2080.0f, 720.0f, 1);
  KitTestQueueRandom({0});
  Frames(c, 20);
  // Throws away the cloud fired in frame 20, so the later TakeShots() sees only the poison shot.
  TakeShots();
  KitTestQueueRandom({90, 0, 10, 0});  // cos 0 / 10, sin 1000 / 20
  Frames(c, 1);
  ASSERT_EQ(field().explosions.size(), 1u);
  EXPECT_FLOAT_EQ(field().explosions.back()->x, 1920.0f);
  EXPECT_FLOAT_EQ(field().explosions.back()->y, 680.0f + 50.0f);
  EXPECT_EQ(field().explosions.back()->vx, -2.0f);

  // The shot, facing left.
  field().enemies.Clear();
  Enemy& s = Frog(kAttack, 0, 2080.0f, 720.0f, 1);
  KitTestQueueRandom({1});
  Frames(s, 20);
  shots = TakeShots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].kind, ToInt(BulletKind::PoisonShot));
  // The shot leaves from a different point than the cloud: 95 px ahead and 25 px above the frog's
  // position.
  EXPECT_EQ(shots[0].x, 1985.0f);
  EXPECT_EQ(shots[0].y, 695.0f);
  EXPECT_EQ(shots[0].angle, kPi);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::SpellFire));
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Guard1));
  Frames(s, 2);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Guard1));
  // 22 frames have already run, so the shot attack ends in its frame 101, 20 frames sooner than
  // the cloud attack at 121.
  EXPECT_EQ(FramesUntil(s, [&] { return s.state == kIdle; }), 101 - 22);
}

TEST_F(FrogBoss, WideCellsAndAWindowThatFreezesIt) {
  struct Case {
    int16_t pose, frame;
    uint8_t facing;
    std::vector<double> cell;  // x, y, srcX, srcY, w, h, mirror
    int16_t frameAfter;
  };
  // A cell is centred on the frog's x: a 180 px cell starts 90 px to the left, a 250 px cell 125
  // px. Facing 1 sets the mirror flag. The last column shows how the counter goes on: pose 8 holds
  // at 100, pose 4 holds at 0, pose 3 wraps from 31 to 0.
  const Case cases[] = {
      {8, 3, 0, {2080 - 90, 635, 0, 300, 180, 150, 0}, 4},
      {8, 12, 1, {2080 - 125, 635, 360, 300, 250, 150, 1}, 13},
      {8, 100, 0, {2080 - 125, 635, 610, 300, 250, 150, 0}, 100},
      {4, 0, 0, {2080 - 125, 635, 0, 450, 250, 150, 0}, 0},
      {3, 31, 0, {2080 - 90, 635, 540, 150, 180, 150, 0}, 0},
      {30, 129, 1, {2080 - 90, 635, 720, 600, 180, 150, 1}, 130},
  };
  for (const Case& c : cases) {
    // Packs both numbers into one label, so pose 8 at frame 12 reads 8012 in a failure.
    SCOPED_TRACE(c.pose * 1000 + c.frame);
    field().enemies.Clear();
    Enemy& f = Frog(99, 0, 2080.0f, 720.0f, c.facing);  // a state that only draws
    f.SetPose(c.pose, true);
    f.frame = c.frame;
    Frames(f, 1);
    EXPECT_EQ(CellsOf(kFrogSheet), (std::vector<std::vector<double>>{c.cell}));
    EXPECT_EQ(f.frame, c.frameAfter);
  }
  field().enemies.Clear();
  Enemy& d = Frog(99, 0, 2080.0f);
  d.SetPose(30, true);
  // One past the last table row: pose 30 still draws at frame 129 and draws nothing from 130.
  d.frame = 130;
  Frames(d, 1);
  EXPECT_TRUE(CellsOf(kFrogSheet).empty());

  field().enemies.Clear();
  Enemy& h = Frog(kHop, 0, 2080.0f);
  KitTestQueueRandom({60});
  Frames(h, 20);
  // Overlay mode 3 stands for an open window. It is set in mid-hop, where a missed freeze would
  // show in x, y and the frame counter at once.
  field().SetOverlayMode(3);
  const float x = h.x, y = h.y;
  const int16_t frame = h.frame;
  Frames(h, 5);
  EXPECT_EQ(h.x, x);
  EXPECT_EQ(h.y, y);
  EXPECT_EQ(h.frame, frame);
  EXPECT_EQ(CellsOf(kFrogSheet).size(), 1u);
  field().SetOverlayMode(0);
}

TEST_F(FrogBoss, KilledMidHopItKeepsItsHopPoseAndFadesInTheAir) {
  Enemy& f = Frog(kHop, 0, 2080.0f);
  KitTestQueueRandom({60});
  Frames(f, 30);
  // Makes sure the frog is airborne before the kill; on the ground the check that y stays put
  // would prove nothing.
  ASSERT_LT(f.y, 700.0f);
  const float y = f.y;
  ASSERT_TRUE(f.TakeDamage(30000));
  const uint8_t gauge = Game().humanGhostGauge;
  EXPECT_EQ(FramesUntil(f, [&] { return f.dead != 0; }), 127);
  EXPECT_EQ(f.pose, 8);
  // 100 is the frame at which pose 8 holds, so the hop's picture stays still through the fade.
  EXPECT_EQ(f.frame, 100);
  EXPECT_EQ(f.y, y);
  EXPECT_GT(Game().humanGhostGauge, gauge);  // the defeat, once
  const uint8_t after = Game().humanGhostGauge;
  // Runs on after death to show that the gauge is not raised again.
  Frames(f, 3);
  EXPECT_EQ(Game().humanGhostGauge, after);

  // Idle, it shows pose 30 once the idle pose comes round to frame 0.
  field().enemies.Clear();
  field().SetOverlayMode(0);  // the defeat's event froze the field
  Enemy& g = Frog(kIdle, 0, 2080.0f);
  // Starting at frame 10 leaves 30 frames until the idle pose comes round, and the switch to pose
  // 30 waits for that.
  g.frame = 10;
  ASSERT_TRUE(g.TakeDamage(30000));
  EXPECT_EQ(FramesUntil(g, [&] { return g.pose == 30; }), 30);
  EXPECT_EQ(g.frame, 0);
}

}  // namespace
