#include "tools/demo_data/demo_gallery.h"

#include <cstdint>

#include "enemy/enemy_type.h"

namespace {

constexpr uint8_t kWall = 10;
constexpr uint8_t kEveryCharacter = 3;  // a talk area's level that serves all
constexpr int kAreaCells = 1;           // the talk area is 1 x 2 cells
constexpr int kAreaRows = 2;
// Rows 37 and 38: the bottom 65 pixels over the head of a player on the
// floor (row 42), within a jump's reach.
constexpr int kHangingRow = 37;
// The first hanging area (column 47) less the fairies' sight and patrol.
constexpr int kEnemyLimit = 36;

constexpr DemoGalleryRow kRows[] = {
    // The mansion floor map: on a one-block step left of the entry door,
    // reached by a jump to the left from the start.
    {160, 70, 1, 39},
    // The clock tower and the trial screens: three cells apart, so a jump
    // touches one only, between the third common platform (columns 44-46)
    // and the pit (from column 64), where the walk to the exit does not
    // jump.
    {161, 220, 47, kHangingRow, true},  // clock-tower menu
    {162, 40, 50, kHangingRow, true},   // trial select
    {163, 60, 53, kHangingRow, true},   // trial information
    {164, 65, 56, kHangingRow, true},   // trial ending
    {165, 235, 59, kHangingRow, true},  // trial end
    {166, 200, 62, kHangingRow, true},  // staff roll
    // The map screen: past the pit, where the walk to the exit has landed.
    {167, 15, 70, kHangingRow, true},
};

}  // namespace

std::span<const DemoGalleryRow> DemoGalleryRows() { return kRows; }

int DemoGalleryEnemyLimit(int area, int stage) { return area == 1 && stage == 1 ? kEnemyLimit : kStageColumns; }

int AddDemoGallery(StageSpec& spec, int area, int stage, int firstFreeRecord) {
  int record = firstFreeRecord;
  if (area != 1 || stage != 1) return record;
  for (const DemoGalleryRow& row : kRows) {
    if (!row.hanging) spec.SetCell(row.column, row.row + kAreaRows, kWall);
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
