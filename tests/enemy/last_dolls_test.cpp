// The shooting doll (type 71) and the blade doll (type 74): the shooting
// doll's phases, its window stop and death, and the blade doll's dash,
// throws and marked-kill bursts, each started from its state.
#include <cmath>

#include "area6_test_support.h"

namespace {

using namespace area6_test;
// 2 stands for two things: fighting for the shooting doll and hunting for the blade doll. The
// dying state 10 serves both.
constexpr uint8_t kFighting = 2, kDying = 10, kWatching = 0, kHunting = 2;

class ShootingDoll : public LateBossTest {
 protected:
  // Within the fighting state timerA selects the phase, so writing it starts the doll in the
  // middle of its round.
  Enemy& Doll(uint8_t level, int16_t phase, float x = 2280.0f, float y = 720.0f) {
    Enemy& d = Boss(EnemyType::ShootingDoll, level, x, y);
    d.state = kFighting;
    d.timerA = phase;
    return d;
  }
};

TEST_F(ShootingDoll, AppearsThenRisesAndFiresNineVolleys) {
  struct Case {
    uint8_t level;
    std::vector<int16_t> kinds;
    std::vector<float> speeds;
    float shotX;
  };
  const Case cases[] = {
      {1, {ToInt(BulletKind::AimedSpread3)}, {6.0f}, 2280.0f},
      {2, {ToInt(BulletKind::AimedSpread5), ToInt(BulletKind::AimedSpread2)}, {8.0f, 4.0f}, 2260.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.level));
    field().enemies.Clear();
    Enemy& d = Boss(EnemyType::ShootingDoll, c.level, 2280.0f, 720.0f);
    EXPECT_EQ(FramesUntil(d, [&] { return d.state == kFighting; }), 61);
    EXPECT_EQ(d.timerA, 0);
    // In this phase velocityY is not a speed but the height climbed so far: 250 px in 125 frames,
    // 2 px a frame, which takes y from 720 to 470.
    EXPECT_EQ(FramesUntil(d, [&] { return d.velocityY >= 250.0f; }), 125);
    EXPECT_EQ(d.y, 470.0f);
    std::vector<int> volleyTimes;
    // The phase ends when timerA leaves 0. The limit on timerB stops the loop if that does not
    // happen.
    while (d.timerA == 0 && d.timerB < 900) {
      field().explosions.Clear();
      Frames(d, 1);
      const auto shots = TakeShots();
      if (shots.empty()) continue;
      volleyTimes.push_back(d.timerB);
      ASSERT_EQ(shots.size(), c.kinds.size());
      for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].kind, c.kinds[i]);
        EXPECT_EQ(shots[i].speed, c.speeds[i]);
        EXPECT_EQ(shots[i].x, c.shotX);
        // The aim is taken from the doll's own position at 2280, also at level 2, where the shots
        // start 20 px further left.
        EXPECT_FLOAT_EQ(shots[i].angle, std::atan2(300.0f - 470.0f, 400.0f - 2280.0f));
      }
      EXPECT_TRUE(Has(Sounds(), SoundEffect::BulletCommon));
      ASSERT_EQ(Explosions(ExplosionType::PowerBurst), 1u);
      EXPECT_EQ(ExplosionsOf(ExplosionType::PowerBurst)[0]->x, 2260.0f);
    }
    // Three groups of three volleys, 50 frames apart within a group; each group starts 250 frames
    // after the one before.
    EXPECT_EQ(volleyTimes, (std::vector<int>{50, 100, 150, 300, 350, 400, 550, 600, 650}));
    EXPECT_EQ(d.timerA, 1);
    EXPECT_EQ(d.timerB, 0);  // the phase change clears the counters
    EXPECT_EQ(d.velocityY, 0.0f);
  }
}

TEST_F(ShootingDoll, WalksLeftWithWallBurstsThenSinksBack) {
  for (uint8_t level : {1, 2}) {
    SCOPED_TRACE(int(level));
    field().enemies.Clear();
    // Starts at 470, the height the rise ends at, since this phase has to sink back to 720.
    Enemy& d = Doll(level, 1, 2280.0f, 470.0f);
    std::vector<float> travels;
    int frames = 0;
    while (d.timerA == 1 && frames < 1000) {
      Frames(d, 1);
      ++frames;
      const auto shots = TakeShots();
      if (shots.empty()) continue;
      // Here velocityX holds the distance walked. The bursts come at each 70 px; the last is at
      // 560, because the walk ends at 600.
      travels.push_back(d.velocityX);
      ASSERT_EQ(shots.size(), level == 1 ? 2u : 3u);
      // 4.712388 is three quarters of a turn and 1.570796 one quarter, so one shot goes straight
      // up and the other straight down.
      EXPECT_FLOAT_EQ(shots[0].angle, 4.712388f);
      EXPECT_FLOAT_EQ(shots[1].angle, 1.570796f);
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(shots[i].kind, ToInt(BulletKind::WallBurstShot));
        EXPECT_EQ(shots[i].speed, 20.0f);
        EXPECT_EQ(shots[i].variant, 1.0f);
      }
      if (level == 2) {
        EXPECT_EQ(shots[2].kind, ToInt(BulletKind::AimedSpread3));
        EXPECT_EQ(shots[2].speed, 4.0f);
      }
      EXPECT_TRUE(Has(Sounds(), SoundEffect::Vesper1));
      EXPECT_EQ(d.facing, 1);
    }
    EXPECT_EQ(travels, (std::vector<float>{70, 140, 210, 280, 350, 420, 490, 560}));
    // The walk of 600 px at 2 px a frame takes 300 frames and the descent of 250 px takes 125; 61
    // more pass before the next phase.
    EXPECT_EQ(frames, 300 + 125 + 61);
    EXPECT_EQ(d.timerA, 2);
    EXPECT_EQ(d.x, 1680.0f);
    EXPECT_EQ(d.y, 720.0f);
  }
}

TEST_F(ShootingDoll, UnderAWindowItIsNotDrawnButShowsItsGauge) {
  Enemy& d = Doll(1, 0);
  Frames(d, 1);
  EXPECT_EQ(CellsOf(kSheet96).size(), 1u);
  field().SetOverlayMode(3);
  // An hp value the doll would not have otherwise, to prove that the gauge is still written under
  // the window.
  d.hp = 77;
  // A marker: the frame's common tail would record the real position over this 0.
  d.history.x[0] = 0.0f;
  Frames(d, 3);
  EXPECT_TRUE(kit_harness::TraceOf("KitDrawImageRect").empty());
  EXPECT_EQ(field().bossGaugeValue, 77);
  EXPECT_EQ(field().bossGaugeMax, d.maxHp);
  EXPECT_EQ(d.history.x[0], 0.0f);  // no common tail
  field().SetOverlayMode(0);
  d.TakeDamage(d.hp);
  ASSERT_EQ(d.state, kDying);
  for (int frame = 1; frame <= 127; ++frame) {
    Frames(d, 1);
    EXPECT_TRUE(kit_harness::TraceOf("KitDrawImageRect").empty()) << frame;
    // The white-out is set in the 127th dying frame and not before, the same frame in which the
    // doll dies.
    EXPECT_EQ(field().whiteOut, frame == 127 ? 1 : 0) << frame;
    // If the ten frames under the window counted, the white-out would already come at 117 and fail
    // the check.
    if (frame == 60) {
      field().SetOverlayMode(3);  // a window holds the count
      Frames(d, 10);
      field().SetOverlayMode(0);
    }
  }
  EXPECT_EQ(d.dead, 1);
}

TEST_F(ShootingDoll, TheChasePassesBlendAndShake) {
  Enemy& d = Doll(1, 5);
  d.timerC = 1;  // no new aim this frame
  // Passes 1 to 4: added and moved, kept, added and moved, kept.
  KitTestQueueRandom({0, 30, 0, 9, 4, 15, 15, 5});
  Frames(d, 1);
  const auto cells = CellsOf(kSheet96);
  // The four passes are cells 1 to 4, with one cell drawn before them and one after.
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[1][0], 2280 - 60 + 15);
  EXPECT_EQ(cells[1][1], 720 - 54 - 15);
  EXPECT_EQ(cells[2][0], 2220);
  EXPECT_EQ(cells[3][0], 2220);
  EXPECT_EQ(cells[5][0], 2220);
  EXPECT_EQ(AddBlends(), (std::vector<double>{128, 128}));
}

class BladeDoll : public LateBossTest {
 protected:
  // A doll facing left with the player in sight 200 px to its left.
  Enemy& Doll(uint8_t level, uint8_t role) {
    // Byte 4 picks the role: 0 dashes, 1 throws. The blade doll is spawned through the field, not
    // through Boss(), so that its spawn bytes can be passed.
    EnemySpawnBytes bytes{};
    bytes[4] = role;
    field().SpawnEnemy(level, EnemyType::BladeDoll, 2000.0f, 700.0f, 1, bytes);
    player().x = 1800.0f;
    player().y = 725.0f;
    // A player without hit points is not seen, and the doll would then never start to hunt.
    player().hp = 10;
    return *field().enemies.back();
  }
};

TEST_F(BladeDoll, TheDasherSlashesAfterStoppingByLevel) {
  struct Case {
    uint8_t level;
    int wait;  // 0: never
  };
  // The wait between stopping and slashing is 31 frames at level 1 and 11 at level 2.
  for (const Case c : {Case{1, 31}, Case{2, 11}, Case{3, 0}}) {
    SCOPED_TRACE(int(c.level));
    field().enemies.Clear();
    Enemy& d = Doll(c.level, 0);
    Frames(d, 2);
    EXPECT_EQ(d.state, kHunting);
    EXPECT_EQ(d.pose, 1);
    // timerC steps through the attack: 1 is the dash, 3 the stop near the player, 4 the slash.
    EXPECT_EQ(FramesUntil(d, [&] { return d.timerC == 1; }), 71);
    EXPECT_EQ(d.speed, 12.0f);
    EXPECT_LT(FramesUntil(d, [&] { return d.timerC == 3; }, 100), 100);
    EXPECT_LT(std::hypot(d.x - 1800.0f, d.y - 725.0f), 50.0f);
    TakeShots();
    if (c.wait == 0) {
      // At level 3 the doll stays in the stop for 300 frames, far longer than either wait, without
      // a shot.
      Frames(d, 300);
      EXPECT_EQ(d.timerC, 3);
      EXPECT_TRUE(TakeShots().empty());
      continue;
    }
    EXPECT_EQ(FramesUntil(d, [&] { return d.timerC == 4; }), c.wait);
    EXPECT_EQ(d.pose, 4);
    const auto shots = TakeShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, ToInt(BulletKind::Slash));
    EXPECT_EQ(ExplosionsOf(ExplosionType::Slash1).back()->param, 1);
    EXPECT_TRUE(Has(Sounds(), SoundEffect::KatanaHit4));
    Frames(d, 1);
    const auto cells = CellsOf(kSheet96);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0][6], 0);  // the slash is never mirrored
    EXPECT_EQ(FramesUntil(d, [&] { return d.state == kWatching; }), 40);
  }
}

TEST_F(BladeDoll, TheThrowerThrowsWhileItSeesThePlayer) {
  Enemy& d = Doll(1, 1);
  Frames(d, 2);
  ASSERT_EQ(d.state, kHunting);
  std::vector<int> throws;
  for (int frame = 1; frame <= 402 && d.state == kHunting; ++frame) {
    // The second cycle began at frame 202 with the player still in sight, so its throws at 261 and
    // 281 still come. Sight decides at the end of a cycle whether another follows, not throw by
    // throw.
    if (frame == 250) player().x = 1000.0f;  // out of sight from the second cycle on
    Frames(d, 1);
    for (const ShotCall& s : TakeShots()) {
      EXPECT_EQ(s.kind, ToInt(BulletKind::IceShard));
      EXPECT_EQ(s.speed, 20.0f);
      EXPECT_EQ(s.variant, 1.0f);
      throws.push_back(frame);
    }
    if (frame == 20 || frame == 221) {
      EXPECT_EQ(d.pose, 3) << frame;
    }
    if (frame == 201) {
      EXPECT_EQ(d.state, kHunting);
    }
    // A cycle lasts 201 frames, so the second ends at 402, and with the player gone the doll goes
    // back to watching.
    if (frame == 402) {
      EXPECT_EQ(d.state, kWatching);
    }
  }
  // The second four are the first four plus 201.
  EXPECT_EQ(throws, (std::vector<int>{20, 40, 60, 80, 221, 241, 261, 281}));
  EXPECT_EQ(d.state, kWatching);
}

TEST_F(BladeDoll, AMarkedKillBurstsAndTheAuraStaysOffTheDyingPose) {
  Enemy& d = Doll(2, 2);
  Frames(d, 1);
  const auto aura = CellsOf(kAuraSheet);
  ASSERT_EQ(aura.size(), 1u);
  EXPECT_EQ(aura[0], (std::vector<double>{1960, 606, 0, 0, 117, 150, 0}));
  d.markedKill = 1;
  d.TakeDamage(d.hp);
  ASSERT_EQ(d.state, kDying);
  // Cleared once only, so the two counts below add up: 100 after the second dying frame and 200
  // after the third.
  field().explosions.Clear();
  Frames(d, 1);
  EXPECT_EQ(d.pose, 30);
  // The first dying frame only changes the pose; the bursts start one frame later.
  EXPECT_EQ(Explosions(ExplosionType::PackBurst), 0u);
  Frames(d, 1);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::BYousei1));
  EXPECT_EQ(Explosions(ExplosionType::PackBurst), 100u);
  EXPECT_TRUE(CellsOf(kAuraSheet).empty());
  Frames(d, 1);
  EXPECT_EQ(Explosions(ExplosionType::PackBurst), 200u);
  EXPECT_FALSE(Has(Sounds(), SoundEffect::BYousei1));
  EXPECT_EQ(FramesUntil(d, [&] { return d.dead != 0; }), 124);  // the 127th dying frame
}

}  // namespace
