// Each demo boss room fought by a player: from the entry door she walks
// right into the room's talk area (decide taps carry its talk on), then
// goes for the boss by pad input alone: toward it, a jump when it is above
// her, strike taps (the first character's prepared slot leaves skill
// (1, 1) out, so a tap strokes). The boss's hit points fall.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <span>

#include "enemy/enemy.h"
#include "field/demo_room_driver.h"
#include "player/shots/bullet.h"

namespace {

struct BossRoom {
  const char* name;
  int area, stage;
  EnemyType boss;
};

// In two tables, each fought by a test of its own (each runs some minutes
// in the sanitizer build).
constexpr BossRoom kAreaSevenRooms[] = {
    {"doll boss", 7, 2, EnemyType::DollBoss},
    {"frog", 7, 3, EnemyType::FrogBoss},
    {"spider", 7, 4, EnemyType::SpiderBoss},
    {"fox", 7, 5, EnemyType::FoxBoss},
    {"snake", 7, 6, EnemyType::SnakeBoss},
    {"still multi-phase boss", 7, 7, EnemyType::Komari},
};
constexpr BossRoom kAreaFiveAndSixRooms[] = {
    {"mask", 6, 2, EnemyType::MaskBoss},
    {"Sorane", 6, 3, EnemyType::Sorane},
    {"Chiaki", 6, 4, EnemyType::Chiaki},
    {"shooting doll", 6, 5, EnemyType::ShootingDoll},
    {"Akari", 6, 6, EnemyType::Akari},
    {"last doll", 6, 7, EnemyType::LastDollBoss},
    {"doll formation", 5, 3, EnemyType::DollFormation},
    {"doll-user", 5, 4, EnemyType::Nerine},
};

constexpr int kFightFrames = 2400;
constexpr float kCloseEnough = 25.0f;   // nearer than this she stops and strikes
constexpr float kAbove = 40.0f;         // a boss this much higher is jumped at
constexpr float kJumpReach = 200.0f;    // ... when this near sideways
constexpr int kStrikeEvery = 6;         // a one-frame tap ...
constexpr float kStrikeReach = 150.0f;  // ... when the boss is this near (a stroke halts the walk)
constexpr int kDecideEvery = 10;        // taps that carry a talk on

Enemy* FindBoss(SceneField& field, EnemyType type) {
  for (Enemy* e : field.enemies)
    if (!e->dead && e->type == int16_t(type)) return e;
  return nullptr;
}

float Middle(int32_t a, int32_t b) { return 0.5f * float(a + b); }

void FightEachBoss(std::span<const BossRoom> rooms) {
  for (const BossRoom& room : rooms) {
    SCOPED_TRACE(testing::Message() << room.name << " (room " << room.area << "-" << room.stage << ")");
    DemoRoomDriver driver(room.area, room.stage);
    int frame = 0;
    bool came = false, hurt = false;
    int lastHp = 0, lastLevel = 0;
    driver.Run(
        kFightFrames,
        [&](SceneField& field) {
          ++frame;
          if (field.eventScript != nullptr) return frame % kDecideEvery == 0 ? kPadStrike : 0;
          Enemy* boss = FindBoss(field, room.boss);
          if (boss == nullptr) return driver.PlainWalkRight();
          const EntityRect b = boss->GetHitRect(), p = field.player.GetHitRect();
          const float dx = Middle(b.left, b.right) - Middle(p.left, p.right);
          const float dy = Middle(b.top, b.bottom) - Middle(p.top, p.bottom);
          int pad = 0;
          if (std::abs(dx) > kCloseEnough) pad |= dx > 0 ? kPadRight : kPadLeft;
          // Facing it: a one-frame nudge toward it when standing close.
          else if ((dx > 0) != (field.player.facing == 0)) pad |= dx > 0 ? kPadRight : kPadLeft;
          if (dy < -kAbove && std::abs(dx) < kJumpReach && frame % 40 < 20) pad |= kPadJump;
          if (frame % kStrikeEvery == 0 && std::abs(dx) < kStrikeReach && std::abs(dy) < kStrikeReach) pad |= kPadStrike;
          return pad;
        },
        [&](SceneField& field) {
          Enemy* boss = FindBoss(field, room.boss);
          if (boss == nullptr) return false;
          // A fall from one frame to the next, or a phase ended (its hit
          // points refill); not the start-up setting them.
          if (came) hurt = hurt || (boss->level == lastLevel && boss->hp < lastHp) || boss->level > lastLevel;
          came = true;
          lastHp = boss->hp;
          lastLevel = boss->level;
          return hurt;
        });
    EXPECT_TRUE(came) << "the boss never came";
    EXPECT_TRUE(hurt) << "the boss lost no hit points in " << kFightFrames << " frames";
  }
}

TEST(DemoBossRooms, EachAreaSevenBossLosesHitPointsToAPlayerWhoWalksJumpsAndStrikes) {
  FightEachBoss(kAreaSevenRooms);
}

TEST(DemoBossRooms, EachAreaFiveAndSixBossLosesHitPointsToAPlayerWhoWalksJumpsAndStrikes) {
  FightEachBoss(kAreaFiveAndSixRooms);
}

// The prepared slots' strike button: a tap strokes in the first
// character's (skill (1, 1) left out) and only starts a charge in the
// second's, where every skill is learned.
TEST(DemoBossRooms, ATapOfStrikeStrokesOnTheFirstSlotAndOnlyChargesOnTheSecond) {
  for (int slot : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    DemoRoomDriver driver(1, 1, slot);
    int frame = 0, strokes = 0;
    driver.Run(40, [&](SceneField& field) {
      for (Bullet* b : field.bullets) strokes += b->side == 0;
      return ++frame == 30 ? kPadStrike : 0;  // once she stands
    });
    if (slot == 1) EXPECT_GT(strokes, 0) << "the tap made no stroke";
    else EXPECT_EQ(strokes, 0) << "the tap made a stroke";
  }
}

}  // namespace
