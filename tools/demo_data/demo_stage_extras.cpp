#include "tools/demo_data/demo_stage_extras.h"

#include <cstdint>

namespace {

constexpr uint8_t kWall = 10;
constexpr uint8_t kLongPlatform = 22;     // 120 by 40
constexpr uint8_t kSinkingPlatform = 140;  // 320 wide
constexpr uint8_t kLadderTop = 80;
constexpr uint8_t kLadderBody = 81;
constexpr int kFloorRow = 42;               // the floor fills rows 42 to 44
constexpr int kBottomRow = kStageRows - 1;

struct Cells {
  int column0, row0, column1, row1;
  uint8_t code;  // 0 clears
};

// The ground, left to right from the entry door (columns 2-4) to the exit
// door (columns 75-77); the common platforms stand at columns 14-16,
// 29-30 and 44-46.
constexpr Cells kGround[] = {
    {9, 41, 10, 41, kWall},                 // a step one block high
    {18, 39, 21, 39, kWall},                // a low ceiling: a jump bumps it at once
    {24, kFloorRow, 27, 43, 0},             // a gap in the floor, two blocks deep ...
    {25, 40, 25, 40, kLongPlatform},        // ... with a platform over it
    {31, 38, 31, 38, kSinkingPlatform},     // sinks while stood on
    {64, kFloorRow, 66, kBottomRow, 0},     // a pit down to the stage bottom
    {73, 35, 73, 35, kLadderTop},           // a ladder beside the exit door
    {73, 36, 73, 41, kLadderBody},
};

struct Record {
  int column, row;
  uint8_t type;
};

// Near the start, on the floor: an area seal (24), invisible and still
// until its behaviour exists.
constexpr Record kRecords[] = {{12, 40, 24}};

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
