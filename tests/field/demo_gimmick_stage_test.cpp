// The demo's gimmick rooms (area 1, stages 2 to 5) hold what they show and
// play: the switch puzzle opens its gate, the trigger area calls its fairy.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/field_fixture.h"
#include "enemy/enemy.h"
#include "tools/demo_data/demo_gimmick_stages.h"
#include "tools/demo_data/demo_stages.h"

namespace {

// The ids go in before the bytes: WriteStageBytes is handed only the bytes, so the fixture's state
// has to say which stage they are for. The field returned belongs to the fixture, and a test may
// start one room after another on the same fixture.
SceneField& StartRoom(FieldFixture& f, int stage) {
  f.game().areaId = 1;
  f.game().stageId = static_cast<uint8_t>(stage);
  f.WriteStageBytes(DemoStageBytes(1, stage));
  return f.StartField();
}

// Repeated blocks collapse in the set, so a count of 1 means at least one block of that type, not
// exactly one.
std::set<int> TypesIn(SceneField& field) {
  std::set<int> types;
  for (Block* b : field.blocks) types.insert(b->type);
  return types;
}

// The first in the field's block order, or null when the room has none.
Block* FirstOfType(SceneField& field, int type) {
  for (Block* b : field.blocks) {
    if (b->type == type) return b;
  }
  return nullptr;
}

TEST(DemoGimmickStages, EachRoomHoldsItsGimmicks) {
  const struct {
    int stage;
    std::vector<int> types;
  } rooms[] = {
      {2, {35, 36, 40, 41, 42, 43, 44, 45, 46, 47, 161, 162, 163, 110}},
      {3, {51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64, 70, 80, 81, 140}},
      {4, {1, 78, 79, 88, 89, 121, 125, 131, 171, 181, 182, 183, 96, 101}},
      {5, {111, 112, 90, 97, 98, 99, 37, 38}},
  };
  FieldFixture f;
  for (const auto& room : rooms) {
    SCOPED_TRACE("stage " + std::to_string(room.stage));
    EXPECT_TRUE(IsDemoGimmickStage(1, room.stage));
    SceneField& field = StartRoom(f, room.stage);
    const std::set<int> types = TypesIn(field);
    for (int t : room.types) EXPECT_EQ(types.count(t), 1u) << "type " << t;
    // Each count is 0 or 1, so the sum is 2 only when doors 91 and 92 are both there.
    EXPECT_EQ(types.count(91) + types.count(92), 2u);
    // Two seconds of the room with the player at the start.
    EXPECT_EQ(f.RunFrames(120), 120);
  }
  // Stages 1 and 6 lie just outside the range 2 to 5; the last case has a stage in range but the
  // wrong area.
  EXPECT_FALSE(IsDemoGimmickStage(1, 1));
  EXPECT_FALSE(IsDemoGimmickStage(1, 6));
  EXPECT_FALSE(IsDemoGimmickStage(2, 3));
  const std::vector<uint8_t> room = DemoStageBytes(1, 3);
  EXPECT_EQ(room, DemoStageBytes(1, 3));
}

TEST(DemoGimmickStages, TheNotesInOrderOpenTheSwitchGate) {
  FieldFixture f;
  SceneField& field = StartRoom(f, 2);
  EXPECT_EQ(field.switchTotal, 3);
  Block* gate = FirstOfType(field, 110);
  ASSERT_NE(gate, nullptr);
  for (int type : {161, 162, 163}) {
    Block* note = FirstOfType(field, type);
    ASSERT_NE(note, nullptr);
    // One press a frame, so the notes sound in the order 161, 162, 163.
    f.RunFrames(1, [&](int, SceneField& s) { note->PressSwitch(&s); });
  }
  f.RunFrames(25);
  EXPECT_EQ(std::vector<int>({gate->solid, gate->stopsShots}), std::vector<int>({0, 0}));
}

TEST(DemoGimmickStages, TheTriggerAreaCallsInItsFairy) {
  FieldFixture f;
  SceneField& field = StartRoom(f, 4);
  Block* area = FirstOfType(field, 101);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(FirstOfType(field, 1)->progress, 0);
  // Emptied first, so a fairy found below must have come after this point.
  field.enemies.Clear();
  // She is put back each frame, so her own movement cannot carry her out of the area.
  f.RunFrames(3, [&](int, SceneField& s) {
    s.player.x = area->x + 20.0f;
    s.player.y = area->y;
  });
  EXPECT_EQ(field.waveStates[1], 2);
  // Column 50 of 40-pixel cells, x = 2000.
  const bool called = std::any_of(field.enemies.begin(), field.enemies.end(),
                                  [](Enemy* e) { return e->type == 2 && e->x == 50 * 40.0f; });
  EXPECT_TRUE(called);
}

}  // namespace
