#include "tools/demo_data/demo_arena.h"

#include <cstdint>

namespace {

constexpr uint8_t kWall = 10;
constexpr uint8_t kEntryDoor = 91;
constexpr uint8_t kNextStageDoor = 92;
constexpr int kLeftColumn = 38;
constexpr int kRightColumn = 64;
constexpr int kFloorRow = 19;
constexpr int kWallTopRow = 5;
constexpr int kDoorAboveFloor = 3;  // a door's cell stands three rows above the floor
// The exit's three columns end just short of the right wall.
constexpr int kExitColumn = kRightColumn - 3;

static_assert(kDemoArenaStartRow == kFloorRow - kDoorAboveFloor);
static_assert(kDemoArenaStartColumn == kLeftColumn + 1);

}  // namespace

void AddDemoArena(StageSpec& spec) {
  spec.Fill(kLeftColumn, kFloorRow, kRightColumn, kFloorRow, kWall);
  spec.Fill(kLeftColumn, kWallTopRow, kLeftColumn, kFloorRow, kWall);
  spec.Fill(kRightColumn, kWallTopRow, kRightColumn, kFloorRow, kWall);
  spec.SetCell(kDemoArenaStartColumn, kDemoArenaStartRow, kEntryDoor);
  spec.SetCell(kExitColumn, kFloorRow - kDoorAboveFloor, kNextStageDoor);
}
