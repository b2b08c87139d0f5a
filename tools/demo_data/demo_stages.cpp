#include "tools/demo_data/demo_stages.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/content_tables.h"
#include "core/mansion_map_tables.h"
#include "tools/demo_data/demo_area4_gimmicks.h"
#include "tools/demo_data/demo_boss_rooms.h"
#include "tools/demo_data/demo_doll_boss_stages.h"
#include "tools/demo_data/demo_fairy_stages.h"
#include "tools/demo_data/demo_field_scene.h"
#include "tools/demo_data/demo_gallery.h"
#include "tools/demo_data/demo_gimmick_stages.h"
#include "tools/demo_data/demo_ground_enemy_stages.h"
#include "tools/demo_data/demo_haunt_stages.h"
#include "tools/demo_data/demo_pickup_stage.h"
#include "tools/demo_data/demo_stage_extras.h"
#include "tools/demo_data/demo_trial_stages.h"
#include "field/stage/stage_file.h"
#include "tools/stage_writer/stage_writer.h"

namespace {

constexpr uint8_t kWall = 10;
constexpr uint8_t kShortPlatform = 16;  // 80 by 40
constexpr uint8_t kLongPlatform = 22;   // 120 by 40
constexpr uint8_t kEntryDoor = 91;
// Door 92 leads on to the next stage's door 1, door 93 back to the area's
// first stage; the other exit doors have no link and cannot be taken.
constexpr uint8_t kNextStageDoor = 92;
constexpr uint8_t kFirstStageDoor = 93;
constexpr uint8_t kSmallFairy = 2;
constexpr uint8_t kMediumFairy = 3;

// A fairy that patrols 80 pixels to and fro at 1 pixel a frame and fires a
// single pellet at the player when it sees it.
StageRecordSpec Fairy(uint8_t type, uint8_t wave) {
  StageRecordSpec r;
  r.type = type;
  r.level = 1;
  r.wave = wave;
  // Spawn parameters p0..p7: pellets, a volley, a horizontal patrol (also
  // while alerted), a leg of 40 x 2 pixels at speed 1.
  const uint8_t params[8] = {0, 0, 2, 2, 40, 1, 2, 0};
  for (int i = 0; i < 8; ++i) r.params[i] = params[i];
  return r;
}

struct Platform {
  int column;
  int row;
  uint8_t code;
};

// Three or four platforms spread over the room, rows 33 to 39.
std::vector<Platform> Platforms(int area, int stage) {
  const int count = 3 + (area + stage) % 2;
  std::vector<Platform> platforms;
  for (int i = 0; i < count; ++i) {
    const int column = 10 + i * 16 + (area * 7 + stage * 3 + i * 5) % 6;
    const int row = 33 + (area + stage * 2 + i * 3) % 7;
    platforms.push_back({column, row, (area + stage + i) % 2 == 0 ? kLongPlatform : kShortPlatform});
  }
  return platforms;
}

// Where a fairy over a platform hovers: over a low platform (rows 37 to
// 39) `above` rows over it, under a high one two rows below it; either way
// some 120 to 280 px over the floor (row 42), where its 350-px sight
// reaches a player walking the floor.
constexpr int kHighestLowPlatformRow = 37;
int HoverRow(const Platform& p, int above) {
  return p.row >= kHighestLowPlatformRow ? p.row - above : p.row + 2;
}

// Scenery and breakables clear of the walk from door to door: the platforms
// take columns 10-18, 26-34, 42-50 and 58-66 of rows 33-39, so these keep
// to the columns between them or to the rows above.
void AddScenery(StageSpec& spec) {
  // A shelf of breakable (35) and glowing (36) blocks with a jar (40) and a
  // crate (43) on it.
  for (int column = 35; column <= 41; ++column) spec.SetCell(column, 27, column < 38 ? 35 : 36);
  spec.SetCell(36, 25, 40);
  spec.SetCell(38, 25, 43);
  // A large breakable on the floor (it stops shots but not the player).
  spec.SetCell(54, 40, 46);
  // Decorations without collision: the gate above the first platforms, a
  // lantern and a red pillar on the floor.
  spec.SetCell(20, 23, 76);
  spec.SetCell(22, 40, 190);
  spec.SetCell(38, 37, 194);
  // Background chips and a black box.
  spec.SetCell(5, 30, 150);
  spec.SetCell(44, 28, 151);
  spec.SetCell(70, 30, 152);
  spec.SetCell(3, 30, 241);
}

}  // namespace

std::vector<std::pair<int, int>> DemoMansionStages() {
  std::set<std::pair<int, int>> stages;
  for (const MansionFloor floor : {MansionFloor::First, MansionFloor::Second, MansionFloor::Third,
                                   MansionFloor::FirstBasement, MansionFloor::SecondBasement}) {
    const int area = static_cast<int>(floor);
    for (int room = 1; room < kMansionRoomCount; ++room) {
      const int stage = MansionRoom(area, room).stage;
      if (stage != 0) stages.insert({area, stage});
    }
  }
  stages.insert({kDemoBattleArea, kDemoBattleStage});
  std::vector<std::pair<int, int>> missing;
  for (const auto& [area, stage] : stages) {
    if (area > kDemoStageAreas || stage > StagesPerArea[area - 1]) missing.push_back({area, stage});
  }
  return missing;
}

std::vector<std::string> DemoStagePaths() {
  std::vector<std::string> paths;
  for (int area = 1; area <= kDemoStageAreas; ++area) {
    for (int stage = 1; stage <= StagesPerArea[area - 1]; ++stage) {
      for (int character : {1, 2}) paths.push_back(*StageFileName(character, false, area, stage));
    }
  }
  for (const auto& [area, stage] : DemoMansionStages()) {
    for (int character : {1, 2}) paths.push_back(*StageFileName(character, false, area, stage));
  }
  for (int stage : DemoTrialStages())
    for (int character : {1, 2}) paths.push_back(*StageFileName(character, false, 1, stage));
  return paths;
}

bool IsDemoStagePath(const std::string& path, int* area, int* stage) {
  int a = 0, s = 0, end = 0;
  const char* name = path.c_str();
  if (path.rfind("res/stg/", 0) == 0) name += 8;
  else if (path.rfind("res/stg_y/", 0) == 0) name += 10;
  else return false;
  if (std::sscanf(name, "stg_%d-%d%n", &a, &s, &end) != 2 || name[end] != '\0') return false;
  const bool common = a >= 1 && a <= kDemoStageAreas && s >= 1 && s <= StagesPerArea[a - 1];
  if (!common && !IsDemoTrialStage(a, s)) {
    const std::vector<std::pair<int, int>> mansion = DemoMansionStages();
    if (std::find(mansion.begin(), mansion.end(), std::pair{a, s}) == mansion.end()) return false;
  }
  *area = a;
  *stage = s;
  return true;
}

std::vector<uint8_t> DemoStageBytes(int area, int stage) {
  if (IsDemoGimmickStage(area, stage)) return DemoGimmickStageBytes(stage);
  if (const DemoBossRoom* room = FindDemoBossRoom(area, stage)) return DemoBossRoomBytes(*room);
  if (IsDemoHauntArena(area, stage)) return DemoHauntArenaBytes(area, stage);
  if (IsDemoDollBossArena(area, stage)) return DemoDollBossArenaBytes(area, stage);
  StageSpec spec;
  spec.Fill(0, 42, kStageColumns - 1, kStageRows - 1, kWall);
  spec.Fill(0, 0, 0, kStageRows - 1, kWall);
  spec.Fill(kStageColumns - 1, 0, kStageColumns - 1, kStageRows - 1, kWall);
  const std::vector<Platform> platforms = Platforms(area, stage);
  for (const Platform& p : platforms) spec.SetCell(p.column, p.row, p.code);
  spec.SetCell(2, 39, kEntryDoor);
  // Every room leads on to the next, so the area is walked through in
  // order; its last room leads back to the first.
  spec.SetCell(kDemoExitDoorColumn, 39, stage < StagesPerArea[area - 1] ? kNextStageDoor : kFirstStageDoor);
  AddScenery(spec);

  // Two to four small fairies by the platforms, a column apart where two
  // share one, then the medium fairy by the last platform (in the
  // gallery's stage only the platforms clear of its areas count, and the
  // fairies hover high over them); the fairy rooms hold their own line-up
  // instead.
  int record = 0;
  if (IsDemoFairyStage(area, stage)) {
    record = PlaceDemoFairies(spec, stage);
  } else {
    std::vector<Platform> perches = platforms;
    const int limit = DemoGalleryEnemyLimit(area, stage);
    std::erase_if(perches, [limit](const Platform& p) { return p.column >= limit; });
    const int highRow = DemoGalleryFairyRow(area, stage);
    auto rowOver = [highRow](const Platform& p, int above) { return highRow >= 0 ? highRow : HoverRow(p, above); };
    const int small = 2 + (area + stage) % 3;
    for (int i = 0; i < small; ++i, ++record) {
      const Platform& p = perches[i % perches.size()];
      spec.PlaceRecord(record, p.column + 1 + static_cast<int>(i / perches.size()), rowOver(p, 2),
                       Fairy(kSmallFairy, 1));
    }
    const Platform& last = perches.back();
    spec.PlaceRecord(record++, last.column, rowOver(last, 3), Fairy(kMediumFairy, 2));
  }
  AddDemoGallery(spec, area, stage, AddDemoStageExtras(spec, area, stage, record));
  AddDemoArea4Gimmicks(spec, area, stage, record);
  AddDemoGroundEnemies(spec, area, stage, record);
  AddDemoHaunts(spec, area, stage, record);
  AddDemoTrialStage(spec, area, stage, record);

  spec.SetHeader(StageHeaderByte::SkinSet, static_cast<uint8_t>(area));
  spec.SetHeader(StageHeaderByte::TileBrightness, 255);
  spec.SetHeader(StageHeaderByte::Music, static_cast<uint8_t>(area));
  spec.SetHeader(StageHeaderByte::BackgroundSet, area % 2 == 1 ? 1 : 0);
  AddDemoFieldSceneHeader(spec, area);
  if (IsDemoPickupStage(area, stage)) AddDemoPickupStage(spec, record);
  spec.length = kStageFileLength;
  return StageFileBytes(spec);
}
