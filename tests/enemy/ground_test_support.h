// Shared by the tests of the ground and melee enemies: a field of blocks
// built in memory, the shots and effects an enemy spawned, and a frame run
// on one enemy alone.
#pragma once
#include <vector>

#include "enemy_test_support.h"
#include "platform/kit_test_control.h"
#include "shot_call.h"

namespace ground_test {

constexpr uint8_t kTile = 10;  // a solid tile

// A field of the stage with the player at (px, py), drawing off.
inline SceneField& FieldOf(FieldFixture& f, const StageSpec& stage, float px, float py) {
  f.WriteStage(stage);
  SceneField& field = f.StartField();
  field.player.x = px;
  field.player.y = py;
  field.player.invincibleTimer = 0;
  field.player.locked = 0;
  field.player.hp = field.player.maxHp = 5;  // a player without hit points is never seen
  KitTestSetDrawing(false);
  return field;
}

// The shots in the field's list, oldest first; ClearShots empties it.
inline std::vector<ShotCall> Shots(SceneField& field) {
  std::vector<ShotCall> shots;
  for (Bullet* b : field.bullets) shots.push_back(ShotCallOf(*b));
  return shots;
}
inline void ClearShots(SceneField& field) { field.bullets.Clear(); }

struct EffectSeen {
  int type;
  float x, y;
  int param;
};
inline std::vector<EffectSeen> Effects(SceneField& field) {
  std::vector<EffectSeen> effects;
  for (Explosion* x : field.explosions) effects.push_back({x->type, x->x, x->y, x->param});
  return effects;
}

// Runs the enemy's own frame n times (the rest of the field stands still).
inline void Step(Enemy& e, SceneField& field, int n = 1) {
  for (int i = 0; i < n; ++i) e.Update(field);
}

}  // namespace ground_test
