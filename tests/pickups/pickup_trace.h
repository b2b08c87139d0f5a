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
#include "platform/harness/trace_views.h"

// One draw call: the picture draws (whole or a cell, plain or rotated) and
// the filled rectangles, whatever picture they draw.
using kit_harness::TracedDraw;

inline std::vector<TracedDraw> TracedDraws(const std::vector<KitTraceEvent>& events = kit_harness::Trace()) {
  std::vector<TracedDraw> draws;
  for (const TracedDraw& d : kit_harness::TracedDraws(events))
    if (d.op != "KitDrawImageStretched") draws.push_back(d);
  return draws;
}

using kit_harness::LastBlendMode;

class FieldObjectTest : public ::testing::Test {
 public:
  void SetUp() override {
    fixture_ = std::make_unique<FieldFixture>();
    field_ = &StartFakeSheetField(*fixture_);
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
