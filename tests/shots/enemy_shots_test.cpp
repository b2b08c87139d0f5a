// The enemies' shots, blasts and hazard areas run frame by frame on an
// empty field, with the player placed by hand where they aim or test it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/kit_test_control.h"
#include "shots/shot_test_support.h"

namespace {

void Tick(Bullet& b, SceneField& field, int frames = 1) {
  for (int i = 0; i < frames; ++i) b.Update(&field);
}

std::vector<Bullet*> ShotsOf(SceneField& field, int16_t kind) {
  std::vector<Bullet*> found;
  for (Bullet* b : field.bullets)
    if (b->type == kind) found.push_back(b);
  return found;
}

int CountExplosions(SceneField& field, int16_t type) {
  int n = 0;
  for (const Explosion* e : field.explosions) n += e->type == type ? 1 : 0;
  return n;
}

void PlacePlayer(SceneField& field, float x, float y) {
  field.player.x = x;
  field.player.y = y;
}

TEST(EnemyWave, ExactlyOneHundredEightyDegreesGoesLeftMirrored) {
  struct Case {
    float angle;
    float step;
    int mirror;
  };
  for (const Case& c : {Case{180.0f, -7, 1}, Case{kShotLeft, 7, 0}, Case{0.0f, 7, 0}}) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& wave = Spawn(field, 42, 500, 300, 1, c.angle);
    kit_harness::ClearTrace();
    Tick(wave, field, 3);
    EXPECT_EQ(wave.x, 500 + 3 * c.step) << c.angle;
    const std::vector<KitTraceEvent> draws = kit_harness::TraceOf("KitDrawImageRect");
    ASSERT_EQ(draws.size(), 6u) << c.angle;
    for (const KitTraceEvent& d : draws) EXPECT_EQ(d.args.back(), c.mirror) << c.angle;
    // Paused, it is drawn but stays.
    field.overlayMode = 1;
    Tick(wave, field);
    EXPECT_EQ(wave.x, 500 + 3 * c.step);
  }
}

TEST(Fireballs, TheBurstingKindsSplitInTheirFortiethRunningFrame) {
  struct Case {
    int16_t kind;
    bool bursts;
    float shardSpeed;
  };
  for (const Case& c : {Case{43, false, 0}, Case{44, true, 3}, Case{46, true, 6}}) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    PlacePlayer(field, 500, 600);  // straight below the burst point
    Bullet& ball = Spawn(field, c.kind, 500, 300, 1, 0.0f, 6);
    ball.speed = 6;
    Tick(ball, field, 39);
    EXPECT_EQ(ball.dead, 0) << c.kind;
    EXPECT_TRUE(ShotsOf(field, 45).empty());
    const float x = ball.x;
    const float y = ball.y;
    PlacePlayer(field, x, y + 300);
    Tick(ball, field);
    const std::vector<Bullet*> shards = ShotsOf(field, 45);
    if (!c.bursts) {
      EXPECT_EQ(ball.dead, 0);
      EXPECT_TRUE(shards.empty());
      Tick(ball, field, 200);
      EXPECT_TRUE(ShotsOf(field, 45).empty());
      continue;
    }
    EXPECT_EQ(ball.dead, 1) << c.kind;
    ASSERT_EQ(shards.size(), 8u) << c.kind;
    const float aim = std::atan2(300.0f, 0.0f);
    for (int i = 0; i < 8; ++i) {
      EXPECT_FLOAT_EQ(shards[i]->angle, aim + ShotRadians(45.0f * i)) << c.kind << " shard " << i;
      EXPECT_EQ(shards[i]->speed, c.shardSpeed);
      EXPECT_EQ(shards[i]->side, 1);
      EXPECT_EQ(shards[i]->x, x);
      EXPECT_EQ(shards[i]->y, y);
    }
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({33}));
  }
}

TEST(FairyOrb, HarmlessAtFirstThenFallsAndShattersByVariant) {
  struct Case {
    float variant;
    std::vector<std::pair<float, float>> shards;  // degrees, speed
  };
  const Case cases[] = {
      {2, {{-30, 4}, {-60, 4}, {-90, 4}, {-120, 4}, {-150, 4}, {-45, 2}, {-75, 2}, {-115, 2}, {-145, 2}}},
      {0, {{-90, 3}, {-45, 3}, {-135, 3}, {-20, 2}, {-160, 2}}},
      {7, {}},
  };
  for (const Case& c : cases) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    field.SpawnBlock(10, 12, 14);  // a floor tile at (480, 560)
    Bullet& orb = Spawn(field, 52, 500, 300, 1);
    orb.variant = c.variant;
    EXPECT_EQ(orb.noCollision, 1);
    // A glow in every update before the first running frame, paused too.
    field.overlayMode = 1;
    Tick(orb, field, 2);
    EXPECT_EQ(CountExplosions(field, 41), 2);
    field.overlayMode = 0;
    for (int i = 1; i < 40; ++i) {
      Tick(orb, field);
      ASSERT_EQ(orb.noCollision, 1) << i;
      ASSERT_EQ(orb.y, 300) << i;
    }
    Tick(orb, field);
    EXPECT_EQ(orb.noCollision, 0);
    EXPECT_EQ(orb.y, 300);  // its fall speed was 0
    Tick(orb, field);
    EXPECT_EQ(orb.y, 300.5f);
    for (int i = 0; i < 60 && orb.dead == 0; ++i) Tick(orb, field);
    ASSERT_EQ(orb.dead, 1) << c.variant;
    EXPECT_EQ(orb.fallSpeed, 10.0f);
    const std::vector<Bullet*> shards = ShotsOf(field, 53);
    ASSERT_EQ(shards.size(), c.shards.size()) << c.variant;
    for (size_t i = 0; i < shards.size(); ++i) {
      EXPECT_EQ(shards[i]->angle, ShotRadians(c.shards[i].first)) << i;
      EXPECT_EQ(shards[i]->speed, c.shards[i].second) << i;
      EXPECT_EQ(shards[i]->side, 1);
    }
    EXPECT_EQ(CountExplosions(field, 40), 1);
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({5}));
  }
}

TEST(OrbShard, OpaqueWhileItsAlphaIsAboveFullThenFadesOut) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& shard = Spawn(field, 53, 500, 300, 1, ShotRadians(-90), 3);
  kit_harness::ClearTrace();
  std::vector<int> alphas;
  for (int i = 1; i <= 99; ++i) {
    Tick(shard, field);
    EXPECT_EQ(shard.dead, i == 99 ? 1 : 0) << i;
  }
  for (const KitTraceEvent& d : kit_harness::TraceOf("KitDrawImageRectRotated")) alphas.push_back(d.blendParam);
  ASSERT_EQ(alphas.size(), 99u);
  // The first 75 drawings are opaque (1000 down to 260), then it fades.
  for (int i = 0; i < 75; ++i) EXPECT_EQ(alphas[i], 255) << i;
  EXPECT_EQ(alphas[75], 250);
  EXPECT_EQ(alphas[98], 20);
  EXPECT_FLOAT_EQ(shard.y, 300 - 3 * 99);

  // A solid block ends it with a spark.
  field.SpawnBlock(10, 12, 5);
  Bullet& falling = Spawn(field, 53, 500, 150, 1, ShotRadians(90), 3);
  for (int i = 0; i < 20 && falling.dead == 0; ++i) Tick(falling, field);
  EXPECT_EQ(falling.dead, 1);
  EXPECT_EQ(CountExplosions(field, 26), 1);
}

TEST(OrbitingFlame, CirclesItsCentreInDegrees) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& flame = Spawn(field, 55, 0, 0, 1, 90.0f, 50, 300);
  flame.variant = 200;
  flame.turnRate = 100;  // ten degrees a frame
  Tick(flame, field);
  EXPECT_FLOAT_EQ(flame.x, 300);
  EXPECT_FLOAT_EQ(flame.y, 250);
  EXPECT_EQ(flame.angle, 100.0f);
  flame.angle = 350;
  Tick(flame, field);
  EXPECT_EQ(flame.angle, 0.0f);  // 360 wraps to 0

  Bullet& back = Spawn(field, 55, 0, 0, 1, 20.0f, 50, 300);
  back.variant = 200;
  back.param = 1;
  back.turnRate = 100;
  Tick(back, field);
  EXPECT_EQ(back.angle, 10.0f);
  Tick(back, field);
  EXPECT_EQ(back.angle, 360.0f);  // an exact 0 becomes 360
  Tick(back, field, 2000);
  EXPECT_EQ(back.dead, 0);
}

TEST(StrikeAreas, LifetimesAndTheirTests) {
  {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& a50 = Spawn(field, 50, 0, 0, 1);
    Bullet& a54 = Spawn(field, 54, 0, 0, 1);
    Bullet& a81 = Spawn(field, 81, 0, 500, 1);
    for (int i = 1; i <= 21; ++i) {
      Tick(a50, field);
      Tick(a54, field);
      Tick(a81, field);
      EXPECT_EQ(a50.dead, i >= 6 ? 1 : 0) << i;
      EXPECT_EQ(a54.dead, i >= 11 ? 1 : 0) << i;
      EXPECT_EQ(a81.dead, i >= 21 ? 1 : 0) << i;
    }
    EXPECT_EQ(a81.y, 500 - 21 * 20);
    EXPECT_EQ(CountExplosions(field, 30), 10);
  }
  {  // The poison mist starts the ailment within 99 pixels only.
    struct Case {
      float distance;
      uint8_t ghost, ailment;
      bool starts;
    };
    for (const Case& c : {Case{99.9f, 0, 0, true}, Case{100, 0, 0, false}, Case{10, 1, 0, false},
                          Case{10, 0, 1, false}}) {
      FieldFixture f;
      SceneField& field = EmptyShotField(f);
      PlacePlayer(field, 300 + c.distance, 200);
      f.game().ghostActive = c.ghost;
      f.game().ailmentActive = c.ailment;
      f.game().ailmentTimer = 50;
      Bullet& mist = Spawn(field, 71, 300, 200, 1);
      Tick(mist, field);
      EXPECT_EQ(f.game().ailmentTimer, c.starts ? 0 : 50) << c.distance;
      EXPECT_EQ(f.game().ailmentActive, c.starts || c.ailment ? 1 : 0) << c.distance;
      Tick(mist, field, 99);
      EXPECT_EQ(mist.dead, 0);
      Tick(mist, field);
      EXPECT_EQ(mist.dead, 1);
    }
  }
  {  // The ground strike spares a player off the ground.
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& strike = Spawn(field, 72, 0, 0, 1);
    Player& p = field.player;
    p.jumping = 0;
    p.highJumpArmed = 0;
    p.jumpFalling = 0;
    Tick(strike, field);
    EXPECT_EQ(strike.noCollision, 0);
    for (uint8_t Player::*flag : {&Player::jumping, &Player::highJumpArmed, &Player::jumpFalling}) {
      p.*flag = 1;
      Tick(strike, field);
      EXPECT_EQ(strike.noCollision, 1);
      p.*flag = 0;
    }
    Tick(strike, field, 6);
    EXPECT_EQ(strike.dead, 0);
    Tick(strike, field);
    EXPECT_EQ(strike.dead, 1);  // step 11
  }
}

TEST(DarkOrb, AimsFiveTimesSlowsAndEnds) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  PlacePlayer(field, 100, 800);  // below: the first aim turns it down
  Bullet& orb = Spawn(field, 73, 100, 300, 1);
  std::vector<int> aims;
  bool below = true;
  for (int step = 1; step <= 420; ++step) {
    if (step == 30 || step == 60 || step == 90 || step == 120 || step == 200) {
      below = !below;
      PlacePlayer(field, below ? orb.x : orb.x + 500, below ? orb.y + 500 : orb.y);
    }
    const float before = orb.angle;
    Tick(orb, field);
    if (orb.angle != before) aims.push_back(step);
    if (step == 1) {
      EXPECT_FLOAT_EQ(orb.speed, 8 * 0.95f);
      EXPECT_FLOAT_EQ(orb.y, 300 + 8 * 0.95f);
    }
    ASSERT_EQ(orb.dead, 0) << step;
  }
  EXPECT_EQ(aims, std::vector<int>({1, 30, 60, 90, 120}));
  EXPECT_LE(orb.speed, 5.0f);
  EXPECT_GT(orb.speed, 5.0f * 0.95f);
  Tick(orb, field);
  EXPECT_EQ(orb.dead, 1);
}

TEST(Wisp, BurstsIntoFourFlamesAtStepThreeHundredAndOne) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& wisp = Spawn(field, 84, 400, 300, 1);
  // Paused, it sets up its core but neither moves nor counts.
  field.overlayMode = 1;
  Tick(wisp, field, 3);
  EXPECT_EQ(wisp.step, 1);
  EXPECT_EQ(wisp.anchorX, 400);
  field.overlayMode = 0;
  Tick(wisp, field, 299);
  EXPECT_EQ(wisp.dead, 0);
  EXPECT_EQ(wisp.step, 300);
  PlacePlayer(field, wisp.x + 100, wisp.y);
  Tick(wisp, field);
  EXPECT_EQ(wisp.dead, 1);
  const std::vector<Bullet*> flames = ShotsOf(field, 45);
  ASSERT_EQ(flames.size(), 4u);
  const float aim = std::atan2(field.player.y - wisp.y, field.player.x - wisp.x);
  const float offsets[] = {0, 90, 180, -90};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(flames[i]->angle, aim + ShotRadians(offsets[i])) << i;
    EXPECT_EQ(flames[i]->speed, 4.0f);
    EXPECT_EQ(flames[i]->side, 1);
    EXPECT_EQ(flames[i]->speedFactor, 1.01f);
  }
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({33}));
}

TEST(DollSpear, HoversChargesThenFliesAtThePlayer) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& spear = Spawn(field, 85, 100, 300, 1, 0.0f, 0, 0.0f);  // no hovering frames yet
  spear.variant = 600;  // the point it hovers toward
  spear.turnRate = 300;
  for (int i = 1; i <= 120; ++i) Tick(spear, field);
  EXPECT_FLOAT_EQ(spear.x, 100 + 3 * 120);
  EXPECT_FLOAT_EQ(spear.y, 300);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({6, 7}));
  for (int i = 1; i <= 120; ++i) {
    Tick(spear, field);
    EXPECT_EQ(CountExplosions(field, 24), i >= 80 ? 1 : 0) << i;
  }
  EXPECT_EQ(spear.step, 0);
  EXPECT_FLOAT_EQ(spear.x, 460);  // it waits in place
  Tick(spear, field);
  EXPECT_EQ(spear.step, 1);
  EXPECT_EQ(spear.speed, 13.0f);
  PlacePlayer(field, 460, 800);
  Tick(spear, field);
  EXPECT_FLOAT_EQ(spear.angle, std::atan2(500.0f, 0.0f));
  EXPECT_FLOAT_EQ(spear.y, 313);
  EXPECT_FLOAT_EQ(spear.speed, 13.1f);
  PlacePlayer(field, 0, 0);
  Tick(spear, field);  // aimed once only
  EXPECT_FLOAT_EQ(spear.angle, std::atan2(500.0f, 0.0f));
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({6, 7, 13, 7}));
}

TEST(EnemyAmulet, JumpsThenAccelerates) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& amulet = Spawn(field, 88, 100, 300, 1, 0.0f, 9);
  Tick(amulet, field);
  EXPECT_EQ(amulet.x, 140);
  EXPECT_EQ(amulet.step, 2);
  EXPECT_EQ(amulet.speed, 2.0f);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({15, 76}));
  Tick(amulet, field);
  EXPECT_EQ(amulet.x, 142);
  EXPECT_FLOAT_EQ(amulet.speed, 2.3f);
  Tick(amulet, field);
  EXPECT_FLOAT_EQ(amulet.x, 144.3f);

  Bullet& slow = Spawn(field, 88, 100, 300, 1, 0.0f, 9);
  slow.variant = 3;  // waits three more frames in phase 0
  Tick(slow, field, 3);
  EXPECT_EQ(slow.x, 140);
  EXPECT_EQ(slow.step, 0);
  Tick(slow, field);
  EXPECT_EQ(slow.step, 2);
}

TEST(CoinRing, TurnsTouchedEnemyShotsIntoCoins) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.dropItems.Clear();
  Bullet& ring = Spawn(field, 90, 0, 0, 0);
  EXPECT_EQ(ring.radius, 6.0f);
  struct Target {
    int16_t kind;
    int side;
    bool converts;
  };
  const Target targets[] = {{0, 1, true},   {42, 1, true},  {46, 1, true},  {53, 1, true}, {57, 1, true},
                            {43, 1, false}, {44, 1, false}, {45, 1, false}, {0, 0, false}, {0, 10, false}};
  std::vector<Bullet*> shots;
  for (const Target& t : targets) shots.push_back(&Spawn(field, t.kind, 20, 0, t.side));
  shots[1]->dead = 1;  // the dead flag is not asked
  Tick(ring, field);
  EXPECT_EQ(ring.radius, 20.0f);
  for (size_t i = 0; i < shots.size(); ++i) {
    EXPECT_EQ(shots[i]->dead, targets[i].converts || i == 1 ? 1 : 0) << i;
  }
  ASSERT_EQ(field.dropItems.size(), 5u);
  for (const DropItem* coin : field.dropItems) {
    EXPECT_EQ(coin->type, 41);
    EXPECT_EQ(coin->param, 1);
    EXPECT_EQ(coin->attractDelay, 1);
    EXPECT_EQ(coin->persistent, 0);
    EXPECT_EQ(coin->x, 20);
  }
  // The field's walk unlinks what died; the ring goes on growing 20 a frame,
  // and in the frame it passes 1000 it still converts.
  field.bullets.Visit([](Bullet& b) { return b.dead != 0; });
  Tick(ring, field, 49);
  EXPECT_EQ(ring.frame, 1000);
  EXPECT_EQ(ring.dead, 0);
  Bullet& late = Spawn(field, 0, 1010, 0, 1);
  Tick(ring, field);
  EXPECT_EQ(ring.dead, 1);
  EXPECT_EQ(late.dead, 1);
  EXPECT_EQ(field.dropItems.size(), 6u);
}

}  // namespace
