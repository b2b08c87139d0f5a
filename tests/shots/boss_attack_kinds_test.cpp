// The bosses' carried attacks in the field: the turret and its beam, the
// dark bursts and thunder, the fireball and pillars, slashes, strikes and
// the three dolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sound.h"
#include "explosion/effect_trace.h"
#include "shots/shot_test_support.h"

namespace {

// Spawns one shot and returns the newest entry of field.bullets. The list holds pointers, so tests
// keep using the reference after the shot has thrown others into the same list. The fixed 0 is the
// param argument. Several kinds read variant and turnRate as something else, such as a target
// point, a radius or a flight distance.
Bullet& SpawnWith(SceneField& field, int16_t kind, float x, float y, float angle, float speed, float factor,
                  float variant, float turnRate, int side = 1) {
  field.SpawnBullet(static_cast<BulletKind>(kind), x, y, angle, speed, static_cast<uint8_t>(side), factor, 0, variant, turnRate);
  return *field.bullets.back();
}

TEST(BeamTurret, FliesToItsArenaPointSlowingThenFiresTheBeamAndFades) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // Far enough above its point to slow all the way down.
  Bullet& turret = SpawnWith(field, 205, 640, -400, 0, 0, 1, 1, 0);
  // The first update only sets the anchor and the starting speed; y is still -400 afterwards.
  // Movement begins with the next update, so any count of flight frames has to leave this one out.
  turret.Update(&field);
  EXPECT_EQ(std::vector<float>({turret.anchorX, turret.anchorY, turret.speed, turret.y}),
            std::vector<float>({640, 840, 15, -400}));
  int flight = 0;
  // The cap of 500 turns a turret that fails to arrive into a failed assertion on step instead of
  // an endless loop.
  while (turret.step == 1 && flight < 500) {
    turret.Update(&field);
    ++flight;
  }
  ASSERT_EQ(turret.step, 2);
  // The turret arrives at about 4 pixels a frame, so it can stop up to one such step away from its
  // point; the tolerance of 4 allows for that.
  EXPECT_NEAR(turret.y, 840, 4);
  EXPECT_NEAR(turret.speed, 4.0f, 0.11f);
  // Pins the delay exactly: 49 updates in step 2 leave no beam, and the fiftieth adds exactly one,
  // together with its explosion and sound.
  for (int i = 0; i < 49; ++i) turret.Update(&field);
  EXPECT_TRUE(ShotsOfKind(field, 206).empty());
  turret.Update(&field);
  const std::vector<Bullet*> beams = ShotsOfKind(field, 206);
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(beams[0]->side, 10);
  EXPECT_EQ(CountOf(ExplosionTypes(field), 40), 1);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::RubelleShoot)}));
  // Together with the 50 updates above, step 2 lasts 101 updates; entering step 3 also puts
  // counterA back to 0 for the fade.
  for (int i = 0; i < 51; ++i) turret.Update(&field);
  EXPECT_EQ(std::vector<int>({turret.step, turret.counterA}), std::vector<int>({3, 0}));
  // Sixteen updates give 16 x 15 = 240, which is not yet above the limit; the seventeenth gives
  // 255 and ends it.
  EXPECT_EQ(UpdatesUntilDead(turret, field), 17);  // 15 a frame, dead above 240

  // Another variant flies toward (0, 0).
  Bullet& lost = SpawnWith(field, 205, 300, 300, 0, 0, 1, 7, 0);
  // Two updates are needed because the first one only prepares the flight. Both coordinates must
  // then have dropped from 300.
  lost.Update(&field);
  lost.Update(&field);
  EXPECT_LT(lost.x, 300);
  EXPECT_LT(lost.y, 300);
}

TEST(GreatBeam, HurtsAndEndsTheComboEachFrameOfItsThirtyOneUnlessOnlyItsEdgeTouches) {
  struct Case {
    float beamYOffset;  // beam top relative to the player's hit rectangle top
    bool hit;
  };
  for (const Case& c : {Case{0, true}, Case{-8, false}}) {
    SCOPED_TRACE(c.beamYOffset);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Player& p = PlacePlayerWithHp(field, 500, 300, 50);
    const EntityRect rect = p.GetHitRect();
    // Offset -8: the beam's 8 rows end 10 pixels inside the top, within the inset.
    Bullet& beam = SpawnWith(field, 206, 100, static_cast<float>(rect.top) + 10 + c.beamYOffset, 0, 0, 1, 0, 0, 10);
    int updates = 0;
    int resets = 0;
    while (beam.dead == 0 && updates < 100) {
      // The combo is refilled before each update, so a 0 afterwards can only come from that same
      // frame. Without the refill one reset would be counted again in all later frames.
      f.game().comboCount = 5;
      beam.Update(&field);
      ++updates;
      resets += f.game().comboCount == 0 ? 1 : 0;
    }
    EXPECT_EQ(updates, 31);
    EXPECT_EQ(resets, c.hit ? 31 : 0);
    // Health is only compared with its starting 50, so the check does not depend on how much
    // damage a beam frame does.
    EXPECT_EQ(p.hp < 50, c.hit);
  }
}

TEST(DarkBursts, TheRingEmitterThrowsItsRingsAndTheTowerSetAndTheCallerItsThunder) {
  for (const uint8_t tower : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int(tower));
    FieldFixture f;
    f.game().towerMode = tower;
    SceneField& field = EmptyShotField(f);
    Bullet& burst = SpawnWith(field, 210, 500, 300, 0, 4, 1.02f, 0, 0);
    int updates = 0;
    // The throwing frames and the lifetime of 35 updates are the same in both modes; tower mode
    // changes what is thrown and how fast.
    const std::vector<int> frames = ThrowingUpdates(burst, field, 100, &updates, ThrowMark::byFrame);
    EXPECT_EQ(updates, 35);
    EXPECT_EQ(frames, std::vector<int>({1, 7, 14}));
    std::vector<int16_t> kinds = BulletKinds(field);
    // The emitter was spawned first and heads the list, so it is removed to leave just the thrown
    // kinds in their order.
    kinds.erase(kinds.begin());
    // Tower mode yields six shots over the three throwing frames, the normal mode one for each
    // frame.
    EXPECT_EQ(kinds, tower != 0 ? std::vector<int16_t>({34, 33, 35, 32, 34, 33}) : std::vector<int16_t>({34, 35, 34}));
    const Bullet& last = *field.bullets.back();
    // The last shot takes the emitter's speed factor of 1.02 in both modes. Its speed equals the
    // emitter's 4 outside the tower but is 3 inside it.
    EXPECT_EQ(std::vector<float>({last.speed, float(last.side), last.speedFactor}),
              std::vector<float>({tower != 0 ? 3.0f : 4.0f, 1, 1.02f}));
  }

  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& caller = SpawnWith(field, 213, 500, 300, 0, 0, 1, 0, 0);
  // The thunder comes with update 70, not before. The caller then lives on for 131 updates, 201 in
  // all.
  for (int i = 0; i < 69; ++i) caller.Update(&field);
  EXPECT_TRUE(ShotsOfKind(field, 214).empty());
  caller.Update(&field);
  ASSERT_EQ(ShotsOfKind(field, 214).size(), 1u);
  EXPECT_EQ(ShotsOfKind(field, 214)[0]->side, 1);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Gigadein1)}));
  EXPECT_EQ(UpdatesUntilDead(caller, field), 131);
  // Under an overlay the caller's frame count stands still, so its thunder is delayed by as long
  // as the overlay lasts.
  field.overlayMode = 1;
  Bullet& paused = SpawnWith(field, 213, 500, 300, 0, 0, 1, 0, 0);
  paused.Update(&field);
  EXPECT_EQ(paused.frame, 0);
}

TEST(ThunderStrike, ItsRectangleHitsWithoutInsetAndItEndsAfterFrameHundred) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Player& p = PlacePlayerWithHp(field, 500, 300, 50);
  const EntityRect rect = p.GetHitRect();
  // Its top edge 1 pixel above the player's bottom: a hit without an inset.
  Bullet& strike = SpawnWith(field, 214, 500, static_cast<float>(rect.bottom) + 10 - 1, 0, 0, 1, 0, 0);
  f.game().comboCount = 4;
  strike.Update(&field);
  EXPECT_EQ(f.game().comboCount, 0);
  EXPECT_LT(p.hp, 50);
  // The added 1 is the update already made above, so frames 0 to 100 make 101 updates.
  EXPECT_EQ(UpdatesUntilDead(strike, field) + 1, 101);
}

TEST(FallingFireball, SinksThroughFloorsUnlessBlockReactionsAreOn) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  const size_t loadedEffects = field.frontEffects.size();  // Load's stage name
  field.SpawnBlock(10, 5, 10);  // a floor tile at (200, 400)
  Bullet& ball = SpawnWith(field, 211, 220, 380, 0, 2, 1, 0, 0);
  // Twenty updates carry the ball from 380 to 480, past the tile top at 400, so a solid block
  // alone does not stop it.
  for (int i = 0; i < 20; ++i) ball.Update(&field);
  EXPECT_EQ(ball.dead, 0);
  EXPECT_EQ(ball.y, 480);

  f.game().shotBlockReactions = 1;
  Bullet& reacting = SpawnWith(field, 211, 220, 380, 0, 2, 1.5f, 0, 0);
  kit_harness::ClearTrace();
  int updates = 0;
  // The limit of 20 updates is enough, since the first ball covered 100 pixels in that time and
  // the tile lies only 20 below the start.
  while (reacting.dead == 0 && updates < 20) {
    reacting.Update(&field);
    ++updates;
  }
  EXPECT_EQ(reacting.dead, 1);
  const std::vector<Bullet*> pillars = ShotsOfKind(field, 212);
  ASSERT_EQ(pillars.size(), 9u);
  std::vector<float> offsets;
  std::vector<float> variants;
  for (const Bullet* pillar : pillars) {
    offsets.push_back(pillar->x - reacting.x);
    variants.push_back(pillar->variant);
    // Speed and factor are handed on from the ball; the factor of 1.5 differs from the usual 1, so
    // a pillar spawned with a fixed value would show up here.
    EXPECT_EQ(std::vector<float>({pillar->speed, float(pillar->side), pillar->speedFactor}),
              std::vector<float>({reacting.speed, 1, 1.5f}));
  }
  // The order is the centre, then outward to the left, then outward to the right.
  EXPECT_EQ(offsets, std::vector<float>({0, -100, -200, -300, -400, 100, 200, 300, 400}));
  // The variant is the distance in hundreds of pixels modulo 4: 300 gives 3, and 400 gives 4 mod 4
  // = 0 on either side.
  EXPECT_EQ(variants, std::vector<float>({0, 1, 2, 3, 0, 1, 2, 3, 0}));
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::BigFire1)}));
  EXPECT_EQ(field.frontEffects.size(), loadedEffects + 1);
}

TEST(DarkPillar, RestartsItsCountThrowsFireWhileYoungAndFadesOutLate) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& pillar = SpawnWith(field, 212, 500, 300, 0, 0, 1, 1, 0);
  std::vector<int> fireAt;
  int updates = 0;
  int restarts = 0;
  while (pillar.dead == 0 && updates < 400) {
    // Only the pillar is updated here, so the explosions it adds stay in the field and a changed
    // count marks an update that threw fire.
    const int fires = CountOf(ExplosionTypes(field), 52);
    pillar.Update(&field);
    ++updates;
    if (pillar.step == 0) ++restarts;
    if (CountOf(ExplosionTypes(field), 52) != fires) fireAt.push_back(updates);
  }
  // Every fifth update (frame a multiple of 50) until the counter reaches 150.
  ASSERT_FALSE(fireAt.empty());
  EXPECT_EQ(fireAt.front(), 5);
  EXPECT_LT(fireAt.back(), 151);
  EXPECT_GT(restarts, 0);
  // Past a counter of 200 the timer rises by 2 and ends it above 100.
  EXPECT_EQ(updates, 201 + 50);
}

TEST(ShortKinds, SlashStrikeCloudAndDashLastTheirFrames) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  FakeSheets(f.game());
  Bullet& slash = SpawnWith(field, 239, 500, 300, 0, 0, 1, 1, 0);
  std::vector<std::vector<int>> cells;
  int updates = 0;
  while (slash.dead == 0 && updates < 100) {
    // Clearing the trace before each update leaves just that update's drawing, which is why
    // exactly one draw is expected.
    kit_harness::ClearTrace();
    slash.Update(&field);
    ++updates;
    const auto draws = EffectDraws();
    ASSERT_EQ(draws.size(), 1u);
    cells.push_back({draws[0].srcX, draws[0].srcY, draws[0].mirror});
  }
  EXPECT_EQ(updates, 28);
  // Each cell is 200 pixels wide and shown for 3 updates, three cells to a row. Index 23 gives
  // cell 23 / 3 = 7, which is column 1 and row 2, so (200, 400). Index 27 would give cell 9, but
  // the last cell, 8, is held.
  EXPECT_EQ(cells[0], std::vector<int>({0, 0, 1}));
  EXPECT_EQ(cells[3], std::vector<int>({200, 0, 1}));
  EXPECT_EQ(cells[23], std::vector<int>({200, 400, 1}));
  EXPECT_EQ(cells[24], std::vector<int>({400, 400, 1}));
  EXPECT_EQ(cells[27], std::vector<int>({400, 400, 1}));

  // The direction is chosen by exact comparison: 3.141592f moves 15 pixels left, while the float
  // nearest to pi does not match and moves right.
  for (const float angle : {3.141592f, 3.1415927f}) {
    Bullet& rush = SpawnWith(field, 240, 500, 300, angle, 0, 1, 0, 0);
    rush.Update(&field);
    EXPECT_EQ(rush.x, angle == 3.141592f ? 485 : 515);
    EXPECT_EQ(UpdatesUntilDead(rush, field) + 1, 11);
  }
  Bullet& cloud = SpawnWith(field, 241, 500, 300, 0, 0, 1, 0, 0);
  EXPECT_EQ(UpdatesUntilDead(cloud, field), 261);
  Bullet& dash = SpawnWith(field, 110, 500, 300, 0, 5, 1, 33, 7.9f);
  field.overlayMode = 1;
  // The radius is taken from the variant even under the overlay, but this update neither moves the
  // dash nor uses up its life: the 8 updates after it account for the whole way, 8 x 5 = 40
  // pixels.
  dash.Update(&field);
  EXPECT_FLOAT_EQ(dash.radius, 33);
  field.overlayMode = 0;
  EXPECT_EQ(UpdatesUntilDead(dash, field), 8);
  EXPECT_EQ(dash.x, 540);
}

TEST(DollBomb, FliesItsTurnRateThenExplodesOrShoots) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& bomb = SpawnWith(field, 247, 500, 300, 0, 0, 1, 0, 70);
  // The turn rate of 70 serves as a flight distance, from 500 to 570. The step counter starts on
  // arrival and times all that follows.
  for (int i = 0; i < 10; ++i) bomb.Update(&field);
  EXPECT_EQ(std::vector<float>({bomb.x, float(bomb.step)}), std::vector<float>({570, 1}));
  kit_harness::ClearTrace();
  std::vector<int> gigoSteps;
  int bigFireStep = 0;
  while (bomb.dead == 0 && bomb.step < 400) {
    // Remembering the count before the update lets each new sound be matched with the step in
    // which it was played.
    const size_t before = f.PlayedSoundEffects().size();
    bomb.Update(&field);
    const std::vector<int> played = f.PlayedSoundEffects();
    for (size_t i = before; i < played.size(); ++i) {
      if (played[i] == static_cast<int>(SoundEffect::GigoMini)) gigoSteps.push_back(bomb.step);
      if (played[i] == static_cast<int>(SoundEffect::BigFire1)) bigFireStep = bomb.step;
    }
  }
  EXPECT_EQ(bomb.step, 241);
  EXPECT_EQ(bigFireStep, 60);
  EXPECT_FLOAT_EQ(bomb.radius, 75);
  // The first sound falls on the explosion at step 60 and the rest follow 50 steps apart, the last
  // one before the bomb ends at 241.
  EXPECT_EQ(gigoSteps, std::vector<int>({60, 110, 160, 210}));

  Bullet& shooter = SpawnWith(field, 247, 500, 300, 3.141592f, 0, 1, 1, 0);
  std::vector<int> shotSteps;
  while (shooter.dead == 0 && shooter.step < 400) {
    const size_t crosses = ShotsOfKind(field, 30).size();
    shooter.Update(&field);
    if (ShotsOfKind(field, 30).size() != crosses) shotSteps.push_back(shooter.step);
  }
  // One throw every third step from 63 to 117 gives (117 - 63) / 3 + 1 = 19.
  ASSERT_EQ(shotSteps.size(), 19u);
  EXPECT_EQ(std::vector<int>({shotSteps.front(), shotSteps.back()}), std::vector<int>({63, 117}));
  const Bullet& cross = *ShotsOfKind(field, 30).back();
  EXPECT_EQ(std::vector<float>({cross.speed, cross.speedFactor, float(cross.side)}),
            std::vector<float>({3, 1.01f, 1}));
}

TEST(DollBlade, SpinsToItsPointWaitsThenDivesUnlessThePointIsOutOfReach) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  PlacePlayer(field, 500, 600);
  // Variant and turn rate hold the x and y of the point the blade flies to, here (560, 300).
  Bullet& blade = SpawnWith(field, 248, 500, 300, 0, 0, 1, 560, 300);
  blade.Update(&field);
  EXPECT_FLOAT_EQ(blade.x, 503);
  int updates = 0;
  while (blade.step == 0 && updates < 500) {
    blade.Update(&field);
    ++updates;
  }
  ASSERT_EQ(blade.step, 1);
  // After the first update at 503, twelve more reach 539, still 21 pixels away; the thirteenth
  // reaches 542, only 18 away, and the waiting starts.
  EXPECT_EQ(updates, 13 + 121);  // 3 a frame to within 20 px, then 121 counts
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Katana1)}));
  blade.Update(&field);
  // The dive is aimed from where the blade waited, (542, 300), at the player at (500, 600).
  EXPECT_NEAR(blade.angle, std::atan2(600 - 300.0f, 500 - 542.0f), 0.05);
  EXPECT_FLOAT_EQ(blade.speed, 4.1f);

  // A point out of its reach: it keeps approaching and never dives.
  Bullet& stuck = SpawnWith(field, 248, 500, 300, 0, 0, 1, 1e7f, 300);
  // The blade with the near point left step 0 after 135 updates in all, so 400 are ample to show
  // that this one does not.
  for (int i = 0; i < 400; ++i) stuck.Update(&field);
  EXPECT_EQ(stuck.step, 0);
}

TEST(DollLaser, FacesByItsVariantAndHurtsOnlyWhileItsStepIsBelowTwoHundred) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Player& p = PlacePlayerWithHp(field, 400, 300, 50);
  Bullet& laser = SpawnWith(field, 249, 1000, 310, 0, 0, 1, 1, 0);
  laser.Update(&field);
  EXPECT_EQ(laser.facing, 1);
  // The beam stretches 1536 pixels to the left of the laser, so from x = 1000 it covers the player
  // at 400.
  EXPECT_EQ(laser.GetHitRectOffsets(), (EntityRect{-1536, 0, 0, 16}));
  EXPECT_LT(p.hp, 50);
  std::vector<int> hitSteps;
  int updates = 1;
  while (laser.dead == 0 && updates < 100) {
    const int hp = p.hp;
    // Clearing the invincibility lets each update hurt again; otherwise one hit would hide the
    // following ones and the last hurting step could not be found.
    p.invincibleTimer = 0;
    const size_t effects = field.explosions.size();
    laser.Update(&field);
    ++updates;
    if (p.hp != hp) hitSteps.push_back(laser.step);
    if (laser.step == 240) {
      EXPECT_EQ(field.explosions.size() - effects, 40u);
    }
  }
  EXPECT_EQ(updates, 34);
  ASSERT_FALSE(hitSteps.empty());
  // 195 is the last step below 200 at which damage lands, although the laser itself lives on past
  // step 240.
  EXPECT_EQ(hitSteps.back(), 195);
}

}  // namespace
