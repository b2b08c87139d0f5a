// A loaded field on an empty stage for the pickup, front-effect and
// darkness tests, with fake picture handles, the camera at the origin and
// the stage's own front effects removed; and the draws of the kit trace
// read back with the blending in force.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/field_fixture.h"
#include "core/game_state.h"
#include "explosion/effect_trace.h"
#include "field/scene_field.h"
#include "platform/harness/harness.h"

// One draw call: the picture draws (whole or a cell, plain or rotated) and
// the filled rectangles.
struct TracedDraw {
  std::string op;
  int x = 0, y = 0;    // top-left or centre; a rectangle's first corner
  int x2 = 0, y2 = 0;  // a rectangle's second corner
  int srcX = 0, srcY = 0, width = 0, height = 0;
  double scale = 1.0, angle = 0.0;
  KitHandle image = 0;
  int mirror = 0;
  int blendMode = 0, blendParam = 0;
};

inline std::vector<TracedDraw> TracedDraws(const std::vector<KitTraceEvent>& events = kit_harness::Trace()) {
  std::vector<TracedDraw> draws;
  for (const KitTraceEvent& event : events) {
    TracedDraw d;
    const auto& a = event.args;
    if (event.op == "KitDrawImage" && a.size() == 4) {
      d.x = int(a[0]), d.y = int(a[1]), d.image = KitHandle(a[2]);
    } else if (event.op == "KitDrawImageRect" && a.size() == 9) {
      d.x = int(a[0]), d.y = int(a[1]), d.srcX = int(a[2]), d.srcY = int(a[3]);
      d.width = int(a[4]), d.height = int(a[5]), d.image = KitHandle(a[6]), d.mirror = int(a[8]);
    } else if (event.op == "KitDrawImageRotated" && a.size() == 7) {
      d.x = int(a[0]), d.y = int(a[1]), d.scale = a[2], d.angle = a[3], d.image = KitHandle(a[4]);
      d.mirror = int(a[6]);
    } else if (event.op == "KitDrawImageRectRotated" && a.size() == 11) {
      d.x = int(a[0]), d.y = int(a[1]), d.srcX = int(a[2]), d.srcY = int(a[3]);
      d.width = int(a[4]), d.height = int(a[5]), d.scale = a[6], d.angle = a[7];
      d.image = KitHandle(a[8]), d.mirror = int(a[10]);
    } else if (event.op == "KitDrawRectangle" && a.size() == 6) {
      d.x = int(a[0]), d.y = int(a[1]), d.x2 = int(a[2]), d.y2 = int(a[3]);
    } else {
      continue;
    }
    d.op = event.op;
    d.blendMode = event.blendMode, d.blendParam = event.blendParam;
    draws.push_back(d);
  }
  return draws;
}

// The blend mode the last blend call left in force.
inline int LastBlendMode(const std::vector<KitTraceEvent>& events = kit_harness::Trace()) {
  int mode = -1;
  for (const KitTraceEvent& e : events) {
    if (e.op == "KitSetBlendMode" && !e.args.empty()) mode = int(e.args[0]);
  }
  return mode;
}

class FieldObjectTest : public ::testing::Test {
 public:
  void SetUp() override {
    fixture_ = std::make_unique<FieldFixture>();
    fixture_->WriteStage(StageSpec{});
    field_ = &fixture_->StartField();
    field_->frontEffects.Clear();
    Game().cameraX = 0.0f;
    Game().cameraY = 0.0f;
    FakeSheets(Game());
    field_->player.x = 1000.0f;
    field_->player.y = 500.0f;
  }
  void TearDown() override { fixture_.reset(); }

  SceneField& field() { return *field_; }
  FieldFixture& fixture() { return *fixture_; }

  int CountExplosions(int16_t type) {
    int n = 0;
    for (const Explosion* e : field_->explosions) n += e->type == type;
    return n;
  }

  std::unique_ptr<FieldFixture> fixture_;
  SceneField* field_ = nullptr;
};
