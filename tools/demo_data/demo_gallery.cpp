#include "tools/demo_data/demo_gallery.h"

#include "enemy/enemy_type.h"

namespace {

constexpr uint8_t kEveryCharacter = 3;
// A decoration without collision: the lantern (as in the common rooms).
constexpr uint8_t kLantern = 190;
constexpr int kFloorRow = 42;

// Three cells apart, so a jump touches one area only; all between the
// third common platform (columns 44-46) and the pit (from column 64),
// where the walk from door to door does not jump.
constexpr DemoGalleryRow kRows[] = {
    {161, 220, 47},  // clock-tower menu
    {162, 40, 50},   // trial select
    {163, 60, 53},   // trial information
    {164, 65, 56},   // trial ending
    {165, 235, 59},  // trial end
};

}  // namespace

std::span<const DemoGalleryRow> DemoGalleryRows() { return kRows; }

void AddDemoGallery(StageSpec& spec, int area, int stage, int firstFreeRecord) {
  if (area != 1 || stage != 1) return;
  int record = firstFreeRecord;
  for (const DemoGalleryRow& row : kRows) {
    spec.SetCell(row.column, kFloorRow - 2, kLantern);
    StageRecordSpec rec;
    rec.type = static_cast<uint8_t>(EnemyType::TalkArea);
    rec.level = kEveryCharacter;
    rec.wave = 1;
    rec.params[4] = 1;
    rec.params[5] = 2;
    rec.params[6] = static_cast<uint8_t>(row.eventId);
    spec.PlaceRecord(record++, row.column, kDemoGalleryRow, rec);
  }
}
