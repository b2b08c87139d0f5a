// The mask boss: its cracking face, the first moves after the appearance,
// the corner patrol, the centre stream and the split death, each started
// from its state.
#include <algorithm>
#include <cmath>
#include <utility>

#include "boss_test_support.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"
#include "player/shots/bullet_kind.h"

namespace {

using namespace boss_test;
// SetUp stores this handle in sprite slot 119, and Draws keeps only the rotated draws that carry
// it, so other sprites in the trace cannot disturb the counts.
constexpr KitHandle kMaskSheet = 0x71000119;
constexpr uint8_t kMoving = 1, kAttacking = 2, kPausing = 15;

struct RotatedDraw {
  double cx, cy, srcX, srcY, scale, angle;
  int mirror, blendMode, blendParam;
};

class MaskBoss : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    Game().enemySprites[119] = kMaskSheet;
    Game().areaId = 6;
  }
  Enemy& Mask(uint8_t state, float x = 2080.0f, float y = 480.0f) {
    Enemy& m = Boss(EnemyType::MaskBoss, 1, x, y);
    m.state = state;
    return m;
  }
  // Turns the kit's trace into the mask's own draws, in drawing order; the order matters, since
  // tests pick the body or the second half by index.
  static std::vector<RotatedDraw> Draws() {
    std::vector<RotatedDraw> draws;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitDrawImageRectRotated")) {
      if (t.args[8] != double(kMaskSheet)) continue;
      draws.push_back({t.args[0], t.args[1], t.args[2], t.args[3], t.args[6], t.args[7], int(t.args[10]),
                       t.blendMode, t.blendParam});
    }
    return draws;
  }
  std::vector<ShotCall> TakeShots() { return std::exchange(field().shots, {}); }
  static int Count(const std::vector<SoundEffect>& sounds, SoundEffect s) {
    return int(std::count(sounds.begin(), sounds.end(), s));
  }
};

TEST_F(MaskBoss, TheFaceCracksAtExactlyHalfAndAQuarter) {
  struct Case {
    int16_t hp;
    double srcX, srcY;
  };
  // Both limits belong to the more damaged face: of 3500, 1750 is exactly half and already shows
  // the lower row, and 875 is exactly a quarter and moves on one column. One point more keeps the
  // former face.
  const Case cases[] = {{1751, 0, 0}, {1750, 0, 108}, {876, 0, 108}, {875, 120, 108}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    field().enemies.Clear();
    Enemy& m = Mask(kPausing);
    ASSERT_EQ(m.maxHp, 3500);
    m.hp = c.hp;
    m.facing = 1;  // never mirrored
    // The after-images come out first, one for each history entry (2000, 1990, down to 1960), and
    // the mask itself last at 2080, so index 5 is the body.
    for (int i = 0; i < 5; ++i) m.history.x[i] = 2000.0f - 10.0f * float(i);
    Frames(m, 1);
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 6u);
    for (size_t i = 0; i < draws.size(); ++i) {
      EXPECT_EQ(draws[i].srcX, c.srcX);
      EXPECT_EQ(draws[i].srcY, c.srcY);
      EXPECT_EQ(draws[i].scale, 1.0);
      EXPECT_EQ(draws[i].angle, 0.0);
      EXPECT_EQ(draws[i].mirror, 0);
      const bool afterImage = i < 5;
      EXPECT_EQ(draws[i].blendParam, afterImage ? 96 : 0) << i;
      EXPECT_EQ(draws[i].cx, afterImage ? 2000.0 - 10.0 * double(i) : 2080.0);
    }
  }
  // The animated face steps every six frames: 0, 120, 240, 120.
  field().enemies.Clear();
  Enemy& m = Mask(kPausing);
  std::vector<double> columns;
  // Four steps of six frames make a cycle of 24, so a 25th frame is needed to see the first column
  // come back.
  for (int frame = 0; frame < 25; ++frame) {
    m.state = 99;  // a state that only draws
    Frames(m, 1);
    columns.push_back(Draws().back().srcX);
  }
  EXPECT_EQ(columns[0], 0.0);
  EXPECT_EQ(columns[6], 120.0);
  EXPECT_EQ(columns[12], 240.0);
  EXPECT_EQ(columns[18], 120.0);
  EXPECT_EQ(columns[24], 0.0);
}

TEST_F(MaskBoss, TheFirstMoveRunsTheRamsSetUp) {
  struct Case {
    int draw;
    int16_t kind;
  };
  for (const Case c : {Case{10, 0}, Case{70, 3}}) {
    SCOPED_TRACE(c.draw);
    field().enemies.Clear();
    Enemy& m = Mask(EnemyState::New, 2080.0f, 480.0f);
    EXPECT_EQ(FramesUntil(m, [&] { return m.state != EnemyState::New; }), 109);
    EXPECT_EQ(m.state, kMoving);
    EXPECT_EQ(m.timerB, 0);
    EXPECT_EQ(m.pose, 0);
    player().x = 2380.0f;
    player().y = 880.0f;  // 500 px away, down and right
    m.wobblePhase = 200;
    Frames(m, 1);  // the ram's set-up
    EXPECT_EQ(m.targetX, 2380.0f);
    // 300 px across and 400 down over 500 give the direction 0.6 and 0.8; at speed 8 that is 4.8
    // and 6.4 a frame.
    EXPECT_NEAR(m.velocityX, 8.0f * 0.6f, 1e-4);
    EXPECT_NEAR(m.velocityY, 8.0f * 0.8f, 1e-4);
    EXPECT_EQ(m.x, 2080.0f);  // the set-up frame does not move
    player().x = 1700.0f;
    // The move is chosen in the second frame, after the set-up has stored aim and speed: a 10
    // keeps the ram, a 70 turns to the loop. The loop takes a second number for its growth, so the
    // order of the two queue calls counts.
    KitTestQueueRandom({c.draw});
    if (c.kind == 3) KitTestQueueRandom({19});  // the loop's growth: 2 degrees
    Frames(m, 1);
    EXPECT_EQ(m.timerB, c.kind);
    EXPECT_TRUE(std::find(Sounds().begin(), Sounds().end(), SoundEffect::Ghost1) != Sounds().end());
    if (c.kind == 0) {
      // On to the point of the first frame, not to where the player is now.
      EXPECT_EQ(m.targetX, 2380.0f);
      EXPECT_NEAR(m.x, 2080.0f + 4.8f, 1e-3);
      EXPECT_NEAR(m.y, 480.0f + 6.4f, 1e-3);
      const int frames = FramesUntil(m, [&] { return m.state == kPausing; }, 200);
      EXPECT_LT(std::hypot(m.x - 2380.0f, m.y - 880.0f), 80.0f);
      // After the checked first step of 8 px, 52 more make 53 * 8 = 424 and leave 76 of the 500,
      // the first value under 80; one frame earlier 84 were left.
      EXPECT_EQ(frames, 52);
    } else {
      // The loop without its set-up: the phase runs on from 200.
      EXPECT_EQ(m.wobblePhase, 202);
      const float a = 202.0f * 3.141592f / 180.0f;
      EXPECT_NEAR(m.velocityX, std::sin(3.0f * a) * 4.0f, 1e-4);
      // The position moves by half the velocity. With 3 * 202 = 606 degrees the sine is about
      // -0.91, so the mask drifts about 1.8 px to the left.
      EXPECT_NEAR(m.x, 2080.0f + std::sin(3.0f * a) * 2.0f, 1e-3);
      field().enemies.Clear();
    }
  }
}

TEST_F(MaskBoss, TheCornerPatrolWaitsAtEachCornerUntilPast500) {
  Enemy& m = Mask(kMoving, 2080.0f, 480.0f);
  m.timerB = 1;  // the patrol is held on entry, so no set-up runs
  KitTestQueueRandom({25});
  std::vector<std::pair<float, float>> stops;
  std::vector<int> waits;
  int still = 0, frame = 0;
  float lastStep = 0.0f;
  while (m.state == kMoving && frame < 1000) {
    const float bx = m.x, by = m.y;
    Frames(m, 1);
    ++frame;
    const float step = std::hypot(m.x - bx, m.y - by);
    if (step == 0.0f) {
      ++still;
    } else {
      // A rest is recorded when the mask moves off again, with the place it left. Still frames
      // before the first move are skipped, because lastStep is zero until then, and so is a single
      // still frame.
      if (still > 1 && lastStep > 0.0f) waits.push_back(still);  // not the start
      if (still > 1 && lastStep > 0.0f) stops.push_back({bx, by});
      still = 0;
      lastStep = step;
      EXPECT_NEAR(step, 15.0f, 1e-3) << frame;
    }
  }
  EXPECT_EQ(m.state, kPausing);
  EXPECT_GT(lastStep, 0.0f);
  // The last rest ends with the change of state and not with a step, so the loop cannot record it.
  stops.push_back({m.x, m.y});
  waits.push_back(still);
  // y grows downwards, so the route is top left, bottom left, bottom right, top right, and then
  // round again by i % 4.
  const float corners[][2] = {{1760, 280}, {1760, 680}, {2360, 680}, {2360, 280}};
  ASSERT_GE(stops.size(), 4u);
  for (size_t i = 0; i < stops.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(std::hypot(stops[i].first - corners[i % 4][0], stops[i].second - corners[i % 4][1]), 40.0f);
  }
  // 41 frames at each corner (the step that aims at the next one moves
  // nothing either).
  for (size_t i = 0; i + 1 < waits.size(); ++i) EXPECT_EQ(waits[i], 42) << i;
  EXPECT_EQ(waits.back(), 41);
  EXPECT_GT(frame, 500);
}

TEST_F(MaskBoss, TheStreamFliesToTheCentreAndFiresItsCrosses) {
  Enemy& m = Mask(kAttacking, 2360.0f, 680.0f);
  std::vector<int> crossFrames, hitFrames, waveFrames;
  std::vector<float> speeds;
  for (int frame = 1; frame <= 460; ++frame) {
    if (frame == 460) KitTestQueueRandom({2});
    const float bx = m.x, by = m.y;
    Frames(m, 1);
    // The first frame is left out of the speeds; the flight then starts at 7 px, and its next step
    // is 0.2 shorter.
    if (m.timerA == 1 && frame > 1) speeds.push_back(std::hypot(m.x - bx, m.y - by));
    for (const ShotCall& s : TakeShots()) {
      EXPECT_EQ(s.kind, ToInt(BulletKind::AimedCross));
      EXPECT_EQ(s.speed, 3.0f);
      EXPECT_EQ(s.factor, 1.01f);
      EXPECT_EQ(s.side, 1);
      crossFrames.push_back(frame);
    }
    const auto sounds = Sounds();
    if (Count(sounds, SoundEffect::WallHit1) == 1) hitFrames.push_back(frame);
    if (Count(sounds, SoundEffect::Ghost2) == 1) waveFrames.push_back(frame);
  }
  ASSERT_GE(speeds.size(), 3u);
  EXPECT_NEAR(speeds[0], 7.0f, 1e-3);
  EXPECT_NEAR(speeds[1], 6.8f, 1e-3);
  EXPECT_LT(std::hypot(m.x - 2080.0f, m.y - 480.0f), 20.0f);
  EXPECT_EQ(waveFrames, std::vector<int>{240});
  EXPECT_EQ(CountExplosions(ToInt(ExplosionType::PowerWave)), 1u);
  EXPECT_EQ(field().explosions.back()->param, 4);
  std::vector<int> expected;
  // Seventeen crosses, five frames apart, the first 65 frames after the wave; each brings one wall
  // hit.
  for (int f = 305; f <= 385; f += 5) expected.push_back(f);
  EXPECT_EQ(crossFrames, expected);
  EXPECT_EQ(hitFrames, expected);
  EXPECT_EQ(m.state, kMoving);
  EXPECT_EQ(m.timerB, 2);
  EXPECT_EQ(m.timerE, 0);
}

TEST_F(MaskBoss, KilledItSplitsAndTheHalfRollsOffTheFloor) {
  for (const bool floor : {true, false}) {
    SCOPED_TRACE(floor);
    field().enemies.Clear();
    field().blocks.Clear();
    Game().areaBossState[6] = 0;
    // The defeat adds to the gauge, so without this the second pass could not expect 5 again.
    Game().humanGhostGauge = 0;
    field().SetOverlayMode(0);  // the defeat before may have started an event
    // Tiles are 40 px: column 52 starts at 2080, right under the mask, and row 20 at 800.
    if (floor) field().SpawnBlock(10, 52.0f, 20.0f);  // a floor tile at y 800
    Enemy& m = Mask(kMoving, 2080.0f, 600.0f);
    m.frame = 7;  // flying: the counter steps in both the drawing and the state
    m.wobblePhase = 30;
    m.TakeDamage(30000);
    ASSERT_EQ(m.state, EnemyState::Dying);
    EXPECT_LT(FramesUntil(m, [&] { return m.pose == 30; }, 30), 30);
    EXPECT_EQ(FramesUntil(m, [&] { return m.frame == 16; }), 15);
    Frames(m, 1);
    EXPECT_EQ(Draws().size(), 2u);  // both halves
    EXPECT_EQ(Draws()[1].srcX, 360.0);
    EXPECT_EQ(FramesUntil(m, [&] { return m.frame == 132; }), 115);
    Frames(m, 1);
    auto draws = Draws();
    ASSERT_EQ(draws.size(), 2u);
    // Drawn before the state counts this frame.
    EXPECT_EQ(m.timerA, 3);
    // timerA has gone on to 3, but the draw used 2: alpha 235 and 2 px down.
    EXPECT_EQ(draws[1].blendParam, 255 - 10 * 2);
    EXPECT_EQ(draws[1].cy, 600.0 + 2);
    EXPECT_EQ(FramesUntil(m, [&] { return m.pose == 40; }), 24);
    float lastY = m.y;
    const int fallFrames = FramesUntil(m, [&] { return m.flagB == 1; }, 400);
    ASSERT_LT(fallFrames, 400);
    const float landedAt = m.y;
    if (floor) {
      // The bound leaves room for up to 9 px beyond 770, since the fall goes in steps and need not
      // end exactly on the edge.
      EXPECT_LT(landedAt, 800.0f - 30.0f + 9.0f);  // the hit rectangle reaches 30 below
      EXPECT_GT(landedAt, 760.0f);
    } else {
      EXPECT_GT(landedAt, 1800.0f);
      EXPECT_LT(landedAt, 1809.0f);
    }
    EXPECT_GT(landedAt, lastY);
    const float rollX = m.x;
    EXPECT_FALSE(m.dead);
    Frames(m, 1);
    EXPECT_EQ(m.x, rollX + 1.0f);
    EXPECT_EQ(m.y, landedAt);
    // Two turns of 2 degrees since 30; the draw comes before the second, hence 32 in the angle
    // below.
    EXPECT_EQ(m.wobblePhase, 34);
    draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NEAR(draws[0].angle, 32.0 * 3.141592 / 180.0, 1e-6);  // the angle drawn before this frame's turn
    EXPECT_EQ(draws[0].blendParam, 255 - 2 * 1);
    const int toDeath = FramesUntil(m, [&] { return m.dead != 0; });
    // The counter stood at 2 after the first rolling frame, so 99 more end at 101.
    EXPECT_EQ(m.timerB, 101);
    EXPECT_EQ(toDeath, 99);
    // OnBossDefeated ran once: area 6's gauge share came once.
    EXPECT_EQ(Game().humanGhostGauge, 5);
    Frames(m, 3);
    EXPECT_EQ(Game().humanGhostGauge, 5);
  }
}

}  // namespace
