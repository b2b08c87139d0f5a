// The snake boss: the guard its small snakes give it and its display, the
// summons and the attacks, the turns and a dying that a turn restarts.
#include <cmath>

#include "beast_boss_test_support.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"
#include "platform/kit_graphics.h"
#include "player/shots/bullet.h"

namespace {

using namespace beast_test;
// State numbers that the tests write straight into a boss to start it there, and that they expect
// it to move to. Choosing leads to summoning or attacking, and both lead back to choosing.
constexpr uint8_t kAttacking = 2, kSummoning = 4, kChoosing = 15;

class SnakeBoss : public BeastTest {
 protected:
  // A snake at (2080, 640) facing the player, who stands left of it.
  Enemy& Snake(uint8_t state) {
    Enemy& s = Boss(EnemyType::SnakeBoss, 1, 2080.0f, 640.0f, 1);
    s.facing = 1;
    s.state = state;
    s.SetPose(0, true);
    return s;
  }
  // The draw of the attack kind, in a frame whose guard display draws
  // first (its disc and four passes of three).
  static void QueueKindAfterTheGuard(int kind) {
    // The display uses up 1 + 4 x 3 = 13 zeros, so the kind is the fourteenth number drawn. This
    // holds only if the frame before left guarding above 0; with no display, the kind would be
    // read from one of the zeros.
    for (int i = 0; i < 13; ++i) KitTestQueueRandom({0});
    KitTestQueueRandom({kind});
  }
  Enemy& SmallSnake(float x, float y) {
    field().SpawnEnemy(1, EnemyType::SmallSnake, x, y, 0, EnemySpawnBytes{});
    return *field().enemies.back();
  }
};

TEST_F(SnakeBoss, SmallSnakesGuardItAndTheDisplayFollowsTheLastCount) {
  Enemy& s = Snake(99);  // a state that does nothing
  SmallSnake(1680.0f, 440.0f).dead = 1;  // listed until the walk unlinks it
  Enemy& alive = SmallSnake(2440.0f, 640.0f);
  Frames(s, 1);
  // A frame draws from the count that the frame before left, so the first frame shows no disc
  // although it ends with guarding at 2. The dead snake is part of that 2 because it is still in
  // the list.
  EXPECT_EQ(kit_harness::CountTrace("KitDrawCircle"), 0);  // nothing counted yet
  EXPECT_EQ(s.guarding, 2);

  // The first number sets the disc's alpha, 96 + 10 = 106. Each group of three after it makes one
  // jittered pass: alpha 64 + n, then n - 5 as the x and the y offset. So 100, 9, 2 gives alpha
  // 164 at (4, -3).
  KitTestQueueRandom({10, 0, 0, 0, 100, 9, 2, 64, 5, 5, 127, 3, 7});
  Frames(s, 1);
  const auto circles = kit_harness::TraceOf("KitDrawCircle");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0].args, (std::vector<double>{2080, 640, 80, double(KitMakeColor(255, 255, 255)), 1}));
  const std::vector<std::vector<double>> blends = {{1, 106}, {0, 0}, {1, 64}, {1, 164}, {1, 128}, {1, 191}, {0, 0}};
  EXPECT_EQ(Blends(), blends);
  // The first pair is the steady pass drawn with blending off, the other four are the jittered
  // ones. Five passes with a left and a right seal make ten draws.
  const std::vector<std::vector<double>> offsets = {{0, 0}, {-5, -5}, {4, -3}, {0, 0}, {-2, 2}};
  std::vector<std::vector<double>> seals;
  for (const auto& o : offsets) {
    for (double side : {-68.0, 68.0}) seals.push_back({2080 + side + o[0], 592 + o[1], 0, 0, 48, 48, 1.0, 0, 0});
  }
  EXPECT_EQ(RotatedOf(kSealSheet), seals);

  // A shot of the player's makes sparks and does no harm.
  const int16_t hp = s.hp;
  // The qualified call runs SceneField's own SpawnBullet and not an override in the test's field,
  // so a real Bullet is in the list for the hit test below.
  field().SceneField::SpawnBullet(static_cast<BulletKind>(1), s.x, s.y, 0, 0, 0, 1.0f, 0, 0, 0);
  Bullet& shot = *field().bullets.back();
  shot.damage = 50;
  field().TestShotAgainstEnemies(shot);
  EXPECT_EQ(shot.dead, 1);
  EXPECT_EQ(s.hp, hp);
  EXPECT_EQ(ExplosionsOf(ExplosionType::PackBurst).size(), 20u);

  // One listed: the left seal only, from the next frame on.
  for (Enemy* e : field().enemies) {
    if (e->dead != 0) field().enemies.Unlink(e);
  }
  Frames(s, 1);
  // Still ten, drawn from the old count of 2. The same frame then counts 1, and the next one draws
  // five.
  EXPECT_EQ(RotatedOf(kSealSheet).size(), 10u);
  EXPECT_EQ(s.guarding, 1);
  Frames(s, 1);
  EXPECT_EQ(RotatedOf(kSealSheet).size(), 5u);
  // Left seals centre on 2080 - 68 = 2012, right ones on 2148. The jitter is not queued here, so
  // the band leaves room for an offset of 5 and still tells the two sides apart.
  for (const auto& seal : RotatedOf(kSealSheet)) EXPECT_LT(std::abs(seal[0] - 2012), 6);

  // Under a window the display and the count go on; the snake does not turn.
  field().SetOverlayMode(3);
  field().enemies.Unlink(&alive);
  player().x = 2500.0f;
  Frames(s, 1);
  EXPECT_EQ(RotatedOf(kSealSheet).size(), 5u);
  EXPECT_EQ(s.guarding, 0);
  EXPECT_EQ(s.facing, 1);
  Frames(s, 1);
  EXPECT_TRUE(RotatedOf(kSealSheet).empty());
  field().SetOverlayMode(0);
  Frames(s, 1);
  EXPECT_EQ(s.facing, 0);
}

TEST_F(SnakeBoss, WithNoneListedItSummonsWithOneListedItAttacks) {
  Enemy& s = Snake(kChoosing);
  Frames(s, 1);
  EXPECT_EQ(s.state, kSummoning);
  // Counted from the start of the summons, the wave comes in frame 70 and the small snake in frame
  // 70 + 49 + 1 = 120.
  Frames(s, 69);
  EXPECT_TRUE(field().explosions.empty());
  Frames(s, 1);
  const auto waves = ExplosionsOf(ExplosionType::PowerWave);
  ASSERT_EQ(waves.size(), 1u);
  EXPECT_EQ(waves[0]->x, 2080.0f);
  EXPECT_EQ(waves[0]->y, 680.0f);
  EXPECT_EQ(waves[0]->param, 4);
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Ghost2));
  Frames(s, 49);
  EXPECT_EQ(field().enemies.size(), 1u);
  KitTestQueueRandom({2, 1});  // spot (2440, 640); p0 1
  Frames(s, 1);
  ASSERT_EQ(field().enemies.size(), 2u);
  const Enemy& small = *field().enemies.back();
  EXPECT_EQ(small.type, static_cast<int16_t>(EnemyType::SmallSnake));
  EXPECT_EQ(small.x, 2440.0f);
  EXPECT_EQ(small.y, 640.0f);
  EXPECT_EQ(small.facing, 1);
  EXPECT_EQ(small.level, 1);
  EXPECT_EQ(small.spawnParams, (EnemySpawnBytes{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Spawn1));
  Frames(s, 40);
  EXPECT_EQ(s.guarding, 2);  // one counted, one added until the next count
  // 120 + 40 + 61 makes 221 frames of summoning. One small snake is listed throughout the wait, so
  // guarding at 2 is above the list's own count until the boss chooses again.
  EXPECT_EQ(FramesUntil(s, [&] { return s.state == kChoosing; }), 61);
  EXPECT_EQ(s.guarding, 1);

  Frames(s, 1);
  EXPECT_EQ(s.state, kAttacking);
  std::vector<int> rings;
  for (int frame = 1; s.state == kAttacking && frame < 400; ++frame) {
    // The kind is drawn in the frame after timerE reaches 1, so it is queued just ahead of that
    // frame. The listed small snake keeps guarding at 1, which makes the display draw first.
    if (s.timerE == 1) QueueKindAfterTheGuard(1);  // rings
    Frames(s, 1);
    for (const ShotCall& shot : TakeShots()) {
      EXPECT_EQ(shot.kind, ToInt(BulletKind::Ring8));
      EXPECT_EQ(shot.speed, 3.0f);
      EXPECT_FLOAT_EQ(shot.factor, 1.01f);
      // The aim runs from the boss at (2080, 640) to the player at (400, 300), about -2.94
      // radians: left and slightly up.
      EXPECT_FLOAT_EQ(shot.angle, std::atan2(300.0f - 640.0f, 400.0f - 2080.0f));
      rings.push_back(s.timerE);
    }
  }
  EXPECT_EQ(rings, (std::vector<int>{30, 40, 50, 140, 150, 160}));
  EXPECT_EQ(s.state, kChoosing);
  EXPECT_EQ(s.timerE, 0);
}

TEST_F(SnakeBoss, TheLockedBeamAndThePoison) {
  Enemy& s = Snake(kAttacking);
  SmallSnake(1680.0f, 440.0f);
  Frames(s, 1);
  // The first frame only brings guarding to 1, so the display's thirteen draws begin with the next
  // frame, the one that also draws the kind.
  QueueKindAfterTheGuard(0);
  Frames(s, 58);  // timerE 59
  EXPECT_TRUE(field().explosions.empty());
  Frames(s, 1);
  const auto marks = ExplosionsOf(ExplosionType::TargetMark);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->x, 400.0f);
  EXPECT_EQ(marks[0]->param, 4);
  const float aim = s.moveAngle;
  player().y = 900.0f;  // the beam keeps its aim
  // These frames take timerE from 60 to 69, with ten waves in the ten frames. No shot comes up to
  // 109, and frames 110 to 119 bring the ten shots of the beam.
  Frames(s, 9);
  EXPECT_EQ(ExplosionsOf(ExplosionType::PowerWave).size(), 10u);
  Frames(s, 40);
  EXPECT_TRUE(TakeShots().empty());
  Frames(s, 10);
  const auto beam = TakeShots();
  ASSERT_EQ(beam.size(), 10u);
  for (const ShotCall& shot : beam) {
    EXPECT_EQ(shot.kind, ToInt(BulletKind::WallBurstShot));
    // The shots use the moveAngle stored at frame 60, although the player has since moved from y
    // 300 to 900.
    EXPECT_EQ(shot.angle, aim);
    EXPECT_EQ(shot.speed, 20.0f);
  }
  EXPECT_EQ(FramesUntil(s, [&] { return s.state == kChoosing; }), 200 - 119);

  Frames(s, 1);
  ASSERT_EQ(s.state, kAttacking);
  Frames(s, 1);
  QueueKindAfterTheGuard(2);
  std::vector<int> poison, guards;
  while (s.state == kAttacking) {
    Frames(s, 1);
    for (const ShotCall& shot : TakeShots()) {
      EXPECT_EQ(shot.kind, ToInt(BulletKind::PoisonShot));
      EXPECT_EQ(shot.speed, 2.0f);
      poison.push_back(s.timerE);
    }
    for (SoundEffect played : Sounds()) {
      if (played == SoundEffect::Guard1) guards.push_back(s.timerE);
    }
    // Leaving the attack puts timerE back to 0, so a shot or sound in the last frame would be
    // logged as 0 and fail the lists below.
    if (s.state != kAttacking) {
      EXPECT_EQ(s.timerE, 0);
    }
  }
  EXPECT_EQ(poison, (std::vector<int>{60, 80, 100, 120}));
  // Guard1 sounds with each shot and again two frames later.
  EXPECT_EQ(guards, (std::vector<int>{60, 62, 80, 82, 100, 102, 120, 122}));
}

TEST_F(SnakeBoss, ItTurnsEveryFrameAndATurnRestartsItsDying) {
  Enemy& s = Snake(99);
  Frames(s, 3);
  EXPECT_EQ(s.pose, 0);
  // Facing left, idle shows row 0, mirrored.
  EXPECT_EQ(CellsOf(kSnakeSheet), (std::vector<std::vector<double>>{{2020, 572, 0, 0, 120, 108, 1}}));
  player().x = 2200.0f;
  Frames(s, 1);
  EXPECT_EQ(s.pose, 1);
  EXPECT_EQ(s.frame, 0);
  EXPECT_EQ(s.facing, 0);
  Frames(s, 5);
  // The source x of 360 is column 3 of 120 wide cells, and the last value 0 means it is not
  // mirrored.
  EXPECT_EQ(CellsOf(kSnakeSheet), (std::vector<std::vector<double>>{{2020, 572, 360, 0, 120, 108, 0}}));
  player().x = 1500.0f;
  Frames(s, 1);
  EXPECT_EQ(s.pose, 2);
  EXPECT_EQ(s.frame, 0);
  EXPECT_EQ(s.facing, 1);
  Frames(s, 12);
  EXPECT_EQ(s.pose, 0);

  ASSERT_TRUE(s.TakeDamage(30000));
  EXPECT_EQ(FramesUntil(s, [&] { return s.pose == 30; }), 28);  // the idle pose comes round
  Frames(s, 160);
  // timerA stays at 0 for the first 148 frames of the dying pose and then counts once a frame.
  EXPECT_EQ(s.timerA, 160 - 148);
  const auto blends = Blends();
  ASSERT_FALSE(blends.empty());
  // Alpha drops by 10 a count, and the drawing is one count behind: timerA is 12, but 255 - 10 x
  // 11 = 145 is shown.
  EXPECT_EQ(blends[0], (std::vector<double>{1, 255 - 10 * 11}));
  EXPECT_EQ(CellsOf(kSnakeSheet), (std::vector<std::vector<double>>{{2020, 572, 0, 324, 120, 108, 1}}));
  player().x = 2200.0f;  // a turn: the dying starts again
  Frames(s, 1);
  EXPECT_EQ(s.pose, 30);
  EXPECT_EQ(s.frame, 0);
  EXPECT_EQ(s.timerA, 0);
  const uint8_t gauge = Game().humanGhostGauge;
  // The full length again, counted from the turn: 148 frames of waiting and 26 counts of fading,
  // 26 being the first count at which 10 a count exceeds 255.
  EXPECT_EQ(FramesUntil(s, [&] { return s.dead != 0; }), 174);
  EXPECT_GT(Game().humanGhostGauge, gauge);
  const uint8_t after = Game().humanGhostGauge;
  // Running the dead boss further must not pay out the gauge a second time.
  Frames(s, 3);
  EXPECT_EQ(Game().humanGhostGauge, after);
}

}  // namespace
