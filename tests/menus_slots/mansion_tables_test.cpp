// The mansion's walking paths lead from each room's floor position to its
// neighbour's, and the records and locks read as the floor map expects.
#include <gtest/gtest.h>

#include "core/mansion_map_tables.h"

namespace {

// The floors whose paths the walk test follows. The tables have room for more floor numbers than
// these.
constexpr int kUsedFloors[] = {1, 2, 3, 11, 12};

// Maps a direction to the matching field of the record. A result of 0 means no neighbour, which is
// also the answer for a value outside the four directions.
int16_t NeighbourIn(const RoomRecord& room, WalkDirection direction) {
  switch (direction) {
    case WalkDirection::Up:
      return room.neighbourUp;
    case WalkDirection::Down:
      return room.neighbourDown;
    case WalkDirection::Right:
      return room.neighbourRight;
    case WalkDirection::Left:
      return room.neighbourLeft;
  }
  return 0;
}

TEST(MansionTables, EveryPathWalksFromItsRoomToTheNeighbourInItsDirection) {
  int paths = 0;
  for (int floor : kUsedFloors) {
    // Room 0 is left out: it is unused, and 0 also means "no neighbour" in the records.
    for (int room = 1; room < kMansionRoomCount; ++room) {
      const RoomRecord& record = MansionRoom(floor, room);
      for (int d = 0; d < kWalkDirectionCount; ++d) {
        const auto direction = static_cast<WalkDirection>(d);
        const int16_t* codes = MansionPath(floor, room, direction);
        // A path that starts with 0 is empty, so there is no walk in that direction to follow.
        if (codes[0] == 0) continue;
        SCOPED_TRACE(::testing::Message() << "floor " << floor << " room " << room << " direction " << d);
        ++paths;
        // The first code has to lead in the path's own direction. Later codes may turn, so they
        // are only checked to be valid.
        EXPECT_TRUE(PathCodeIn(codes[0], direction)) << codes[0];
        // The fourth entry must stay 0, as it ends a path that uses all three codes.
        EXPECT_EQ(codes[3], 0) << "at most three codes";
        int x = record.mapX;
        int y = record.mapY;
        for (int i = 0; i < kPathCodeCount && codes[i] != 0; ++i) {
          WalkDirection step;
          // An assertion, not an expectation, because step has no value to go on with when the
          // code belongs to no direction.
          ASSERT_TRUE(PathCodeDirection(codes[i], &step)) << codes[i];
          // A code is the base of its direction plus the distance. The base of Up plus 40, for
          // example, gives n = 40 and raises y by 40.
          const int n = codes[i] - PathBase(step);
          EXPECT_EQ(n % 5, 0) << codes[i];
          // The floor picture moves against the walk.
          if (step == WalkDirection::Up) y += n;
          if (step == WalkDirection::Down) y -= n;
          if (step == WalkDirection::Right) x -= n;
          if (step == WalkDirection::Left) x += n;
        }
        const RoomRecord& target = MansionRoom(floor, NeighbourIn(record, direction));
        // A path without a neighbour would lead to room 0, so the neighbour must exist as well as
        // the positions agree.
        EXPECT_NE(NeighbourIn(record, direction), 0);
        EXPECT_EQ(x, target.mapX);
        EXPECT_EQ(y, target.mapY);
      }
    }
  }
  // Empty paths are skipped above, so without this count an empty table would pass the whole test.
  EXPECT_GT(paths, 100);
  // These two rooms must have no path in any of the directions.
  for (const auto& [floor, room] : {std::pair{2, 21}, std::pair{12, 7}}) {
    for (int d = 0; d < kWalkDirectionCount; ++d) {
      EXPECT_EQ(MansionPath(floor, room, static_cast<WalkDirection>(d))[0], 0) << floor << "/" << room;
    }
  }
}

TEST(MansionTables, RecordsAndLocksOfARoomAndZeroOutsideTheTables) {
  const RoomRecord& hall = MansionRoom(1, 7);
  EXPECT_EQ(hall.stage, 0);
  EXPECT_EQ(hall.neighbourUp, 0);
  EXPECT_EQ(hall.neighbourRight, 27);
  EXPECT_EQ(hall.neighbourDown, 4);
  EXPECT_EQ(hall.neighbourLeft, 9);

  // The arguments are character, floor and room. The same door of room 7 asks key 1 of the first
  // character and key 39 of the second.
  const DoorLockRecord& first = MansionDoorLock(1, 1, 7);
  EXPECT_EQ(first.keyLeft, 1);
  EXPECT_EQ(first.keyEnter, 1);
  EXPECT_EQ(first.message, 2);
  EXPECT_EQ(first.keyUp + first.keyDown + first.keyRight, 0);
  const DoorLockRecord& second = MansionDoorLock(2, 1, 7);
  EXPECT_EQ(second.keyLeft, 39);
  EXPECT_EQ(second.keyEnter, 39);
  EXPECT_EQ(second.message, 5);
  EXPECT_EQ(MansionDoorLock(3, 1, 7).keyLeft, 0) << "the third character tests no locks";
  EXPECT_EQ(MansionDoorLock(2, 12, 6).keyEnter, 36);
  EXPECT_EQ(MansionDoorLock(1, 1, 26).message, 7);

  // Outside [15][29], from a slot or a script, every field reads zero.
  for (const auto& [floor, room] : {std::pair{16, 1}, std::pair{1, 29}, std::pair{-1, 3}, std::pair{1, 255}}) {
    SCOPED_TRACE(::testing::Message() << floor << "/" << room);
    // Lookups outside the tables still return a record that can be read, so callers need no range
    // check of their own. Room 29 is the first one past the end.
    const RoomRecord& none = MansionRoom(floor, room);
    EXPECT_EQ(none.stage, 0);
    EXPECT_EQ(none.neighbourLeft, 0);
    EXPECT_EQ(none.mapX, 0);
    EXPECT_EQ(none.markCount, 0);
    EXPECT_EQ(MansionPath(floor, room, WalkDirection::Left)[0], 0);
    EXPECT_EQ(MansionDoorLock(1, floor, room).keyEnter, 0);
  }
  // The stray neighbour of the first basement's unused room 0.
  EXPECT_EQ(MansionRoom(11, 0).neighbourLeft, 2);
}

TEST(MansionTables, RoomPicturesByFloorAndStage) {
  // The x and y of a case count only when shown is true; the zeros of the other cases are fillers.
  struct Case {
    int floor, stage;
    bool shown;
    int x, y;
  };
  const Case cases[] = {
      {1, 1, true, 0, 0},     {1, 4, true, 300, 0},   {1, 16, true, 0, 130}, {1, 22, true, 150, 390},
      {1, 2, false, 0, 0},    {1, 9, false, 0, 0},    {2, 14, true, 0, 390}, {2, 15, false, 0, 0},
      {3, 3, true, 0, 0},     {11, 7, true, 150, 130}, {12, 4, true, 450, 0}, {1, 0, false, 0, 0},
      {4, 1, false, 0, 0},    {1, 30, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "floor " << c.floor << " stage " << c.stage);
    // Starting from -1 makes a cell that was never written differ from the valid cell (0, 0).
    int x = -1;
    int y = -1;
    // The expected cells lie on a grid of 150 by 130: stage 4 of floor 1 is at column 2, row 0, so
    // (300, 0).
    EXPECT_EQ(RoomIconCell(c.floor, c.stage, &x, &y), c.shown);
    if (c.shown) {
      EXPECT_EQ(x, c.x);
      EXPECT_EQ(y, c.y);
    }
  }
}

}  // namespace
