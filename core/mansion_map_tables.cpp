/*
 * Turns compact lists of rooms, locks and picture cells into lookup tables and answers queries on
 * them. BuildMansionTables spreads the room and lock rows over zero-filled arrays indexed by floor
 * and room, and its result initialises kMansionMapTables, which stays constant afterwards.
 * MansionRoom, MansionPath and MansionDoorLock check their indexes, then hand out references or
 * pointers into that object or into all-zero fallbacks, so a caller gets readable data for any
 * input. RoomIconCell searches a short list of its own instead, because the picture cells belong
 * to stages rather than to rooms.
 */
#include "core/mansion_map_tables.h"

#include <array>
#include <cstddef>

namespace {

// One room as the tables list it: the record's fields, then the path codes
// of each way out (up, down, right, left; unlisted codes are 0).
struct MansionRoomRow {
  // Brace initialisation refuses narrowing, so a constant that does not fit int8_t, such as floor
  // 200, fails to compile. Both values become array indexes in BuildMansionTables.
  int8_t floor, room;
  // Several rooms can open one stage at different markers: rooms 1 and 2 of floor 1 both name
  // stage 1, with entry doors 1 and 2.
  int16_t stage, entryDoor;
  // The neighbours run up, right, down, left, while the paths below run up, down, right, left. A
  // row that mixes the two orders still compiles.
  int16_t up, right, down, left;
  // The picture shifts against the walk. Floor 1 room 3 lies at (-110, -330) and its left path is
  // 4080, 1140: 80 left gives -110 + 80 = -30 and 140 up gives -330 + 140 = -190, the position of
  // room 4. A changed path therefore needs matching positions.
  int16_t mapX, mapY;
  int16_t marks;
  // Three codes at most, one fewer than PathTable holds, so every stored path keeps a 0 behind its
  // last code.
  int16_t pathUp[3], pathDown[3], pathRight[3], pathLeft[3];
};

// Row order does not matter, since each row carries its own floor and room; a second row for the
// same room would overwrite the first.
constexpr MansionRoomRow kMansionRoomRows[] = {
    // Floor 1.
    {1, 1, 1, 1, 0, 0, 0, 3, -170, -330, 0, {}, {}, {}, {4060}},
    {1, 2, 1, 2, 0, 6, 0, 0, -390, -330, 0, {}, {}, {3060}, {}},
    {1, 3, 5, 1, 0, 1, 0, 4, -110, -330, 2, {}, {}, {3060}, {4080, 1140}},
    {1, 4, 3, 1, 7, 0, 3, 0, -30, -190, 1, {1080}, {2140, 3080}, {}, {}},
    {1, 5, 4, 1, 8, 0, 6, 0, -530, -220, 1, {1110}, {2110, 4080}, {}, {}},
    {1, 6, 4, 2, 0, 5, 0, 2, -450, -330, 3, {}, {}, {3080, 1110}, {4060}},
    {1, 7, 0, 0, 0, 27, 4, 9, -30, -110, 0, {}, {2080}, {3140}, {4120, 1170}},
    {1, 8, 23, 0, 0, 24, 5, 21, -530, -110, 0, {}, {2110}, {3140, 1040}, {4180, 1100}},
    {1, 9, 0, 0, 19, 10, 7, 17, 90, 60, 0, {1100, 3160}, {2170, 3120}, {3060}, {4120}},
    {1, 10, 13, 1, 0, 11, 0, 9, 30, 60, 1, {}, {}, {3080}, {4060}},
    {1, 11, 14, 1, 0, 12, 0, 10, -50, 60, 2, {}, {}, {3080}, {4080}},
    {1, 12, 15, 1, 0, 15, 0, 11, -130, 60, 2, {}, {}, {3040, 2060, 4040}, {4080}},
    {1, 13, 16, 1, 0, 14, 0, 0, 30, 0, 0, {}, {}, {3080}, {}},
    {1, 14, 17, 1, 0, 15, 0, 13, -50, 0, 4, {}, {}, {3080}, {4080}},
    {1, 15, 18, 1, 0, 12, 0, 14, -130, 0, 3, {}, {}, {3040, 1060, 4040}, {4080}},
    {1, 16, 10, 1, 0, 0, 17, 0, 210, 120, 3, {}, {2060}, {}, {}},
    {1, 17, 12, 1, 16, 9, 0, 18, 210, 60, 2, {1060}, {}, {3120}, {4060}},
    {1, 18, 11, 1, 0, 17, 0, 0, 270, 60, 0, {}, {}, {3060}, {}},
    {1, 19, 19, 1, 0, 0, 0, 9, -70, 160, 0, {}, {}, {}, {4160, 2100}},
    {1, 20, 19, 2, 0, 28, 0, 0, -190, 160, 0, {}, {}, {3060}, {}},
    {1, 21, 7, 1, 23, 0, 8, 0, -350, -10, 2, {1070, 3040}, {2100, 3180}, {}, {}},
    {1, 22, 7, 2, 0, 0, 27, 0, -210, -10, 2, {}, {2100, 4040}, {}, {}},
    {1, 23, 8, 1, 0, 0, 0, 21, -390, 60, 2, {}, {}, {}, {4040, 2070}},
    {1, 24, 20, 1, 0, 0, 8, 0, -670, -70, 3, {}, {2040, 4140}, {}, {}},
    {1, 25, 20, 2, 0, 26, 0, 0, -870, -30, 3, {}, {}, {3060, 1060}, {}},
    {1, 26, 21, 1, 0, 0, 25, 0, -930, 30, 0, {}, {2060, 4060}, {}, {}},
    {1, 27, 6, 1, 0, 22, 0, 7, -170, -110, 5, {}, {}, {3040, 1100}, {4140}},
    {1, 28, 22, 1, 0, 0, 0, 20, -250, 160, 7, {}, {}, {}, {4060}},
    // Floor 2.
    {2, 1, 1, 3, 0, 3, 0, 3, -260, -200, 0, {}, {}, {3120}, {}},
    {2, 2, 1, 2, 0, 0, 0, 17, -40, -200, 0, {}, {}, {}, {4060}},
    {2, 3, 7, 1, 4, 0, 0, 1, -380, -200, 3, {1160}, {}, {}, {4120}},
    {2, 4, 8, 1, 5, 0, 3, 0, -380, -40, 1, {1040}, {2160}, {}, {}},
    {2, 5, 9, 1, 0, 4, 4, 6, -380, 0, 1, {}, {2040}, {}, {4140}},
    {2, 6, 10, 1, 0, 5, 0, 7, -240, 0, 5, {}, {}, {3140}, {4060}},
    {2, 7, 5, 1, 0, 6, 0, 9, -180, 0, 2, {}, {}, {3060}, {4060}},
    {2, 8, 5, 2, 0, 0, 20, 0, -320, -120, 2, {}, {2040}, {}, {}},
    {2, 9, 2, 1, 0, 7, 0, 12, -120, 0, 0, {}, {}, {3060}, {4140}},
    {2, 10, 2, 2, 19, 0, 0, 0, -120, 140, 0, {1020}, {}, {}, {}},
    {2, 11, 2, 3, 0, 0, 0, 18, -60, 100, 0, {}, {}, {}, {4020}},
    {2, 12, 13, 1, 0, 9, 0, 13, 20, 0, 1, {}, {}, {3140}, {4100, 2060}},
    {2, 13, 6, 1, 12, 0, 15, 0, 120, -60, 4, {1060, 3100}, {2140, 3060}, {}, {}},
    {2, 14, 6, 2, 0, 0, 16, 0, 200, -200, 4, {}, {2060, 3080}, {}, {}},
    {2, 15, 12, 1, 0, 17, 0, 13, 60, -200, 2, {}, {}, {3040}, {4060, 1140}},
    {2, 16, 12, 2, 0, 0, 0, 14, 120, -260, 2, {}, {}, {}, {4080, 1060}},
    {2, 17, 11, 1, 0, 2, 0, 15, 20, -200, 3, {}, {}, {3060}, {4040}},
    {2, 18, 4, 1, 0, 11, 0, 0, -40, 100, 4, {}, {}, {3020}, {}},
    {2, 19, 3, 1, 0, 0, 10, 0, -120, 160, 0, {}, {2020}, {}, {}},
    {2, 20, 14, 1, 8, 0, 0, 0, -320, -160, 3, {1040}, {}, {}, {}},
    {2, 21, 15, 1, 0, 0, 0, 0, 0, 0, 7, {}, {}, {}, {}},
    // Floor 3.
    {3, 1, 2, 1, 0, 0, 0, 2, -125, -40, 2, {}, {}, {}, {4040}},
    {3, 2, 3, 1, 0, 1, 0, 0, -85, -40, 3, {}, {}, {3040}, {}},
    {3, 3, 3, 2, 0, 0, 0, 4, 55, -40, 3, {}, {}, {}, {4040}},
    {3, 4, 1, 1, 0, 3, 0, 0, 95, -40, 2, {}, {}, {3040}, {}},
    {3, 5, 1, 2, 6, 0, 0, 0, 195, 75, 2, {1145}, {}, {}, {}},
    {3, 6, 4, 2, 0, 0, 5, 0, 195, 220, 7, {}, {2145}, {}, {}},
    // Floor 11, the first basement.
    {11, 1, 7, 0, 7, 0, 0, 2, -165, -105, 0, {1270, 4160, 2050}, {}, {}, {4100}},
    {11, 2, 0, 0, 0, 1, 3, 4, -65, -105, 0, {}, {2080, 3035}, {3100}, {4080}},
    {11, 3, 2, 1, 0, 2, 0, 2, -100, -185, 3, {}, {}, {}, {4035, 1080}},
    {11, 4, 3, 1, 0, 2, 0, 0, 15, -105, 1, {}, {}, {3080}, {}},
    {11, 5, 3, 2, 0, 0, 0, 6, 120, -105, 1, {}, {}, {}, {4030}},
    {11, 6, 4, 1, 0, 5, 0, 0, 150, -105, 5, {}, {}, {3030}, {}},
    {11, 7, 1, 1, 1, 0, 0, 0, -5, 115, 1, {1050, 3160, 2270}, {}, {}, {}},
    {11, 8, 1, 2, 0, 0, 0, 9, 55, 55, 4, {}, {}, {}, {4040}},
    {11, 9, 5, 1, 0, 8, 0, 0, 95, 55, 2, {}, {}, {3040}, {}},
    // Floor 12, the second basement.
    {12, 1, 4, 1, 0, 2, 0, 0, 160, 15, 3, {}, {}, {3260, 2140}, {}},
    {12, 2, 1, 1, 1, 0, 0, 0, -100, -125, 0, {1140, 4260}, {}, {}, {}},
    {12, 3, 1, 2, 0, 0, 0, 4, -40, -200, 0, {}, {}, {}, {4020}},
    {12, 4, 2, 1, 0, 3, 0, 0, -20, -200, 3, {}, {}, {3020}, {}},
    {12, 5, 2, 2, 0, 0, 0, 6, 65, -200, 3, {}, {}, {}, {4095}},
    {12, 6, 3, 1, 0, 5, 0, 0, 160, -200, 4, {}, {}, {3095}, {}},
    {12, 7, 5, 2, 0, 0, 0, 0, 0, 0, 5, {}, {}, {}, {}},
};

// A room's locks for one character.
struct MansionLockRow {
  int8_t character, floor, room;
  DoorLockRecord record;  // up, down, right, left, enter, message
};

// A room without a row keeps all zeros and is open. The first row makes character 1 need key 1
// both to go left from floor 1 room 7 and to enter there, with message 2 on refusal.
constexpr MansionLockRow kMansionLockRows[] = {
    {1, 1, 7, {0, 0, 0, 1, 1, 2}},
    {1, 1, 17, {0, 0, 0, 0, 2, 2}},
    {1, 1, 21, {0, 0, 0, 0, 3, 2}},
    {1, 1, 22, {0, 0, 0, 0, 3, 2}},
    {1, 1, 23, {0, 0, 0, 0, 4, 2}},
    {1, 1, 26, {0, 0, 0, 0, 39, 7}},
    {1, 1, 28, {0, 0, 0, 0, 17, 2}},
    {1, 2, 6, {0, 0, 0, 0, 13, 2}},
    {1, 2, 7, {0, 0, 0, 0, 6, 2}},
    {1, 2, 9, {0, 0, 0, 0, 14, 2}},
    {1, 3, 6, {0, 0, 0, 0, 17, 2}},
    {1, 11, 3, {0, 0, 0, 0, 15, 2}},
    {1, 11, 6, {0, 0, 0, 0, 16, 2}},
    {2, 1, 7, {0, 0, 0, 39, 39, 5}},
    {2, 2, 9, {0, 0, 0, 0, 39, 4}},
    {2, 12, 6, {0, 0, 0, 0, 36, 6}},
};

// Indexes the arrays straight from the rows without a check, so a new row needs a floor from 0 to
// 14 and a room from 0 to 28.
constexpr MansionMapTables BuildMansionTables() {
  // The zero fill is relied on: unlisted rooms and locks, RoomRecord::unused and the fourth path
  // code get no value from the rows.
  MansionMapTables t{};
  for (const MansionRoomRow& r : kMansionRoomRows) {
    RoomRecord& record = t.RoomTable[r.floor][r.room];
    record.stage = r.stage;
    record.entryDoor = r.entryDoor;
    record.neighbourUp = r.up;
    record.neighbourRight = r.right;
    record.neighbourDown = r.down;
    record.neighbourLeft = r.left;
    record.mapX = r.mapX;
    record.mapY = r.mapY;
    record.markCount = r.marks;
    // This order has to match WalkDirection, because d is the index MansionPath later looks up: d
    // = 2 is Right and must pick pathRight.
    const int16_t* const paths[kWalkDirectionCount] = {r.pathUp, r.pathDown, r.pathRight,
                                                       r.pathLeft};
    for (int d = 0; d < kWalkDirectionCount; ++d) {
      for (int i = 0; i < 3; ++i) t.PathTable[r.floor][r.room][d][i] = paths[d][i];
    }
  }
  // A stray left neighbour in the unused room 0 of the first basement; no
  // walk reaches it.
  t.RoomTable[11][0].neighbourLeft = 2;
  // Character 1 selects the first table and any other number the second, so a row may only carry 1
  // or 2.
  for (const MansionLockRow& l : kMansionLockRows) {
    (l.character == 1 ? t.DoorLockTable1 : t.DoorLockTable2)[l.floor][l.room] = l.record;
  }
  return t;
}

// Tests the array bounds, not whether the room exists: floor 5 passes and reads zeros, floor 15 is
// refused.
bool InMansionTables(int floor, int room) {
  return floor >= 0 && floor < kMansionFloorCount && room >= 0 && room < kMansionRoomCount;
}

constexpr RoomRecord kNoMansionRoom{};
// As long as a real path, so a caller may read all four codes without knowing that the lookup
// failed.
constexpr int16_t kNoMansionPath[kPathCodeCount] = {};
constexpr DoorLockRecord kOpenMansionDoors{};

// The room pictures of a floor: stages first..last show the cell (x, y).
struct MansionIconRow {
  // Both stage bounds are inclusive: on floor 1 the stages 13 to 18 share the cell at (0, 130).
  // The coordinates are pixels, so (300, 260) is the third column and third row of 150 x 130
  // cells.
  int8_t floor, firstStage, lastStage;
  int16_t x, y;
};
// Stage numbers start again on each floor and cells repeat too, (0, 0) being listed for all five
// floors, so a row means something only together with its floor.
constexpr MansionIconRow kMansionIconRows[] = {
    {1, 1, 1, 0, 0},       {1, 3, 4, 300, 0},     {1, 5, 5, 150, 0},     {1, 6, 6, 450, 0},
    {1, 7, 7, 300, 130},   {1, 8, 8, 300, 260},   {1, 10, 10, 150, 260}, {1, 11, 11, 450, 130},
    {1, 12, 12, 0, 260},   {1, 13, 18, 0, 130},   {1, 19, 19, 150, 130}, {1, 20, 20, 450, 260},
    {1, 21, 21, 0, 390},   {1, 22, 22, 150, 390}, {1, 23, 23, 300, 390},
    {2, 1, 1, 0, 0},       {2, 2, 2, 150, 260},   {2, 3, 3, 450, 260},   {2, 4, 4, 300, 260},
    {2, 5, 5, 150, 130},   {2, 6, 6, 450, 0},     {2, 7, 7, 300, 130},   {2, 8, 8, 450, 130},
    {2, 9, 9, 0, 260},     {2, 10, 10, 0, 130},   {2, 11, 11, 150, 390}, {2, 12, 12, 150, 0},
    {2, 13, 13, 300, 0},   {2, 14, 14, 0, 390},
    {3, 1, 1, 150, 0},     {3, 2, 3, 0, 0},       {3, 4, 4, 300, 0},
    {11, 1, 1, 300, 0},    {11, 2, 2, 0, 0},      {11, 3, 4, 150, 0},    {11, 5, 5, 450, 0},
    {11, 6, 6, 0, 130},    {11, 7, 7, 150, 130},
    {12, 1, 1, 0, 0},      {12, 2, 2, 150, 0},    {12, 3, 3, 300, 0},    {12, 4, 4, 450, 0},
};

}  // namespace

const MansionMapTables kMansionMapTables = BuildMansionTables();

// Tries the four ranges in turn; they do not overlap, so at most one fits. Code 2110 fails Up
// (1000 to 1999) and matches Down (2000 to 2999). On false the output is left untouched.
bool PathCodeDirection(int code, WalkDirection* direction) {
  for (int d = 0; d < kWalkDirectionCount; ++d) {
    const auto candidate = static_cast<WalkDirection>(d);
    if (PathCodeIn(code, candidate)) {
      *direction = candidate;
      return true;
    }
  }
  return false;
}

const RoomRecord& MansionRoom(int floor, int room) {
  // Both branches are objects of static lifetime and the same const type, so the returned
  // reference never points at a temporary.
  return InMansionTables(floor, room) ? kMansionMapTables.RoomTable[floor][room] : kNoMansionRoom;
}

const int16_t* MansionPath(int floor, int room, WalkDirection direction) {
  const int d = static_cast<int>(direction);
  // A WalkDirection can hold numbers above 3 after a cast, so the direction is checked like the
  // other indexes.
  if (!InMansionTables(floor, room) || d < 0 || d >= kWalkDirectionCount) return kNoMansionPath;
  return kMansionMapTables.PathTable[floor][room][d];
}

const DoorLockRecord& MansionDoorLock(int character, int floor, int room) {
  // The bounds test comes first because both tables below are indexed directly. Character 3, for
  // one, passes it and falls through to the open record.
  if (!InMansionTables(floor, room)) return kOpenMansionDoors;
  if (character == 1) return kMansionMapTables.DoorLockTable1[floor][room];
  if (character == 2) return kMansionMapTables.DoorLockTable2[floor][room];
  return kOpenMansionDoors;
}

// Writes x and y only on a match, so the caller must test the result or preset them. Floor 2 stage
// 15 has no row and returns false.
bool RoomIconCell(int floor, int stage, int* x, int* y) {
  for (const MansionIconRow& icon : kMansionIconRows) {
    if (icon.floor == floor && stage >= icon.firstStage && stage <= icon.lastStage) {
      *x = icon.x;
      *y = icon.y;
      return true;
    }
  }
  return false;
}
