// Akari (type 95): waiting for the event script, the moves, the attack
// choice by her hit points, the attacks, the pillar and the defeat, each
// started from its state.
#include <cmath>

#include "area6_test_support.h"

namespace {

using namespace area6_test;
// Steps one boss through her states and checks what the frames leave behind: shots, sounds,
// voices, effects and draws. She waits until her state is set to starting, pauses, then attacks,
// and an attack ends in a move and a move in a pause; losing all her hit points leads to the
// defeat. A test usually enters this loop at a chosen state, queues the random draws and runs
// frames. The draws are used up in the order queued, so a change in how many the boss takes, or
// when, shifts every choice after it.
constexpr EnemyType kAkari = EnemyType::Akari;
constexpr uint8_t kMoving = 1, kAttacking = 2, kDefeated = 10, kPause = 15, kWaiting = 30, kStarting = 35;
// Matches none of the states above, so a pose and frame set by hand can be observed without a move
// or an attack changing them.
constexpr uint8_t kOnlyDraws = 99;
const KitHandle kBody = Sheet(140);

class Akari : public LateBossTest {
 protected:
  Enemy& Her(uint8_t state, float x = 2080.0f, float y = 560.0f) {
    Enemy& a = Boss(kAkari, 1, x, y);
    // Overwriting the state skips the wait for the event script.
    a.state = state;
    return a;
  }
  // The next attack's choice: state 2 from frame 0, one frame.
  int16_t NextAttack(Enemy& a) {
    // The attack is chosen on the state's first frame and left in timerB, so the timer has to go
    // back to 0. timerD is not touched, which lets the second half's cycle carry on from one call
    // to the next.
    a.state = kAttacking;
    a.timerA = 0;
    Frames(a, 1);
    return a.timerB;
  }
};

TEST_F(Akari, WaitsInvulnerableAndIdlesUntilTheScriptStartsHer) {
  Enemy& a = Boss(kAkari, 1, 2080.0f, 560.0f, 1);
  Frames(a, 1);
  EXPECT_EQ(a.state, kWaiting);
  EXPECT_EQ(a.invulnerable, 1);
  const int16_t hp = a.hp;
  EXPECT_FALSE(a.TakeDamage(100));
  EXPECT_EQ(a.hp, hp);
  a.pose = 5;  // whatever the pose, the idle cells, never mirrored
  a.frame = 7;
  Frames(a, 1);
  EXPECT_EQ(CellsOf(kBody), (std::vector<std::vector<double>>{{1990, 485, 180, 0, 180, 150, 0}}));
  EXPECT_TRUE(CellsOf(Sheet(141)).empty());
  // The test plays the event script's part here.
  a.state = kStarting;
  Frames(a, 1);
  EXPECT_EQ(a.invulnerable, 0);
  EXPECT_EQ(CellsOf(kBody).size(), 1u);
  // One frame of the start has already run, so it lasts 61 frames in all, as long as the pause
  // after it.
  EXPECT_EQ(FramesUntil(a, [&] { return a.state == kPause; }), 60);
  EXPECT_EQ(a.pose, 0);
  EXPECT_EQ(FramesUntil(a, [&] { return a.state == kAttacking; }), 61);
}

TEST_F(Akari, TheSweepingWavesTurnWithACrossEmitterInTurn) {
  Enemy& a = Her(kAttacking);
  KitTestQueueRandom({2, 0});  // attack 2; voice 2 plays
  // The wave starts at 0 and then turns by about 0.5236, a twelfth of a full turn, each time:
  // 5.7596 is a full turn less one step, and the seventh value is half a turn.
  const std::vector<float> variants = {0.0f, 5.7596f, 5.2360f, 4.7124f, 4.1888f, 3.6652f, 3.141592f};
  std::vector<int> waveFrames;
  std::vector<float> waveVariants;
  std::vector<int16_t> emitters;
  for (int frame = 1; frame <= 301; ++frame) {
    Frames(a, 1);
    if (frame == 1) {
      EXPECT_EQ(a.pose, 14);
    }
    // The shots are taken every frame, so those found here were fired in this one.
    const auto shots = TakeShots();
    // A wave and its emitter leave together but make a single sound.
    EXPECT_EQ(Count(Sounds(), SoundEffect::Kama1), shots.empty() ? 0 : 1) << frame;
    EXPECT_EQ(Voices(), frame == 30 ? std::vector<int>{2} : std::vector<int>{}) << frame;
    for (const ShotCall& s : shots) {
      EXPECT_EQ(s.speed, 3.0f);
      EXPECT_FLOAT_EQ(s.factor, 1.01f);
      EXPECT_EQ(s.angle, 0.0f);
      EXPECT_EQ(s.side, 1);
      if (s.kind == ToInt(BulletKind::KatanaWave)) {
        waveFrames.push_back(frame);
        waveVariants.push_back(s.variant);
        EXPECT_EQ(s.turnRate, 1.0f);
      } else {
        emitters.push_back(s.kind);
        EXPECT_EQ(s.variant, 0.0f);
        EXPECT_EQ(s.turnRate, 0.0f);
      }
    }
    // The attack goes on for 91 frames after the last wave at frame 210 and ends exactly at 301.
    EXPECT_EQ(a.state == kMoving, frame == 301) << frame;
  }
  EXPECT_EQ(waveFrames, (std::vector<int>{30, 60, 90, 120, 150, 180, 210}));
  EXPECT_EQ(waveVariants, variants);
  const int16_t cross = ToInt(BulletKind::AimedCross), diagonal = ToInt(BulletKind::AimedDiagonalCross);
  EXPECT_EQ(emitters, (std::vector<int16_t>{cross, diagonal, cross, diagonal, cross, diagonal, cross}));
  EXPECT_EQ(a.pose, 0);
}

TEST_F(Akari, ATeleportHidesHerAndBringsHerBackToTheMiddle) {
  Enemy& a = Her(kMoving, 1900.0f, 640.0f);
  KitTestQueueRandom({2, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1});  // teleport; the effects' throws
  Frames(a, 1);
  EXPECT_EQ(a.invulnerable, 1);
  EXPECT_EQ(Explosions(ExplosionType::EnemyAppear), 5u);
  EXPECT_EQ(Explosions(ExplosionType::SpearFlare), 5u);
  EXPECT_EQ(field().explosions.back()->x, 1900.0f);
  EXPECT_EQ(field().explosions.back()->vx, -1.0f);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Spawn1));
  // Away, she is not drawn, not hurt and does not hurt by touch.
  player().x = 1900.0f;
  player().y = 640.0f;
  // She would be able to hurt him now: he stands on her spot with no invincibility left, so his
  // unchanged hit points show that her touch is off while she is away.
  player().invincibleTimer = 0;
  const int16_t playerHp = player().hp;
  for (int frame = 2; frame <= 89; ++frame) {
    Frames(a, 1);
    EXPECT_TRUE(CellsOf(kBody).empty()) << frame;
  }
  EXPECT_FALSE(a.TakeDamage(100));
  EXPECT_EQ(player().hp, playerHp);
  player().x = 400.0f;
  // The player is moved off and protected again before she returns, so that contact cannot disturb
  // the frames that follow.
  player().invincibleTimer = 30000;
  // Emptied so that the count below covers her return alone, five effects of each of the two
  // kinds.
  field().explosions.Clear();
  Frames(a, 1);  // frame 90
  EXPECT_EQ(a.invulnerable, 0);
  EXPECT_EQ(a.x, 2080.0f);
  EXPECT_EQ(a.y, 560.0f);
  EXPECT_EQ(field().explosions.size(), 10u);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Spawn1));
  Frames(a, 1);
  EXPECT_EQ(CellsOf(kBody).size(), 1u);
  EXPECT_EQ(FramesUntil(a, [&] { return a.state == kPause; }), 59);  // frame 150
}

TEST_F(Akari, AGlideEasesFrom8To5AndEndsNearItsGoal) {
  Enemy& a = Her(kMoving);
  KitTestQueueRandom({0, 1});  // glide to (1840, 520)
  Frames(a, 1);
  EXPECT_EQ(a.targetX, 1840.0f);
  EXPECT_EQ(a.targetY, 520.0f);
  EXPECT_EQ(a.speed, 8.0f);
  std::vector<float> steps;
  float lastDistance = 0.0f;
  while (a.state == kMoving) {
    const float x = a.x, y = a.y;
    // Measured before the step, so after the loop it holds the distance from which the last step
    // was taken. That one must be at least 40 and the one after it less, which pins the stopping
    // radius.
    lastDistance = std::hypot(x - 1840.0f, y - 520.0f);
    Frames(a, 1);
    steps.push_back(std::hypot(a.x - x, a.y - y));
  }
  // Also guards the index 30 below. From 243.3 away, 31 steps from 8.0 down to 5.0 cover 201.5 and
  // leave 41.8; the next, of 4.9, brings her within 40.
  ASSERT_GT(steps.size(), 30u);
  EXPECT_NEAR(steps[0], 8.0f, 1e-4);
  EXPECT_NEAR(steps[1], 7.9f, 1e-4);
  // The easing stops once the speed is 5 or below, which in float steps of
  // 0.1 is one step past 5.
  EXPECT_NEAR(steps[30], 5.0f, 1e-3);
  EXPECT_NEAR(steps.back(), 4.9f, 1e-3);
  EXPECT_GE(lastDistance, 40.0f);
  EXPECT_LT(std::hypot(a.x - 1840.0f, a.y - 520.0f), 40.0f);
  EXPECT_EQ(a.timerA, 0);
}

TEST_F(Akari, HerSecondHalfCyclesTheWispAndTheSpecialAttack) {
  Enemy& a = Her(kAttacking);
  a.maxHp = 13000;
  // One point above half of 13000. The second half starts at exactly 6500, so the two values test
  // both sides of the limit.
  a.hp = 6501;
  // Each attack's first frame takes the draws it makes (voices, the spears'
  // pattern) after the choice.
  for (const std::vector<int>& draws : std::vector<std::vector<int>>{{0}, {1}, {2}, {3, 50}, {4, 0, 99}, {1}}) {
    // Above half, the first draw is the attack itself and timerD stays 0, so the cycle has not
    // begun.
    for (int draw : draws) KitTestQueueRandom({draw});
    EXPECT_EQ(NextAttack(a), draws[0]);
    EXPECT_EQ(a.timerD, 0);
  }
  a.hp = 6500;
  KitTestQueueRandom({99});  // the wisp's voice does not play
  EXPECT_EQ(NextAttack(a), 5);
  KitTestQueueRandom({1});
  EXPECT_EQ(NextAttack(a), 1);
  KitTestQueueRandom({99});
  // Attacks 5 and 6 are forced by the cycle, so the 99 queued for them does not choose the attack.
  // The attacks between them, 1 and 4, are still drawn.
  EXPECT_EQ(NextAttack(a), 6);
  KitTestQueueRandom({4, 0, 99});  // the spears: pattern 0, the voice's draw
  EXPECT_EQ(NextAttack(a), 4);
  EXPECT_EQ(a.timerD, 0);
  EXPECT_LT(FramesUntil(a, [&] { return a.state == kMoving; }, 700), 700);
  EXPECT_EQ(a.timerD, 0);  // the spears start the cycle over
  KitTestQueueRandom({99});
  EXPECT_EQ(NextAttack(a), 5);
}

TEST_F(Akari, DollSpearsGatherAwayFromThePlayerInFourVolleys) {
  Enemy& a = Her(kAttacking);
  player().x = 2400.0f;  // to her right: the spears gather left of her
  // Attack 4, then pattern 1, then a draw of 0 that lets the voice play.
  KitTestQueueRandom({4, 1, 0});
  struct Spear {
    float factor, px, py;
  };
  std::vector<std::vector<float>> volleys;
  std::vector<int> voices;
  int swings = 0;
  for (int frame = 1; frame < 700 && a.state == kAttacking; ++frame) {
    Frames(a, 1);
    for (int v : Voices()) voices.push_back(v);
    swings += Count(Sounds(), SoundEffect::KatanaSwing1);
    for (const ShotCall& s : TakeShots()) {
      EXPECT_EQ(s.kind, ToInt(BulletKind::DollSpear));
      EXPECT_EQ(s.x, 2080.0f);
      EXPECT_EQ(s.y, 520.0f);
      EXPECT_EQ(s.speed, 4.0f);
      EXPECT_EQ(s.angle, 0.0f);
      // For this shot the variant and the turn rate carry the point where the spear gathers.
      // Taking off her position, 2080 and 560, leaves offsets that are the same in every volley.
      volleys.push_back({s.factor, s.variant - 2080.0f, s.turnRate - 560.0f});
    }
  }
  EXPECT_EQ(a.state, kMoving);
  EXPECT_EQ(voices, std::vector<int>{4});
  // Each of the four volleys makes 22 swing sounds, although it has only five spears.
  EXPECT_EQ(swings, 4 * 22);
  ASSERT_EQ(volleys.size(), 20u);
  // The factor rises by 10 from spear to spear, and the points form an arc on her left, mirrored
  // about her own height.
  const std::vector<std::vector<float>> first = {
      {30, -120, -140}, {40, -160, -100}, {50, -160, 0}, {60, -160, 100}, {70, -120, 140}};
  for (int v = 0; v < 4; ++v) {
    EXPECT_EQ(std::vector<std::vector<float>>(volleys.begin() + 5 * v, volleys.begin() + 5 * v + 5), first) << v;
  }
  EXPECT_EQ(a.timerD, 0);
}

TEST_F(Akari, ThePillarAndRainAttack) {
  // The draws 49 and 50 sit on either side of the limit between the two voices, and 100 checks the
  // far end.
  for (int draw : {49, 50, 100}) {
    field().enemies.Clear();
    Enemy& a = Her(kAttacking);
    KitTestQueueRandom({3, draw});
    Frames(a, 1);
    EXPECT_EQ(a.pose, 4);
    EXPECT_EQ(Voices(), std::vector<int>{draw < 50 ? 0 : 6}) << draw;
  }
  // The enemy left from the loop's last pass, which has already run its first frame.
  Enemy& a = *field().enemies.back();
  field().explosions.Clear();
  Frames(a, 149);  // frame 150
  const auto marks = ExplosionsOf(ExplosionType::TargetMark);
  ASSERT_EQ(marks.size(), 8u);
  // Four columns on each side, 120 apart and starting 40 from her. The shots later fall in the
  // same columns as the marks, in the same order.
  const float offsets[] = {-40, -160, -280, -400, 40, 160, 280, 400};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(marks[i]->x, 2080.0f + offsets[i]);
    EXPECT_EQ(marks[i]->y, 720.0f);
    EXPECT_EQ(marks[i]->variant, 50);
  }
  Frames(a, 49);
  EXPECT_TRUE(TakeShots().empty());
  for (int k = 0; k < 10; ++k) {
    Frames(a, 1);  // frames 200 to 209
    const auto shots = TakeShots();
    ASSERT_EQ(shots.size(), 8u);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(shots[i].kind, ToInt(BulletKind::WallBurstShot));
      EXPECT_EQ(shots[i].x, 2080.0f + offsets[i]);
      EXPECT_EQ(shots[i].y, 40.0f);
      EXPECT_FLOAT_EQ(shots[i].angle, 1.570796f);
      EXPECT_EQ(shots[i].speed, 20.0f);
      // Each volley's variant is 0.1 lower than the last, from 1.2 at frame 200 to 0.3 at frame
      // 209.
      EXPECT_NEAR(shots[i].variant, 1.2f - 0.1f * float(k), 1e-5);
    }
    EXPECT_EQ(Has(Sounds(), SoundEffect::SpExp2), k == 0);
    EXPECT_EQ(Has(Sounds(), SoundEffect::SpellTou1), k == 0);
  }
  EXPECT_EQ(FramesUntil(a, [&] { return a.state == kMoving; }), 12);  // frame 221
}

TEST_F(Akari, ThePillarShinesFromFrame77AndWaitsUnderAWindow) {
  Game().cameraX = 1000.0f;
  Game().cameraY = 50.0f;
  Enemy& a = Her(kOnlyDraws);
  a.pose = 4;
  a.frame = 5;
  Frames(a, 1);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Ghost1));
  EXPECT_EQ(Explosions(ExplosionType::PlasmaFleck), 1u);
  EXPECT_EQ(Explosions(ExplosionType::SpearSpark), 1u);
  const Explosion& fleck = *ExplosionsOf(ExplosionType::PlasmaFleck)[0];
  EXPECT_EQ(fleck.y, 615.0f);
  EXPECT_GE(fleck.x, 1880.0f);
  EXPECT_LE(fleck.x, 2280.0f);
  a.frame = 76;
  Frames(a, 1);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::SoraneSpell1));
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Fly1));
  EXPECT_TRUE(RotatedOf(Sheet(142)).empty() && RotatedOf(Sheet(143)).empty());
  KitTestQueueRandom({0, 1});  // the first pass from 142, the second from 143
  Frames(a, 1);                // frame 77
  EXPECT_EQ(Game().shakeStrength, 1);
  EXPECT_EQ(Game().shakeFrames, 20);
  // On the screen she stands at 2080 - 1000 = 1080. The sheet holds the pillar's two halves side
  // by side; the second is drawn 768 higher, 365 - 768 = -403, so the two join into one column.
  const std::vector<std::vector<double>> halves = {{1080, 365, 0, 0, 512, 768, 1, 0},
                                                   {1080, -403, 512, 0, 512, 768, 1, 0}};
  EXPECT_EQ(RotatedOf(Sheet(142)), halves);
  EXPECT_EQ(RotatedOf(Sheet(143)), halves);
  EXPECT_EQ(AddBlends(), (std::vector<double>{530, 530}));
  const auto body = CellsOf(kBody);
  ASSERT_EQ(body.size(), 1u);
  const auto all = kit_harness::TraceOf("KitDrawImageRect");
  EXPECT_EQ(all.back().args[6], double(kBody));  // the body over the pillar

  // With the window up the pillar is still drawn, two halves in two passes, but the frame stands
  // still and nothing sounds, shakes or spawns. The shake and the effects are cleared first so
  // that anything new would show.
  field().SetOverlayMode(3);
  Game().shakeFrames = 0;
  field().explosions.Clear();
  for (int16_t frame : {5, 50, 76, 77, 100}) {
    a.frame = frame;
    Frames(a, 1);
    EXPECT_TRUE(Sounds().empty()) << frame;
    EXPECT_EQ(field().explosions.size(), 0u) << frame;
    EXPECT_EQ(Game().shakeFrames, 0) << frame;
    EXPECT_EQ(RotatedOf(Sheet(142)).size() + RotatedOf(Sheet(143)).size(), frame >= 77 ? 4u : 0u) << frame;
    EXPECT_EQ(a.frame, frame);
  }
  a.frame = 100;
  field().SetOverlayMode(0);
  Frames(a, 1);
  // The blend is 10 weaker per frame: 530 at frame 77, and 23 frames later 530 - 230 = 300.
  EXPECT_EQ(AddBlends(), (std::vector<double>{300, 300}));
}

TEST_F(Akari, ADefeatInTheAirFallsThenFadesAndEndsOnce) {
  Enemy& a = Her(kOnlyDraws, 2080.0f, 600.0f);
  a.TakeDamage(a.hp);
  ASSERT_EQ(a.state, kDefeated);
  KitTestQueueRandom({49});  // the defeat voice: 11
  const uint8_t gauge = Game().humanGhostGauge;
  Frames(a, 1);
  EXPECT_EQ(a.pose, 30);
  EXPECT_EQ(a.fadeAlpha, 275);
  int falling = 0;
  // The bound of 100 ends the loop if she never lands. She falls 120 at 2 a frame, hence the 60
  // counted below.
  while (a.y < 720.0f && falling < 100) {
    const float y = a.y;
    Frames(a, 1);
    EXPECT_EQ(a.y, y + 2.0f);
    EXPECT_EQ(a.fadeAlpha, 275);
    ++falling;
  }
  EXPECT_EQ(falling, 60);
  EXPECT_EQ(a.y, 720.0f);
  Frames(a, 1);
  EXPECT_EQ(a.fadeAlpha, 273);
  EXPECT_EQ(Voices(), std::vector<int>{11});
  EXPECT_EQ(CellsOf(kBody), (std::vector<std::vector<double>>{{1990, 645, 540, 600, 180, 150, 0}}));
  // The fade waits for the landing and then loses 2 a frame. From 273, 131 frames leave 11 and the
  // next leaves 9, the first value not above 10.
  EXPECT_EQ(FramesUntil(a, [&] { return a.dead != 0; }), 132);
  EXPECT_LE(a.fadeAlpha, 10);
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);
  // She is run on past her end to show that the gauge's 5 points are not given again.
  Frames(a, 5);
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);  // the defeat, once
}

}  // namespace
