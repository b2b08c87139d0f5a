// A new game on the demo set, through the whole program: after the
// prologue the player jumps left onto the gallery's step beside the entry
// door, whose talk area's event asks for the mansion floor map. The map
// opens with its music and the walker on room 1's label; a walk left to
// room 3 and decide there start that room's stage, area 1 stage 5.
#include <cstdio>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "core/scene_id.h"
#include "demo_data/captured_cells.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"
#include "demo_data/demo_fixture.h"

namespace {

constexpr int kDecide = kPadButton1;
constexpr int kJump = kPadButton2;
constexpr char kFloor1[] = "./data/gsx/RPG/map_f1.png";
constexpr char kWalker[] = "./data/gsx/ojyou_map_01.png";

// From the field's first frame: a jump to the left onto the step, whose
// talk area starts the event; its script asks for the map at once.
constexpr int kLeftFrom = 2;
constexpr int kLeftTo = 12;  // let go before the map opens
constexpr int kJumpHeld = 12;
// From the map's first frame: decide (move mode), left (a 12-frame walk to
// room 3), decide (the stage), then the 18-frame fade and the field's load.
constexpr int kMapAfterStart = 13;
constexpr int kCaptureAt = 10;
constexpr int kMoveAt = 20;
constexpr int kLeftAt = 30;
constexpr int kEnterAt = 60;
constexpr int kAfterEnter = 60;


// The first frame that draws the picture.

void WalkIntoTheGallery(ReplayOptions& options, int start) {
  options.input.Set(start + kLeftFrom, start + kLeftTo, {.padMask = kPadLeft, .keys = {}});
  options.input.Set(start + kLeftFrom, start + kLeftFrom + kJumpHeld - 1, {.padMask = kPadLeft | kJump, .keys = {}});
}

TEST(MansionDemo, TheGallerysTalkAreaOpensTheFloorMapWhoseRoomThreeEntersStageFive) {
  const DemoFolder demo(false);  // the new game writes its slot into a set of its own
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());

  const int start = FieldStartAfterThePrologue();
  ASSERT_GT(start, 0) << "the prologue never reached the field";

  const int map = start + kMapAfterStart;
  kit_harness::TempDir captures;
  ReplayOptions run;
  run.frameLimit = map + kEnterAt + kAfterEnter;
  DecideThroughTheMenus(run.input, start - 1);
  WalkIntoTheGallery(run, start);
  run.input.Set(map + kMoveAt, map + kMoveAt, {.padMask = kDecide, .keys = {}});
  run.input.Set(map + kLeftAt, map + kLeftAt, {.padMask = kPadLeft, .keys = {}});
  run.input.Set(map + kEnterAt, map + kEnterAt, {.padMask = kDecide, .keys = {}});
  run.captureFrames = {map + kCaptureAt};
  run.captureDir = captures.path();
  const ReplayResult result = RunReplay(run);
  const FrameTrace trace = FrameTrace::Taken();
  const int firstMapFrame = FirstFrameDrawing(kFloor1);
  bool music = false;
  for (const KitTraceEvent& e : trace.trace)
    music = music || (e.op == "KitPlayBackgroundMusic" && e.text == "res/bgm/stage_select.ogg");
  kit_harness::ClearTrace();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);
  ASSERT_EQ(firstMapFrame, map) << "the gallery's event did not open the map when expected";
  EXPECT_TRUE(music);

  // The captured frame: the floor at room 1's position, the walker over
  // the room's label, whose white digit shows left of the walker.
  const KitTraceEvent* walker = nullptr;
  bool floorAtRoom1 = false;
  for (const KitTraceEvent* e : trace.Frame(map + kCaptureAt)) {
    if (e->text == kFloor1 && e->args[0] == -170 && e->args[1] == -330) floorAtRoom1 = true;
    if (e->op == "KitDrawImageRect" && e->text == kWalker) walker = e;
  }
  EXPECT_TRUE(floorAtRoom1);
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->args[0], 317);
  EXPECT_EQ(walker->args[1], 250);
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", map + kCaptureAt);
  const KitPixels capture = ReadPictureFile(captures.File(name));
  ASSERT_GT(capture.width, 0) << capture.error;
  // The walker cell's white border and labels (the frame picture drawn over
  // everything is clear in the middle).
  const std::string walkerPath = std::string(kWalker).substr(2);
  const Canvas sheet = DrawDemoPicture(walkerPath, PictureSizeFor(walkerPath));
  int sheetWhite = 0, shownWhite = 0;
  for (int dy = 0; dy < 46; ++dy) {
    for (int dx = 0; dx < 36; ++dx) {
      if (sheet.At(int(walker->args[2]) + dx, int(walker->args[3]) + dy) != Rgba(255, 255, 255, 255)) continue;
      ++sheetWhite;
      shownWhite += (capture.argb[size_t(250 + dy) * size_t(capture.width) + size_t(317 + dx)] & 0xFFFFFFu) == 0xFFFFFFu;
    }
  }
  EXPECT_GT(sheetWhite, 20);
  EXPECT_GT(shownWhite * 10, sheetWhite * 9) << "the walker shows";
  int labelWhite = 0;
  for (int y = 245; y < 296; ++y)
    for (int x = 300; x < 317; ++x) labelWhite += (capture.argb[size_t(y) * size_t(capture.width) + size_t(x)] & 0xFFFFFFu) == 0xFFFFFFu;
  EXPECT_GT(labelWhite, 30) << "room 1's label beside the walker";

  // Left to room 3, decide: its stage.
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(Game().areaId, 1);
  EXPECT_EQ(Game().roomId, 3);
  EXPECT_EQ(Game().stageId, 5);
}

}  // namespace
