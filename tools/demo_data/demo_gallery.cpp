#include "tools/demo_data/demo_gallery.h"

#include <cstdint>

#include "enemy/enemy_type.h"

namespace {

constexpr uint8_t kWall = 10;
constexpr uint8_t kEveryCharacter = 3;  // a talk area's level that serves all
constexpr int kAreaCells = 1;           // the talk area is 1 x 2 cells
constexpr int kAreaRows = 2;
constexpr uint8_t kLadderTop = 80;
constexpr uint8_t kLadderBody = 81;
constexpr int kFloorRow = 42;
// The ladders' tops stand on row 35, 280 px over the floor: a jump from the
// floor lifts the player's head at most 145 px, neither her feet onto a
// ladder's top nor her head into the area over it (rows 33 and 34), which
// she reaches at the top of the climb.
constexpr int kLadderTopRow = 35;
constexpr int kOverLadderRow = kLadderTopRow - kAreaRows;
// Short of the gallery's ladders (column 57 on) by more than a fairy's
// sight and patrol.
constexpr int kEnemyLimit = 36;
// Row 18 (y 720): some 400 px over the highest a player's head gets, from
// the top of the highest platform.
constexpr int kHighFairyRow = 18;

constexpr DemoGalleryRow kRows[] = {
    // The mansion floor map: on a one-block step left of the entry door,
    // reached by a jump to the left from the start.
    {160, 70, 1, 39},
    // The clock tower, the trial screens, the staff roll and the map
    // screen: each over a ladder of its own, two cells apart on the flat
    // floor between the last gap and the exit door.
    {161, 220, 57, kOverLadderRow, true},  // clock-tower menu
    {162, 40, 59, kOverLadderRow, true},   // trial select
    {163, 60, 61, kOverLadderRow, true},   // trial information
    {164, 65, 63, kOverLadderRow, true},   // trial ending
    {165, 235, 65, kOverLadderRow, true},  // trial end
    {166, 200, 67, kOverLadderRow, true},  // staff roll
    {167, 15, 69, kOverLadderRow, true},   // map screen
};

}  // namespace

std::span<const DemoGalleryRow> DemoGalleryRows() { return kRows; }

int DemoGalleryEnemyLimit(int area, int stage) { return area == 1 && stage == 1 ? kEnemyLimit : kStageColumns; }

int DemoGalleryFairyRow(int area, int stage) { return area == 1 && stage == 1 ? kHighFairyRow : -1; }

int AddDemoGallery(StageSpec& spec, int area, int stage, int firstFreeRecord) {
  int record = firstFreeRecord;
  if (area != 1 || stage != 1) return record;
  for (const DemoGalleryRow& row : kRows) {
    if (!row.overLadder) {
      spec.SetCell(row.column, row.row + kAreaRows, kWall);
    } else {
      spec.SetCell(row.column, kLadderTopRow, kLadderTop);
      spec.Fill(row.column, kLadderTopRow + 1, row.column, kFloorRow - 1, kLadderBody);
    }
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
