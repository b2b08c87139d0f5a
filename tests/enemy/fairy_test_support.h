// Shared by the fairies' tests: what an enemy's frame spawned and drew,
// read off the field's lists and the kit trace.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "enemy_test_support.h"
#include "platform/harness/harness.h"
#include "player/shots/bullet.h"
#include "shot_call.h"

// The empty field with a living player at (px, py): the fairies see only
// a player with hit points.
inline SceneField& FieldWithPlayer(FieldFixture& f, float px, float py) {
  SceneField& field = EmptyFieldWithPlayer(f, px, py);
  field.player.hp = field.player.maxHp = 5;
  return field;
}

inline int16_t TypeNumber(EnemyType type) { return static_cast<int16_t>(type); }

// The shots spawned since the last call (the list is emptied).
inline std::vector<ShotCall> TakeShots(SceneField& field) {
  std::vector<ShotCall> shots;
  for (Bullet* b : field.bullets) shots.push_back(ShotCallOf(*b));
  field.bullets.Clear();
  return shots;
}

struct BlastSeen {
  int16_t type;
  float x, y, vx, vy;
  int32_t param, variant;
};

inline std::vector<BlastSeen> TakeExplosions(SceneField& field) {
  std::vector<BlastSeen> seen;
  for (Explosion* x : field.explosions) seen.push_back({x->type, x->x, x->y, x->vx, x->vy, x->param, x->variant});
  field.explosions.Clear();
  return seen;
}

// Fake picture handles that the trace names: slot i of the enemy sheets is
// handle kSheetBase + i; the magic circle kCircleHandle.
constexpr double kSheetBase = 7000;
constexpr double kCircleHandle = 6050;
inline void NameSheets(GameState& game) {
  for (int i = 0; i < kEnemySpriteCount; ++i) game.enemySprites[i] = KitHandle(kSheetBase + i);
  game.effectSheets[50] = KitHandle(kCircleHandle);
}

// One frame of the enemy alone, its draws taken from the trace.
inline std::vector<KitTraceEvent> UpdateAndDraws(Enemy& e, SceneField& field, const std::string& op = "") {
  kit_harness::ClearTrace();
  e.Update(field);
  std::vector<KitTraceEvent> draws;
  for (const KitTraceEvent& t : kit_harness::Trace())
    if (op.empty() ? t.op.rfind("KitDraw", 0) == 0 : t.op == op) draws.push_back(t);
  return draws;
}

// A cell drawn: its source corner, sheet slot and mirror flag.
struct CellSeen {
  int srcX, srcY, slot, mirror;
  bool operator==(const CellSeen&) const = default;
};
inline CellSeen CellOf(const KitTraceEvent& draw) {
  return {int(draw.args[2]), int(draw.args[3]), int(draw.args[6] - kSheetBase), int(draw.args[8])};
}
