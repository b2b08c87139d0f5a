// The field's sweeps: shots of the other side removed in a circle, and the
// release of the strike and stack marks.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/sound.h"
#include "enemy/enemy.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"
#include "shots/shot_test_support.h"

namespace {

// Flags come out in list order, so entry i belongs to the i-th spawned shot. That holds because a
// sweep only marks a shot dead and leaves it in the list.
std::vector<int> DeadFlags(SceneField& field) {
  std::vector<int> flags;
  for (Bullet* b : field.bullets) flags.push_back(b->dead);
  return flags;
}

TEST(ShotSweeps, KillInCircleStopsAtTheFirstLanceOfTheOtherSide) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Spawn(field, 0, 100, 100, 1);
  Spawn(field, 152, 100, 100, 0);  // the sweeper's own lance is passed over
  Spawn(field, 55, 100, 100, 1);   // uncancellable, but not here
  Spawn(field, 0, 400, 100, 1);    // outside
  Spawn(field, 152, 100, 100, 1);
  Spawn(field, 0, 100, 100, 1);    // after the lance: left alive
  // The last argument is the sweeper's own side. The walk kills the first shot and the
  // uncancellable one, then meets the side 1 lance at index 4, marks it dead too and returns 1, so
  // the last shot lives although it stands at the centre.
  EXPECT_EQ(field.KillBulletsInCircle(100, 100, 50, 0), 1);
  EXPECT_EQ(DeadFlags(field), std::vector<int>({1, 0, 1, 0, 1, 0}));
  // Without a lance the whole list is walked and the answer is 0.
  FieldFixture g;
  SceneField& other = EmptyShotField(g);
  Spawn(other, 0, 100, 100, 1);
  Spawn(other, 0, 100, 144, 1);  // 6 + 38 = 44: just touching
  EXPECT_EQ(other.KillBulletsInCircle(100, 100, 38, 0), 0);
  EXPECT_EQ(DeadFlags(other), std::vector<int>({1, 1}));
}

TEST(ShotSweeps, SweepRemovesOtherSidesSparesTheUncancellableAndSoundsOnce) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  f.game().character = 2;
  Spawn(field, 0, 100, 100, 1);
  // Side 10 is swept just like side 1; the next shot, on the sweeper's own side 0, is not.
  Spawn(field, 0, 110, 100, 10);
  Spawn(field, 0, 100, 110, 0);
  Spawn(field, 55, 100, 100, 1);
  // One roll for each of the two shots that will be removed. A 5 drops no orb, which the empty
  // dropItems at the end confirms.
  KitTestQueueRandom({5, 5});
  field.SweepBullets(100, 100, 50, 0);
  EXPECT_EQ(DeadFlags(field), std::vector<int>({1, 1, 0, 0}));
  // Each removed shot leaves an explosion of type 28 at its own place: the last has x 110, not the
  // sweep's 100.
  EXPECT_EQ(ExplosionTypes(field), std::vector<int16_t>({28, 28}));
  EXPECT_EQ(field.explosions.back()->x, 110);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Guard1)}));
  EXPECT_TRUE(field.dropItems.empty());
}

TEST(ShotSweeps, SweepRollsDropOrbsAtTheSweepsCentre) {
  struct Case {
    int roll;
    std::vector<int16_t> orbs;
  };
  // The first roll picks the orb: 1 gives type 1, 2 gives type 11, while 0 and 3 give none.
  for (const Case& c : {Case{1, {1}}, Case{2, {11}}, Case{0, {}}, Case{3, {}}}) {
    SCOPED_TRACE(c.roll);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Spawn(field, 0, 120, 100, 1);
    KitTestQueueRandom({c.roll});
    if (!c.orbs.empty()) KitTestQueueRandom({3});  // the orb's param
    field.SweepBullets(100, 90, 50, 0);
    std::vector<int16_t> orbs;
    for (DropItem* d : field.dropItems) {
      orbs.push_back(d->type);
      // The shot stood at (120, 100), so 100 and 90 can only be the sweep's centre. The queued 3
      // comes out as param 5.
      EXPECT_EQ(std::vector<float>({d->x, d->y, float(d->param)}), std::vector<float>({100, 90, 5}));
    }
    EXPECT_EQ(orbs, c.orbs);
  }
}

TEST(ShotSweeps, NothingSweptIsSilentAndDebugDrawsTheCircle) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  GameState& game = f.game();
  game.debugMode = 1;
  game.cameraX = 10.5f;
  game.cameraY = -4.5f;
  // The only shot is on the sweeper's side, so nothing is removed and no sound may play.
  Spawn(field, 0, 100, 100, 0);
  kit_harness::ClearTrace();
  field.SweepBullets(100.9f, 100.9f, 30.7f, 0);
  EXPECT_TRUE(f.PlayedSoundEffects().empty());
  const std::vector<KitTraceEvent> circles = kit_harness::TraceOf("KitDrawCircle");
  ASSERT_EQ(circles.size(), 1u);
  // The camera is subtracted from x but added to y: 100.9 - 10.5 gives 90 and 100.9 + (-4.5) gives
  // 96 once the fractions are dropped. The radius 30.7 is cut to 30.
  EXPECT_EQ(circles[0].args, std::vector<double>({90, 96, 30, double(KitMakeColor(128, 255, 128)), 0}));
}

// A sweep past the ends of the int range draws its debug circle at the
// end of the screen it lies past, whatever the camera.
TEST(ShotSweeps, TheDebugCirclePastTheIntRangeStaysAtItsEnd) {
  struct Case {
    float x, y, cameraX, cameraY;
    double drawnX, drawnY;
  };
  const double kMin = INT32_MIN;
  const double kMax = INT32_MAX;
  // The coordinate is held to the int range before the camera comes in: y -3e9 first becomes kMin,
  // and adding 40 gives kMin + 40. The result is held as well, so kMin - 10 stays kMin and kMax +
  // 40 stays kMax. In the last row the camera alone pushes 100 and -100 over the ends.
  for (const Case& c : {Case{-3e9f, -3e9f, 10, 40, kMin, kMin + 40}, Case{3e9f, 3e9f, -10, 40, kMax, kMax},
                        Case{-2147483648.0f, 100, 2160, 2147483647.0f, kMin, kMax},
                        Case{100, -100, -2147483648.0f, -2147483648.0f, kMax, kMin}}) {
    SCOPED_TRACE(c.x);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    GameState& game = f.game();
    game.debugMode = 1;
    game.cameraX = c.cameraX;
    game.cameraY = c.cameraY;
    kit_harness::ClearTrace();
    field.SweepBullets(c.x, c.y, 30, 0);
    const std::vector<KitTraceEvent> circles = kit_harness::TraceOf("KitDrawCircle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].args[0], c.drawnX);
    EXPECT_EQ(circles[0].args[1], c.drawnY);
  }
}

TEST(ShotSweeps, StrikeMarksReleaseLightningWithOneSoundAndAChanceOfVoice) {
  struct Case {
    std::string name;
    uint8_t ghost;
    int roll;
    std::vector<int> voices;
  };
  // A roll of 29 still brings a voice and 30 does not. The ghost flag changes the voice from 26 to
  // 27.
  for (const Case& c : {Case{"voice 26", 0, 29, {26}}, Case{"voice 27 as a ghost", 1, 0, {27}},
                        Case{"no voice at 30", 0, 30, {}}}) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    f.game().ghostActive = c.ghost;
    for (float x : {100.0f, 300.0f, 500.0f}) field.SpawnEnemy(1, EnemyType::SmallFairy, x, 200, 0, EnemySpawnBytes{});
    std::vector<Enemy*> enemies(field.enemies.begin(), field.enemies.end());
    enemies[0]->strikeMark = 1;
    enemies[2]->strikeMark = 1;
    KitTestQueueRandom({c.roll});
    field.BurstMarkedEnemies();
    std::vector<std::vector<float>> bolts;
    for (Bullet* b : field.bullets) bolts.push_back({float(b->type), b->x, b->y, b->speed, float(b->side), b->angle});
    // One bolt of kind 65 per marked enemy, 20 to the right of it: 100 becomes 120 and 500 becomes
    // 520. The unmarked enemy at 300 gets none.
    EXPECT_EQ(bolts, (std::vector<std::vector<float>>{{65, 120, 200, 20, 0, 0}, {65, 520, 200, 20, 0, 0}}));
    EXPECT_EQ(std::vector<int>({enemies[0]->flashTimer, enemies[1]->flashTimer, enemies[2]->flashTimer}),
              std::vector<int>({20, 0, 20}));
    EXPECT_EQ(std::vector<int>({enemies[0]->strikeMark, enemies[2]->strikeMark}), std::vector<int>({0, 0}));
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Electric1)}));
    EXPECT_EQ(f.PlayedVoices(VoiceTableKind::Heroine), c.voices);
  }
}

TEST(ShotSweeps, NoMarkNoSoundAndDeadEnemiesKeepTheirMarks) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.SpawnEnemy(1, EnemyType::SmallFairy, 100, 200, 0, EnemySpawnBytes{});
  Enemy& e = *field.enemies.back();
  // Both marks sit on an enemy that is already dead, so neither release may fire, sound, clear a
  // mark or raise markCount.
  e.dead = 1;
  e.strikeMark = 1;
  e.stackMark = 1;
  field.BurstMarkedEnemies();
  field.StackMarkedEnemies();
  EXPECT_TRUE(field.bullets.empty());
  EXPECT_TRUE(f.PlayedSoundEffects().empty());
  EXPECT_EQ(std::vector<int>({e.strikeMark, e.stackMark, e.markCount}), std::vector<int>({1, 1, 0}));
}

TEST(ShotSweeps, StackReleasesRaiseTheMarkCountToItsCap) {
  for (const bool skill : {false, true}) {
    SCOPED_TRACE(skill);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    if (skill) LearnSkill(f.game(), 3, 7);
    field.SpawnEnemy(1, EnemyType::BladeDoll, 100, 200, 0, EnemySpawnBytes{});
    field.SpawnEnemy(1, EnemyType::BladeDoll, 300, 200, 0, EnemySpawnBytes{});
    std::vector<Enemy*> enemies(field.enemies.begin(), field.enemies.end());
    // Seven releases go past either cap, 3 with the skill and 5 without, so markCount shows the
    // cap and not the number of calls. The marks must be set again each round because a release
    // clears them.
    for (int i = 0; i < 7; ++i) {
      enemies[0]->stackMark = 1;
      enemies[1]->stackMark = 1;
      field.StackMarkedEnemies();
    }
    EXPECT_EQ(enemies[0]->markCount, skill ? 3 : 5);
    // Still 20 after seven releases: the flash is set anew each time, not added up.
    EXPECT_EQ(enemies[0]->flashTimer, 20);
    EXPECT_EQ(enemies[0]->stackMark, 0);
    // One sound per release, however many enemies it marks.
    EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>(7, static_cast<int>(SoundEffect::Electric1)));
  }
}

}  // namespace
