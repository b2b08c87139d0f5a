#include "tools/demo_data/demo_pickup_stage.h"

#include "field/stage/stage_file.h"

namespace {

constexpr uint8_t kDarkSpaceType = 19;

StageRecordSpec DarkSpaceRecord(uint8_t widthCells, uint8_t heightCells, uint8_t refill) {
  StageRecordSpec r;
  r.type = kDarkSpaceType;
  r.wave = 1;
  r.params[4] = widthCells;
  r.params[5] = heightCells;
  r.params[6] = refill;
  return r;
}

}  // namespace

bool IsDemoPickupStage(int area, int stage) { return area == 1 && stage == 6; }

void AddDemoPickupStage(StageSpec& spec, int firstFreeRecord) {
  // Coins of 1, 10 and 100 in turn, just over the floor after the first
  // platform.
  for (int column = 19; column <= 27; ++column) {
    spec.SetCell(column, 41, static_cast<uint8_t>(map_cell::kCoinMarker1 + (column - 19) % 3));
  }
  // Two boxes of 6 x 4 cells standing on the floor.
  spec.PlaceRecord(firstFreeRecord, 44, 38, DarkSpaceRecord(6, 4, 1));
  spec.PlaceRecord(firstFreeRecord + 1, 66, 38, DarkSpaceRecord(6, 4, 0));
  spec.SetHeader(StageHeaderByte::BackgroundSet, 1);
}
