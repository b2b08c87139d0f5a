// The big and shooter fairies: the big fairy's choice of attack and two of
// its attacks, the shooter's sweep, and the death both share.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fairy_test_support.h"
#include "platform/kit_test_control.h"

namespace {

const int16_t kBig = TypeNumber(EnemyType::BigFairy);
const int16_t kShooter = TypeNumber(EnemyType::ShooterFairy);

// Distance outweighs hit points: above 550 px the fairy takes attack 3 even at a tenth of its hit
// points, while exactly 550 still belongs to the middle range. At 299 px the share of hit points
// decides between attack 1 and attack 0.
TEST(BigFairy, ChoosesItsAttackByTheDistanceAndItsHitPoints) {
  const struct {
    float distance, hpShare;
    uint8_t attack, subState;
  } cases[] = {{600, 1.0f, 3, 0}, {550, 0.5f, 2, 2}, {299, 1.0f, 1, 2}, {299, 0.19f, 0, 2}, {551, 0.1f, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " " << c.hpShare);
    FieldFixture f;
    // The player stands to the left in each case, which is why facing is expected to be 1
    // throughout.
    SceneField& field = FieldWithPlayer(f, 1000.0f - c.distance, 300.0f);
    f.game().cameraX = f.game().cameraY = 0.0f;
    Enemy& e = Spawn(field, kBig, 1, 1000.0f, 300.0f);
    // Adding 0.5 before the cast rounds to the nearest whole hit point; the cast alone would cut
    // the fraction off.
    e.hp = int16_t(float(e.maxHp) * c.hpShare + 0.5f);
    e.Update(field);  // the new state's step
    e.Update(field);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.spawnParams[3], c.attack);
    EXPECT_EQ(e.subState, c.subState);
    EXPECT_EQ(e.facing, 1);
  }
}

// The attack is set by hand, so the choice by distance plays no part. It lasts 360 updates, and
// the 180 that start on an even timerB fire four pellets each, which gives the 720 counted at the
// end.
TEST(BigFairy, ItsSpiralSendsTwoArmsOfPelletsEveryOtherFrame) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
  Enemy& e = Spawn(field, kBig, 1, 1000.0f, 300.0f);
  e.state = 1;
  e.subState = 2;
  e.spawnParams[3] = 0;
  e.Update(field);  // the entry step only
  TakeShots(field);
  ASSERT_EQ(e.timerB, 0);
  int pellets = 0, updates = 0;
  // The cap on updates turns an attack that never ends into a failed count instead of a hang.
  while (e.state == 1 && updates < 1000) {
    // Read before the update, because the shots depend on the value the update starts with: 0
    // fires, 1 does not.
    const int16_t timerB = e.timerB;
    e.Update(field);
    ++updates;
    const std::vector<ShotCall> shots = TakeShots(field);
    ASSERT_EQ(shots.size(), timerB % 2 == 0 ? 4u : 0u) << timerB;
    for (const ShotCall& s : shots) {
      EXPECT_EQ(s.kind, 0);
      EXPECT_EQ(s.speed, 1.0f);
      EXPECT_EQ(s.factor, 1.02f);
    }
    if (timerB == 0) {
      const float a = 3.0f * 3.141592f / 180.0f;
      EXPECT_FLOAT_EQ(shots[0].angle, a);
      EXPECT_FLOAT_EQ(shots[1].angle, 360.0f - a);  // radians, as it stands
    }
    pellets += int(shots.size());
  }
  EXPECT_EQ(pellets, 720);
  EXPECT_EQ(updates, 360);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.subState, 0);
}

// The player is 240 px to the left and 320 px below, so 400 px away, and a speed of 6 splits into
// -3.6 and 4.8. The update that sets this velocity also moves the fairy by it.
TEST(BigFairy, ItsDashGoesAtThePlayerAndStopsWhenItLosesSight) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 760.0f, 620.0f);
  Enemy& e = Spawn(field, kBig, 1, 1000.0f, 300.0f);
  e.state = 1;
  e.spawnParams[3] = 3;
  e.Update(field);
  EXPECT_FLOAT_EQ(e.velocityX, -3.6f);
  EXPECT_FLOAT_EQ(e.velocityY, 4.8f);
  EXPECT_FLOAT_EQ(e.x, 1000.0f - 3.6f);
  EXPECT_EQ(e.facing, 1);
  EXPECT_EQ(e.state, 1);
  // This puts the player behind the fairy and about 2000 px off, and the very next update ends the
  // dash.
  field.player.x = 3000.0f;
  e.Update(field);
  EXPECT_EQ(e.state, 0);
}

TEST(ShooterFairy, SweepsFiringTenHomingPelletsInEachOfThreeWindows) {
  FieldFixture f;
  SceneField& field = FieldWithPlayer(f, 1300.0f, 300.0f);
  Enemy& e = Spawn(field, kShooter, 3, 1000.0f, 300.0f);
  e.Update(field);
  e.Update(field);  // sees the player
  ASSERT_EQ(e.state, 1);
  ASSERT_EQ(e.subState, 2);
  TakeShots(field);
  TakeExplosions(field);
  // The fixture's list of sounds keeps growing, so its length is remembered here and only what the
  // sweep adds is counted later.
  const size_t soundsBefore = f.PlayedSoundEffects().size();
  std::vector<int> perWindow(3, 0);
  int updates = 0;
  while (e.state == 1 && updates < 1000) {
    const int32_t phase = e.wobblePhase;
    e.Update(field);
    ++updates;
    // The phase moves one step per update between -25 and 25 and doubles as the firing angle in
    // degrees: at 25 a pellet leaves at about 0.436 radians.
    ASSERT_EQ(std::abs(e.wobblePhase - phase), 1);
    ASSERT_LE(std::abs(e.wobblePhase), 25);
    const std::vector<ShotCall> shots = TakeShots(field);
    const std::vector<BlastSeen> rings = TakeExplosions(field);
    ASSERT_EQ(rings.size(), shots.size());
    for (const ShotCall& s : shots) {
      EXPECT_EQ(s.kind, ToInt(BulletKind::HomingPellet));
      EXPECT_EQ(s.x, 1040.0f);
      EXPECT_EQ(s.y, 310.0f);
      EXPECT_EQ(s.speed, 8.0f);
      EXPECT_EQ(s.param, ToInt(BulletKind::Ring12));
      EXPECT_EQ(s.variant, 50.0f);
      EXPECT_EQ(s.turnRate, 3.0f);
      EXPECT_FLOAT_EQ(s.angle, float(e.wobblePhase) * 3.141592f / 180.0f);
      const int t = e.timerC;
      ASSERT_TRUE((t >= 100 && t < 150) || (t >= 250 && t < 300) || (t >= 400 && t < 450)) << t;
      // The assertion above has ruled out the gaps between the windows, so the limits 200 and 350
      // are enough to pick the index.
      ++perWindow[size_t(t < 200 ? 0 : t < 350 ? 1 : 2)];
    }
  }
  EXPECT_EQ(perWindow, std::vector<int>({10, 10, 10}));
  EXPECT_EQ(e.timerC, 651);
  EXPECT_EQ(e.state, 0);
  EXPECT_EQ(e.subState, 2);
  const std::vector<int> sounds = f.PlayedSoundEffects();
  EXPECT_EQ(std::count(sounds.begin() + std::ptrdiff_t(soundsBefore), sounds.end(), static_cast<int>(SoundEffect::EnShoot1)),
            30);
}

// An open window must not hold this death up: both types run through the same frames, bursts and
// drops with overlayMode at 0 and at 3.
TEST(BigAndShooterFairies, DieInThreeWavesOfBurstsAndDropTheirMoneyAtTheEnd) {
  for (int16_t type : {kBig, kShooter}) {
    for (bool window : {false, true}) {
      SCOPED_TRACE(testing::Message() << type << (window ? " under a window" : ""));
      FieldFixture f;
      SceneField& field = FieldWithPlayer(f, 3000.0f, 300.0f);
      Enemy& e = Spawn(field, type, 1, 1000.0f, 300.0f);
      ASSERT_EQ(e.moneyValue, 900);
      ASSERT_TRUE(e.TakeDamage(10000));
      field.overlayMode = window ? 3 : 0;
      // Empties what the setup and the fatal hit may have left behind, so that the ring and the
      // waves counted below come from the dying frames alone.
      TakeShots(field);
      TakeExplosions(field);
      field.dropItems.Clear();
      const size_t soundsBefore = f.PlayedSoundEffects().size();
      std::vector<int> wavesAt;
      int rings = 0;
      while (!e.dead && e.frame < 200) {
        // Fixes the random draw for the last update, from frame 110 to 111, so that the money
        // dropped there adds up to the same total in every run.
        if (e.frame == 110) KitTestQueueRandom({50});
        e.Update(field);
        const std::vector<BlastSeen> bursts = TakeExplosions(field);
        if (!bursts.empty()) {
          EXPECT_EQ(bursts.size(), 100u);
          EXPECT_EQ(bursts[0].type, ToInt(ExplosionType::PackBurst));
          wavesAt.push_back(e.frame);
        }
        for (const ShotCall& s : TakeShots(field)) {
          EXPECT_EQ(s.kind, ToInt(BulletKind::CoinRing));
          EXPECT_EQ(e.frame, 1);
          ++rings;
        }
      }
      EXPECT_EQ(e.dead, 1);
      EXPECT_EQ(e.frame, 111);
      EXPECT_EQ(rings, 1);
      EXPECT_EQ(wavesAt, std::vector<int>({90, 100, 109}));
      const std::vector<int> sounds = f.PlayedSoundEffects();
      EXPECT_EQ(std::vector<int>(sounds.begin() + std::ptrdiff_t(soundsBefore), sounds.end()),
                std::vector<int>({static_cast<int>(SoundEffect::BYousei1)}));
      int coins = 0;
      // Adds up the value of the coins, not their number: types 41, 42 and 43 count as 1, 10 and
      // 100, and other items add nothing.
      for (DropItem* d : field.dropItems) coins += d->type == 43 ? 100 : d->type == 42 ? 10 : d->type == 41 ? 1 : 0;
      EXPECT_EQ(coins, 950);
    }
  }
}

}  // namespace
