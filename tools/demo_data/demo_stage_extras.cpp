#include "tools/demo_data/demo_stage_extras.h"

#include <cstdint>

namespace {

constexpr uint8_t kWall = 10;
constexpr uint8_t kLongPlatform = 22;     // 120 by 40
constexpr uint8_t kSinkingPlatform = 140;  // 320 wide
constexpr uint8_t kLadderTop = 80;
constexpr uint8_t kLadderBody = 81;
constexpr int kFloorRow = 42;               // the floor fills rows 42 to 44

struct Cells {
  int column0, row0, column1, row1;
  uint8_t code;  // 0 clears
};

// The ground, left to right from the entry door (columns 2-4) to the exit
// door (columns 76-78); the common platforms stand at columns 14-16,
// 29-30 and 44-46. Right held and the jump pressed on any steady rhythm
// gets past each: a jump out of either gap clears its rim.
constexpr Cells kGround[] = {
    {9, 41, 10, 41, kWall},                 // a step one block high
    {18, 39, 21, 39, kWall},                // a low ceiling: a jump bumps it at once
    {24, kFloorRow, 27, 43, 0},             // a gap in the floor, two blocks deep ...
    {25, 36, 25, 36, kLongPlatform},        // ... with a platform high over it
    {31, 38, 31, 38, kSinkingPlatform},     // sinks while stood on
    {50, kFloorRow, 52, 43, 0},             // a second gap, two blocks deep
    {73, 35, 73, 35, kLadderTop},           // a ladder beside the exit door
    {73, 36, 73, 41, kLadderBody},
};

struct Record {
  int column, row;
  uint8_t type;
};

// Over the start, out of a jump's reach: an area seal (24), a turning
// crystal to look at that nothing on the floor runs into.
constexpr Record kRecords[] = {{6, 31, 24}};

}  // namespace

int AddDemoStageExtras(StageSpec& spec, int area, int stage, int firstFreeRecord) {
  if (area != 1 || stage != 1) return firstFreeRecord;
  for (const Cells& c : kGround) spec.Fill(c.column0, c.row0, c.column1, c.row1, c.code);
  int record = firstFreeRecord;
  for (const Record& r : kRecords) {
    StageRecordSpec rec;
    rec.type = r.type;
    rec.level = 1;
    rec.wave = 1;
    spec.PlaceRecord(record++, r.column, r.row, rec);
  }
  return record;
}
