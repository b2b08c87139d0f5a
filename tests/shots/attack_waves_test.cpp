// The player's wave, blast and spell attacks run frame by frame on an empty
// field: the sweep, slash and shock waves, the blast areas, the pillar spell,
// the dark seed and sphere and the thrown blade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/content_tables.h"
#include "enemy/enemy.h"
#include "platform/kit_test_control.h"
#include "shots/shot_test_support.h"

namespace {

constexpr int kWallSound = 28;

// The last argument is the side: 1 opposes the attacks under test, which are on side 0. The
// returned reference has to stay valid while later bullets are spawned and ticked.
Bullet& EnemyPellet(SceneField& field, float x, float y) { return Spawn(field, 0, x, y, 1); }

// A running frame sweeps at the current position first and moves afterwards, so the first sweep is
// at x 300 and the nth at 300 + (n - 1) steps.
TEST(SweepWave, SweepsAsItMovesAndEndsAfterElevenRunningFrames) {
  struct Case {
    int character;
    bool skill;
    float angle;
    float radius;
    float step;
  };
  const Case cases[] = {
      {1, false, kShotLeft, 30, -5},
      {1, true, 0.0f, 45, 5},
      // A hair above the left-facing angle still counts as right.
      {2, false, std::nextafter(kShotLeft, 4.0f), 55, 5},
  };
  for (const Case& c : cases) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    f.game().character = static_cast<uint8_t>(c.character);
    // For character 1 this skill widens the radius from 30 to 45; character 2 has 55 without it.
    if (c.skill) LearnSkill(f.game(), 3, 6);
    Bullet& wave = Spawn(field, 231, 300, 200, 0, c.angle);
    EXPECT_EQ(wave.radius, c.radius);
    EXPECT_EQ(wave.noCollision, 1);
    Bullet& inside = EnemyPellet(field, 300 + c.radius, 200);       // touches the first circle
    // Touches only the fourth sweep, three steps on (a pellet's radius is 6).
    const float ahead = c.step > 0 ? 1.0f : -1.0f;
    // In the first case the pellet is at 300 - 15 - 36 = 249. The third sweep, at 290, is 41 away
    // and misses; the fourth, at 285, is exactly 30 + 6 away, and that counts as a touch.
    Bullet& later = EnemyPellet(field, 300 + c.step * 3 + ahead * (c.radius + 6), 200);
    Bullet& own = Spawn(field, 0, 300, 200, 0);
    Tick(wave, field);
    EXPECT_EQ(inside.dead, 1);
    EXPECT_EQ(later.dead, 0);
    EXPECT_EQ(own.dead, 0);
    EXPECT_EQ(wave.x, 300 + c.step);
    Tick(wave, field, 3);  // the fourth sweep is at 300 + 3 steps
    EXPECT_EQ(later.dead, 1);

    // Paused frames neither move nor age it.
    field.overlayMode = 1;
    Tick(wave, field, 20);
    EXPECT_EQ(wave.frame, 4);
    EXPECT_EQ(wave.dead, 0);
    field.overlayMode = 0;
    // Four running frames are behind it, so these six make ten. The eleventh still moves the wave
    // before it ends, which gives x 355 going right and 245 going left.
    Tick(wave, field, 6);
    EXPECT_EQ(wave.dead, 0);
    Tick(wave, field);
    EXPECT_EQ(wave.dead, 1);
    EXPECT_EQ(wave.x, 300 + 11 * c.step);
  }
}

// Hitting blocks neither stops nor shortens the wave: x grows by one full step in each of the 11
// frames, to 254 for kind 234 and 210 for kind 235.
TEST(SlashWave, BreaksEveryBlockOfARowAndFliesOn) {
  struct Case {
    int16_t kind;
    float step;
  };
  for (const Case& c : {Case{234, 14}, Case{235, 10}}) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    for (int cell = 3; cell < 6; ++cell) field.SpawnBlock(35, cell, 5);
    Bullet& wave = Spawn(field, c.kind, 100, 220, 0, 0.0f);
    std::vector<int> contactFrames;
    std::vector<int> wallSounds;
    for (int i = 1; i <= 11; ++i) {
      // The sound list keeps growing through the test, so a frame had a block contact when the
      // count is higher after its tick than before it.
      const int before = CountOf(f.PlayedSoundEffects(), kWallSound);
      Tick(wave, field);
      EXPECT_EQ(wave.x, 100 + c.step * i) << c.kind;
      if (CountOf(f.PlayedSoundEffects(), kWallSound) > before) contactFrames.push_back(i);
      EXPECT_EQ(wave.dead, i == 11 ? 1 : 0) << c.kind << " frame " << i;
    }
    for (const Block* block : field.blocks) EXPECT_EQ(block->dead, 1) << c.kind;
    EXPECT_FALSE(contactFrames.empty());
    // One wall sound in each contact frame.
    EXPECT_EQ(CountOf(f.PlayedSoundEffects(), kWallSound), static_cast<int>(contactFrames.size()));

    // Only the left-facing angle itself sends it left.
    Bullet& left = Spawn(field, c.kind, 100, 600, 0, kShotLeft);
    Tick(left, field);
    EXPECT_EQ(left.x, 100 - c.step);
  }
}

// Both kinds live for one running frame. A paused tick must not use that frame up, or the blast
// would be gone before its hit test.
TEST(BlastAreas, OneHitTestThenGone) {
  for (int16_t kind : {int16_t{237}, int16_t{238}}) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& blast = Spawn(field, kind, 100, 100);
    field.overlayMode = 1;
    Tick(blast, field);
    EXPECT_EQ(blast.dead, 0) << kind;
    field.overlayMode = 0;
    Tick(blast, field);
    EXPECT_EQ(blast.dead, 1) << kind;
  }
}

TEST(ShockWave, TwoRunningFramesWithItsSoundInTheFirst) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.SpawnBlock(35, 2, 2);
  Bullet& wave = Spawn(field, 243, 100, 100);
  Tick(wave, field);
  EXPECT_EQ(wave.dead, 0);
  const std::vector<int> sounds = f.PlayedSoundEffects();
  ASSERT_FALSE(sounds.empty());
  // Sound 72 comes first in the list, so the wave starts its own sound before it tests the blocks.
  EXPECT_EQ(sounds.front(), 72);
  EXPECT_EQ(CountOf(sounds, kWallSound), 1);
  EXPECT_EQ(field.blocks.back()->dead, 1);
  Tick(wave, field);
  EXPECT_EQ(wave.dead, 1);
  EXPECT_EQ(CountOf(f.PlayedSoundEffects(), 72), 1);
}

// The upgrade level sets the number of circles swept, the frames with a flash and the lifetime.
// The sweeps all happen in the first running frame, while the flashes are spread over frames 1, 3,
// 5 and, at level 2, 7.
TEST(SpellPillar, SweepsFlashesAndLivesByLevel) {
  struct Case {
    int level;
    int sweeps;
    std::vector<int> flashFrames;
    int lifetime;
  };
  const Case cases[] = {
      {0, 4, {1, 3, 5}, 120},
      {1, 4, {1, 3, 5}, 180},
      {2, 5, {1, 3, 5, 7}, 240},
  };
  for (const Case& c : cases) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    SetUpgradeLevels(f.game(), 0, c.level);
    Bullet& pillar = Spawn(field, 244, 400, 400, 0, 1.0f);  // any angle but 0 faces left
    std::vector<Bullet*> targets;
    // One pellet for each possible circle, from below the pillar's origin upwards. Levels 0 and 1
    // reach the first four, level 2 the fifth as well, and the sixth is out of reach at any of
    // these levels.
    for (float dy : {40.0f, -5.0f, -50.0f, -90.0f, -130.0f, -170.0f}) targets.push_back(&EnemyPellet(field, 400, 400 + dy));
    Tick(pillar, field);
    EXPECT_EQ(CountOf(f.PlayedSoundEffects(), 82), 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(targets[i]->dead, i < c.sweeps ? 1 : 0) << c.level << " circle " << i;

    std::vector<int> glyphFrames;
    std::vector<float> glyphHeights;
    std::vector<float> flashTops;
    // Files the explosions of one frame and then empties the list, so that none is counted again
    // in the next frame. A flash frame gives one explosion of type 242 and two of type 172.
    auto collect = [&](int frame) {
      for (const Explosion* e : field.explosions) {
        if (e->type == 242) {
          glyphFrames.push_back(frame);
          glyphHeights.push_back(400 - e->y);
          EXPECT_EQ(e->param, 3);
          EXPECT_EQ(e->variant, 1);
        }
        if (e->type == 172) {
          EXPECT_EQ(e->param, c.lifetime);
          flashTops.push_back(e->y);
        }
      }
      field.explosions.Clear();
    };
    collect(1);
    // It lives its lifetime in running frames: the first update counted.
    for (int frame = 2; frame < c.lifetime; ++frame) {
      Tick(pillar, field);
      collect(frame);
      ASSERT_EQ(pillar.dead, 0) << c.level << " frame " << frame;
    }
    // At level 0 this is running frame 120: one tick before the loop, 118 in it and this one.
    Tick(pillar, field);
    EXPECT_EQ(pillar.dead, 1);
    EXPECT_EQ(glyphFrames, c.flashFrames);
    EXPECT_EQ(flashTops.size(), 2 * c.flashFrames.size());
    // Glyph heights above the origin. Three flashes use 0, 45 and 90; the fourth, at level 2,
    // repeats 90.
    std::vector<float> heights = {0, 45, 90, 90};
    heights.resize(c.flashFrames.size());
    EXPECT_EQ(glyphHeights, heights);
    EXPECT_EQ(CountOf(f.PlayedSoundEffects(), 82), 1);
  }
}

TEST(SpellPillar, UnderAWindowItSoundsOnceAndSweepsNothing) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  field.overlayMode = 1;
  Bullet& pillar = Spawn(field, 244, 400, 400, 0, 0.0f);
  Bullet& pellet = EnemyPellet(field, 400, 395);
  // Paused ticks play the sound once and leave frame at 1. Sweep and flashes wait for the first
  // running frame, so a window opened at the cast does not swallow the spell.
  Tick(pillar, field, 3);
  EXPECT_EQ(f.PlayedSoundEffects(), std::vector<int>({82}));
  EXPECT_EQ(pillar.frame, 1);
  EXPECT_EQ(pellet.dead, 0);
  EXPECT_TRUE(field.explosions.empty());
  field.overlayMode = 0;
  Tick(pillar, field);
  EXPECT_EQ(pellet.dead, 1);
  ASSERT_FALSE(field.explosions.empty());
  EXPECT_EQ(field.explosions.back()->variant, 0);  // angle 0 faces right
}

TEST(DarkSeed, FliesThenGrowsIntoTheSphere) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  Bullet& seed = Spawn(field, 232, 100, 300, 0, kShotLeft, 4);
  // The seed moves 4 a frame for 26 frames, to x = 100 - 104 = -4, then stands still through frame
  // 35. Frame 36 replaces it with the sphere at the same place.
  for (int i = 1; i <= 35; ++i) {
    Tick(seed, field);
    EXPECT_EQ(seed.x, 100 - 4 * std::min(i, 26)) << i;
    EXPECT_EQ(seed.dead, 0);
    // The list is emptied at the end of each pass, so back() can only be an explosion of this
    // frame.
    const bool wave = !field.explosions.empty() && field.explosions.back()->type == 49;
    EXPECT_EQ(wave, i == 25) << i;
    if (wave) {
      EXPECT_EQ(field.explosions.back()->param, 5);
    }
    field.explosions.Clear();
  }
  Tick(seed, field);
  EXPECT_EQ(seed.dead, 1);
  const Bullet& sphere = *field.bullets.back();
  EXPECT_EQ(sphere.type, 233);
  EXPECT_EQ(sphere.x, seed.x);
  EXPECT_EQ(sphere.y, 300);
  EXPECT_EQ(sphere.side, 0);
}

// At level 1 the sphere takes 40 hit points from enemies closer than 150, on steps 30, 60 and so
// on up to 240, and ends on step 241.
TEST(DarkSphere, HurtsQualifyingEnemiesOnEveryThirtiethStep) {
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  SetUpgradeLevels(f.game(), 0, 1);
  struct Target {
    int16_t type;
    float dx;
    int16_t hp;
    int16_t hpAfterFirst;
  };
  const Target targets[] = {
      {2, 149, 500, 460},  // inside the reach of 150
      {2, 150, 500, 500},  // at it: out
      {13, 10, 500, 500},  // types 13 and 40 are never hurt by it
      {40, 10, 500, 500},
      {2, 10, 0, 0},       // no hit points left
  };
  std::vector<Enemy*> enemies;
  for (const Target& t : targets) {
    field.SpawnEnemy(1, static_cast<EnemyType>(t.type), 500 + t.dx, 300, 0, EnemySpawnBytes{});
    enemies.push_back(field.enemies.back());
    enemies.back()->hp = t.hp;
    // Cleared by hand so that the hit on step 30 does not depend on the state a spawn leaves.
    enemies.back()->invulnerable = 0;
  }
  Bullet& sphere = Spawn(field, 233, 500, 300);
  std::vector<int> soundFrames;
  for (int step = 1; step <= 240; ++step) {
    const size_t before = f.PlayedSoundEffects().size();
    Tick(sphere, field);
    const std::vector<int> sounds = f.PlayedSoundEffects();
    if (sounds.size() > before) {
      // Both sounds start in the same step, 60 before 61, and the pair comes back every 96 steps:
      // 1, 97, 193.
      EXPECT_EQ(std::vector<int>(sounds.begin() + static_cast<long>(before), sounds.end()), std::vector<int>({60, 61}));
      soundFrames.push_back(step);
    }
    if (step == 30) {
      for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(enemies[i]->hp, targets[i].hpAfterFirst) << i;
    }
    ASSERT_EQ(sphere.dead, 0) << step;
  }
  // Eight hits in 240 steps: 500 - 320 = 180.
  EXPECT_EQ(enemies[0]->hp, 500 - 8 * 40);
  EXPECT_EQ(soundFrames, std::vector<int>({1, 97, 193}));
  // Emptied so that back() below is an explosion of the ending tick.
  field.explosions.Clear();
  Tick(sphere, field);
  EXPECT_EQ(sphere.dead, 1);
  ASSERT_FALSE(field.explosions.empty());
  EXPECT_EQ(field.explosions.back()->type, 241);
  EXPECT_EQ(field.explosions.back()->param, 4);
}

TEST(DarkSphere, TheLevelIsReadEachFrame) {
  // Level 0 would end it once its step exceeds 180; raised before then, it
  // lives to level 2's 360 and ends with level 2's spark shower.
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  SetUpgradeLevels(f.game(), 0, 0);
  Bullet& sphere = Spawn(field, 233, 500, 300);
  Tick(sphere, field, 180);
  EXPECT_EQ(sphere.dead, 0);
  SetUpgradeLevels(f.game(), 0, 2);
  // Steps 181 to 360. A level stored at the spawn would have ended the sphere on the first of
  // them.
  Tick(sphere, field, 180);
  EXPECT_EQ(sphere.dead, 0);
  Tick(sphere, field);
  EXPECT_EQ(sphere.dead, 1);
  EXPECT_EQ(field.explosions.back()->param, 5);
}

// The angle in radians is cut, not rounded, to a whole degree and wrapped into 0 to 359: 20.0 is
// 1145.9 degrees, so 1145 - 3 * 360 = 65, and -1.0 is -57 + 360 = 303. The tables hold sine and
// cosine times 1000.
TEST(ThrownBlade, MovesByTheSineAndCosineOfItsWholeDegree) {
  struct Case {
    float angle;
    int degree;
  };
  const Case cases[] = {{0.0f, 0}, {kShotDown, 270}, {kShotUp, 90}, {-1.0f, 303}, {0.75f * kShotPi, 135}, {20.0f, 65}};
  for (const Case& c : cases) {
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    Bullet& blade = Spawn(field, 250, 400, 300, 0, c.angle, 20);
    Tick(blade, field);
    EXPECT_EQ(blade.x, 400 + 20 * SineTable[c.degree] / 1000) << c.angle;
    EXPECT_EQ(blade.y, 300 + 20 * CosineTable[c.degree] / 1000) << c.angle;
    EXPECT_EQ(blade.frame, 1);
    Tick(blade, field);
    // frame is back at 0 after the second tick, so it does not count the blade's age.
    EXPECT_EQ(blade.frame, 0);
  }
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  // x follows the sine and y the cosine, so angle 0 flies down the screen, and kShotDown, 270
  // degrees with sine -1000, flies left.
  Bullet& down = Spawn(field, 250, 400, 300, 0, 0.0f, 20);
  Tick(down, field);
  EXPECT_EQ(down.y, 320);
  Bullet& left = Spawn(field, 250, 400, 300, 0, kShotDown, 20);
  Tick(left, field);
  EXPECT_EQ(left.x, 380);
  EXPECT_EQ(left.y, 300);

  // A block ends it; paused, it stays.
  field.SpawnBlock(35, 10, 9);
  Bullet& blocked = Spawn(field, 250, 420, 340, 0, 0.0f, 20);
  field.overlayMode = 1;
  Tick(blocked, field, 3);
  EXPECT_EQ(blocked.y, 340);
  field.overlayMode = 0;
  Tick(blocked, field);
  EXPECT_EQ(blocked.dead, 1);
}


// Override 9 has to give level 2's values throughout: the pillar ends by frame 240, and the sphere
// lives 360 steps and ends on the next.
TEST(DarkSphere, AnOverriddenLevelAboveTwoActsAsTwo) {
  // The debug override may hold any level; the sphere's reach and damage
  // and the pillar's lifetime stop at level 2's.
  FieldFixture f;
  SceneField& field = EmptyShotField(f);
  f.game().upgradeLevelOverride = 9;
  // The enemy is 240 from the sphere: outside level 1's reach of 150, inside level 2's 250.
  field.SpawnEnemy(1, EnemyType::SmallFairy, 740, 300, 0, EnemySpawnBytes{});
  Enemy& far = *field.enemies.back();
  far.hp = 500;
  far.invulnerable = 0;
  Bullet& sphere = Spawn(field, 233, 500, 300);
  Bullet& pillar = Spawn(field, 244, 100, 400);
  // Tick advances just the bullet it is given, so the sphere is still at its start after these 240
  // frames.
  for (int i = 0; i < 240; ++i) Tick(pillar, field);
  EXPECT_EQ(pillar.dead, 1);
  Tick(sphere, field, 30);
  EXPECT_EQ(far.hp, 440);  // level 2: 60 within 250
  Tick(sphere, field, 330);
  EXPECT_EQ(sphere.dead, 0);
  Tick(sphere, field);
  EXPECT_EQ(sphere.dead, 1);
  EXPECT_EQ(field.explosions.back()->param, 5);
}

}  // namespace
