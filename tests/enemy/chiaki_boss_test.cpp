// Chiaki: the wait for its event and the gauge, the attacks, and the
// defeat that starts the white-out, each started from its state.
#include <cmath>

#include "area6_boss_test_support.h"
#include "enemy/enemy_type.h"

namespace {

using namespace area6_test;
// State numbers as the boss stores them in its state byte. kStarting is the one that comes from
// outside: the boss stays in kWaiting until something else writes it.
constexpr uint8_t kAttacking = 2, kPause = 15, kWaiting = 30, kStarting = 35;

// Puts the player at y 760, the same height the boss gets by default, so horizontal distances
// alone decide most of the expected numbers.
class ChiakiBoss : public StoryBossTest {
 protected:
  void SetUp() override {
    StoryBossTest::SetUp();
    Floor();
    player().y = 760.0f;
  }
  // The state is written after the boss is set up, so a test enters the wanted state directly.
  // With kAttacking the attack itself is still open: the first queued random number picks it.
  Enemy& Chiaki(uint8_t state, float x = 2320.0f, float y = 760.0f, uint8_t facing = 0) {
    Enemy& c = Boss(EnemyType::Chiaki, 1, x, y, facing);
    c.state = state;
    return c;
  }
  // The cells the last frame drew from a sheet slot: (x, y, srcX, srcY).
  static std::vector<std::vector<double>> Cells(int slot) { return CellsOf(SheetHandle(slot)); }
};

TEST_F(ChiakiBoss, ItWaitsInvulnerableWithoutTheGaugeUntilTheEventStartsIt) {
  Enemy& c = Chiaki(EnemyState::New);
  Frames(c, 1);
  EXPECT_EQ(c.state, kWaiting);
  EXPECT_EQ(c.invulnerable, 1);
  EXPECT_FALSE(c.TakeDamage(100));
  Frames(c, 100);
  EXPECT_EQ(c.state, kWaiting);
  // A gauge value of -1 means that no gauge is shown. It has to survive the whole wait, not just
  // the first frame.
  EXPECT_EQ(field().bossGaugeValue, -1);
  c.state = kStarting;  // the event's enemy_state
  Frames(c, 1);
  EXPECT_EQ(c.invulnerable, 0);
  EXPECT_EQ(FramesUntil(c, [&] { return c.state == kPause; }), 60);
  // The frame that enters the pause leaves the gauge alone; the first frame run inside the pause
  // fills it. Hence the check on both sides of that one frame.
  EXPECT_EQ(field().bossGaugeValue, -1);
  Frames(c, 1);
  EXPECT_EQ(field().bossGaugeValue, c.hp);
  EXPECT_EQ(field().bossGaugeMax, c.maxHp);
  EXPECT_EQ(FramesUntil(c, [&] { return c.state == kAttacking; }), 60);
}

TEST_F(ChiakiBoss, TheIceVolleyFiresSevenShardsAhead) {
  Enemy& c = Chiaki(kAttacking, 2320.0f, 760.0f, 1);
  player().x = 1900.0f;
  // The 3 picks the volley. The last seven numbers give one shard variant each, as the draw plus
  // one: 0, 1, 2, 3, 0, 1, 2 become 1, 2, 3, 4, 1, 2, 3.
  KitTestQueueRandom({3, 100, 0, 1, 2, 3, 0, 1, 2});
  std::vector<int> frames;
  std::vector<float> variants;
  for (int frame = 1; frame <= 180; ++frame) {
    Frames(c, 1);
    if (frame == 1) {
      EXPECT_EQ(c.pose, 13);
    }
    for (const ShotCall& s : TakeShots()) {
      EXPECT_EQ(s.kind, ToInt(BulletKind::IceShard));
      // Facing 1 is left, so the shard starts 60 px left of the boss at 2320 and 5 px above its y
      // of 760. The ring below sits 5 px to the right of the shard.
      EXPECT_EQ(s.x, 2260.0f);
      EXPECT_EQ(s.y, 755.0f);
      EXPECT_EQ(s.speed, 8.0f);
      EXPECT_EQ(s.factor, 1.03f);
      frames.push_back(frame);
      variants.push_back(s.variant);
      // Effects are taken once per shot, which works because the shards leave on separate frames,
      // so each must bring exactly one ring.
      const auto sparks = OfType(TakeEffects(), ExplosionType::SparkRing);
      ASSERT_EQ(sparks.size(), 1u);
      EXPECT_EQ(sparks[0].x, 2265.0f);
      EXPECT_TRUE(Has(Sounds(), SoundEffect::BulletCommon));
    }
  }
  EXPECT_EQ(frames, (std::vector<int>{45, 50, 55, 60, 65, 70, 75}));
  EXPECT_EQ(variants, (std::vector<float>{1, 2, 3, 4, 1, 2, 3}));
  EXPECT_EQ(c.state, kPause);
}

TEST_F(ChiakiBoss, TheChargingSlashRunsUntilNearThePlayer) {
  // Two different draws lead to this same attack, so both run through identical checks.
  for (int draw : {2, 7}) {
    SCOPED_TRACE(draw);
    // The list must be emptied between passes, or the boss of the first draw would still be there
    // beside the second one.
    field().enemies.Clear();
    field().explosions.Clear();
    Enemy& c = Chiaki(kAttacking, 1700.0f, 760.0f, 1);
    player().x = 2420.0f;
    KitTestQueueRandom({draw, 0});
    Frames(c, 1);
    EXPECT_EQ(c.pose, 9);
    // The goal is 20 px short of the player's 2420. The boss starts facing left and has to turn
    // right for it.
    EXPECT_EQ(c.targetX, 2400.0f);
    EXPECT_EQ(c.facing, 0);
    EXPECT_TRUE(Has(Sounds(), SoundEffect::Cqc1));
    player().x = 1000.0f;  // the goal stays where the player was
    const int run = FramesUntil(c, [&] { return c.timerC == 2; });
    // From 1700 it takes 63 steps of 10 px to reach 2330, which is 70 from the goal. At 2320 the
    // distance is exactly 80, and that does not yet count as near.
    EXPECT_EQ(run, 64);  // 10 px a frame until within 80 of 2400
    EXPECT_EQ(c.x, 2330.0f);
    EXPECT_TRUE(Has(Sounds(), SoundEffect::Kama1));
    EXPECT_EQ(Voices(kSecondVoiceBase), std::vector<int>{10});
    const auto movies = OfType(TakeEffects(), ExplosionType::KatanaMovie);
    ASSERT_EQ(movies.size(), 1u);
    // The slash picture and the hidden strike share one x, 55 px ahead of the boss at 2330; the
    // picture is 10 px above its y.
    EXPECT_EQ(movies[0].x, 2385.0f);
    EXPECT_EQ(movies[0].y, 750.0f);
    EXPECT_EQ(movies[0].variant, 0);
    EXPECT_EQ(movies[0].param2, 30);
    const auto shots = TakeShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, ToInt(BulletKind::HiddenDash));
    EXPECT_EQ(shots[0].x, 2385.0f);
    EXPECT_EQ(shots[0].angle, 0.0f);
    EXPECT_EQ(shots[0].speed, 10.0f);
    EXPECT_EQ(shots[0].variant, 60.0f);
    EXPECT_EQ(shots[0].turnRate, 8.0f);
    FramesUntil(c, [&] { return c.state == kPause; });
    // The attack must leave its counter at zero, since the pause that follows starts from it.
    EXPECT_EQ(c.timerA, 0);
  }
}

TEST_F(ChiakiBoss, TheJumpingWaveIsAimedFromAtopTheJump) {
  struct Case {
    uint8_t facing;
    float playerX, dx, factor;
  };
  // The facings differ in more than direction: facing right, the wave starts 20 px ahead and has
  // factor 1.01; facing left, it starts at the boss's own x with factor 1.
  for (const Case c : {Case{0, 2600.0f, 20.0f, 1.01f}, Case{1, 2000.0f, 0.0f, 1.0f}}) {
    SCOPED_TRACE(int(c.facing));
    field().enemies.Clear();
    Enemy& k = Chiaki(kAttacking, 2320.0f, 760.0f, c.facing);
    player().x = c.playerX;
    KitTestQueueRandom({4});
    Frames(k, 1);
    EXPECT_EQ(k.pose, 10);
    EXPECT_FLOAT_EQ(k.y, 760.0f - 18.0f);
    FramesUntil(k, [&] { return k.timerC == 1; });
    const float topY = k.y;
    EXPECT_LT(topY, 500.0f);
    // The count begins on the frame that reached the top, so these 38 frames end at top-frame 39
    // and the wave leaves on the 40th.
    Frames(k, 38);  // top-frames 2 to 39
    EXPECT_TRUE(TakeShots().empty());
    Frames(k, 1);
    const auto shots = TakeShots();
    ASSERT_EQ(shots.size(), 1u);
    const ShotCall& s = shots[0];
    EXPECT_EQ(s.kind, ToInt(BulletKind::SwordWave));
    EXPECT_EQ(s.x, 2320.0f + c.dx);
    EXPECT_EQ(s.y, k.y - 10.0f);
    // The angle runs from the boss's own x, 2320, and not from the shifted start of the wave. The
    // height is the one after this frame's sinking.
    EXPECT_FLOAT_EQ(s.angle, std::atan2(760.0f - k.y, c.playerX - 2320.0f));
    EXPECT_EQ(s.factor, c.factor);
    EXPECT_EQ(s.speed, 5.0f);
    EXPECT_EQ(s.variant, 100.0f);
    EXPECT_EQ(k.pose, 3);
    // 39 frames at 0.4 px make 15.6 px. The step does not add up into a fall, which would have
    // covered 312 px by now.
    EXPECT_NEAR(k.y, topY + 0.4f * 39.0f, 1e-2);  // hanging, sinking a gravity step a frame
  }
}

TEST_F(ChiakiBoss, TheSlashRowsComeFromAboveTheArena) {
  Enemy& c = Chiaki(kAttacking, 2320.0f, 760.0f, 1);
  KitTestQueueRandom({6});
  Frames(c, 1);
  EXPECT_EQ(c.flagA, 1);
  // The flight aims from (2320, 760) at (2080, 320), a difference of -240 and -440, and starts at
  // speed 3. It then grows by 5% a frame.
  EXPECT_NEAR(c.velocityX, 3.0f * std::cos(std::atan2(-440.0f, -240.0f)), 1e-5);
  const float vx = c.velocityX;
  Frames(c, 1);
  EXPECT_FLOAT_EQ(c.velocityX, vx * 1.05f);
  FramesUntil(c, [&] { return c.timerC == 2; });
  // Arrival is measured from a point 20 px right of the boss's x, while the aim above was taken
  // from x itself.
  EXPECT_LT(std::hypot(c.x + 20.0f - 2080.0f, c.y - 320.0f), 40.0f);
  EXPECT_EQ(c.pose, 14);
  EXPECT_EQ(Voices(kSecondVoiceBase), std::vector<int>{14});
  // Empties both lists, so that the next frame's effects can be counted alone.
  TakeShots();
  TakeEffects();
  // Power gathers into the boss from a circle around it.
  Frames(c, 1);
  const auto effects = TakeEffects();
  const auto homing = OfType(effects, ExplosionType::HomingPower2);
  const auto sparks = OfType(effects, ExplosionType::Spark);
  ASSERT_EQ(homing.size(), 1u);
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(homing[0].x, sparks[0].x);
  EXPECT_NEAR(std::hypot(homing[0].x - c.x - 20.0f, homing[0].y - c.y), 80.0f, 1e-2);
  // The homing effect gets the boss's place as whole numbers in its parameters, without the 20 px
  // shift that the circle's centre has.
  EXPECT_EQ(homing[0].param2, int(c.x));
  EXPECT_EQ(homing[0].param3, int(c.y));
  std::vector<int> rows;
  size_t columns = 0;
  const float hangY = c.y;
  while (c.timerA < 174) {
    Frames(c, 1);
    const auto shots = TakeShots();
    if (shots.empty()) continue;
    rows.push_back(c.timerA);
    // Overwritten by each row, so after the loop it holds the count of the last one, which is the
    // row that timerE describes.
    columns = shots.size();
    for (const ShotCall& s : shots) {
      EXPECT_EQ(s.kind, ToInt(BulletKind::SlashStrike));
      EXPECT_EQ(s.y, 720.0f);
    }
    if (c.timerA == 170) {
      EXPECT_TRUE(Has(Sounds(), SoundEffect::SoraneSpell1));
    }
  }
  EXPECT_EQ(rows, (std::vector<int>{170, 174}));
  // Rows are not equally wide: timerE is 0 after a row of six and something else after a row of
  // five.
  EXPECT_EQ(columns, c.timerE == 0 ? 6u : 5u);
  EXPECT_EQ(c.y, hangY);  // no gravity until step 4
  Frames(c, 2);
  EXPECT_EQ(c.timerC, 4);
  EXPECT_EQ(c.flagA, 0);
  Frames(c, 1);
  EXPECT_GT(c.y, hangY);  // falling back
  FramesUntil(c, [&] { return c.state == kPause; });
  EXPECT_EQ(c.timerE, 0);
}

TEST_F(ChiakiBoss, DefeatedItSpeaksAndStartsTheWhiteOut) {
  struct Case {
    int draw;
    std::vector<int> voices;
  };
  // 49 and 50 lie on either side of the border between the two lines, and 100 is a draw that gives
  // silence.
  for (const Case& v : {Case{49, {52}}, Case{50, {54}}, Case{100, {}}}) {
    SCOPED_TRACE(v.draw);
    field().enemies.Clear();
    field().whiteOut = 0;
    Enemy& c = Chiaki(kPause);
    KitTestQueueRandom({100, v.draw});  // the hurt voice's draw: none
    EXPECT_TRUE(c.TakeDamage(30000));
    Frames(c, 1);
    EXPECT_EQ(c.pose, 30);
    EXPECT_EQ(Voices(kSecondVoiceBase), v.voices);
    EXPECT_EQ(field().bossGaugeValue, c.hp);
    // One frame has already run since the blow, so the white-out begins on the 180th frame of the
    // defeat.
    EXPECT_EQ(FramesUntil(c, [&] { return field().whiteOut != 0; }), 179);
    Frames(c, 300);
    // The boss does not remove itself. Long after the white-out has begun it is still in the
    // field, held on its last frame count.
    EXPECT_EQ(c.dead, 0);
    EXPECT_EQ(c.frame, 80);  // the collapse holds
  }
  // In the air it shows one cell.
  field().enemies.Clear();
  Enemy& c = Chiaki(kPause, 2320.0f, 400.0f);
  KitTestQueueRandom({100, 100});
  c.TakeDamage(30000);
  Frames(c, 2);  // the first frame still draws the pose it had
  const auto cells = Cells(133);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0][2], 0.0);
  EXPECT_EQ(cells[0][3], 218.0);
}

}  // namespace
