// The effects that act: the companion spirit's attack and its limits, the
// homing orbs, the shock circle, the shard spirals in a scene that serves
// effect requests, the shot burst emitter, cast orbs and the effects run
// without a scene.
#include <cmath>
#include <list>
#include <memory>
#include <set>

#include "core/draw_helpers.h"
#include "core/scene_id.h"
#include "core/sound.h"
#include "effect_trace.h"
#include "enemy/enemy.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"
#include "player/shots/bullet.h"

namespace {

using ExplosionEmitters = EffectTest;

// The last number of a row counts the calls up to and including the one that sets dead, so 50 for
// type 55 and 151 for type 64 must agree with the tests of those types further down. Type 176 has
// four rows because its param changes how long it runs.
constexpr Lifetime kLifetimes[] = {
    {55, 0, 50},   {64, 0, 151},  {65, 0, 301},  {100, 10, 82}, {175, 0, 12},  {176, 0, 151},
    {176, 1, 201}, {176, 2, 171}, {176, 3, 231}, {177, 0, 601}, {180, 0, 101}, {181, 1, 241},
};

TEST_F(ExplosionEmitters, EachTypeEndsAfterItsNumberOfRunningCallsAndLeavesBlendingOff) {
  for (const Lifetime& l : kLifetimes) {
    SCOPED_TRACE(::testing::Message() << "type " << l.type << " param " << l.param);
    Explosion& effect = Spawn(l.type, 300.0f, 300.0f, 0.0f, 0.0f, l.param);
    EXPECT_EQ(CallsUntilDead(*this, effect, nullptr, 1500), l.calls);
    // If the call wrote nothing, the channels would add up to -3 and the sum check would fail.
    // Alpha at 255 is accepted beside mode 0 because it draws just as opaquely.
    int mode = -1, param = -1, red = -1, green = -1, blue = -1;
    KitCurrentDrawState(&mode, &param, &red, &green, &blue);
    EXPECT_TRUE(mode == 0 || (mode == kAlpha && param == 255)) << mode << " " << param;
    EXPECT_EQ(red + green + blue, 3 * 255);
    // One field serves the whole loop. Without both clears, child effects and shots of one row
    // would still run and draw during the next. The effect reference is invalid from here on.
    field().explosions.Clear();
    field().bullets.Clear();
  }
}

// ---- The companion spirit ----

class CompanionSpirit : public EffectTest {
 public:
  // The base set-up must run first, since field() is used straight after it. The spirit starts 100
  // px above the player and belongs to the field's list; spirit_ merely points to it.
  void SetUp() override {
    EffectTest::SetUp();
    field().player.x = 1000.0f;
    field().player.y = 500.0f;
    spirit_ = &Spawn(170, 1000.0f, 400.0f);
  }
  // The list takes ownership, so the reference holds only while the enemy stays in it.
  Enemy& AddEnemy(int16_t type, float x, float y) {
    return *field().enemies.Append(std::make_unique<Enemy>(field(), type, 1, x, y, 0, EnemySpawnBytes{}));
  }
  // One frame with the timer; the spirit's shots made in it.
  std::vector<const Bullet*> FrameAt(int timer) {
    field().player.companionTimer = static_cast<int16_t>(timer);
    // New shots are recognised by their place in the list, which assumes that they are appended
    // and that no older shot leaves during the frame. With three shots before, one removed and one
    // added, the new one would sit at index 2 and be missed.
    const size_t before = field().bullets.size();
    Frame();
    std::vector<const Bullet*> shots;
    size_t i = 0;
    for (const Bullet* b : field().bullets)
      if (i++ >= before) shots.push_back(b);
    return shots;
  }
  Explosion* spirit_ = nullptr;
};

TEST_F(CompanionSpirit, ItFiresAtTheNearestEligibleEnemyOnlyOnMultiplesOf120) {
  const Enemy& target = AddEnemy(1, 1390.0f, 500.0f);  // 390 px from the player
  AddEnemy(13, 1100.0f, 500.0f);                        // nearer, never aimed at
  // The target already stands within reach, so the timer alone keeps the spirit silent: 241 and
  // 239 are one off 240, and 121 is one off 120.
  for (int timer : {241, 239, 121}) {
    SCOPED_TRACE(timer);
    EXPECT_TRUE(FrameAt(timer).empty());
  }
  // The aim is checked against the spot where the spirit stood before the firing frame, so its
  // position is copied before that frame can move it.
  const float x = spirit_->x;
  const float y = spirit_->y;
  const size_t effects = field().explosions.size();
  const auto shots = FrameAt(240);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->type, 68);
  EXPECT_EQ(shots[0]->side, 0);
  EXPECT_FLOAT_EQ(shots[0]->speedFactor, 1.01f);
  // The shot is aimed from the spirit, not from the player. Player and target are both placed at y
  // 500, so an aim from the player would give 0; from the spirit's starting point it would be
  // atan2(100, 390), about 0.25.
  EXPECT_FLOAT_EQ(shots[0]->angle, std::atan2(target.y - y, target.x - x));
  bool ring = false;
  size_t i = 0;
  for (const Explosion* e : field().explosions)
    if (i++ >= effects && e->type == 40) ring = true;
  EXPECT_TRUE(ring);
  const auto sounds = fixture_->PlayedSoundEffects();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), static_cast<int>(SoundEffect::Vesper1)), sounds.end());
}

TEST_F(CompanionSpirit, ItsRangeGrowsWithUpgradeLevelBAndItHoldsFireWhenBlockedOrFrozen) {
  AddEnemy(2, 1450.0f, 500.0f);  // 450 px from the player
  struct Case {
    uint8_t level;
    uint8_t scriptedDefeat;
    uint8_t overlay;
    size_t shots;
  };
  // Level 0 does not reach 450 px, while levels 1 and 2 do. The two holding rows use level 2,
  // which has just fired, so their zero can come only from the flag. The timer of 360 is a
  // multiple of 120 throughout.
  const Case cases[] = {
      {0, 0, 0, 0}, {1, 0, 0, 1}, {2, 0, 0, 1}, {2, 1, 0, 0}, {2, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << int(c.level) << " defeat " << int(c.scriptedDefeat)
                                      << " overlay " << int(c.overlay));
    Game().upgradeLevelOverride = c.level;
    Game().scriptedDefeat = c.scriptedDefeat;
    field().overlayMode = c.overlay;
    EXPECT_EQ(FrameAt(360).size(), c.shots);
  }
}

TEST_F(CompanionSpirit, ItShowsItsActiveCellWhileTheTimerRunsAndFollowsThePlayerWhenFarAway) {
  const auto idle = [&] {
    FrameAt(0);
    return EffectDraws(LastTrace());
  }();
  // The afterimages are drawn first, from 68 up to 196, and the spirit comes last, which puts it
  // on top. That order is why back() is the spirit itself.
  ASSERT_EQ(idle.size(), 6u) << "five afterimages and the spirit";
  EXPECT_EQ(idle.back().srcX, 0);
  EXPECT_EQ(idle[0].blendParam, 68);
  EXPECT_EQ(idle[4].blendParam, 196);
  FrameAt(5);
  int active = 0;
  for (const EffectDraw& d : EffectDraws(LastTrace())) {
    if (d.image != kEffectSheetBase + 112) continue;
    EXPECT_EQ(d.srcX, 60);
    ++active;
  }
  EXPECT_EQ(active, 6);
  // 300 px away: state 1 at once, then it flies in.
  field().player.x = 1000.0f;
  field().player.y = 700.0f;
  FrameAt(0);
  EXPECT_EQ(spirit_->phase, 1);
  // The limit of 200 frames turns a spirit that never arrives into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 200 && spirit_->phase == 1; ++i) FrameAt(0);
  EXPECT_EQ(spirit_->phase, 0);
  EXPECT_LE(PointDistance(spirit_->x, spirit_->y, 1000.0f, 700.0f), 80);
}

// ---- Homing orbs ----

TEST_F(ExplosionEmitters, ThePowerOrbTouchingThePlayerOnItsFirstCallIsDeadAfterIt) {
  field().player.x = 300.0f;
  field().player.y = 300.0f;
  field().player.SetHitRect(-20, -20, 20, 20);
  // The orb starts on the player's own position, so contact has to be tested even in the first
  // call, which otherwise just sets the orb up.
  Explosion& orb = Spawn(32, 300.0f, 300.0f);
  Frame();
  EXPECT_EQ(orb.dead, 1);
}

TEST_F(ExplosionEmitters, ThePowerOrbKeepsMovingUnderAWindowWhileItsFrameStays) {
  field().player.x = 1000.0f;
  field().player.y = 300.0f;
  Explosion& orb = Spawn(32, 300.0f, 300.0f);
  Frame();  // the first call only sets it up
  EXPECT_FLOAT_EQ(orb.x, 300.0f);
  EXPECT_FLOAT_EQ(orb.speed, 2.0f);
  field().overlayMode = 1;
  // The speed grows before the move, and the move drops the fraction. Speeds 2.5, 3.0 and 3.5 give
  // steps of 2, 3 and 3 px, so x goes 302, 305, 308. The player is level with the orb, which keeps
  // the motion horizontal.
  for (int call = 1; call <= 3; ++call) {
    const float x = orb.x;
    Frame();
    EXPECT_FLOAT_EQ(orb.speed, 2.0f + 0.5f * call);
    EXPECT_FLOAT_EQ(orb.x, x + std::trunc(orb.speed));
    EXPECT_EQ(orb.frame, 1);
  }
}

TEST_F(ExplosionEmitters, AnOrbAimedAtAnUnreachablePointEndsAfter31RunningFrames) {
  // The last two arguments are the point aimed at. The far one cannot be reached in 31 frames, so
  // the orb runs out its time; the second orb has 20 px to go and ends earlier by arriving.
  Explosion& orb = Spawn(84, 300.0f, 300.0f, 0.0f, 0.0f, 0, 0, 100000, 100000);
  EXPECT_EQ(CallsUntilDead(*this, orb, nullptr, 1500), 31);
  Explosion& near = Spawn(84, 300.0f, 300.0f, 0.0f, 0.0f, 0, 0, 320, 300);
  EXPECT_LT(CallsUntilDead(*this, near, nullptr, 1500), 31);
}

// ---- Shock circle ----

TEST_F(ExplosionEmitters, TheShockCircleGrowsBySixtyAndFadesByFiveOncePast600) {
  Explosion& circle = Spawn(55, 300.0f, 200.0f);
  for (int call = 1; call <= 50; ++call) {
    kit_harness::ClearTrace();
    fixture_->RunFrames(1);
    const KitTraceEvent* drawn = nullptr;
    for (const KitTraceEvent& e : kit_harness::Trace())
      if (e.op == "KitDrawCircle") drawn = &e;
    ASSERT_NE(drawn, nullptr);
    // The circle is drawn before it grows, so call 1 shows radius 0 and call 11 shows 600, still
    // at alpha 200. Call 12 has 660 and 195. Call 50 has 2940, which is 39 steps past 600, leaving
    // alpha 5 on the call that ends it.
    const int radius = 60 * (call - 1);
    const int alpha = radius > 600 ? 200 - 5 * ((radius - 600 + 59) / 60) : 200;
    EXPECT_EQ(drawn->args[0], 300);
    EXPECT_EQ(drawn->args[2], radius) << "call " << call;
    EXPECT_EQ(KitColor(drawn->args[3]), KitMakeColor(255, 255, 255));
    EXPECT_EQ(drawn->args[4], 1) << "filled";
    EXPECT_EQ(drawn->blendMode, kAlpha);
    EXPECT_EQ(drawn->blendParam, alpha) << "call " << call;
    EXPECT_EQ(circle.dead, call == 50 ? 1 : 0);
  }
}

// ---- Effects that create through their owner ----

// A scene that serves effect requests and counts as running.
class ServingScene : public SceneBase {
 public:
  // Requests are recorded in the order they arrive and nothing is created, so a test can count
  // what an effect asks for without child effects adding requests of their own.
  void SpawnEffect(int16_t type, float x, float y, float vx, float vy, int32_t param, int32_t variant) override {
    requests.push_back({type, x, y, param});
    (void)vx, (void)vy, (void)variant;
  }
  uint8_t GetOverlayMode() override { return 0; }
  struct Request {
    int16_t type;
    float x, y;
    int32_t param;
  };
  std::vector<Request> requests;
};

TEST_F(ExplosionEmitters, TheShardSpiralAsksItsOwnerForATrailAndEndsWithABurst) {
  for (uint8_t level : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int(level));
    Game().graphicsLevel = level;
    ServingScene scene;
    Explosion spiral(&scene, 64, 500.0f, 400.0f, 0.0f, 0.0f, 0, 0, 0, 0);
    int calls = 0;
    while (spiral.dead == 0 && calls < 400) {
      spiral.Update(&scene);
      ++calls;
    }
    EXPECT_EQ(calls, 151);
    ASSERT_FALSE(scene.requests.empty());
    EXPECT_EQ(scene.requests.back().type, 9);
    const size_t trails = scene.requests.size() - 1;
    // At level 0 there is a trail for each of the 151 calls; at level 1 for every second one,
    // counting the first, which makes 76. The final request is the burst, hence the minus one
    // above.
    EXPECT_EQ(trails, level == 0 ? 151u : 76u);
    for (size_t i = 0; i < trails; ++i) EXPECT_EQ(scene.requests[i].type, 63);
  }
  // The field serves no effect requests: nothing comes of them there.
  Game().graphicsLevel = 0;
  // The spiral needs 151 calls, so 160 leave time for the dead effect to be taken out of the list.
  Spawn(64, 500.0f, 400.0f);
  for (int call = 0; call < 160; ++call) Frame();
  EXPECT_TRUE(field().explosions.empty());
}

TEST_F(ExplosionEmitters, TheShardEmitterAsksForSevenShardsAnywhereOnTheScreenAndEnds) {
  ServingScene scene;
  std::list<std::unique_ptr<Explosion>> list;
  list.push_back(std::make_unique<Explosion>(&scene, 206, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0));
  // The first two values become the first shard's x and y. They are the largest coordinates of a
  // 1024 by 768 screen, so a narrower spread would show.
  KitTestQueueRandom({1023, 767, 0, 0});
  SceneFreeWalk(list);
  EXPECT_EQ(list.back()->dead, 1);
  ASSERT_EQ(scene.requests.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(scene.requests[i].type, 207);
    EXPECT_EQ(scene.requests[i].param, i);
  }
  EXPECT_FLOAT_EQ(scene.requests[0].x, 1023.0f);
  EXPECT_FLOAT_EQ(scene.requests[0].y, 767.0f);
}

TEST_F(ExplosionEmitters, AFloatingShardWandersForEverAndStartsAfreshWhenFaded) {
  std::list<std::unique_ptr<Explosion>> list;
  list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), 207, 100.0f, 100.0f, 0.0f, 0.0f, 0, 0, 0, 0));
  Explosion& shard = *list.back();
  // scale, angle, life 300, speed, drift angle
  KitTestQueueRandom({75, 10, 0, 2, 0});
  const auto draws = SceneFreeWalk(list);
  ASSERT_EQ(draws.size(), 6u);
  EXPECT_DOUBLE_EQ(draws.back().scale, 1.0);
  // The frame counts down by 5 a call from the life of 300. After 59 calls it is 5 and the phase
  // is still 1; the 60th brings it to 0.
  EXPECT_EQ(shard.frame, 295);
  EXPECT_EQ(draws.back().blendParam, 255) << "the kit's clamp";
  EXPECT_EQ(shard.timer, 4);
  for (int call = 1; call < 59; ++call) SceneFreeWalk(list);
  EXPECT_EQ(shard.phase, 1);
  SceneFreeWalk(list);
  EXPECT_EQ(shard.phase, 0) << "faded after 60 calls; it starts again next call";
  for (int call = 0; call < 2000; ++call) SceneFreeWalk(list);
  EXPECT_EQ(shard.dead, 0);
}

// ---- Emitters ----

TEST_F(ExplosionEmitters, TheBurstEmitterFiresAimedShotsOnItsFramesWithASparkAndItsSound) {
  field().player.x = 300.0f;
  field().player.y = 600.0f;
  Explosion& emitter = Spawn(176, 300.0f, 300.0f, 0.0f, 0.0f, 0);
  std::vector<int> fired;
  // Shots stay in the field over many frames, so those already met are remembered. The insert
  // comes before the type test below, which means pellets of type 0 are remembered too.
  std::set<const Bullet*> seen;
  for (int frame = 1; frame <= 151; ++frame) {
    const size_t effects = field().explosions.size();
    kit_harness::ClearTrace();
    fixture_->RunFrames(1);
    // The shot fans out its own pellets in the same walk; only the shots
    // the emitter threw count here.
    std::vector<const Bullet*> thrown;
    for (const Bullet* b : field().bullets)
      if (seen.insert(b).second && b->type != 0) thrown.push_back(b);
    if (thrown.empty()) continue;
    fired.push_back(frame);
    ASSERT_EQ(thrown.size(), 1u);
    const Bullet* shot = thrown[0];
    EXPECT_EQ(shot->type, 10);
    EXPECT_EQ(shot->side, 1);
    EXPECT_FLOAT_EQ(shot->speedFactor, 1.01f);
    // The player is straight below the emitter, so the angle is a quarter turn, with y growing
    // downwards.
    EXPECT_FLOAT_EQ(shot->angle, std::atan2(300.0f, 0.0f));
    EXPECT_EQ(field().explosions.back()->type, 26);
    EXPECT_GT(field().explosions.size(), effects - 1);
    EXPECT_EQ(fixture_->PlayedSoundEffects(), (std::vector<int>{static_cast<int>(SoundEffect::BulletCommon)}));
  }
  EXPECT_EQ(fired, (std::vector<int>{10, 20, 30, 40, 50}));
  EXPECT_EQ(emitter.dead, 1);
}

TEST_F(ExplosionEmitters, TheCastOrbFliesToItsPointRingsCastsAndFades) {
  // This type takes the two velocity arguments as its destination, here (400, 300), and not as a
  // speed.
  Explosion& orb = Spawn(50, 300.0f, 300.0f, 400.0f, 300.0f, 8);
  int calls = 0;
  while (orb.phase < 2 && calls < 100) {
    Frame();
    ++calls;
  }
  ASSERT_EQ(orb.phase, 2);
  EXPECT_NEAR(orb.x, 400.0f, 4.0f);
  Frame();
  int rings = 0;
  for (const Explosion* e : field().explosions) rings += e->type == 49 && e->param == 5 ? 1 : 0;
  EXPECT_EQ(rings, 4);
  // With the frame that made the rings, this is 35 frames in phase 2, enough for the single cast.
  for (int i = 0; i < 34; ++i) Frame();
  int casts = 0;
  for (const Bullet* b : field().bullets) casts += b->type == 210 ? 1 : 0;
  EXPECT_EQ(casts, 1);
  while (orb.phase == 2) Frame();
  // Sixteen steps of 15 give exactly 240, which is not yet past the limit; the 17th gives 255 and
  // ends the orb.
  EXPECT_EQ(CallsUntilDead(*this, orb, nullptr, 1500), 17) << "count + 15 until past 240";
}

// ---- No scene ----

TEST_F(ExplosionEmitters, TheSpiritAndTheOrbRunWithoutASceneDrawAndNeverAdvance) {
  Game().nextSceneId = ToInt(SceneId::Execute);
  std::list<std::unique_ptr<Explosion>> list;
  for (int16_t type : {int16_t{170}, int16_t{32}, int16_t{84}, int16_t{125}, int16_t{54}, int16_t{174}, int16_t{177}})
    list.push_back(std::make_unique<Explosion>(static_cast<SceneBase*>(nullptr), type, 100.0f, 100.0f, 0.0f, 0.0f,
                                               0, 0, 500, 500));
  // The walk returns the draws of the whole list, so this asks for at least one draw per call, not
  // one from each effect. The target at (500, 500) differs from the start, so a step towards it
  // would show in the position checks below.
  for (int call = 0; call < 30; ++call) EXPECT_FALSE(SceneFreeWalk(list).empty());
  for (const auto& e : list) {
    SCOPED_TRACE(e->type);
    EXPECT_EQ(e->frame, 0);
    EXPECT_EQ(e->dead, 0);
    EXPECT_FLOAT_EQ(e->x, 100.0f);
    EXPECT_FLOAT_EQ(e->y, 100.0f);
  }
}

}  // namespace
