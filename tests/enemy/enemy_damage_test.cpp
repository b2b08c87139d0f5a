// Damage, the phases of the multi-phase bosses and the start of a death.
#include <gtest/gtest.h>

#include <cstring>

#include "enemy_test_support.h"
#include "platform/kit_test_control.h"
#include "player/shots/bullet.h"

namespace {

// Type 61 starts with its invulnerable flag set. The refused hit returns false and also leaves
// hpBarTimer at 0, so a shot that does nothing does not bring up the HP bar.
TEST(EnemyDamage, AnInvulnerableEnemyIgnoresTheHit) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  Enemy& e = Spawn(field, 61);
  EXPECT_FALSE(e.TakeDamage(50));
  EXPECT_EQ(e.hp, 10);
  EXPECT_EQ(e.hpBarTimer, 0);
}

// A hit that empties a phase raises the level and refills hp and maxHp from the next phase at
// once, so one enemy is carried through the whole list. Type 30 takes 1500, stands at level 2 with
// 2000, and only the fourth emptying hit, for 3000, returns true.
TEST(EnemyDamage, MultiPhaseBossesTakeTheirPhasesThenDie) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  const struct {
    int16_t type;
    std::vector<int> phases;  // hit points of levels 1, 2, ...
  } cases[] = {
      {30, {1500, 2000, 2400, 3000}},
      {32, {2000, 2800, 3200, 3800}},
      {34, {4000, 4500, 5000, 4000, 8000}},
  };
  for (const auto& c : cases) {
    Enemy& e = Spawn(field, c.type);
    for (size_t i = 0; i < c.phases.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << " phase " << i + 1);
      ASSERT_EQ(e.hp, c.phases[i]);
      ASSERT_EQ(e.maxHp, c.phases[i]);
      // Both fields get values the phase change must overwrite, so the later checks for 0 and 1
      // cannot pass on leftovers.
      e.timerC = 9;
      e.stateInit = 0;
      const bool killed = e.TakeDamage(e.hp);
      EXPECT_EQ(e.hpBarTimer, 180);
      if (i + 1 < c.phases.size()) {
        EXPECT_FALSE(killed);
        EXPECT_EQ(e.level, i + 2);
        EXPECT_EQ(e.state, EnemyState::PhaseChange);
        EXPECT_EQ(e.stateInit, 1);
        EXPECT_EQ(e.timerC, 0);
      } else {
        EXPECT_TRUE(killed);
        EXPECT_EQ(e.state, EnemyState::Dying);
      }
    }
  }
}

// With hp already at 0, each hit of 1 raises the level but brings hp no higher than 0, so the next
// hit empties it again. Three hits give levels 2, 3 and 4, and the fourth kills.
TEST(EnemyDamage, TypeThirtyOneAtZeroChangesPhaseOnEveryHitAndDiesAtLevelFour) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  Enemy& e = Spawn(field, 31);
  e.hp = 0;
  for (int level = 2; level <= 4; ++level) {
    EXPECT_FALSE(e.TakeDamage(1));
    EXPECT_EQ(e.level, level);
    EXPECT_LE(e.hp, 0);
    EXPECT_EQ(e.state, EnemyState::PhaseChange);
  }
  EXPECT_TRUE(e.TakeDamage(1));
  EXPECT_EQ(e.state, EnemyState::Dying);
}

TEST(EnemyDamage, AKillStartsTheDeathWithItsSoundsAndReward) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  const struct {
    int16_t type;
    std::vector<int> sounds;
    bool reward;
  } cases[] = {
      {2, {19}, false}, {3, {0}, false}, {79, {}, false}, {80, {}, true}, {95, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The field and the game state are shared by the cases, so shots, the trace and the ailment
    // are set afresh before each kill.
    field.bullets.Clear();
    kit_harness::ClearTrace();
    f.game().ailmentActive = 1;
    f.game().ailmentTimer = 40;
    Enemy& e = Spawn(field, c.type, 1, 250.0f, 60.0f);
    // These start away from 0 to show that the start of a death resets them.
    e.frame = 5;
    e.fadeAlpha = 7;
    e.timerE = 3;
    EXPECT_TRUE(e.TakeDamage(30000));
    EXPECT_EQ(e.state, EnemyState::Dying);
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.fadeAlpha, 0);
    EXPECT_EQ(e.timerE, 0);
    EXPECT_LT(e.hp, 0);  // nothing clamps the hit points
    EXPECT_EQ(f.PlayedSoundEffects(), c.sounds);
    if (c.reward) {
      ASSERT_EQ(field.bullets.size(), 1u);
      EXPECT_EQ(field.bullets.front()->type, 90);
      EXPECT_EQ(field.bullets.front()->x, 250.0f);
      EXPECT_EQ(field.bullets.front()->y, 60.0f);
      EXPECT_EQ(f.game().ailmentActive, 0);
      EXPECT_EQ(f.game().ailmentTimer, 0);
    } else {
      EXPECT_TRUE(field.bullets.empty());
      EXPECT_EQ(f.game().ailmentActive, 1);
    }
  }
}

// The queued draw picks the voice on a hit: 29 gives 46, 30 and 59 give 48, and 60 gives silence.
// The last case shows that a killing hit speaks by the same rule.
TEST(EnemyDamage, TheSecondCharacterBossSpeaksOnThreeDrawsInTen) {
  FieldFixture f;
  SceneField& field = EmptyFieldWithPlayer(f);
  Enemy& e = Spawn(field, 89);
  const struct {
    int draw;
    int16_t damage;
    std::vector<int> voices;
  } cases[] = {
      {29, 1, {46}}, {30, 1, {48}}, {59, 1, {48}}, {60, 1, {}}, {0, 30000, {46}},
  };
  for (const auto& c : cases) {
    kit_harness::ClearTrace();
    KitTestQueueRandom({c.draw});
    e.TakeDamage(c.damage);
    EXPECT_EQ(f.PlayedVoices(VoiceTableKind::Second), c.voices) << c.draw;
  }
  EXPECT_EQ(e.state, EnemyState::Dying);
}

TEST(EnemyDamage, SealsAreRecordedByAreaAndTheFifthRaisesTheBanner) {
  FieldFixture f;
  GameState& game = f.game();
  const uint8_t none[5] = {};
  // Seals go into the fixture's game state, while banners gather in this one scene across all the
  // short-lived enemies built on it.
  RecordingWorld scene;
  // Area 5 has no seal of its own, so the kill there must leave all five bytes at 0.
  game.areaId = 5;
  Enemy(scene, 24, 1, 0, 0, 0, EnemySpawnBytes{}).TakeDamage(100);
  EXPECT_EQ(std::memcmp(game.dollsSealed, none, 5), 0);

  for (uint8_t area : {12, 3, 1, 4}) {
    game.areaId = area;
    EXPECT_TRUE(Enemy(scene, 24, 1, 0, 0, 0, EnemySpawnBytes{}).TakeDamage(100));
  }
  EXPECT_EQ(game.dollsSealed[0], 1);
  EXPECT_EQ(game.dollsSealed[2], 0);
  EXPECT_TRUE(scene.banners.empty());
  // Four seals are set by now and slot 2 is still empty, so this kill completes the five and posts
  // the first banner.
  game.areaId = 2;
  Enemy(scene, 24, 1, 0, 0, 0, EnemySpawnBytes{}).TakeDamage(100);
  ASSERT_EQ(scene.banners.size(), 1u);
  EXPECT_EQ(scene.banners[0].kind, 28);
  EXPECT_EQ(scene.banners[0].value, 0);
  // Again on a later seal while all five stay set.
  Enemy(scene, 24, 1, 0, 0, 0, EnemySpawnBytes{}).TakeDamage(100);
  EXPECT_EQ(scene.banners.size(), 2u);
}

}  // namespace
