// The demo gallery of stage 1-1 through the whole program, one run from
// the title for each talk area: the first prepared slot is loaded and area
// 1 chosen. For the areas over the ladders the player walks right with the
// jump pressed on a plain rhythm (three periods, one per run in turn, not
// timed to the stage) until the right wall stops her, goes back left to
// the ladder's column and holds up, which climbs her into the area; the
// mansion map's, on its step left of the door, takes a jump to the left.
// Each run ends in the area's scene. A stage edit that put something in
// the way of one, or an area within a jump's reach of the walk, fails here.
#include <iterator>
#include <string>

#include "core/scene_id.h"
#include "demo_data/demo_fixture.h"
#include "tools/demo_data/demo_gallery.h"

namespace {

constexpr int kJump = kPadButton2;
constexpr int kJumpHeld = 16;
// A jump of 16 frames every 20, 45 or 75 frames.
constexpr int kPeriods[] = {20, 45, 75};
// The step's area left of the door: left and a jump from frame 2.
constexpr int kLeftFrom = 2;
constexpr int kLeftTo = 12;
// The area's event asks for its scene within some 20 frames of the touch.
constexpr int kSceneOpensWithin = 60;

TEST(GalleryDemo, ARhythmWalkToTheWallThenUpAtALadderOpensEachTalkAreasScene) {
  DemoFolder demo(false);  // its slots get the prepared saves
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());

  size_t runIndex = 0;
  for (const DemoGalleryRow& row : DemoGalleryRows()) {
    SCOPED_TRACE(testing::Message() << "column " << row.column << ", scene " << row.scene);
    InstallDemoSaves(demo);  // as the last run may have left them
    ReplayOptions run;
    run.trace = false;
    run.drawing = false;
    const int start = IntoTheFirstStageFromTheFirstSlot(run.input);
    int period = 0;
    if (!row.overLadder) {
      ASSERT_LT(row.column, 2) << "a standing area is reached left of the door";
      run.input.Set(start + kLeftFrom, start + kLeftTo, {.padMask = kPadLeft, .keys = {}});
      run.input.Set(start + kLeftFrom, start + kLeftFrom + kJumpHeld - 1, {.padMask = kPadLeft | kJump, .keys = {}});
      run.frameLimit = start + kLeftTo + kJumpHeld + kSceneOpensWithin;
    } else {
      period = kPeriods[runIndex++ % std::size(kPeriods)];
      const int atTheWall = RhythmWalkToTheRightWall(run.input, start, period);
      const int climbed = BackToTheLadderAndUp(run.input, atTheWall, row.column);
      run.frameLimit = climbed + kSceneOpensWithin;
    }
    SCOPED_TRACE(testing::Message() << "a jump every " << period << " frames");
    const ReplayResult result = RunReplay(run);
    kit_harness::ClearTrace();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(Game().currentSceneId, row.scene) << "the walk did not open the area's scene";
  }
}

}  // namespace
