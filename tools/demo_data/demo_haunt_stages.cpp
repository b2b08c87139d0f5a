#include "tools/demo_data/demo_haunt_stages.h"

#include "enemy/enemy_type.h"
#include "field/stage/stage_file.h"
#include "tools/demo_data/demo_arena.h"
#include "tools/demo_data/demo_field_scene.h"

namespace {

constexpr int kArea = 5;
constexpr int kCommonRoomStage = 1;
constexpr int kArenaStage = 2;

struct Placed {
  int stage;
  int column, row;  // the marker cell: the enemy's top-left
  EnemyType type;
  uint8_t level;
  uint8_t p0;      // a ghost fairy's pattern, a snake's shot
  uint8_t p4, p5;  // bones: the leg in 40-px steps, the speed
};

// Area 5's common room puts its platforms at (12, 33), (27, 36), (42, 39)
// in stage 1, its floor's top at row 42 (an enemy on it stands in row 41).
// The arena's floor is row 19, its inside columns 39 to 63.
constexpr Placed kPlaced[] = {
    // Bones walking three cells to and fro at 2 px a frame, on the floor
    // on either side of the large breakable (54, 40).
    {1, 14, 41, EnemyType::Bones, 1, 0, 3, 2},
    {1, 60, 41, EnemyType::Bones, 1, 0, 3, 2},
    // Vengeful spirits of both sheets, dropping to the floor.
    {1, 32, 39, EnemyType::VengefulSpirit, 1, 0, 0, 0},
    {1, 66, 39, EnemyType::VengefulSpirit, 2, 0, 0, 0},
    // Will-o'-wisps of each row, in the air between the platforms; the
    // phantom, which hurts only by touch, low over the floor before the exit.
    {1, 20, 30, EnemyType::WillOWisp, 1, 0, 0, 0},
    {1, 31, 31, EnemyType::WillOWisp, 2, 0, 0, 0},
    {1, 50, 30, EnemyType::WillOWisp, 3, 0, 0, 0},
    {1, 68, 41, EnemyType::Phantom, 1, 0, 0, 0},
    // Ghost fairies of patterns 0 to 4 over the arena (pattern 4 at x 2080,
    // under its goal at 2280), small snakes of the pellet and the spread,
    // and the orb high in the middle.
    {2, 44, 10, EnemyType::GhostFairy, 1, 0, 0, 0},
    {2, 48, 9, EnemyType::GhostFairy, 1, 1, 0, 0},
    {2, 46, 13, EnemyType::GhostFairy, 1, 2, 0, 0},
    {2, 56, 10, EnemyType::GhostFairy, 1, 3, 0, 0},
    {2, 52, 11, EnemyType::GhostFairy, 1, 4, 0, 0},
    {2, 43, 15, EnemyType::SmallSnake, 1, 0, 0, 0},
    {2, 59, 14, EnemyType::SmallSnake, 1, 2, 0, 0},
    {2, 51, 7, EnemyType::YinYangOrb, 1, 0, 0, 0},
};

int PlaceHaunts(StageSpec& spec, int stage, int firstFreeRecord) {
  int record = firstFreeRecord;
  for (const Placed& p : kPlaced) {
    if (p.stage != stage) continue;
    StageRecordSpec r;
    r.type = static_cast<uint8_t>(p.type);
    r.level = p.level;
    r.wave = 1;
    r.params[0] = p.p0;
    r.params[4] = p.p4;
    r.params[5] = p.p5;
    spec.PlaceRecord(record++, p.column, p.row, r);
  }
  return record;
}

}  // namespace

void AddDemoHaunts(StageSpec& spec, int area, int stage, int firstFreeRecord) {
  if (area != kArea || stage != kCommonRoomStage) return;
  PlaceHaunts(spec, stage, firstFreeRecord);
}

bool IsDemoHauntArena(int area, int stage) { return area == kArea && stage == kArenaStage; }

std::vector<uint8_t> DemoHauntArenaBytes(int area, int stage) {
  StageSpec spec;
  AddDemoArena(spec);
  PlaceHaunts(spec, stage, 0);
  spec.SetHeader(StageHeaderByte::SkinSet, static_cast<uint8_t>(area));
  spec.SetHeader(StageHeaderByte::TileBrightness, 255);
  spec.SetHeader(StageHeaderByte::Music, static_cast<uint8_t>(area));
  spec.SetHeader(StageHeaderByte::BackgroundSet, area % 2 == 1 ? 1 : 0);
  AddDemoFieldSceneHeader(spec, area);
  spec.length = kStageFileLength;
  return StageFileBytes(spec);
}
