// The last doll boss (type 86): appearing and the pause, the glide's goals,
// the attacks and the collapse, each started from its state.
#include <cmath>

#include "area6_test_support.h"

namespace {

using namespace area6_test;
constexpr EnemyType kLastDoll = EnemyType::LastDollBoss;
// These are the values of the boss's state field. Writing one into a new boss starts that part at
// its first frame.
constexpr uint8_t kMoving = 1, kAttacking = 2, kDefeated = 10, kPause = 15;
const KitHandle kBody = Sheet(136);
const KitHandle kChase = Sheet(137);
const KitHandle kRing = Sheet(139);

class LastDoll : public LateBossTest {
 protected:
  // Sets the state right after the spawn, so the 31 frames of appearing are skipped. State 99,
  // used for the collapse, is not one of the named states.
  Enemy& Doll(uint8_t state, uint8_t level = 1, float x = 2000.0f, float y = 920.0f) {
    Enemy& d = Boss(kLastDoll, level, x, y);
    d.state = state;
    return d;
  }
};

TEST_F(LastDoll, AppearsThenPausesFacingThePlayerThenAttacks) {
  Enemy& d = Boss(kLastDoll, 1, 2000.0f, 920.0f);
  player().x = 1500.0f;
  EXPECT_EQ(FramesUntil(d, [&] { return d.state == kPause; }), 31);
  // The player is already on the left here, yet the boss still faces right; the turn comes during
  // the pause.
  EXPECT_EQ(d.facing, 0);
  EXPECT_EQ(FramesUntil(d, [&] { return d.state == kAttacking; }), 61);
  EXPECT_EQ(d.facing, 1);
  // The attack is drawn in the first attacking frame, not when the pause ends, so the value can be
  // queued this late. timerB keeps the number drawn and timerA counts the frames.
  KitTestQueueRandom({4});
  Frames(d, 1);
  EXPECT_EQ(d.timerB, 4);
  EXPECT_EQ(d.timerA, 1);
}

TEST_F(LastDoll, TheGlideGoalFollowsThePlayersSide) {
  struct Case {
    float playerX;
    float goalX;
  };
  // Both players stand to the right of the doll at 1800, yet the goals differ. So the side is not
  // taken from the doll but from the player's place in the room, with the switch between 1850 and
  // 1960.
  for (const Case c : {Case{1960.0f, 2520.0f}, Case{1850.0f, 2080.0f}}) {
    SCOPED_TRACE(c.playerX);
    field().enemies.Clear();
    Enemy& d = Doll(kMoving, 1, 1800.0f, 700.0f);
    player().x = c.playerX;
    KitTestQueueRandom({0});
    Frames(d, 1);
    EXPECT_EQ(d.targetX, c.goalX);
    EXPECT_EQ(d.targetY, 920.0f);
    // The first frame only picks the goal and the starting speed; the first step measured below
    // comes a frame later. Each step then adds 0.1 up to the cap.
    EXPECT_EQ(d.speed, 2.0f);
    std::vector<float> steps;
    while (d.state == kMoving && steps.size() < 500) {
      const float x = d.x, y = d.y;
      Frames(d, 1);
      steps.push_back(std::hypot(d.x - x, d.y - y));
    }
    ASSERT_GT(steps.size(), 30u);
    EXPECT_NEAR(steps[0], 2.0f, 1e-4);
    EXPECT_NEAR(steps[1], 2.1f, 1e-4);
    EXPECT_LT(*std::max_element(steps.begin(), steps.end()), 9.11f);  // one float step past 9
    // The glide ends near its goal, not on it, so the check allows 40 px.
    EXPECT_LT(std::hypot(d.x - c.goalX, d.y - 920.0f), 40.0f);
    EXPECT_EQ(d.state, kPause);
  }
}

TEST_F(LastDoll, TheDollBombsRangeClass) {
  struct Case {
    float distance;
    int16_t attack;
    float range, variant;
  };
  // The range is picked by strict steps: 149 gives 150 but 150 already gives 250, and 449 gives
  // 450 but 450 gives 550. Attack 1 throws variant 0 and attack 2 variant 1.
  for (const Case c : {Case{149, 1, 150, 0}, Case{150, 2, 250, 1}, Case{449, 1, 450, 0}, Case{450, 2, 550, 1}}) {
    SCOPED_TRACE(c.distance);
    field().enemies.Clear();
    Enemy& d = Doll(kAttacking);
    // The distance is measured from 2060, which is 60 px to the right of the doll at 2000; 149
    // puts the player at 1911.
    player().x = 2060.0f - c.distance;
    KitTestQueueRandom({c.attack});
    for (int frame = 1; frame <= 101; ++frame) {
      Frames(d, 1);
      if (frame == 30) {
        EXPECT_EQ(d.pose, 3);
      }
      const auto shots = TakeShots();
      EXPECT_EQ(Has(Sounds(), SoundEffect::Ghost2), frame == 40);
      // Frame 40 is the only one that may fire, so a bomb in another of the 101 frames fails here.
      if (frame != 40) {
        EXPECT_TRUE(shots.empty()) << frame;
        continue;
      }
      ASSERT_EQ(shots.size(), 1u);
      EXPECT_EQ(shots[0].kind, ToInt(BulletKind::DollBomb));
      EXPECT_EQ(shots[0].x, 2000.0f);
      EXPECT_EQ(shots[0].y, 880.0f);
      EXPECT_EQ(shots[0].angle, 3.141592f);
      EXPECT_EQ(shots[0].speed, 7.0f);
      EXPECT_EQ(shots[0].variant, c.variant);
      // For this bullet the turnRate field carries the range.
      EXPECT_EQ(shots[0].turnRate, c.range);
    }
    EXPECT_EQ(d.state, kMoving);
  }
}

TEST_F(LastDoll, BladeDollsGatherBehindIt) {
  struct Case {
    int16_t attack;
    std::vector<int> frames;
    std::vector<float> heights;
    int swings, end;
  };
  // Attack 3 sends three dolls 20 frames and 100 px apart, attack 4 five dolls 15 frames and 75 px
  // apart. Both start at frame 30 and are centred on the boss's height.
  const Case cases[] = {{3, {30, 50, 70}, {-100, 0, 100}, 25, 151},
                        {4, {30, 45, 60, 75, 90}, {-150, -75, 0, 75, 150}, 29, 171}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    field().enemies.Clear();
    Enemy& d = Doll(kAttacking);
    player().x = 1500.0f;  // to its left: it faces left, the dolls gather right
    KitTestQueueRandom({c.attack});
    std::vector<int> frames;
    std::vector<float> heights;
    int swings = 0;
    for (int frame = 1; frame <= c.end; ++frame) {
      Frames(d, 1);
      swings += Count(Sounds(), SoundEffect::KatanaSwing1);
      for (const ShotCall& s : TakeShots()) {
        EXPECT_EQ(s.kind, ToInt(BulletKind::DollBlade));
        EXPECT_EQ(s.y, 880.0f);
        EXPECT_EQ(s.speed, 3.0f);
        // The gathering point travels in fields named for other things: variant holds its x, 2000
        // + 160 on the side away from the player, and turnRate its y. The blade itself starts at
        // 880.
        EXPECT_EQ(s.variant, 2160.0f);
        frames.push_back(frame);
        heights.push_back(s.turnRate - 920.0f);
      }
      EXPECT_EQ(d.state == kMoving, frame == c.end) << frame;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(heights, c.heights);
    EXPECT_EQ(swings, c.swings);
  }
}

TEST_F(LastDoll, TheChaseHomesFromFrame121To559AndHoldsItsCells) {
  Enemy& d = Doll(kAttacking, 1, 2000.0f, 920.0f);
  d.facing = 1;
  KitTestQueueRandom({6});
  int moves = 0, cqc = 0;
  for (int frame = 1; frame <= 681; ++frame) {
    // The player is moved before each frame, so the gap is 500 px again whenever the boss steps. A
    // player who stood still would be reached.
    player().x = d.x + 500.0f;  // always ahead, out of reach
    player().y = d.y;
    const float x = d.x;
    Frames(d, 1);
    if (d.x != x) {
      ++moves;
      EXPECT_NEAR(d.x - x, 3.7f, 1e-3) << frame;
      EXPECT_GE(frame, 121);
      EXPECT_LE(frame, 559);
    }
    cqc += Count(Sounds(), SoundEffect::Cqc1);
    // While it homes, the picture loops through frames 100 to 109; in frame 560 the counter has
    // moved on to 111.
    if (frame >= 121 && frame <= 559) {
      EXPECT_GE(d.frame, 100) << frame;
      EXPECT_LE(d.frame, 109) << frame;
    }
    if (frame == 560) {
      EXPECT_EQ(d.frame, 111);
    }
    if (frame == 200) {
      const auto cells = CellsOf(kChase);
      ASSERT_EQ(cells.size(), 1u);
      EXPECT_EQ(cells[0][6], 0);  // never mirrored
    }
    EXPECT_EQ(d.state == kMoving, frame == 681) << frame;
  }
  // Frames 121 to 559 inclusive are 439, so the boss has to move in each of them.
  EXPECT_EQ(moves, 439);
  // 439 / 8 is 54.875, hence 54 full rounds.
  EXPECT_EQ(cqc, 54);  // every eighth frame of 121 to 559
}

TEST_F(LastDoll, TheChargingSlashStrikesAfter11FramesAboveLevel1) {
  Enemy& d = Doll(kAttacking, 3, 2400.0f, 920.0f);
  player().x = 2200.0f;
  player().y = 920.0f;
  KitTestQueueRandom({0});
  // timerC is the step within this attack: 1 after the wind-up, 3 once the charge has stopped, 4
  // when the slash strikes.
  EXPECT_EQ(FramesUntil(d, [&] { return d.timerC == 1; }), 31);
  Frames(d, 1);
  EXPECT_EQ(d.pose, 8);
  EXPECT_EQ(d.facing, 1);
  // The charge aims at the spot where the player stands as it begins.
  EXPECT_EQ(d.targetX, 2200.0f);
  EXPECT_LT(FramesUntil(d, [&] { return d.timerC == 3; }, 100), 100);
  EXPECT_EQ(FramesUntil(d, [&] { return d.timerC == 4; }), 11);
  EXPECT_EQ(d.pose, 3);
  const auto shots = TakeShots();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].kind, ToInt(BulletKind::Slash));
  EXPECT_EQ(shots[0].speed, 0.0f);
  ASSERT_EQ(Explosions(ExplosionType::Slash1), 1u);
  EXPECT_EQ(ExplosionsOf(ExplosionType::Slash1)[0]->param, 1);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Cqc1));
  EXPECT_TRUE(Has(Sounds(), SoundEffect::KatanaHit4));
  EXPECT_EQ(FramesUntil(d, [&] { return d.state == kMoving; }), 41);
}

TEST_F(LastDoll, TheCollapseRingsBurstsAndEndsOnceAt450) {
  // With the camera at 1000 the boss at 2000 is drawn at screen x 1000, which the ring and body
  // checks below rely on.
  Game().cameraX = 1000.0f;
  Enemy& d = Doll(99, 1, 2000.0f, 920.0f);
  d.TakeDamage(d.hp);
  ASSERT_EQ(d.state, kDefeated);
  const uint8_t gauge = Game().humanGhostGauge;
  Frames(d, 1);
  ASSERT_EQ(d.pose, 30);
  ASSERT_EQ(d.frame, 1);
  // One angle in degrees per ring, drawn as the rings appear. The first ring is thus turned by 10
  // * pi / 180, about 0.1745, and the fourth by 40 degrees.
  KitTestQueueRandom({10, 20, 30, 40});  // the ring angles
  std::vector<int> eraces, rings(400, 0);
  int deadAt = 0;
  for (int guard = 0; guard < 460 && d.dead == 0; ++guard) {
    // The counter is read before the frame runs, because the events depend on the value the frame
    // starts with. After the update it would be one too high.
    const int16_t pf = d.frame;
    // Emptied before each frame, so the count of 100 is what this frame alone spawned.
    field().explosions.Clear();
    Frames(d, 1);
    if (Has(Sounds(), SoundEffect::Erace1)) eraces.push_back(pf);
    const auto drawn = RotatedOf(kRing);
    if (pf < 400) rings[pf] = int(drawn.size());
    for (const auto& r : drawn) {
      EXPECT_EQ(r[0], 1000);
      EXPECT_EQ(r[1], 920);
      EXPECT_GE(r[6], 0.9 - 1e-6);
      EXPECT_LE(r[6], 1.0 + 1e-6);
    }
    if (pf == 61) {
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_NEAR(drawn[0][7], 10 * 3.141592 / 180, 1e-5);
      EXPECT_EQ(AddBlends(), std::vector<double>{255});
    }
    if (pf == 241) {
      ASSERT_EQ(drawn.size(), 4u);
      EXPECT_NEAR(drawn[3][7], 40 * 3.141592 / 180, 1e-5);
    }
    const size_t bursts = Explosions(ExplosionType::PackBurst);
    // Two bursts of 100, at 300 and 310, but the sound comes with the first only.
    EXPECT_EQ(bursts, pf == 300 || pf == 310 ? 100u : 0u) << pf;
    EXPECT_EQ(Has(Sounds(), SoundEffect::BYousei1), pf == 300) << pf;
    if (pf < 300) {
      const auto body = CellsOf(kChase);
      ASSERT_EQ(body.size(), 1u);
      // Until the burst the body trembles by 0 to 4 px to the right of its normal left edge at
      // 938.
      EXPECT_GE(body[0][0], 1000 - 62);
      EXPECT_LE(body[0][0], 1000 - 62 + 4);
    }
    if (d.dead != 0) deadAt = pf;
  }
  // Each sound comes one frame before its ring is first drawn: 60 and 61, 120 and 121, and so on.
  EXPECT_EQ(eraces, (std::vector<int>{60, 120, 180, 240}));
  EXPECT_EQ(rings[60], 0);
  EXPECT_EQ(rings[61], 1);
  EXPECT_EQ(rings[121], 2);
  EXPECT_EQ(rings[181], 3);
  EXPECT_EQ(rings[299], 4);
  EXPECT_EQ(rings[300], 0);
  EXPECT_EQ(deadAt, 449);  // its frame counter reached 450
  // Compared with the value taken after the fatal hit, so these 5 points are paid during the
  // collapse.
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);
  Frames(d, 3);
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);  // the defeat, once
}

TEST_F(LastDoll, UnderAWindowItIsDrawnButNothingAdvances) {
  Enemy& d = Doll(kAttacking);
  KitTestQueueRandom({6});
  // The attack needs one live frame first to draw its number; only then is there a timer for the
  // window to hold.
  Frames(d, 1);
  field().SetOverlayMode(3);
  const int16_t timer = d.timerA, frame = d.frame;
  Frames(d, 5);
  EXPECT_EQ(d.timerA, timer);
  EXPECT_EQ(d.frame, frame);
  EXPECT_EQ(CellsOf(kChase).size(), 1u);
}

}  // namespace
