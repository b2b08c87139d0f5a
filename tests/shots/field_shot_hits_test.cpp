// The field's shot collisions: shots against enemies (the five conditions,
// decoys, guards, critical hits, sounds, kill money and orbs), shots
// against the player, and what a dead enemy leaves in the records and the
// ghost meter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound.h"
#include "enemy/enemy.h"
#include "platform/kit_test_control.h"
#include "shots/shot_test_support.h"

namespace {

// A plain small fairy with its collision values pinned for the test.
Enemy& EnemyAt(SceneField& field, float x, float y, int16_t type = 2) {
  // The type only chooses which enemy is created. The values that decide a hit are overwritten
  // below, so the tests do not depend on the figures of each type.
  field.SpawnEnemy(1, static_cast<EnemyType>(type), x, y, 0, EnemySpawnBytes{});
  Enemy& e = *field.enemies.back();
  e.radius = 10;
  e.hitCentreX = 0;
  // With both offsets at 0 the hit circle lies exactly on the position passed in, and a shot
  // spawned there always overlaps it.
  e.hitCentreY = 0;
  e.invulnerable = 0;
  e.guarding = 0;
  e.lurable = 1;
  e.state = 0;
  e.hp = 1000;
  e.maxHp = 1000;
  // No money of its own, so a kill yields coins only where a test asks for them.
  e.moneyValue = 0;
  return e;
}

// The circle is centred on the position plus the offset, here (100, 60). A shot on the enemy's own
// position is 40 pixels away, more than the 16 of both radii together, and passes without being
// used up.
TEST(ShotCollisions, TheHitCircleSitsAtTheEnemysCentreOffset) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Enemy& e = EnemyAt(field, 100, 100);
  e.hitCentreY = -40;
  Bullet& onBody = Spawn(field, 1, 100, 100);
  field.TestShotAgainstEnemies(onBody);
  EXPECT_EQ(e.hp, 1000);
  EXPECT_EQ(onBody.dead, 0);
  Bullet& onCentre = Spawn(field, 1, 100, 60);
  onCentre.damage = 7;
  // The chance test is roll below chance, so 100 fails even at a chance of 100. The tests queue it
  // wherever the damage has to be the plain value.
  KitTestQueueRandom({100});  // no critical
  field.TestShotAgainstEnemies(onCentre);
  EXPECT_EQ(e.hp, 993);
  EXPECT_EQ(onCentre.dead, 1);
  // Circles exactly touching still hit: 6 + 10 = 16 away.
  Bullet& touching = Spawn(field, 1, 116, 60);
  KitTestQueueRandom({100});
  field.TestShotAgainstEnemies(touching);
  EXPECT_EQ(touching.dead, 1);
}

// Each row changes one thing that keeps a shot and an enemy apart: the shot's side, its
// noCollision, its sparesEnemies, the enemy's invulnerable flag, or the dying state 10. They
// overlap fully, so distance cannot be the reason for a miss.
TEST(ShotCollisions, ShotsAndEnemiesThatAreNeverTested) {
  struct Case {
    std::string name;
    int side;
    uint8_t noCollision, sparesEnemies, invulnerable, state;
  };
  for (const Case& c : {Case{"an enemy's shot", 1, 0, 0, 0, 0}, Case{"no collision", 0, 1, 0, 0, 0},
                        Case{"spares enemies", 0, 0, 1, 0, 0}, Case{"invulnerable enemy", 0, 0, 0, 1, 0},
                        Case{"dying enemy", 0, 0, 0, 0, 10}}) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Enemy& e = EnemyAt(field, 100, 100);
    e.invulnerable = c.invulnerable;
    e.state = c.state;
    e.markCount = 2;
    Bullet& b = Spawn(field, 1, 100, 100, c.side);
    b.noCollision = c.noCollision;
    b.sparesEnemies = c.sparesEnemies;
    // A hit would clear this flag, so finding it still set shows that the shot was turned away
    // before any hit was worked out, not merely that it did no damage.
    field.player.nextHitCritical = 1;
    field.TestShotAgainstEnemies(b);
    EXPECT_EQ(std::vector<int>({e.hp, e.markCount, b.dead, field.player.nextHitCritical}),
              std::vector<int>({1000, 2, 0, 1}));
    EXPECT_TRUE(field.explosions.empty());
  }
  // Side 10 and other sides are tested against enemies.
  for (const int side : {10, 2}) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Enemy& e = EnemyAt(field, 100, 100);
    Bullet& b = Spawn(field, 1, 100, 100, side);
    KitTestQueueRandom({100});
    field.TestShotAgainstEnemies(b);
    EXPECT_LT(e.hp, 1000) << side;
  }
}

// Kind 47 only changes the facing of enemies whose lurable flag is set. It does no damage, makes
// no effect and is not used up, so it can go on luring.
TEST(ShotCollisions, ADecoyTurnsOnlyLurableEnemiesAndHurtsNone) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Enemy& lured = EnemyAt(field, 100, 100);
  Enemy& steady = EnemyAt(field, 110, 100);
  steady.lurable = 0;
  Bullet& decoy = Spawn(field, 47, 50, 100);
  field.TestShotAgainstEnemies(decoy);
  EXPECT_EQ(std::vector<int>({lured.facing, steady.facing}), std::vector<int>({1, 0}));
  EXPECT_EQ(std::vector<int>({lured.hp, steady.hp, decoy.dead}), std::vector<int>({1000, 1000, 0}));
  EXPECT_TRUE(field.explosions.empty());
}

// The shot's dead flag is set by the guard, but the walk over the enemies does not stop there. In
// spawn order the guard comes first, and the enemy behind it still loses the full 9 points.
TEST(ShotCollisions, AGuardDestroysTheShotWhichStillHitsTheNextEnemy) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Enemy& guard = EnemyAt(field, 100, 100);
  guard.guarding = 1;
  Enemy& behind = EnemyAt(field, 105, 100);
  Bullet& b = Spawn(field, 1, 100, 100);
  b.damage = 9;
  std::vector<int> rolls;
  // Each of the twenty guard bursts takes three random numbers in this order, 60 in all, before
  // the hit on the next enemy takes its own. If a burst used one more or one less, the 100 queued
  // last would no longer meet the critical roll.
  for (int i = 0; i < 20; ++i) rolls.insert(rolls.end(), {3, 6, 2});  // vx 1, param 8, variant 4
  for (int roll : rolls) KitTestQueueRandom({roll});
  KitTestQueueRandom({100});  // the hit on the next enemy: no critical
  field.TestShotAgainstEnemies(b);
  EXPECT_EQ(b.dead, 1);
  EXPECT_EQ(guard.hp, 1000);
  EXPECT_EQ(behind.hp, 991);
  const std::vector<int16_t> types = ExplosionTypes(field);
  // This has to be an assertion, since the line below reads twenty elements without looking at the
  // size again.
  ASSERT_GE(types.size(), 20u);
  // The bracket form builds twenty copies of 23, not a list of the two numbers.
  EXPECT_EQ(std::vector<int16_t>(types.begin(), types.begin() + 20), std::vector<int16_t>(20, 23));
  const Explosion& burst = *field.explosions.front();
  EXPECT_EQ(std::vector<float>({burst.x, burst.y, burst.vx, burst.vy, float(burst.param), float(burst.variant)}),
            std::vector<float>({100, 100, 1, 0, 8, 4}));
}

// The rows fill the fields by position and leave out the trailing ones, so the defaults are the
// base case: character 1, no combo, no ghost, no skill. A new field belongs at the end, or
// existing rows would change their meaning.
struct CriticalCase {
  std::string name;
  int roll;
  bool critical;
  uint8_t character = 1;
  uint8_t comboStep = 0;
  uint8_t ghost = 0;
  bool skill35 = false;
  uint8_t nextHitCritical = 0;
};

// A hit is critical when the roll is below the chance. The base is 5, the skill makes it 25, an
// active ghost doubles it, and a pending next-hit critical raises it to 100. The rows sit on both
// sides of these limits: with ghost and skill, 25 * 2 = 50, so 49 succeeds and 50 fails.
TEST(ShotCollisions, CriticalChanceWithForcedRolls) {
  const std::vector<CriticalCase> cases = {
      {"base 5: roll 4", 4, true},
      {"base 5: roll 5", 5, false},
      {"skill (3, 5) 25: roll 24", 24, true, 1, 0, 0, true},
      {"skill (3, 5) 25: roll 25", 25, false, 1, 0, 0, true},
      {"character 2 at combo step 3: roll 19", 19, true, 2, 3},
      {"character 2 at combo step 2: roll 19", 19, false, 2, 2},
      {"character 1 at combo step 3: roll 19", 19, false, 1, 3},
      {"ghost doubles 5: roll 9", 9, true, 1, 0, 1},
      {"ghost doubles 25: roll 49", 49, true, 1, 0, 1, true},
      {"ghost doubles 25: roll 50", 50, false, 1, 0, 1, true},
      {"next hit critical: roll 99", 99, true, 1, 0, 0, false, 1},
      {"next hit critical: roll 100 fails", 100, false, 1, 0, 0, false, 1},
  };
  for (const CriticalCase& c : cases) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    GameState& game = f.game();
    game.character = c.character;
    game.ghostActive = c.ghost;
    if (c.skill35) LearnSkill(game, 3, 5);
    // The combo step counts only for character 2, and of the two steps tried only the third raises
    // the chance enough for a roll of 19.
    field.player.comboStep = c.comboStep;
    field.player.nextHitCritical = c.nextHitCritical;
    Enemy& e = EnemyAt(field, 100, 100);
    Bullet& b = Spawn(field, 1, 100, 100, 0);
    b.damage = 10;
    KitTestQueueRandom({c.roll});
    field.TestShotAgainstEnemies(b);
    // Damage 10 is doubled by a critical, so the remaining points tell which way the roll went.
    EXPECT_EQ(e.hp, c.critical ? 980 : 990);
    EXPECT_EQ(field.player.nextHitCritical, 0);  // cleared by the hit, whatever the roll
  }
}

// The flag has to outlive a shot that touches nobody and be used up by the first one that does.
TEST(ShotCollisions, NextHitCriticalIsClearedByThatHitOnly) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Enemy& e = EnemyAt(field, 100, 100);
  field.player.nextHitCritical = 1;
  Bullet& miss = Spawn(field, 1, 500, 500);
  field.TestShotAgainstEnemies(miss);
  EXPECT_EQ(field.player.nextHitCritical, 1);
  Bullet& hit = Spawn(field, 1, 100, 100);
  hit.damage = 10;
  // The same roll serves both hits. The first is critical because 99 is below 100; for the second
  // the flag is gone and the chance is back at 5, so it takes the plain 10 points.
  KitTestQueueRandom({99, 99});
  field.TestShotAgainstEnemies(hit);
  EXPECT_EQ(e.hp, 980);
  Bullet& next = Spawn(field, 1, 100, 100);
  next.damage = 10;
  field.TestShotAgainstEnemies(next);
  EXPECT_EQ(e.hp, 970);
}

TEST(ShotCollisions, ASwordCriticalSlashesTwiceAsHardWithItsRewards) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Enemy& e = EnemyAt(field, 100, 100);
  field.player.nextHitCritical = 1;
  f.game().comboCount = 0;
  f.game().maxCombo = 0;
  Bullet& b = Spawn(field, 63, 100, 100);
  b.damage = 40;
  // The order of the rolls is part of the rule: the critical roll comes first, then the orb roll
  // that a critical sword hit also makes.
  KitTestQueueRandom({0, 50});  // critical; then no orb
  field.TestShotAgainstEnemies(b);
  // The slash deals 40 * 2 = 80 points.
  EXPECT_EQ(e.hp, 920);
  const std::vector<int16_t> types = ExplosionTypes(field);
  // The impact's sword spark, the critical slash, ten bursts, the hit flash.
  EXPECT_EQ(types.front(), 127);
  // One slash and ten bursts come with the critical. Type 127 before them and 28 after them frame
  // the list, so the order in which the effects are created is fixed too.
  EXPECT_EQ(CountOf(types, 68), 1);
  EXPECT_EQ(CountOf(types, 23), 10);
  EXPECT_EQ(types.back(), 28);
  // The combo through the field's own count: three steps, the best raised.
  EXPECT_EQ(f.game().comboCount, 3);
  // The best combo is raised along with the current one. A plain hit counts one step, as
  // HitSoundsByShotKind shows; this one counts three.
  EXPECT_EQ(f.game().maxCombo, 3);
  const std::vector<int> sounds = f.PlayedSoundEffects();
  EXPECT_EQ(sounds, std::vector<int>({static_cast<int>(SoundEffect::Cri1), static_cast<int>(SoundEffect::KatanaHit1)}));
  EXPECT_TRUE(field.dropItems.empty());
}

// The sound depends on the shot's kind and, for kind 136, on the enemy's type too: it is silent
// against type 31 and rings against type 2. The roll of 100 rules out a critical, so Cri1 is here
// the ordinary hit sound.
TEST(ShotCollisions, HitSoundsByShotKind) {
  struct Case {
    int16_t kind;
    int16_t enemyType;
    std::vector<int> sounds;
  };
  const int cri = static_cast<int>(SoundEffect::Cri1);
  const int katana = static_cast<int>(SoundEffect::KatanaHit1);
  const int katana2 = static_cast<int>(SoundEffect::KatanaHit2);
  for (const Case& c : {Case{1, 2, {cri}}, Case{62, 2, {katana}}, Case{102, 2, {katana}},
                        Case{250, 2, {katana2}}, Case{137, 2, {}}, Case{136, 31, {}}, Case{136, 2, {cri}}}) {
    SCOPED_TRACE(c.kind);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    EnemyAt(field, 100, 100, c.enemyType);
    f.game().comboCount = 0;
    Bullet& b = Spawn(field, c.kind, 100, 100);
    KitTestQueueRandom({100});
    field.TestShotAgainstEnemies(b);
    EXPECT_EQ(f.PlayedSoundEffects(), c.sounds);
    // A silent hit still counts for the combo.
    EXPECT_EQ(f.game().comboCount, 1);
  }
}

// A kill pays the enemy's money plus half the combo, rounded down, and then settles the marks. The
// hit itself is counted first: 20 becomes 21, half of it is 10, and 101 + 10 = 111 pays out as
// three coins.
TEST(ShotCollisions, AKillDropsTheComboAndMoneyInCoinsAndMarksAFullCount) {
  struct Case {
    std::string name;
    int16_t enemyType;
    uint8_t markCount;
    bool skill37;
    bool markedKill;
    size_t coins;
  };
  // Five marks make a marked kill and four do not, while with the skill three are enough. The last
  // row has the same money but an enemy type that drops no coins.
  for (const Case& c : {Case{"five marks", 2, 5, false, true, 3}, Case{"four marks", 2, 4, false, false, 3},
                        Case{"three marks with skill (3, 7)", 2, 3, true, true, 3},
                        Case{"type 5 drops no coins", 5, 0, false, false, 0}}) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    GameState& game = f.game();
    if (c.skill37) LearnSkill(game, 3, 7);
    game.comboCount = 20;  // 21 with the hit: 10 of it in coins
    Enemy& e = EnemyAt(field, 100, 100, c.enemyType);
    e.hp = 1;
    e.moneyValue = 101;  // 111: one 100, one 10 and one 1
    e.markCount = c.markCount;
    Bullet& b = Spawn(field, 1, 100, 100);
    KitTestQueueRandom({100});
    field.TestShotAgainstEnemies(b);
    // A killed enemy stays in the field in state 10, so the reference is still good for the checks
    // below.
    ASSERT_EQ(e.state, 10);
    EXPECT_EQ(e.markedKill != 0, c.markedKill);
    // The marks are cleared by any kill, also when there were too few of them to count.
    EXPECT_EQ(e.markCount, 0);
    std::vector<int16_t> kinds;
    for (DropItem* d : field.dropItems) kinds.push_back(d->type);
    EXPECT_EQ(kinds.size(), c.coins);  // a non-sword kill drops no orb
    if (c.coins == 3) {
      // The largest coin is dropped first: 43 for the 100, 42 for the 10 and 41 for the 1.
      EXPECT_EQ(kinds, std::vector<int16_t>({43, 42, 41}));
    }
  }
}

// Orbs come from a roll made after a sword kill. The skill widens the winning range and changes
// what it yields, and an active ghost rules orbs out.
TEST(ShotCollisions, SwordKillOrbsByRollAndSkill) {
  struct Case {
    bool skill43;
    uint8_t ghost;
    int roll;
    std::vector<int16_t> orbs;
  };
  // Without the skill 17 still wins and 18 does not; with it 20 wins and 28 does not. The last row
  // uses roll 0 to show that the ghost blocks the drop, not an unlucky number.
  for (const Case& c : {Case{true, 0, 20, {12}}, Case{true, 0, 2, {3}}, Case{true, 0, 28, {}},
                        Case{false, 0, 17, {11}}, Case{false, 0, 18, {}}, Case{false, 1, 0, {}}}) {
    SCOPED_TRACE(c.roll);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    if (c.skill43) LearnSkill(f.game(), 4, 3);
    f.game().ghostActive = c.ghost;
    Enemy& e = EnemyAt(field, 100, 100);
    e.hp = 1;
    e.moneyValue = 0;
    // The hit raises the combo to 1, and half of that rounds down to 0. With no money on the enemy
    // either, no coin falls and the list below holds orbs alone.
    f.game().comboCount = 0;
    Bullet& b = Spawn(field, 62, 100, 100);
    KitTestQueueRandom({100, c.roll});  // no critical, the orb roll
    // An orb takes one more random number. It is queued only for the rows that drop one, so that
    // no number is left over in the others.
    if (!c.orbs.empty()) KitTestQueueRandom({2});  // the orb's param
    field.TestShotAgainstEnemies(b);
    std::vector<int16_t> orbs;
    for (DropItem* d : field.dropItems) orbs.push_back(d->type);
    EXPECT_EQ(orbs, c.orbs);
  }
}

// The death handler is called directly, without a shot. It writes the kill into the record slot
// given by the enemy's spawn bytes and adds the gauge value to the ghost meter, for character 1
// but not for character 2.
TEST(ShotCollisions, EnemyDeathRecordsAndTheGhostMeter) {
  struct Case {
    std::string name;
    uint8_t character;
    uint8_t bossPhase;
    int skill;  // learned skill of group 4, 0 none
    int16_t meterBefore;
    int16_t meterAfter;
    uint8_t record;
  };
  // A gauge value of 10 adds 10 as it is, 13 with skill (4, 1) and 7 with skill (4, 2). The record
  // is 1 in the ordinary rows and 2 in boss phases 2 and 3. In the last row 32760 + 10 would leave
  // the 16-bit range, so the meter stops at 32767.
  for (const Case& c : {Case{"character 1", 1, 0, 0, 100, 110, 1},
                        Case{"with skill (4, 1)", 1, 0, 1, 100, 113, 1},
                        Case{"with skill (4, 2)", 1, 0, 2, 100, 107, 1},
                        Case{"boss phase 2", 1, 2, 0, 0, 10, 2},
                        Case{"boss phase 3", 1, 3, 0, 0, 10, 2},
                        Case{"character 2 gains nothing", 2, 0, 0, 100, 100, 1},
                        Case{"the sum saturates", 1, 0, 0, 32760, 32767, 1}}) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    GameState& game = f.game();
    game.character = c.character;
    game.ghostMeter = c.meterBefore;
    if (c.skill != 0) LearnSkill(game, 4, c.skill);
    field.bossPhase = c.bossPhase;
    EnemySpawnBytes bytes{};
    // Byte 10 of the spawn bytes names the slot, which is why entry 7 of the record is checked
    // below.
    bytes[10] = 7;  // defeat slot
    field.SpawnEnemy(1, EnemyType::SmallFairy, 0, 0, 0, bytes);
    Enemy& e = *field.enemies.back();
    e.gaugeValue = 10;
    field.HandleEnemyDeath(e);
    EXPECT_EQ(game.enemyRecordKilled[7], c.record);
    EXPECT_EQ(game.ghostMeter, c.meterAfter);
  }
}

// Slot 40 has no entry in the record, and the handler must then skip the write. Comparing the
// whole array with a copy shows that no other entry was changed instead.
TEST(ShotCollisions, ADefeatSlotOutsideTheRecordsRecordsNothing) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  GameState& game = f.game();
  game.character = 2;
  EnemySpawnBytes bytes{};
  bytes[10] = 40;
  field.SpawnEnemy(1, EnemyType::SmallFairy, 0, 0, 0, bytes);
  const std::vector<uint8_t> before(std::begin(game.enemyRecordKilled), std::end(game.enemyRecordKilled));
  field.HandleEnemyDeath(*field.enemies.back());
  EXPECT_EQ(std::vector<uint8_t>(std::begin(game.enemyRecordKilled), std::end(game.enemyRecordKilled)), before);
}

// A Blade Doll's death moves the human ghost gauge up or down depending on markedKill. The handler
// leaves the enemy in place, so the second half can use the same doll again with the flag cleared.
TEST(ShotCollisions, BladeDollKilledWithAFullMarkSealsIt) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  GameState& game = f.game();
  game.character = 1;
  game.humanGhostRoute = 0;
  game.humanGhostGauge = 199;
  game.ghostMeter = 0;
  field.SpawnEnemy(1, EnemyType::BladeDoll, 300, 300, 0, EnemySpawnBytes{});
  Enemy& doll = *field.enemies.back();
  doll.markedKill = 1;
  doll.gaugeValue = 50;
  field.HandleEnemyDeath(doll);
  EXPECT_EQ(game.humanGhostGauge, 200);
  EXPECT_EQ(game.ghostMeter, 0);  // a full-mark kill gains no meter
  EXPECT_EQ(CountOf(ExplosionTypes(field), 43), 40);

  // Without a full mark: the gauge falls by 4, the meter gains, the heart beats.
  game.humanGhostGauge = 2;
  // The gauge is at 2 and would fall to -2, but it is held at 0. The whole gauge value of 50 goes
  // to the ghost meter this time.
  doll.markedKill = 0;
  field.HandleEnemyDeath(doll);
  EXPECT_EQ(game.humanGhostGauge, 0);
  EXPECT_EQ(game.ghostMeter, 50);
  EXPECT_EQ(game.shakeFrames, 10);
  EXPECT_EQ(CountOf(f.PlayedSoundEffects(), static_cast<int>(SoundEffect::Kodou1)), 1);
}

// A hit takes one point from the player however much damage the shot carries, uses the shot up and
// ends the combo. Poison causes the ailment instead of the loss.
TEST(ShotCollisions, ShotsAgainstThePlayer) {
  struct Case {
    std::string name;
    int16_t kind;
    int side;
    uint8_t debug;
    uint8_t ghost;
    bool hit;
    int hpLoss;
    uint8_t ailment;
  };
  // Sides 0 and 10 belong to the player and pass; sides 1 and 2 hit. In debug mode nothing happens
  // at all. A ghost is still hit by the poison, so the shot and the combo are gone, but the
  // ailment does not start.
  for (const Case& c : {Case{"an enemy shot", 1, 1, 0, 0, true, 1, 0},
                        Case{"the player's own", 1, 0, 0, 0, false, 0, 0},
                        Case{"side 10", 1, 10, 0, 0, false, 0, 0},
                        Case{"side 2 hits both", 1, 2, 0, 0, true, 1, 0},
                        Case{"debug mode", 1, 1, 1, 0, false, 0, 0},
                        Case{"poison", 70, 1, 0, 0, true, 0, 1},
                        Case{"poison as a ghost", 70, 1, 0, 1, true, 0, 0}}) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    GameState& game = f.game();
    game.debugMode = c.debug;
    game.ghostActive = c.ghost;
    game.comboCount = 12;
    Player& p = PlacePlayerWithHp(field, 200, 200, 10);
    Bullet& b = Spawn(field, c.kind, 205, 200, c.side);
    // The damage is deliberately above 1, so that an expected loss of 1 shows that this value is
    // not what is taken off.
    b.damage = 5;
    field.TestShotAgainstPlayer(b);
    EXPECT_EQ(b.dead != 0, c.hit);
    EXPECT_EQ(10 - p.hp, c.hpLoss);
    EXPECT_EQ(game.comboCount, c.hit ? 0 : 12);
    EXPECT_EQ(game.ailmentActive, c.ailment);
  }
}

// Kind 54 has its own sound when it strikes the player. The other two shots lie on the player too
// and must come through unused, one because of its own flag and one because of the player's.
TEST(ShotCollisions, ScytheOnThePlayerRingsAndIntangibleOrNoCollisionPass) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Player& p = PlacePlayer(field, 200, 200);
  Bullet& scythe = Spawn(field, 54, 200, 200, 1);
  field.TestShotAgainstPlayer(scythe);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({static_cast<int>(SoundEffect::Kama2)}));

  Bullet& ghostly = Spawn(field, 1, 200, 200, 1);
  ghostly.noCollision = 1;
  field.TestShotAgainstPlayer(ghostly);
  // Raised only after the noCollision shot has been tested, so that each of the two reasons is
  // tried in turn.
  p.intangible = 1;
  Bullet& passing = Spawn(field, 1, 200, 200, 1);
  field.TestShotAgainstPlayer(passing);
  EXPECT_EQ(std::vector<int>({ghostly.dead, passing.dead}), std::vector<int>({0, 0}));
}

}  // namespace
