// A field with an empty stage and the player placed by hand, for driving the
// player's operations one at a time.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/field_fixture.h"
#include "player/shots/bullet.h"

struct PlayerRig {
  explicit PlayerRig(int character = 1, const kit_harness::HarnessOptions& options = {})
      : f(options) {
    f.game().character = static_cast<uint8_t>(character);
    f.game().hp = 5;
    f.game().maxHp = 10;
    f.game().mp = 5;
    f.game().maxMp = 10;
    f.WriteStage(StageSpec{});
    field = &f.StartField();
    // What Load made (the stage name, the arrival glow) plays no part here.
    field->frontEffects.Clear();
    field->blocks.Clear();
    field->explosions.Clear();
    field->bullets.Clear();
    p = &field->player;
    f.game().cameraX = 0.0f;
    f.game().cameraY = 0.0f;
  }

  SceneField& scene() { return *field; }
  Player& player() { return *p; }

  // A block of the type with its top-left at the pixel position.
  Block& AddBlock(int16_t type, float x, float y) {
    field->SpawnBlock(type, x / 40.0f, y / 40.0f);
    return *field->blocks.back();
  }
  // A row of floor tiles (type 10) from x0 to x1 with the top at y.
  void AddFloor(float x0, float x1, float y) {
    for (float x = x0; x < x1; x += 40.0f) AddBlock(10, x, y);
  }

  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) p->UpdatePhysics(field);
  }

  int CountEffects(int type) const {
    int n = 0;
    for (const Explosion* e : field->explosions) n += e->type == type ? 1 : 0;
    return n;
  }
  std::vector<const Explosion*> Effects(int type) const {
    std::vector<const Explosion*> found;
    for (const Explosion* e : field->explosions)
      if (e->type == type) found.push_back(e);
    return found;
  }

  FieldFixture f;
  SceneField* field = nullptr;
  Player* p = nullptr;
};
