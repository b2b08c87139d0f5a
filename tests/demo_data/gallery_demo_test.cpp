// The demo gallery of stage 1-1 through the whole program, one run from
// the title for each talk area: the first prepared slot is loaded, area 1
// chosen, and the player walks right from the entry door with the jumps
// the way needs (the step, the gap and platforms, the pit), stops under
// the area and jumps into it (the mansion map's, on its step left of the
// door, by a jump to the left). Each run ends in the area's scene. A
// stage edit that put something in the way of one fails here.
#include <string>

#include "core/scene_id.h"
#include "demo_data/demo_fixture.h"
#include "tools/demo_data/demo_gallery.h"

namespace {

constexpr int kJump = kPadButton2;
constexpr int kJumpHeld = 16;
// From the field's first frame: right held, with the jumps the walk to the
// exit takes before the gallery; the last has landed by frame 392, and
// from there she walks 5 px a frame, 8 frames a cell, standing under
// column 62 on frame 552.
constexpr int kJumpStarts[] = {2, 51, 90, 200, 236, 320};
constexpr int kUnderColumn62 = 552;
constexpr int kFramesPerCell = 8;
// The pit (columns 64-66) is jumped from where she stands under column 62
// plus one cell, right still held.
constexpr int kPitFirstColumn = 64;
constexpr int kPitJump = kUnderColumn62 + kFramesPerCell;
// The jump into a hanging area: a few frames after she stops, let go as
// she reaches it (the jump button is also cancel, and trial select would
// take it held into the scene for a cancel).
constexpr int kJumpUpAfter = 2;
constexpr int kJumpUpHeld = 10;
// The step's area left of the door: left and a jump from frame 2.
constexpr int kLeftFrom = 2;
constexpr int kLeftTo = 12;
// The area's event asks for its scene within some 20 frames of the touch.
constexpr int kSceneOpensWithin = 60;

// The frame (from the field's first) she stands under the column.
int UnderColumn(int column) { return kUnderColumn62 + (column - 62) * kFramesPerCell; }

TEST(GalleryDemo, APlainWalkFromTheEntryReachesEachTalkAreaAndOpensItsScene) {
  DemoFolder demo(false);  // its slots get the prepared saves
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());

  for (const DemoGalleryRow& row : DemoGalleryRows()) {
    SCOPED_TRACE(testing::Message() << "column " << row.column << ", scene " << row.scene);
    InstallDemoSaves(demo);  // as the last run may have left them
    ReplayOptions run;
    run.trace = false;
    run.drawing = false;
    const int start = IntoTheFirstStageFromTheFirstSlot(run.input);
    int touch = 0;
    if (!row.hanging) {
      ASSERT_LT(row.column, 2) << "a standing area is reached left of the door";
      run.input.Set(start + kLeftFrom, start + kLeftTo, {.padMask = kPadLeft, .keys = {}});
      run.input.Set(start + kLeftFrom, start + kLeftFrom + kJumpHeld - 1, {.padMask = kPadLeft | kJump, .keys = {}});
      touch = start + kLeftTo;
    } else {
      const int under = start + UnderColumn(row.column);
      run.input.Set(start, under - 1, {.padMask = kPadRight, .keys = {}});
      for (int jump : kJumpStarts)
        run.input.Set(start + jump, start + jump + kJumpHeld - 1, {.padMask = kPadRight | kJump, .keys = {}});
      if (row.column > kPitFirstColumn)
        run.input.Set(start + kPitJump, start + kPitJump + kJumpHeld - 1, {.padMask = kPadRight | kJump, .keys = {}});
      touch = under + kJumpUpAfter;
      run.input.Set(touch, touch + kJumpUpHeld - 1, {.padMask = kJump, .keys = {}});
    }
    run.frameLimit = touch + kJumpHeld + kSceneOpensWithin;
    const ReplayResult result = RunReplay(run);
    kit_harness::ClearTrace();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(Game().currentSceneId, row.scene) << "the walk did not open the area's scene";
  }
}

}  // namespace
