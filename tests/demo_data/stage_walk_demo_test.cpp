// A new game on the demo set, through the whole program: after the
// prologue a player walks stage 1-1 from its start to its exit door (right
// held, a jump at the step, after the invisible area seal's knock-back, at
// the floor's gap and platforms, where a fairy's pellet knocks her back,
// and at the pit; up at the door) and comes out in stage 2.
#include <string>
#include <vector>

#include "demo_data/demo_fixture.h"

namespace {

constexpr int kRight = kPadRight;
constexpr int kUp = kPadUp;
constexpr int kJump = kPadButton2;

// The walk, in frames from the field's first frame: each jump held for 16
// frames, then up pressed at the door with right let go.
constexpr int kJumpStarts[] = {2, 51, 90, 200, 236, 320, 560};
constexpr int kJumpHeld = 16;
constexpr int kAtDoor = 660;
constexpr int kAfterExit = 200;  // the leave-room fade, the restart scene, stage 2's start


// The first frame that draws the player: the field's first.
int FirstPlayerFrame() {
  int frame = 0;
  for (const KitTraceEvent& e : kit_harness::Trace()) {
    if (e.op == "KitFlipScreen") ++frame;
    if (e.op == "KitDrawImageRect" && e.text.rfind("res/gsx/player/", 0) == 0) return frame;
  }
  return -1;
}

TEST(StageWalkDemo, ANewGamesFirstStageIsWalkedToItsExitIntoStageTwo) {
  const DemoFolder demo(false);  // the new game writes its slot into a set of its own
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());

  // Where the field starts after the prologue (about frame 1150).
  ReplayOptions prologue;
  prologue.frameLimit = 1500;
  prologue.drawing = false;  // the trace and the state are read, no pixels
  DecideThroughTheMenus(prologue.input, prologue.frameLimit - 1);
  RunReplay(prologue);
  const int start = FirstPlayerFrame();
  kit_harness::ClearTrace();
  ASSERT_GT(start, 0) << "the prologue never reached the field";
  ASSERT_EQ(Game().stageId, 1);

  ReplayOptions walk;
  walk.frameLimit = start + kAtDoor + kAfterExit;
  walk.trace = false;
  walk.drawing = false;
  DecideThroughTheMenus(walk.input, start - 1);
  walk.input.Set(start, start + kAtDoor - 1, {.padMask = kRight, .keys = {}});
  for (int jump : kJumpStarts)
    walk.input.Set(start + jump, start + jump + kJumpHeld - 1, {.padMask = kRight | kJump, .keys = {}});
  walk.input.Set(start + kAtDoor, start + kAtDoor + 1, {.padMask = kUp, .keys = {}});
  const ReplayResult result = RunReplay(walk);
  kit_harness::ClearTrace();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(Game().areaId, 1);
  EXPECT_EQ(Game().stageId, 2) << "the walk did not leave stage 1-1 by its exit";
  EXPECT_EQ(Game().entryDoor, 1);
}

}  // namespace
