// A shot's values at creation: the kind's hit box, radius, damage and flags
// by character, side and upgrade level, the debug damages, the accessory
// bonus and the start of the history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shots/shot_test_support.h"

namespace {

// Box, radius and damage are the expected results and the other members set the scene. The box
// holds offsets from the shot's position, not field coordinates.
struct CreationCase {
  std::string name;
  int16_t kind;
  uint8_t character;
  int levelA, levelB;
  int side;
  uint8_t debug;
  EntityRect box;
  float radius;
  int16_t damage;
};

TEST(BulletCreation, KindTableByCharacterSideAndLevel) {
  // An empty box, radius 6 and damage 1 are what remains when nothing matches: a kind without a
  // row, a number outside the table such as 300 or -5, or kind 62 with character 3. Box and damage
  // can fall back separately, as the slash wave of character 3 shows: it has a real box and radius
  // 45 but damage 1.
  const std::vector<CreationCase> cases = {
      {"melee strike 2 of character 2 at A3", 63, 2, 3, 0, 0, 0, {-43, -43, 43, 43}, 86, 155},
      {"melee strike 2 of character 1 at A0", 63, 1, 0, 0, 0, 0, {-20, -20, 20, 20}, 40, 30},
      {"melee strike of character 2 at A2", 62, 2, 2, 0, 0, 0, {-30, -30, 30, 30}, 60, 170},
      {"melee strike of a third character", 62, 3, 3, 0, 0, 0, {0, 0, 0, 0}, 6, 1},
      {"slash wave of character 1 at A1", 234, 1, 1, 0, 0, 0, {-19, -19, 19, 19}, 35, 150},
      {"slash wave of character 3 at A3", 234, 3, 3, 0, 0, 0, {-24, -24, 24, 24}, 45, 1},
      {"flash strike halved at B2", 67, 1, 0, 2, 0, 0, {-10, -10, 10, 10}, 10, 37},
      {"large blast of the player's side at B2", 238, 1, 0, 2, 0, 0, {-20, -20, 20, 20}, 130, 41},
      {"large blast of an enemy at B2", 238, 1, 0, 2, 1, 0, {-20, -20, 20, 20}, 130, 1},
      {"player blast of character 2 on side 0", 237, 2, 0, 2, 0, 0, {-40, -40, 40, 40}, 80, 80},
      {"player blast of character 1 at B1", 237, 1, 0, 1, 0, 0, {-40, -40, 40, 40}, 80, 33},
      {"sword wave of side 0 at A3 keeps the row's last", 80, 1, 3, 0, 0, 0, {-25, -25, 25, 25}, 50, 200},
      {"sword wave of an enemy", 80, 1, 3, 0, 1, 0, {-20, -20, 20, 20}, 50, 1},
      {"straight shot of character 3", 1, 3, 0, 0, 1, 0, {-10, -10, 10, 10}, 6, 50},
      {"rising strike of character 2 at A1", 64, 2, 1, 0, 1, 0, {-20, -20, 20, 20}, 30, 140},
      {"shock wave at A2", 243, 1, 2, 0, 1, 0, {-20, -20, 20, 20}, 140, 250},
      {"bursting fireball fast has no row", 46, 1, 0, 0, 0, 0, {0, 0, 0, 0}, 6, 1},
      {"spear trail has no row", 120, 1, 0, 0, 0, 0, {0, 0, 0, 0}, 6, 1},
      {"a kind past 250", 300, 1, 0, 0, 0, 0, {0, 0, 0, 0}, 6, 1},
      {"a negative kind", -5, 1, 0, 0, 0, 0, {0, 0, 0, 0}, 6, 1},
      {"debug spinning orb", 121, 1, 0, 0, 1, 1, {-25, -25, 25, 25}, 15, 30000},
      {"debug fire spell", 101, 1, 0, 0, 1, 1, {-25, -25, 25, 25}, 25, 20000},
      {"debug melee strike of character 1", 62, 1, 0, 0, 1, 1, {-10, -10, 10, 10}, 25, 10000},
      {"debug melee strike of a third character", 62, 3, 0, 0, 1, 1, {0, 0, 0, 0}, 6, 1},
  };
  for (const CreationCase& c : cases) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    GameState& game = f.game();
    // Character, debug mode and levels have to be in place before the spawn, because the shot
    // takes its values from them at creation.
    game.character = c.character;
    game.debugMode = c.debug;
    SetUpgradeLevels(game, c.levelA, c.levelB);
    const Bullet& b = Spawn(field, c.kind, 10, 20, c.side);
    // The shot stands at (10, 20) while the expected boxes are centred on zero, which shows that
    // the position is not added in.
    const EntityRect box = b.GetHitRectOffsets();
    EXPECT_EQ(std::vector<int>({box.left, box.top, box.right, box.bottom}),
              std::vector<int>({c.box.left, c.box.top, c.box.right, c.box.bottom}));
    EXPECT_EQ(b.radius, c.radius);
    EXPECT_EQ(b.damage, c.damage);
  }
}

TEST(BulletCreation, FlagsOfTheKinds) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // The flags are independent of each other and of the damage: kinds 249 and 71 share the same
  // flags but differ in damage, 1 against 0. Kind 0 is the plain case with no flag set.
  struct FlagCase {
    int16_t kind;
    uint8_t noCollision, sparesEnemies, uncancellable;
    int16_t damage;
  };
  for (const FlagCase& c : {FlagCase{55, 0, 0, 1, 1}, FlagCase{60, 0, 1, 0, 0},
                            FlagCase{249, 1, 0, 1, 1}, FlagCase{71, 1, 0, 1, 0},
                            FlagCase{0, 0, 0, 0, 1}}) {
    SCOPED_TRACE(c.kind);
    const Bullet& b = Spawn(field, c.kind, 0, 0, 1);
    EXPECT_EQ(std::vector<int>({b.noCollision, b.sparesEnemies, b.uncancellable, b.damage}),
              std::vector<int>({c.noCollision, c.sparesEnemies, c.uncancellable, c.damage}));
  }
}

TEST(BulletCreation, ConstructionKeepsTheArgumentsAndZeroesTheRest) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // After the position come angle, speed, side, speed factor, param, variant and turn rate. The
  // fractions are exact in binary and nearly all values differ, so plain equality works and two
  // swapped arguments would show up.
  field.SpawnBullet(BulletKind::Pellet, 3.5f, -7.25f, 1.25f, 4, 1, 0.75f, 200, 2.5f, 0.125f);
  const Bullet& b = *field.bullets.back();
  EXPECT_EQ(b.owner, &field);
  EXPECT_EQ(b.param, 200);
  EXPECT_EQ(std::vector<float>({b.angle, b.speed, b.speedFactor, b.variant, b.turnRate}),
            std::vector<float>({1.25f, 4, 0.75f, 2.5f, 0.125f}));
  // Working fields that the updates count up or accumulate into must start at zero; level and hp
  // are the exceptions below and start at 1.
  EXPECT_EQ(std::vector<float>({b.velocityX, b.velocityY, b.anchorX, b.anchorY, b.workValue,
                                float(b.step), float(b.counterA), float(b.counterB),
                                float(b.frame), float(b.timer), float(b.facing), float(b.dead)}),
            std::vector<float>(12, 0.0f));
  EXPECT_EQ(b.level, 1);
  EXPECT_EQ(b.hp, 1);
}

// Base damage follows from kind, character and levelA; the accessories, the side and the player's
// hp then decide whether it is scaled.
struct ScalingCase {
  std::string name;
  int16_t kind;
  uint8_t character;
  int levelA;
  int side;
  std::vector<int16_t> accessories;
  bool fullHp;
  int16_t damage;
};

TEST(BulletCreation, AccessoryBonusInDoubleTruncatedAfterEachFactor) {
  // The result is cut to a whole number after the first factor: accessory 8 turns 140 into 160,
  // and 21 then doubles that to exactly 320. Factors multiply, as the straight shot shows: 20
  // unscaled, 25 with accessory 6, 40 with 7 and 50 with both. Sides 1 and 10 keep the base damage
  // whatever is equipped.
  const std::vector<ScalingCase> cases = {
      {"rising strike, no accessory", 64, 2, 1, 0, {}, true, 140},
      {"rising strike with 8", 64, 2, 1, 0, {8}, true, 160},
      {"rising strike with 8 and 21", 64, 2, 1, 0, {8, 21}, true, 320},
      {"big shot with 1 at full hp", 40, 1, 0, 0, {1}, true, 72},
      {"big shot with 1 below full hp", 40, 1, 0, 0, {1}, false, 60},
      {"straight shot with 6", 1, 1, 0, 0, {6}, true, 25},
      {"straight shot with 7", 1, 1, 0, 0, {7}, true, 40},
      {"straight shot with 6 and 7", 1, 1, 0, 0, {6, 7}, true, 50},
      {"melee strike with 8", 62, 1, 2, 0, {8}, true, 114},
      {"side 1 is never scaled", 1, 1, 0, 1, {7, 21}, true, 20},
      {"side 10 is never scaled", 64, 2, 1, 10, {21}, true, 140},
  };
  for (const ScalingCase& c : cases) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    GameState& game = f.game();
    game.character = c.character;
    SetUpgradeLevels(game, c.levelA, 0);
    // The accessories fill the slots from the front, and like the levels they must be set before
    // the spawn to have an effect.
    for (size_t i = 0; i < c.accessories.size(); ++i) game.equippedAccessories[i] = c.accessories[i];
    field.player.maxHp = 10;
    // One point below the maximum is enough to lose the bonus of accessory 1: the big shot does 72
    // at 10 of 10 and its plain 60 at 9 of 10.
    field.player.hp = c.fullHp ? 10 : 9;
    EXPECT_EQ(Spawn(field, c.kind, 0, 0, c.side).damage, c.damage);
  }
}

TEST(BulletCreation, TheOverrideByteCountsAsTheHighestLevelB) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  f.game().character = 1;
  // This test sets no levels itself; the nonzero byte alone leads to the damages of level 2.
  f.game().upgradeLevelOverride = 7;
  EXPECT_EQ(Spawn(field, 65).damage, 105);   // row 57 at level 2
  EXPECT_EQ(Spawn(field, 102).damage, 9);
}

TEST(BulletCreation, HistoryHoldsTheStartThenEachFramesEndPosition) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& b = Spawn(field, 2, 40, 50);
  // A new shot has no past, so all five entries are filled with its start position and whatever
  // reads the history finds no stray points at (0, 0).
  EXPECT_EQ(std::vector<float>(b.history.x, b.history.x + 5), std::vector<float>(5, 40.0f));
  EXPECT_EQ(std::vector<float>(b.history.y, b.history.y + 5), std::vector<float>(5, 50.0f));
  // Entry 0 is the newest. The position set during the frame lands there and the older ones move
  // up by one, so after one frame a single entry differs from the start.
  f.RunFrames(1, [&](int, SceneField&) { b.x = 41, b.y = 52; });
  EXPECT_EQ(std::vector<float>(b.history.x, b.history.x + 5), std::vector<float>({41, 40, 40, 40, 40}));
  EXPECT_EQ(std::vector<float>(b.history.y, b.history.y + 5), std::vector<float>({52, 50, 50, 50, 50}));
}

}  // namespace
