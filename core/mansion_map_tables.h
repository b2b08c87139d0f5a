// MansionMapTables: the constant tables the mansion floor map walks. One
// room record, up to four walking paths and a door-lock record of each of
// the two exploring characters per room, and the room picture of each
// stage. Indexed by floor (GameState::areaId: 1, 2, 3, 11 or 12 are used)
// and room (GameState::roomId, 1..28; room 0 is never used).
//
// The stage start reads the first field of a room's record for the
// player's facing, so the tables live here beside the content tables.
#pragma once
#include <cstdint>

constexpr int kMansionFloorCount = 15;
constexpr int kMansionRoomCount = 29;
constexpr int kPathCodeCount = 4;

// The floors the floor map shows.
enum class MansionFloor : uint8_t {
  First = 1,
  Second = 2,
  Third = 3,
  FirstBasement = 11,
  SecondBasement = 12,
};

// The directions of the path table, in its order (not the neighbours').
enum class WalkDirection : uint8_t { Up = 0, Down = 1, Right = 2, Left = 3 };
constexpr int kWalkDirectionCount = 4;

// A path code: base + n walks n pixels in the base's direction; 0 ends the
// path.
constexpr int kPathUpBase = 1000;
constexpr int kPathDownBase = 2000;
constexpr int kPathRightBase = 3000;
constexpr int kPathLeftBase = 4000;
constexpr int kPathRangeSize = 1000;

// The base of a direction's code range.
constexpr int PathBase(WalkDirection direction) {
  return kPathUpBase + kPathRangeSize * static_cast<int>(direction);
}
// True when the code walks in the direction.
constexpr bool PathCodeIn(int code, WalkDirection direction) {
  return code >= PathBase(direction) && code < PathBase(direction) + kPathRangeSize;
}
// The direction a code walks, false for 0 and for codes outside the four
// ranges.
bool PathCodeDirection(int code, WalkDirection* direction);

struct RoomRecord {
  int16_t stage;      // the stage entered from the room; 0 = a hall
  int16_t entryDoor;  // the stage's entry marker
  int16_t unused[3];
  int16_t neighbourUp;
  int16_t neighbourRight;
  int16_t neighbourDown;
  int16_t neighbourLeft;
  int16_t mapX;  // where the floor picture lies while the walker stands here
  int16_t mapY;
  int16_t markCount;  // marks of the side panel
};

// The door key (GameState::doorKeys index) each way needs, 0 = open, and the
// MansionMessage shown when one of them refuses.
struct DoorLockRecord {
  uint8_t keyUp;
  uint8_t keyDown;
  uint8_t keyRight;
  uint8_t keyLeft;
  uint8_t keyEnter;
  uint8_t message;
};

// The rows 1..7 of the message picture; 3 follows a save, the others come
// from the door locks' message field.
enum class MansionMessage : int16_t { None = 0, Saved = 3 };
constexpr int kMansionMessageCount = 7;

struct MansionMapTables {
  RoomRecord RoomTable[kMansionFloorCount][kMansionRoomCount];
  int16_t PathTable[kMansionFloorCount][kMansionRoomCount][kWalkDirectionCount][kPathCodeCount];
  DoorLockRecord DoorLockTable1[kMansionFloorCount][kMansionRoomCount];
  DoorLockRecord DoorLockTable2[kMansionFloorCount][kMansionRoomCount];
};
extern const MansionMapTables kMansionMapTables;

// The record of (floor, room); a floor or room outside the tables reads the
// all-zero record (no stage, no neighbours, no marks).
const RoomRecord& MansionRoom(int floor, int room);
// The four codes of the way out of (floor, room) in the direction; all 0
// outside the tables.
const int16_t* MansionPath(int floor, int room, WalkDirection direction);
// The door locks of (floor, room) for character 1 or 2; every other
// character, floor or room reads the open record.
const DoorLockRecord& MansionDoorLock(int character, int floor, int room);

// The cell of the room-picture sheet (150 x 130) that shows the stage on the
// floor; false for stages the floor does not picture.
constexpr int kRoomIconWidth = 150;
constexpr int kRoomIconHeight = 130;
bool RoomIconCell(int floor, int stage, int* x, int* y);
