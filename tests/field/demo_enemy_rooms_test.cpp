// The demo's enemy rooms walked by a player: right held from the entry
// door with a jump now and then, each enemy of the room meets her path and
// attacks (fires, or hurts her by touch) before she reaches the exit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "enemy/enemy.h"
#include "field/demo_room_driver.h"

namespace {

struct EnemyRoom {
  int area, stage;
  const char* holds;
};

constexpr EnemyRoom kRooms[] = {
    {2, 1, "small fairies of every movement pattern"},
    {2, 2, "medium fairies of every alert pattern"},
    {2, 3, "a large, a big and a shooter fairy"},
    {3, 1, "slimes and walking bombs"},
    {3, 2, "bud plants"},
    {3, 3, "armoured ghosts and reapers"},
    {5, 1, "bones, vengeful spirits, will-o'-wisps and a phantom"},
    {5, 2, "ghost fairies and small snakes"},
};

constexpr int kWalkFrames = 1500;
constexpr float kExitX = 74 * 40.0f;

// Those that never attack in the game: the yin-yang orb fires only for the
// boss that makes it, a reaper below level 3 hangs still once it has seen
// the player, and the fairies of the room's second wave come only once the
// first is beaten.
bool Attacks(const Enemy& e) {
  if (e.type == int16_t(EnemyType::YinYangOrb)) return false;
  if (e.type == int16_t(EnemyType::Reaper) && e.level < 3) return false;
  return e.wave() == 1;
}

TEST(DemoEnemyRooms, APlainWalkThroughEachRoomSeesEachEnemyAttack) {
  for (const EnemyRoom& room : kRooms) {
    SCOPED_TRACE(testing::Message() << "room " << room.area << "-" << room.stage << ": " << room.holds);
    DemoRoomDriver driver(room.area, room.stage);
    SceneField& field = driver.field();
    field.SpawnEnemyWaves();
    // Described now: one may be gone by the end (a bomb bursts).
    std::vector<std::pair<const Enemy*, std::string>> enemies;
    for (Enemy* e : field.enemies)
      if (Attacks(*e)) enemies.push_back({e, Describe(*e)});
    ASSERT_FALSE(enemies.empty());
    driver.Run(kWalkFrames, [&](SceneField&) { return driver.PlainWalkRight(); },
               [&](SceneField& f) { return f.player.x > kExitX; });
    for (const auto& [e, what] : enemies) EXPECT_TRUE(driver.Attacked(e)) << what << " never attacked";
  }
}

}  // namespace
