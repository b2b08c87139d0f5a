#include "tools/demo_data/demo_gallery.h"

#include <cstdint>

#include "enemy/enemy_type.h"

namespace {

constexpr uint8_t kWall = 10;
constexpr uint8_t kEveryCharacter = 3;  // a talk area's level that serves all
constexpr int kAreaCells = 1;           // the talk area is 1 x 2 cells
constexpr int kAreaRows = 2;

constexpr DemoGalleryRow kRows[] = {
    // The mansion floor map: on a one-block step left of the entry door,
    // reached by a jump to the left from the start.
    {160, 70, 1, 39},
};

}  // namespace

std::span<const DemoGalleryRow> DemoGalleryRows() { return kRows; }

int AddDemoGallery(StageSpec& spec, int area, int stage, int firstFreeRecord) {
  int record = firstFreeRecord;
  if (area != 1 || stage != 1) return record;
  for (const DemoGalleryRow& row : kRows) {
    spec.SetCell(row.column, row.row + kAreaRows, kWall);
    StageRecordSpec rec;
    rec.type = static_cast<uint8_t>(EnemyType::TalkArea);
    rec.level = kEveryCharacter;
    rec.wave = 1;
    rec.params[4] = kAreaCells;
    rec.params[5] = kAreaRows;
    rec.params[6] = static_cast<uint8_t>(row.event);
    spec.PlaceRecord(record++, row.column, row.row, rec);
  }
  return record;
}
