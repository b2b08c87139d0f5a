#include "enemy/fairies/fairy_shots.h"

#include <cstdint>
#include <span>

#include "enemy/enemy.h"
#include "enemy/fairies/fairy_support.h"
#include "field/field_world.h"
#include "player/shots/bullet.h"

namespace fairy {

namespace {

constexpr int kAnyLevel = -1;

// Shots at every cycle count up to `last` that is a multiple of `every`.
struct FiringRow {
  uint8_t pattern;  // p1
  int level;        // or kAnyLevel, after the rows of the other levels
  float speed;
  int every;
  int last;
};

constexpr FiringRow kSmallFairyRows[] = {
    {0, 1, 2.5f, 1, 0},   {0, 2, 3.0f, 50, 50}, {0, 3, 3.7f, 33, 66}, {0, kAnyLevel, 4.2f, 20, 80},
    {1, 1, 2.5f, 15, 40}, {1, 2, 3.0f, 12, 40}, {1, 3, 4.0f, 8, 40},  {1, kAnyLevel, 5.0f, 5, 40},
};

// Above level 3 (a level-3 fairy spawned in the boss's second phase) the
// medium fairy fires as at level 3: it has no rows of its own there. At
// level 0 it keeps the unset speed and a single shot of the volley.
constexpr FiringRow kMediumFairyRows[] = {
    {0, 0, 0.0f, 1, 0},   {0, 1, 2.5f, 1, 0},   {0, 2, 3.0f, 33, 66}, {0, 3, 3.7f, 33, 66},
    {1, 1, 2.5f, 15, 40}, {1, 2, 3.0f, 12, 40}, {1, 3, 3.7f, 8, 40},
};

const FiringRow* FindRow(std::span<const FiringRow> rows, uint8_t pattern, int level) {
  for (const FiringRow& row : rows)
    if (row.pattern == pattern && (row.level == level || row.level == kAnyLevel)) return &row;
  return nullptr;
}

void Fire(Enemy& e, FieldWorld& field, const FiringRow* row) {
  PatrolFairySlots slots(e);
  if (row == nullptr || slots.cycle > row->last || slots.cycle % row->every != 0) return;
  // p0 comes from the stage: a number without a kind of its own makes a
  // shot that only keeps its history.
  field.SpawnBullet(static_cast<BulletKind>(e.shotKind()), e.x, e.y, AngleToPlayer(e), row->speed, 1, 1.0f, 0, 0.0f, 0.0f);
}

}  // namespace

void FireSmallFairyShots(Enemy& e, FieldWorld& field) {
  Fire(e, field, FindRow(kSmallFairyRows, e.spawnParams[1], e.level));
}

void FireMediumFairyShots(Enemy& e, FieldWorld& field) {
  const int level = e.level > 3 ? 3 : e.level;
  Fire(e, field, FindRow(kMediumFairyRows, e.spawnParams[1], level));
}

}  // namespace fairy
