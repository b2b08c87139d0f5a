// The doll-user: the wait before her fight, the circle, her poses, the
// summoning, the attack flight and its volleys, and her death by
// character.
#include <algorithm>
#include <cmath>
#include <utility>

#include "boss_test_support.h"
#include "core/draw_helpers.h"
#include "enemy/enemy_type.h"
#include "field/effects/explosions/explosion_type.h"
#include "player/shots/bullet_kind.h"

namespace {

using namespace boss_test;
constexpr EnemyType kNerine = EnemyType::Nerine;
constexpr uint8_t kAttacking = 1, kSummoning = 4, kResting = 15;
constexpr KitHandle kWaiting = 0x71000120;
constexpr KitHandle kCasting = 0x71000122;
constexpr KitHandle kDefeated = 0x71000123;
constexpr KitHandle kCircle = 0x71000050;
constexpr KitHandle kVoiceBase = 0x50000000;

class Nerine : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    GameState& game = Game();
    game.enemySprites[120] = kWaiting;
    game.enemySprites[122] = kCasting;
    game.enemySprites[123] = kDefeated;
    game.effectSheets[50] = kCircle;
    // Consecutive handles give each voice its own, so Voices can turn a played handle back into
    // the voice's index by subtracting the base.
    for (int i = 0; i < kBossVoiceCount; ++i) game.bossVoices[i] = kVoiceBase + KitHandle(i);
  }
  Enemy& Her(uint8_t state, float x = 2080.0f, float y = 720.0f, uint8_t facing = 0) {
    Enemy& n = Boss(kNerine, 1, x, y, facing);
    n.state = state;
    return n;
  }
  // A rest with no fairy on the field goes over to summoning in its first frame, so tests that
  // need a longer rest put this one far away from her.
  Enemy& Fairy() {
    field().SpawnEnemy(1, EnemyType::GhostFairy, 100.0f, 100.0f, 0, EnemySpawnBytes{});
    return *field().enemies.back();
  }
  // One frame whose circle makes three passes, then the draws of the state.
  void FrameWith(Enemy& n, std::initializer_list<int> draws) {
    // The circle takes its numbers before the state acts, so the six zeros must go in first; they
    // keep it at three passes and leave the caller's numbers for the state.
    KitTestQueueRandom({0, 0, 0, 0, 0, 0});
    KitTestQueueRandom(draws);
    Frames(n, 1);
  }
  std::vector<ShotCall> TakeShots() { return std::exchange(field().shots, {}); }
  static std::vector<int> Voices() {
    std::vector<int> voices;
    for (const KitTraceEvent& t : kit_harness::TraceOf("KitPlaySound")) {
      const auto handle = static_cast<KitHandle>(t.args[0]);
      if (handle >= kVoiceBase && handle < kVoiceBase + kBossVoiceCount) voices.push_back(int(handle - kVoiceBase));
    }
    return voices;
  }
  // The events are copied into a static list so that the pointer stays valid after the return. The
  // next call refills the list, so use a result before asking again; null means the sheet was not
  // drawn.
  static const KitTraceEvent* DrawOf(KitHandle sheet) {
    static std::vector<KitTraceEvent> kept;
    kept = kit_harness::TraceOf("KitDrawImageRect");
    for (const KitTraceEvent& t : kept)
      if (t.args[6] == double(sheet)) return &t;
    return nullptr;
  }
  std::vector<Enemy*> Fairies() {
    std::vector<Enemy*> fairies;
    for (Enemy* e : field().enemies)
      if (e->type == int16_t(EnemyType::GhostFairy)) fairies.push_back(e);
    return fairies;
  }
};

TEST_F(Nerine, SheWaitsUntouchableUntilTheEventStartsTheFight) {
  Enemy& n = Boss(kNerine, 1, 2080.0f, 720.0f);
  Frames(n, 1);
  EXPECT_EQ(n.state, EnemyState::WaitForEvent);
  EXPECT_EQ(n.invulnerable, 1);
  EXPECT_EQ(field().bossGaugeValue, 6000);
  EXPECT_EQ(field().bossGaugeMax, 6000);
  EXPECT_GE(kit_harness::TraceOf("KitDrawImageRectRotated").size(), 3u);  // the circle, in her first frame

  n.hp = 5000;  // the gauge keeps her first frame's values while she waits
  for (int i = 0; i < 10; ++i) {
    Frames(n, 1);
    EXPECT_TRUE(kit_harness::TraceOf("KitDrawImageRectRotated").empty());
    EXPECT_TRUE(CellsOf(kAuraSheet).empty());
    EXPECT_EQ(CellsOf(kWaiting).size(), 1u);
  }
  EXPECT_FALSE(n.TakeDamage(100));
  EXPECT_EQ(n.hp, 5000);

  // The event starts the fight by writing this state from outside. 61 frames later she is open to
  // damage, but the gauge still shows 6000, because it takes up her health from the first frame of
  // the rest.
  field().SetEnemyState(int16_t(kNerine), EnemyState::EventFight);
  EXPECT_EQ(FramesUntil(n, [&] { return n.state == kResting; }), 61);
  EXPECT_EQ(n.invulnerable, 0);
  EXPECT_EQ(n.pose, 30);
  EXPECT_EQ(field().bossGaugeValue, 6000);
  EXPECT_TRUE(kit_harness::TraceOf("KitDrawImageRectRotated").empty());
  EXPECT_TRUE(CellsOf(kAuraSheet).empty());

  // Two frames in the defeated cell at alpha 0, without aura: the rest
  // (which finds no fairy) and the summoning's first.
  FrameWith(n, {});
  EXPECT_EQ(n.state, kSummoning);
  EXPECT_EQ(field().bossGaugeValue, 5000);
  for (int frame = 0; frame < 2; ++frame) {
    // A draw of 80 stays silent while 79 speaks in a later test, so the limit lies between them.
    if (frame == 1) FrameWith(n, {80});  // no summoning voice
    const KitTraceEvent* body = DrawOf(kDefeated);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->blendMode, int(KitBlendMode::Alpha));
    EXPECT_EQ(body->blendParam, 0);
    EXPECT_TRUE(CellsOf(kAuraSheet).empty());
  }
  EXPECT_TRUE(Voices().empty());
  // The summoning's first frame sets pose 3 after the body was drawn, so the casting sheet and the
  // aura show up one frame later.
  EXPECT_EQ(n.pose, 3);
  Frames(n, 1);
  EXPECT_EQ(CellsOf(kCasting).size(), 1u);
  EXPECT_EQ(CellsOf(kAuraSheet), (std::vector<std::vector<double>>{{2030, 630, 0, 0, 117, 150, 0}}));
  EXPECT_TRUE(n.TakeDamage(30000));
}

TEST_F(Nerine, TheCircleTurnsInThreeToSixPasses) {
  Enemy& n = Her(kResting);
  Fairy();
  // Two degrees short of the full turn: the three frames draw 358, 359 and 0, so the wrap is
  // crossed and 1 is left.
  n.auxTimer = 358;
  struct Case {
    std::vector<int> draws;
    std::vector<int> blends;  // 0: alpha 128, else the additive strength
    int16_t angle;
  };
  // In each row the third number and every second one after it is a strength on top of 16: 5 gives
  // 21, 7 gives 23. The others decide how long the circle goes on: in the second row the 1 before
  // the 9 lets a fourth pass follow, and the last 0 stops it.
  const Case cases[] = {
      {{0, 0, 5, 0, 7, 0}, {0, 21, 23}, 358},
      {{0, 1, 0, 2, 0, 1, 9, 0}, {0, 16, 16, 25}, 359},
      {{3, 3, 1, 3, 2, 3, 3, 3, 4, 3, 32, 0}, {0, 17, 18, 19, 20, 48}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    n.timerA = 0;
    for (int d : c.draws) KitTestQueueRandom({d});
    Frames(n, 1);
    const auto passes = kit_harness::TraceOf("KitDrawImageRectRotated");
    ASSERT_EQ(passes.size(), c.blends.size());
    // Worked out in float and widened afterwards, because the arguments below are compared exactly
    // and a result in double would differ in the last digits.
    const double angle = double(float(c.angle) * 3.141592f / 180.0f);
    for (size_t i = 0; i < passes.size(); ++i) {
      EXPECT_EQ(passes[i].args, (std::vector<double>{2100, 720, 0, 0, 400, 400, 1.0, angle, double(kCircle), 1, 0}));
      EXPECT_EQ(passes[i].blendMode, int(i == 0 ? KitBlendMode::Alpha : KitBlendMode::Add));
      EXPECT_EQ(passes[i].blendParam, i == 0 ? 128 : c.blends[i]);
    }
  }
  EXPECT_EQ(n.auxTimer, 1);
  // Under a window the circle still shows, but does not turn.
  field().SetOverlayMode(3);
  FrameWith(n, {});
  EXPECT_EQ(kit_harness::TraceOf("KitDrawImageRectRotated").size(), 3u);
  EXPECT_EQ(n.auxTimer, 1);
  EXPECT_TRUE(CellsOf(kAuraSheet).empty());
}

TEST_F(Nerine, HerPosesByFrame) {
  struct Seen {
    int frame;  // running frames since the pose was set
    double srcX, srcY;
  };
  struct Case {
    int16_t pose;
    KitHandle sheet;
    std::vector<Seen> seen;
  };
  // Pose 0 lasts 180 frames at five a cell: a stretch of 30 (four cells, then two on the second
  // row) runs five times up to 150, then the two lower rows follow once. Frame 149 is 29 into its
  // stretch, thus (120, 108). Pose 3 goes to the fourth cell and back, six frames a cell, 7 * 6 =
  // 42. Pose 30 holds its first cell for 30 frames, then changes every seven, at 37, 44 and 51,
  // and stays on the last.
  const Case cases[] = {
      {0, kWaiting,
       {{0, 0, 0}, {4, 0, 0}, {5, 120, 0}, {10, 240, 0}, {19, 360, 0}, {20, 0, 108}, {25, 120, 108}, {29, 120, 108},
        {30, 0, 0}, {149, 120, 108}, {150, 0, 216}, {169, 360, 216}, {170, 0, 324}, {179, 120, 324}, {180, 0, 0}}},
      {3, kCasting, {{0, 0, 0}, {6, 120, 0}, {12, 240, 0}, {18, 360, 0}, {24, 240, 0}, {30, 120, 0}, {41, 0, 0}}},
      {30, kDefeated,
       {{0, 0, 0}, {29, 0, 0}, {30, 0, 108}, {36, 0, 108}, {37, 120, 108}, {44, 240, 108}, {50, 240, 108},
        {51, 360, 108}, {140, 360, 108}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pose);
    field().enemies.Clear();
    Enemy& n = Her(EnemyState::WaitForEvent, 2080.0f, 720.0f, 1);
    n.SetPose(c.pose, true);
    n.fadeAlpha = 300;
    size_t next = 0;
    for (int frame = 0; next < c.seen.size(); ++frame) {
      Frames(n, 1);
      if (frame != c.seen[next].frame) continue;
      const auto cells = CellsOf(c.sheet);
      ASSERT_EQ(cells.size(), 1u) << frame;
      EXPECT_EQ(cells[0], (std::vector<double>{2040, 660, c.seen[next].srcX, c.seen[next].srcY, 120, 108, 1})) << frame;
      if (c.pose == 30) {
        EXPECT_EQ(DrawOf(kDefeated)->blendParam, 255);  // the kit clamps the fade
      }
      ++next;
    }
    if (c.pose == 3) {  // its 42nd frame ended the cast
      EXPECT_EQ(n.pose, 0);
      EXPECT_EQ(n.frame, 0);
    }
    // 141 frames have run, yet the counter reads 100: it is held there, and the last cell stays.
    if (c.pose == 30) {
      EXPECT_EQ(n.frame, 100);
    }
    // A window holds the counter.
    const int16_t frame = n.frame;
    field().SetOverlayMode(3);
    Frames(n, 3);
    EXPECT_EQ(n.frame, frame);
    field().SetOverlayMode(0);
  }
}

TEST_F(Nerine, WithoutFairiesSheSummonsAtOnce) {
  Enemy& n = Her(kResting, 2080.0f, 720.0f);
  player().x = 2400.0f;
  FrameWith(n, {});
  EXPECT_EQ(n.state, kSummoning);
  EXPECT_EQ(n.facing, 0);
  FrameWith(n, {79});
  EXPECT_EQ(n.pose, 3);
  EXPECT_EQ(Voices(), std::vector<int>{4});
  // The counter stands at 1 after the first frame, so 29 more reach 30, where the charge appears;
  // the burst follows at 60 and the fairy at 70.
  EXPECT_EQ(FramesUntil(n, [&] { return n.timerA == 30; }), 29);
  EXPECT_EQ(Sounds(), std::vector<SoundEffect>{SoundEffect::Ghost2});
  ASSERT_EQ(field().explosions.size(), 1u);
  EXPECT_EQ(field().explosions.back()->type, ToInt(ExplosionType::Charge));
  // Facing right, the cast point is 100 px ahead and 80 up; facing left, as in the next test, it
  // is just 80 ahead.
  EXPECT_EQ(field().explosions.back()->x, 2180.0f);
  EXPECT_EQ(field().explosions.back()->y, 640.0f);
  Frames(n, 30);
  ASSERT_EQ(field().explosions.size(), 2u);
  EXPECT_EQ(field().explosions.back()->type, ToInt(ExplosionType::Destroy));
  Frames(n, 9);
  FrameWith(n, {45});  // pattern 2
  ASSERT_EQ(Fairies().size(), 1u);
  const Enemy& fairy = *Fairies()[0];
  EXPECT_EQ(fairy.x, 2180.0f);
  EXPECT_EQ(fairy.y, 640.0f);
  EXPECT_EQ(fairy.level, 1);
  EXPECT_EQ(fairy.spawnParams, (EnemySpawnBytes{2, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(Sounds(), std::vector<SoundEffect>{SoundEffect::Spawn1});
  EXPECT_EQ(FramesUntil(n, [&] { return n.state == kResting; }), 31);
  EXPECT_EQ(n.timerA, 0);
  // With a fairy about, she rests 61 frames and attacks.
  EXPECT_EQ(FramesUntil(n, [&] { return n.state != kResting; }), 61);
  EXPECT_EQ(n.state, kAttacking);
}

TEST_F(Nerine, BelowThirtyPercentEverySummoningDoublesButTheGiants) {
  struct Case {
    int draw;
    uint8_t pattern;
    bool low;
    size_t fairies;
  };
  // The draw picks the pattern: 0 to 19 gives 0, 79 still 3, 80 to 89 gives 4, and from 90 on 5.
  // Patterns 4 and 5 stay at one fairy even with low health.
  const Case cases[] = {{0, 0, false, 1}, {19, 0, true, 2},  {20, 1, true, 2},  {79, 3, true, 2},
                        {80, 4, true, 1}, {89, 4, true, 1},  {90, 5, true, 1},  {100, 5, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    field().enemies.Clear();
    field().explosions.Clear();
    Enemy& n = Her(kSummoning, 2080.0f, 720.0f, 1);  // facing left: the cast point is (2000, 640)
    n.hp = c.low ? 1799 : 1800;  // 0.29983 or 0.3 of 6000
    // Each counter is put one short of its step (30, 60, 70), so three frames play the whole
    // summoning.
    n.timerA = 29;
    FrameWith(n, {});
    n.timerA = 59;
    FrameWith(n, {});
    n.timerA = 69;
    FrameWith(n, {c.draw});
    std::vector<std::vector<float>> effects;
    for (Explosion* x : field().explosions) effects.push_back({float(x->type), x->x, x->y});
    const float charge = float(ToInt(ExplosionType::Charge)), burst = float(ToInt(ExplosionType::Destroy));
    // With low health the charge and the burst double for patterns 4 and 5 as well, where just one
    // fairy comes; the second set lies 120 px lower.
    if (c.low) {
      EXPECT_EQ(effects, (std::vector<std::vector<float>>{
                             {charge, 2000, 640}, {charge, 2000, 760}, {burst, 2000, 640}, {burst, 2000, 760}}));
    } else {
      EXPECT_EQ(effects, (std::vector<std::vector<float>>{{charge, 2000, 640}, {burst, 2000, 640}}));
    }
    const std::vector<Enemy*> fairies = Fairies();
    ASSERT_EQ(fairies.size(), c.fairies);
    for (size_t i = 0; i < fairies.size(); ++i) {
      EXPECT_EQ(fairies[i]->spawnParams[0], c.pattern);
      EXPECT_EQ(fairies[i]->x, 2000.0f);
      EXPECT_EQ(fairies[i]->y, 640.0f + 120.0f * float(i));
      EXPECT_EQ(fairies[i]->facing, 1);
    }
  }
}

TEST_F(Nerine, TheFlightTakesADrawnGoalAndIsNotCutShortByTheFairiesEnd) {
  Enemy& n = Her(kAttacking, 1840.0f, 520.0f);
  Enemy& fairy = Fairy();
  player().x = 2600.0f;
  player().y = 520.0f;
  FrameWith(n, {4});
  // The 4 picks a goal 400 px to the right. This frame only aims: she stays where she is, and the
  // speed is lowered from the first real step on.
  EXPECT_EQ(n.targetX, 2240.0f);
  EXPECT_EQ(n.targetY, 520.0f);
  EXPECT_EQ(n.speed, 9.0f);
  EXPECT_EQ(n.x, 1840.0f);
  Frames(n, 1);
  EXPECT_EQ(n.x, 1849.0f);
  EXPECT_FLOAT_EQ(n.speed, 8.7f);
  EXPECT_EQ(n.pose, 3);
  ASSERT_EQ(field().explosions.size(), 1u);
  EXPECT_EQ(field().explosions.back()->type, ToInt(ExplosionType::SparkRing));
  EXPECT_EQ(field().explosions.back()->x, 1849.0f + 60.0f);
  EXPECT_EQ(field().explosions.back()->y, 515.0f);
  fairy.dead = 1;
  ASSERT_TRUE(field().enemies.Unlink(&fairy));  // every fairy gone during the flight
  std::vector<int> attacks;
  int frame = 1;
  while (n.timerA == 1 && frame < 500) {
    ++frame;
    Frames(n, 1);
    if (!TakeShots().empty()) attacks.push_back(frame);
  }
  // The speed sinks from 9 to 3.9 in 17 steps, which cover 112 px, and then stays; the 248 px or
  // so left to the 40 px around the goal take 64 more. The flight thus lasts about 81 frames, with
  // room for attacks at 30 and 60 but not at 90.
  EXPECT_EQ(attacks, (std::vector<int>{30, 60}));
  EXPECT_NEAR(n.speed, 3.9f, 1e-4f);  // 4.2 was the last above 4
  EXPECT_LT(PointDistance(2240.0f, 520.0f, n.x, n.y), 40);
  EXPECT_EQ(n.state, kAttacking);
  EXPECT_EQ(FramesUntil(n, [&] { return n.state != kAttacking; }), 61);
  EXPECT_EQ(n.state, kResting);
  FrameWith(n, {});
  EXPECT_EQ(n.state, kSummoning);  // the first frame of the rest finds no fairy
}

TEST_F(Nerine, TheTwoAttacksOnTheWayByDraw) {
  // Stands for silence: the pellet plays nothing, so an empty list is expected for it.
  const SoundEffect none = SoundEffect(-1);
  struct Case {
    int draw;
    uint8_t facing;
    BulletKind kind;
    float dx, speed, factor;
    bool aimed;
    SoundEffect sound;
  };
  // The draw falls in one of five bands: 0 to 34 the pellet, 35 to 55 the ice, 56 to 70 and 71 to
  // 85 the two spreads, 86 to 100 the fireball. The ice changes side with her facing, while the
  // offsets -20 and 20 are the same both ways.
  const Case cases[] = {
      {0, 0, BulletKind::Pellet, 0, 3.0f, 1.03f, true, none},
      {34, 0, BulletKind::Pellet, 0, 3.0f, 1.03f, true, none},
      {35, 0, BulletKind::IceShard, 60, 8.0f, 1.03f, false, SoundEffect::SpellGeard1},
      {55, 1, BulletKind::IceShard, -60, 8.0f, 1.03f, false, SoundEffect::SpellGeard1},
      {56, 0, BulletKind::AimedSpread3, 0, 1.5f, 1.01f, true, SoundEffect::BulletCommon},
      {71, 0, BulletKind::AimedSpread2, -20, 3.0f, 1.02f, true, SoundEffect::BulletCommon},
      {85, 1, BulletKind::AimedSpread2, -20, 3.0f, 1.02f, true, SoundEffect::BulletCommon},
      {86, 0, BulletKind::BurstingFireballFast, 20, 2.0f, 1.01f, false, SoundEffect::Fire1},
      {100, 1, BulletKind::BurstingFireballFast, 20, 2.0f, 1.01f, false, SoundEffect::Fire1},
  };
  player().x = 1500.0f;
  player().y = 300.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    field().enemies.Clear();
    field().explosions.Clear();
    Enemy& n = Her(kAttacking, 2080.0f, 720.0f, c.facing);
    n.timerA = 1;
    // The next frame is the flight's 60th, one of the two that attack.
    n.timerE = 59;
    n.targetX = 2080.0f;
    n.targetY = 0.0f;  // straight up, far
    n.speed = 4.0f;
    const bool ice = c.kind == BulletKind::IceShard;
    // The ice takes five more numbers, one a shard, and adds 1 to each: 0, 1, 2, 3, 0 become the
    // variants 1, 2, 3, 4, 1.
    if (ice) FrameWith(n, {c.draw, 0, 1, 2, 3, 0});
    else FrameWith(n, {c.draw});
    EXPECT_EQ(n.y, 716.0f);
    const auto shots = TakeShots();
    ASSERT_EQ(shots.size(), ice ? 5u : 1u);
    // She moves before she fires, so the aim is taken from 716, not from 720.
    const float aim = std::atan2(300.0f - 716.0f, 1500.0f - 2080.0f);
    for (size_t i = 0; i < shots.size(); ++i) {
      const ShotCall& s = shots[i];
      EXPECT_EQ(s.kind, ToInt(c.kind));
      EXPECT_EQ(s.x, 2080.0f + c.dx);
      EXPECT_EQ(s.y, 716.0f + (ice ? -50.0f + 25.0f * float(i) : 0.0f));
      EXPECT_EQ(s.angle, c.aimed ? aim : (c.kind == BulletKind::BurstingFireballFast ? 1.570796f : 0.0f));
      EXPECT_EQ(s.speed, c.speed);
      EXPECT_EQ(s.factor, c.factor);
      EXPECT_EQ(s.side, 1);
      EXPECT_EQ(s.param, 0);
      EXPECT_EQ(s.variant, ice ? float(i % 4 + 1) : 0.0f);
    }
    EXPECT_EQ(Sounds(), c.sound == none ? std::vector<SoundEffect>{} : std::vector<SoundEffect>{c.sound});
  }
}

TEST_F(Nerine, AGoalAtHerOwnPlaceEndsTheFlightAtOnceAndTheVolleyFollows) {
  Enemy& n = Her(kAttacking, 2080.0f, 720.0f, 0);
  n.timerA = 1;
  n.targetX = 2080.0f;
  n.targetY = 720.0f;
  n.speed = 9.0f;
  player().x = 1500.0f;
  Frames(n, 1);
  EXPECT_EQ(n.x, 2089.0f);  // atan2(0, 0) points right
  // 9 px off the goal is still within the arrival distance of 40, so the same frame ends the
  // flight and turns her to the player. The volley waits for the next one.
  EXPECT_EQ(n.timerA, 2);
  EXPECT_EQ(n.timerE, 0);
  EXPECT_EQ(n.facing, 1);
  EXPECT_TRUE(TakeShots().empty());
  Frames(n, 1);
  EXPECT_EQ(TakeShots().size(), 1u);
}

TEST_F(Nerine, TheArrivalVolleyWidensWithTheWholePixelDistance) {
  struct Case {
    float distance;
    BulletKind kind;
    float factor;
  };
  // Each limit belongs to the wider spread, and a fraction below it does not round up: 399.5 still
  // gives the spread of six, 400 the spread of eight.
  const Case cases[] = {
      {99.9f, BulletKind::AimedSpread2, 1.01f}, {100.0f, BulletKind::AimedSpread3, 1.01f},
      {199.0f, BulletKind::AimedSpread3, 1.01f}, {200.0f, BulletKind::AimedSpread4, 1.01f},
      {299.9f, BulletKind::AimedSpread4, 1.01f}, {300.0f, BulletKind::AimedSpread6, 1.02f},
      {399.5f, BulletKind::AimedSpread6, 1.02f}, {400.0f, BulletKind::AimedSpread8, 1.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    field().enemies.Clear();
    Enemy& n = Her(kAttacking);
    n.timerA = 2;
    Fairy();
    player().x = 2080.0f + c.distance;
    player().y = 720.0f;
    Frames(n, 1);
    const auto shots = TakeShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, ToInt(c.kind));
    EXPECT_EQ(shots[0].x, 2080.0f);
    EXPECT_EQ(shots[0].angle, 0.0f);
    EXPECT_EQ(shots[0].speed, 1.5f);
    EXPECT_EQ(shots[0].factor, c.factor);
    EXPECT_EQ(Sounds(), std::vector<SoundEffect>{SoundEffect::BulletCommon});
    EXPECT_EQ(FramesUntil(n, [&] { return n.state == kResting; }), 60);
    EXPECT_TRUE(TakeShots().empty());
  }
}

TEST_F(Nerine, TheGaugeFollowsHerFromTheRestOnAlsoWhileSheDies) {
  Enemy& n = Her(kResting);
  Fairy();
  for (int16_t hp : {5000, 4000, 10}) {
    n.hp = hp;
    Frames(n, 1);
    EXPECT_EQ(field().bossGaugeValue, hp);
  }
  ASSERT_TRUE(n.TakeDamage(100));
  Frames(n, 1);
  // The gauge takes her health as it is, below zero too: 10 - 100 = -90.
  EXPECT_EQ(field().bossGaugeValue, -90);
}

TEST_F(Nerine, HerDeathByCharacter) {
  struct Case {
    uint8_t character;
    float y;
    int voiceDraw;
    std::vector<int> voices;
    int deadAt;  // her frame of state 10 that removes her; 0 for never
  };
  // With character 2 she goes once frame 220 is reached and she is down at y 720. From 600 she
  // sinks 1 px a frame from frame 121 on, so the 120 px end at frame 240; at 720 or lower she does
  // not sink and 220 holds. The voice changes between the draws 49 and 50, and 100 is silent.
  const Case cases[] = {
      {2, 720.0f, 49, {9}, 220},
      {2, 600.0f, 50, {10}, 240},
      {2, 800.0f, 100, {}, 220},
      {3, 600.0f, 0, {9}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.character) * 1000 + int(c.y));
    field().enemies.Clear();
    Game().character = c.character;
    Game().pendingEventId = 0;
    Enemy& n = Her(kSummoning, 2080.0f, c.y);
    n.timerA = 20;
    ASSERT_TRUE(n.TakeDamage(30000));
    FrameWith(n, {c.voiceDraw});
    EXPECT_EQ(n.pose, 30);
    EXPECT_EQ(n.fadeAlpha, 500);
    EXPECT_EQ(Voices(), c.voices);
    int frame = 1;
    const size_t enemies = field().enemies.size();
    while (n.dead == 0 && frame < 1000) {
      ++frame;
      Frames(n, 1);
      if (frame == 121) {
        EXPECT_EQ(n.y, c.character == 2 && c.y < 720.0f ? c.y + 1.0f : c.y);
      }
    }
    EXPECT_EQ(Game().pendingEventId, 0);  // no outcome
    // With character 3 she outlasts the 1000 frames: she lies in the last cell, opaque, and no
    // remains are spawned.
    if (c.deadAt == 0) {
      EXPECT_EQ(n.dead, 0);
      EXPECT_EQ(n.fadeAlpha, 500);
      EXPECT_EQ(field().enemies.size(), enemies);
      EXPECT_EQ(CellsOf(kDefeated)[0][2], 360.0);
      continue;
    }
    EXPECT_EQ(frame, c.deadAt);
    EXPECT_EQ(n.y, std::max(720.0f, c.y));
    ASSERT_EQ(field().enemies.size(), enemies + 1);
    const Enemy& remains = *field().enemies.back();
    EXPECT_EQ(remains.type, int16_t(EnemyType::NerineRemains));
    // The remains come 120 px to the right of her and at y 720, even when she died at 800.
    EXPECT_EQ(remains.x, 2200.0f);
    EXPECT_EQ(remains.y, 720.0f);
    EXPECT_EQ(remains.facing, 0);
    EXPECT_EQ(remains.level, 1);
    EXPECT_EQ(remains.spawnParams, (EnemySpawnBytes{1, 1, 1, 1, 0, 194, 0, 0, 1, 0, 0}));
  }
}

TEST_F(Nerine, WithTheFirstCharacterTheOutcomeComesOnceInHer120thDyingFrame) {
  Enemy& n = Her(kResting);
  Fairy();
  Game().pendingEventId = 0;
  const uint8_t gauge = Game().humanGhostGauge;
  ASSERT_TRUE(n.TakeDamage(30000));
  EXPECT_EQ(FramesUntil(n, [&] { return Game().pendingEventId != 0; }), 120);
  EXPECT_EQ(Game().pendingEventId, 140);
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);
  // The event over, she stays, opaque, and the outcome never comes again.
  Game().pendingEventId = 0;
  // The outcome may have opened an overlay, which would hold her counters; mode 0 lets them run.
  field().SetOverlayMode(0);
  // 70000 frames are more than the 65536 values of a 16-bit counter. One that ran on would wrap
  // and come to 120 again, bringing a second outcome; timerE is held at 121 instead.
  for (int frame = 0; frame < 70000; ++frame) {
    if (frame % 1000 == 0) kit_harness::ClearTrace();
    n.Update(*field_);
    ASSERT_EQ(Game().pendingEventId, 0) << frame;
  }
  EXPECT_EQ(n.dead, 0);
  EXPECT_EQ(n.fadeAlpha, 500);
  EXPECT_EQ(n.timerE, 121);
  EXPECT_EQ(Game().humanGhostGauge, gauge + 5);
}

}  // namespace
