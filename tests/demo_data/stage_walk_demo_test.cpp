// A new game on the demo set, through the whole program: after the
// prologue a player walks stage 1-1 from its start to the right wall, as a
// new player does (right held, the jump pressed every 30 frames, past the
// step, the gaps, the platforms and the gallery's ladders), lets go and
// presses up in the exit door there, and comes out in stage 2.
#include <string>
#include <vector>

#include "demo_data/demo_fixture.h"

namespace {

constexpr int kUp = kPadUp;
constexpr int kPeriod = 30;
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
  DecideThroughTheMenus(walk.input, start - 1);
  const int atTheWall = RhythmWalkToTheRightWall(walk.input, start, kPeriod);
  walk.input.Set(atTheWall, atTheWall + 1, {.padMask = kUp, .keys = {}});
  walk.frameLimit = atTheWall + kAfterExit;
  walk.trace = false;
  walk.drawing = false;
  const ReplayResult result = RunReplay(walk);
  kit_harness::ClearTrace();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(Game().areaId, 1);
  EXPECT_EQ(Game().stageId, 2) << "the walk did not leave stage 1-1 by its exit";
  EXPECT_EQ(Game().entryDoor, 1);
}

}  // namespace
