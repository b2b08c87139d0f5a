// The spider boss: acting on under an open window, the climb and the drop
// to its four spots, the six attack kinds, the brood, and its own dying.
#include <cmath>
#include <utility>

#include "boss_test_support.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"
#include "player/shots/bullet_kind.h"

namespace {

using namespace boss_test;
constexpr EnemyType kSpider = EnemyType::SpiderBoss;
constexpr KitHandle kSheet118 = 0x71000118;
// The boss goes round these in a ring: attacking, climbing, dropping to a new spot, attacking
// again. Appearing joins the ring at the climb.
constexpr uint8_t kAttacking = 15, kClimbing = 16, kDropping = 17;
// Some angles are compared for exact equality, so this has to stay the same single precision value
// as the one the expected angles were worked out with.
constexpr float kPi = 3.141592f;
constexpr int Number(EnemyType type) { return static_cast<int>(type); }

class SpiderBoss : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    // The base SetUp runs first, so this entry is not lost to whatever it prepares. The handle is
    // how CellsOf finds the spider's own draws in the trace.
    Game().enemySprites[118] = kSheet118;
  }
  // A spider in a state with its counters clean; its bobbing past the
  // phase that draws random numbers.
  Enemy& Spider(uint8_t state, float x = 2060.0f, float y = 600.0f) {
    Enemy& s = Boss(kSpider, 1, x, y);
    s.state = state;
    s.pose = 0;
    // If the bobbing drew a random number, it would take the one a test has queued for the spot or
    // the attack kind.
    s.wobblePhase = 1429;
    return s;
  }
  static size_t Lines() { return kit_harness::TraceOf("KitDrawLineSegment").size(); }
  // What a kind spawned in a frame of the attack, as (timerE, what): shots by
  // their kind, power waves as 1000 + parameter, enemies as 2000 + type.
  std::vector<std::pair<int, int>> AttackBeats(Enemy& s, int kind, int* end) {
    // The local name hides the field() function from its own declaration on, so the call has to go
    // through this.
    RecordingField& field = this->field();
    std::vector<std::pair<int, int>> beats;
    KitTestQueueRandom({kind});
    *end = 0;
    // A fresh attack starts with timerE at 0, so i + 1 equals timerE after the frame. It is used
    // in place of timerE because the frame that ends the attack resets that to 0. The bound of 400
    // stops an attack that never ends.
    for (int i = 0; i < 400 && s.state == kAttacking; ++i) {
      field.shots.clear();
      field.explosions.Clear();
      // New enemies are found by position: spawns go to the end of the list, so the entries past
      // this count came in this frame. Shots and explosions are cleared instead, since nothing
      // here needs the old ones.
      const size_t enemies = field.enemies.size();
      Frames(s, 1);
      if (s.state != kAttacking) *end = i + 1;
      for (const ShotCall& shot : field.shots) beats.push_back({i + 1, shot.kind});
      for (Explosion* x : field.explosions)
        if (x->type == ToInt(ExplosionType::PowerWave)) beats.push_back({i + 1, 1000 + x->param});
      size_t at = 0;
      for (Enemy* e : field.enemies)
        if (at++ >= enemies) beats.push_back({i + 1, 2000 + e->type});
    }
    return beats;
  }
};

// One frame of a run, for comparing two runs exactly, floats included. The animation frame is left
// out on purpose, being the one thing here that a window stops.
struct Seen {
  uint8_t state;
  int16_t timerE;
  float x, y;
  size_t shots, enemies, explosions;
  bool operator==(const Seen&) const = default;
};

TEST_F(SpiderBoss, AWindowStandsOnlyItsAnimation) {
  std::vector<Seen> runs[2];
  for (int window : {0, 1}) {
    SCOPED_TRACE(window);
    field().enemies.Clear();
    field().explosions.Clear();
    field().shots.clear();
    field().SetOverlayMode(window != 0 ? 3 : 0);
    Enemy& s = Boss(kSpider, 1, 2060.0f, 600.0f);
    s.wobblePhase = 1429;
    KitTestQueueRandom({1, 5});  // the spot (2060, 600), the barrage
    // From appearing to the climb after the first attack.
    uint8_t before = s.state;
    // The first climb follows the appearing, so the state alone would end the loop too early.
    // Asking for attacking in the frame before waits for the climb after the attack.
    for (int i = 0; i < 1000 && !(before == kAttacking && s.state == kClimbing); ++i) {
      before = s.state;
      Frames(s, 1);
      runs[window].push_back({s.state, s.timerE, s.x, s.y, field().shots.size(), field().enemies.size(),
                              field().explosions.size()});
      if (window != 0) {
        EXPECT_EQ(s.frame, 0);
      }
    }
    EXPECT_EQ(runs[window].back().state, kClimbing);
    EXPECT_GT(runs[window].back().shots, 10u);
    // Its touch still hurts with the window open.
    player().x = s.x;
    player().y = s.y;
    // The long protection is taken off for the touch and put back afterwards, so that the second
    // run starts under the same conditions as the first.
    player().invincibleTimer = 0;
    player().hp = 5;
    KitTestQueueRandom({99});
    Frames(s, 1);
    EXPECT_EQ(player().hp, 4);
    player().invincibleTimer = 30000;
  }
  // Both runs got the same queued spot and attack, so a step that waited for the window to close
  // would make the lists differ in length or content.
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(SpiderBoss, AppearingEndsInAClimbOutOfSightAndAWait) {
  Enemy& s = Boss(kSpider, 1, 2060.0f, 600.0f);
  EXPECT_EQ(FramesUntil(s, [&] { return s.state != EnemyState::New; }), 109);
  EXPECT_EQ(s.state, kClimbing);
  EXPECT_EQ(s.timerB, 0);  // the appearing hold's count is gone
  EXPECT_EQ(s.pose, 0);
  Frames(s, 1);
  EXPECT_FLOAT_EQ(s.y, 594.0f);
  Frames(s, 1);
  // The climb speeds up by 0.2 a frame: 6 up to 594, then 6.2 up to 587.8.
  EXPECT_FLOAT_EQ(s.y, 587.8f);
  const int climbed = FramesUntil(s, [&] { return s.y <= -150.0f; });
  const int16_t counted = s.timerE;
  // The two frames checked above are part of the climb, hence the 2. timerE keeps counting out of
  // sight and passes 120 in the 121st frame, whatever the climb itself took.
  EXPECT_EQ(counted, climbed + 2);
  // It waits out of sight until 120 frames from the climb's start have
  // passed.
  EXPECT_EQ(FramesUntil(s, [&] { return s.state == kDropping; }), 121 - counted);
  EXPECT_EQ(s.timerE, 0);
}

TEST_F(SpiderBoss, ItDropsToTheDrawnSpotMovedThereOutOfSight) {
  const struct {
    int draw;
    float x, y;
  } spots[] = {{0, 1920, 440}, {1, 2060, 600}, {2, 2200, 440}, {3, 1700, 680}};
  // Draws 0 to 2 give fixed places. Draw 3 takes the player's x, 1700 here, with a fixed y of 680.
  for (const auto& c : spots) {
    SCOPED_TRACE(c.draw);
    field().enemies.Clear();
    player().x = 1700.0f;
    Enemy& s = Spider(kDropping, 2500.0f, -200.0f);
    KitTestQueueRandom({c.draw});
    Frames(s, 2);
    EXPECT_EQ(s.x, c.x);
    EXPECT_EQ(s.y, -200.0f);
    player().x = 1000.0f;  // the spot was taken when the drop started
    Frames(s, 59);
    // The boss moves sideways at once but hangs at -200 for 2 + 59 = 61 frames, so the change of
    // place is not seen.
    EXPECT_EQ(s.y, -200.0f);
    std::vector<float> steps;
    // The longest drop is 880, from -200 to 680. Its first 32 steps cover 316.8 and 83 steps of
    // 6.8 cover the rest, 115 in all, so 200 only stops a drop that fails to land.
    while (s.state == kDropping && steps.size() < 200) {
      const float before = s.y;
      Frames(s, 1);
      steps.push_back(s.y - before);
    }
    EXPECT_EQ(s.state, kAttacking);
    EXPECT_EQ(s.x, c.x);
    EXPECT_GT(s.y, c.y);
    // Landing is the first frame below the spot. The boss is not set back onto it, so y may end up
    // to one step too low.
    EXPECT_LE(s.y - steps.back(), c.y);  // the frame before was not below yet
    ASSERT_GT(steps.size(), 35u);
    EXPECT_FLOAT_EQ(steps[0], 13.0f);
    EXPECT_FLOAT_EQ(steps[1], 12.8f);
    // Eased by 0.2 while above 7: thirty steps leave 7.0000052 in single
    // precision, so one more, and it falls at 6.8 from then on.
    EXPECT_NEAR(steps[30], 7.0f, 1e-4f);
    EXPECT_NEAR(steps[31], 6.8f, 1e-4f);
    EXPECT_EQ(steps[35], steps[31]);
    EXPECT_EQ(s.timerE, 0);
  }
}

TEST_F(SpiderBoss, EachKindFiresOnItsFramesAndEnds) {
  const int cross = ToInt(BulletKind::AimedCross), ring = ToInt(BulletKind::Ring8), pellet = ToInt(BulletKind::Pellet);
  const int poison = ToInt(BulletKind::PoisonShot), orb = ToInt(BulletKind::DarkOrb);
  // The 2000 matches what AttackBeats adds for enemies, as 1003 to 1005 are power waves with
  // parameters 3 to 5. The offsets keep them apart from the shot kinds in one list.
  const int small = 2000 + Number(EnemyType::SmallSpider), thread = 2000 + Number(EnemyType::SpiderThread);
  const struct {
    int kind;
    std::vector<std::pair<int, int>> beats;  // by timerE after the frame
    int end;                                 // the timerE that ends it
  } kinds[] = {
      {0, {{30, small}, {30, small}, {30, small}, {30, small}}, 181},
      {1, {{60, poison}, {120, poison}, {180, poison}}, 301},
      {2, {{60, 1003}, {62, 1004}, {64, 1005}, {140, poison}, {140, poison}, {180, poison}, {180, poison},
           {220, poison}},
       281},
      {3, {{30, orb}, {160, orb}}, 251},
      {4, {{30, thread}}, 151},
      {5, {{30, 1003}, {90, cross}, {100, cross}, {110, cross}, {150, ring}, {160, ring}, {170, ring},
           {220, 1003}, {262, pellet}, {264, pellet}, {266, pellet}, {268, pellet}, {270, pellet},
           {272, pellet}, {274, pellet}},
       321},
  };
  for (const auto& c : kinds) {
    SCOPED_TRACE(c.kind);
    field().enemies.Clear();
    Enemy& s = Spider(kAttacking);
    // Beats of the same frame are listed shots first, then waves, then enemies, whatever order the
    // boss made them in.
    int end = 0;
    // The first frame counts 1; the kind is drawn in the next.
    std::vector<std::pair<int, int>> beats = AttackBeats(s, c.kind, &end);
    EXPECT_EQ(beats, c.beats);
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(s.state, kClimbing);
    // The climb counts its 120 frames in timerE from 0, so a rest left here would shorten the wait
    // out of sight.
    EXPECT_EQ(s.timerE, 0);
    EXPECT_EQ(s.timerB, 0);
  }
}

TEST_F(SpiderBoss, TheBarrageShotsAndSounds) {
  Enemy& s = Spider(kAttacking);
  player().x = 1700.0f;
  player().y = 600.0f;
  KitTestQueueRandom({5});
  std::vector<SoundEffect> sounds;
  while (s.timerE < 274) {
    // Cleared before each frame, so that a wave or shot is compared with the boss's position in
    // the frame that made it; the boss bobs, and s.y changes later.
    field().shots.clear();
    field().explosions.Clear();
    Frames(s, 1);
    for (Explosion* x : field().explosions) {
      EXPECT_EQ(x->x, s.x);  // the power waves stand under the body
      EXPECT_EQ(x->y, s.y + 40.0f);
    }
    for (SoundEffect e : Sounds()) sounds.push_back(e);
    for (const ShotCall& shot : field().shots) {
      SCOPED_TRACE(s.timerE);
      EXPECT_EQ(shot.side, 1);
      EXPECT_EQ(shot.x, s.x);
      EXPECT_EQ(shot.y, s.y);
      EXPECT_EQ(shot.factor, 1.01f);
      if (shot.kind == ToInt(BulletKind::Pellet)) {
        EXPECT_EQ(shot.speed, 6.0f);
        // The angle is worked out from the boss's present height, not from 600, because the
        // pellets follow the bobbing.
        EXPECT_NEAR(shot.angle, std::atan2(600.0f - s.y, 1700.0f - s.x), 1e-4f);  // aimed
      } else {
        EXPECT_EQ(shot.speed, 3.0f);
        EXPECT_EQ(shot.angle, 0.0f);
      }
    }
  }
  // One Ghost2 for each of the two waves, WallHit1 for the three crosses and the three rings, and
  // Vesper1 for the seven pellets from 262 to 274.
  const std::vector<SoundEffect> expected = {
      SoundEffect::Ghost2,   SoundEffect::WallHit1, SoundEffect::WallHit1, SoundEffect::WallHit1,
      SoundEffect::WallHit1, SoundEffect::WallHit1, SoundEffect::WallHit1, SoundEffect::Ghost2,
      SoundEffect::Vesper1,  SoundEffect::Vesper1,  SoundEffect::Vesper1,  SoundEffect::Vesper1,
      SoundEffect::Vesper1,  SoundEffect::Vesper1,  SoundEffect::Vesper1,
  };
  EXPECT_EQ(sounds, expected);
}

TEST_F(SpiderBoss, TheBroodAndTheThreadComeOutAtTheBoss) {
  for (uint8_t phase : {0, 2}) {
    SCOPED_TRACE(int(phase));
    field().enemies.Clear();
    field().bossPhase = phase;
    Enemy& s = Spider(kAttacking);
    KitTestQueueRandom({0});
    while (s.timerE < 30) Frames(s, 1);
    // One sound stands for all four small spiders, which come out in the same frame.
    EXPECT_EQ(Sounds(), std::vector<SoundEffect>{SoundEffect::Spawn1});
    ASSERT_EQ(field().enemies.size(), 5u);
    int k = 0;
    for (Enemy* e : field().enemies) {
      if (e == &s) continue;
      SCOPED_TRACE(k);
      EXPECT_EQ(e->type, Number(EnemyType::SmallSpider));
      // The level follows the field's boss phase: 1 in phase 0 and 2 in phase 2. The thread below
      // does the same.
      EXPECT_EQ(e->level, phase == 2 ? 2 : 1);
      EXPECT_EQ(e->x, s.x);
      EXPECT_EQ(e->y, s.y);
      EXPECT_EQ(e->facing, k < 2 ? 1 : 0);
      // The fifth byte numbers the brood from 0 to 3. The first two face left, the last two right.
      EXPECT_EQ(e->spawnParams, (EnemySpawnBytes{0, 1, 1, 1, uint8_t(k), 0, 0, 0, 1, 0, 0}));
      ++k;
    }
    field().enemies.Clear();
    Enemy& t = Spider(kAttacking);
    KitTestQueueRandom({4});
    while (t.timerE < 30) Frames(t, 1);
    EXPECT_EQ(Sounds(), std::vector<SoundEffect>{SoundEffect::Ghost2});
    ASSERT_EQ(field().enemies.size(), 2u);
    const Enemy& thread = *field().enemies.back();
    EXPECT_EQ(thread.type, Number(EnemyType::SpiderThread));
    EXPECT_EQ(thread.level, phase == 2 ? 2 : 1);
    EXPECT_EQ(thread.facing, 1);
    EXPECT_EQ(thread.spawnParams, (EnemySpawnBytes{0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}));
  }
  field().bossPhase = 0;
}

TEST_F(SpiderBoss, ThePoisonKindsSoundTwiceAndFanOut) {
  Enemy& s = Spider(kAttacking);
  KitTestQueueRandom({2});
  std::vector<std::pair<int, SoundEffect>> sounds;
  std::vector<float> angles;
  while (s.state == kAttacking) {
    field().shots.clear();
    Frames(s, 1);
    for (SoundEffect e : Sounds()) sounds.push_back({s.timerE, e});
    for (const ShotCall& shot : field().shots) {
      EXPECT_EQ(shot.speed, 3.0f);
      EXPECT_EQ(shot.factor, 1.0f);
      angles.push_back(shot.angle);
    }
  }
  // Two shots go left and right, two slant down to the right and to the left, and one goes
  // straight down, since y grows downwards. They come in frames 140, 180 and 220.
  EXPECT_EQ(angles, (std::vector<float>{kPi, 0.0f, kPi / 4, 3 * kPi / 4, kPi / 2}));
  // The three waves at 60, 62 and 64 share one Ghost2. A volley sounds SpellFire and Guard1
  // together, once for its two shots, and Guard1 again two frames later.
  const std::vector<std::pair<int, SoundEffect>> expected = {
      {60, SoundEffect::Ghost2},     {140, SoundEffect::SpellFire}, {140, SoundEffect::Guard1},
      {142, SoundEffect::Guard1},    {180, SoundEffect::SpellFire}, {180, SoundEffect::Guard1},
      {182, SoundEffect::Guard1},    {220, SoundEffect::SpellFire}, {220, SoundEffect::Guard1},
      {222, SoundEffect::Guard1},
  };
  EXPECT_EQ(sounds, expected);
}

TEST_F(SpiderBoss, DyingItSinksFadesInItsLastCellAndIsDefeatedOnce) {
  Enemy& s = Spider(kAttacking);
  KitTestQueueRandom({3});
  Frames(s, 5);
  ASSERT_TRUE(s.TakeDamage(30000));
  const uint8_t gauge = Game().humanGhostGauge;
  const float y0 = s.y;
  Frames(s, 2);
  EXPECT_EQ(s.pose, 30);
  EXPECT_EQ(s.fadeAlpha, 255);
  int frames = 2;
  float sunkAt = 0;
  int fadeAt = 0;
  while (!s.dead && frames < 400) {
    // The values from before the frame are kept because the frame counter is already one further
    // once the frame has run.
    const float y = s.y;
    const int16_t fade = s.fadeAlpha;
    const int16_t frame = s.frame;
    Frames(s, 1);
    ++frames;
    EXPECT_EQ(Lines(), 2u) << frames;  // the thread in every dying frame
    if (s.y != y && sunkAt == 0) {
      sunkAt = 1;
      // The sinking starts 15 frames ahead of the fade, with a first step of 1.
      EXPECT_EQ(frame, 45);  // counted to 46 by the drawing
      EXPECT_FLOAT_EQ(s.y - y, 1.0f);
    }
    if (s.fadeAlpha != fade && fadeAt == 0) {
      fadeAt = frames;
      EXPECT_EQ(frame, 60);
      EXPECT_EQ(s.fadeAlpha, 247);
      // The last cell at alpha 300 - 255 as the fade starts.
      EXPECT_EQ(CellsOf(kSheet118),
                (std::vector<std::vector<double>>{{2000, std::trunc(y) - 54, 0, 216, 120, 108, 0}}));
      const auto blends = kit_harness::TraceOf("KitSetBlendMode");
      ASSERT_FALSE(blends.empty());
      EXPECT_EQ(blends[0].args[1], 45.0);
    }
  }
  EXPECT_EQ(s.dead, 1);
  EXPECT_LT(s.fadeAlpha, -120);
  // Each frame takes 8 off. 46 steps leave -113, the 47th gives -121, and the first of them was
  // the frame at fadeAt itself, so 46 remain.
  EXPECT_EQ(frames - fadeAt, 46);  // 255 - 8 x 47 falls below -120
  EXPECT_GT(s.y, y0);
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);
  Frames(s, 2);
  // The dead boss is run two frames further to show that the 5 points are given once.
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);
}

}  // namespace
