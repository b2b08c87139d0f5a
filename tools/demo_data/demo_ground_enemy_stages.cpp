#include "tools/demo_data/demo_ground_enemy_stages.h"

#include <cstdint>

namespace {

constexpr int kArea = 3;
constexpr uint8_t kDecoration = 76;

struct Placed {
  int stage;
  int column, row;  // the marker cell: the enemy's top-left
  uint8_t type, level, facing;
  uint8_t p0, p2;   // shot kind; a bud plant's drawing anchor
};

// Area 3's common rooms put their platforms at (10, 38), (31, 34), (46, 37)
// in stage 1; (13, 33), (28, 36), (43, 39), (58, 35) in stage 2; (10, 35),
// (31, 38), (46, 34) in stage 3. The floor's top is row 42 (an enemy on it
// stands in row 41).
constexpr Placed kPlaced[] = {
    // Slimes on the floor the player walks, one of each level, and one
    // more with a decoration across its way; walking bombs of both
    // turnings circling low over the floor, where a walk meets them.
    {1, 20, 41, 7, 1, 0, 0, 0},
    {1, 36, 41, 7, 2, 1, 0, 0},
    {1, 56, 41, 7, 3, 0, 0, 0},
    {1, 12, 41, 7, 1, 0, 0, 0},
    {1, 43, 41, 8, 1, 0, 0, 0},
    {1, 50, 41, 8, 1, 1, 0, 0},
    // Bud plants on the floor, drawn at the normal anchor and hidden until
    // they fire; red buds hanging under two platforms; fire buds with
    // aimed and bursting shots.
    {2, 8, 41, 12, 1, 0, 0, 0},
    {2, 20, 41, 12, 2, 1, 0, 4},
    {2, 28, 37, 23, 1, 0, 0, 0},
    {2, 59, 36, 23, 2, 0, 1, 0},
    {2, 34, 41, 22, 1, 1, 0, 0},
    {2, 50, 41, 22, 2, 0, 1, 0},
    // Armoured ghosts of both sheets, one dropping in; a chasing level-3
    // reaper and a level-1 one that only hangs there.
    {3, 20, 41, 10, 1, 0, 0, 0},
    {3, 40, 38, 10, 2, 1, 0, 0},
    {3, 55, 35, 9, 3, 1, 0, 0},
    {3, 30, 30, 9, 1, 0, 0, 0},
};

}  // namespace

void AddDemoGroundEnemies(StageSpec& spec, int area, int stage, int firstFreeRecord) {
  if (area != kArea) return;
  // The floor slime of stage 1 walks through it: nothing breaks a 76 that
  // is not solid.
  if (stage == 1) spec.SetCell(15, 41, kDecoration);
  int record = firstFreeRecord;
  for (const Placed& p : kPlaced) {
    if (p.stage != stage) continue;
    StageRecordSpec r;
    r.type = p.type;
    r.level = p.level;
    r.facing = p.facing;
    r.wave = 1;
    r.params[0] = p.p0;
    r.params[2] = p.p2;
    spec.PlaceRecord(record++, p.column, p.row, r);
  }
}
