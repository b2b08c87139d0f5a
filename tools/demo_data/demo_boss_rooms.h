// The demo's boss rooms: for each, the place it stands (area and stage),
// its boss, the arena's floor, the ledges, the talk area before the arena
// and the field event it starts, whose script brings the boss in (or,
// without a talk area, the enemies standing in the room). Each
// room is entered by door 91 on the left and left by door 92 on the right.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "enemy/enemy_type.h"

struct DemoLedge {
  int column, row;
  uint8_t code;
};

// An enemy the room's stage file places (after the talk area, if any), in
// the first wave.
struct DemoRoomEnemy {
  int column, row;  // the marker cell: the enemy's top-left
  EnemyType type;
  uint8_t level;
  uint8_t p4, p5, p6, p7;
};

struct DemoBossRoom {
  int area;
  int stage;
  EnemyType boss;
  int floorRow;                      // the top row of the floor, every column
  std::span<const DemoLedge> ledges;
  int talkColumn, talkRow;           // the talk area's record (column -1: none)
  int event;                         // the field event the talk area starts
  std::span<const char* const> scriptLines;  // after the event's talk: the boss's entrance
  std::span<const DemoRoomEnemy> enemies = {};
};

std::span<const DemoBossRoom> DemoBossRooms();
// The room standing at (area, stage), or none.
const DemoBossRoom* FindDemoBossRoom(int area, int stage);
const DemoBossRoom* FindDemoBossRoomByEvent(int event);
// The 4149 bytes of the room.
std::vector<uint8_t> DemoBossRoomBytes(const DemoBossRoom& room);
