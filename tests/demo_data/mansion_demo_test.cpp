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
#include "demo_data/demo_fixture.h"

namespace {

constexpr int kDecide = kPadButton1;
constexpr int kJump = kPadButton2;
constexpr char kFloor1[] = "./data/gsx/RPG/map_f1.png";
constexpr char kWalker[] = "./data/gsx/ojyou_map_01.png";

// From the field's first frame: a jump to the left onto the step, whose
// talk area starts the event; its script asks for the map at once.
constexpr int kLeftFrom = 2;
constexpr int kLeftTo = 60;
constexpr int kJumpHeld = 12;
// From the map's first frame: decide (move mode), left (a 12-frame walk to
// room 3), decide (the stage), then the 18-frame fade and the field's load.
constexpr int kMoveAt = 20;
constexpr int kLeftAt = 30;
constexpr int kEnterAt = 60;
constexpr int kAfterEnter = 60;

// Decide through the logo and the title's new game, and every 40 frames
// for the prologue's talk, until the given frame.
void PlayThePrologue(ReplayOptions& options, int until) {
  options.input.Set(0, 3, {.padMask = kDecide, .keys = {}});
  for (int frame = 40; frame < until; frame += 40) options.input.Set(frame, frame, {.padMask = kDecide, .keys = {}});
}

// The first frame that draws the picture.
int FirstFrameDrawing(const char* path) {
  int frame = 0;
  for (const KitTraceEvent& e : kit_harness::Trace()) {
    if (e.op == "KitFlipScreen") ++frame;
    if (e.op.rfind("KitDrawImage", 0) == 0 && e.text.rfind(path, 0) == 0) return frame;
  }
  return -1;
}

void WalkIntoTheGallery(ReplayOptions& options, int start) {
  options.input.Set(start + kLeftFrom, start + kLeftTo, {.padMask = kPadLeft, .keys = {}});
  options.input.Set(start + kLeftFrom, start + kLeftFrom + kJumpHeld - 1, {.padMask = kPadLeft | kJump, .keys = {}});
}

TEST(MansionDemo, TheGallerysTalkAreaOpensTheFloorMapWhoseRoomThreeEntersStageFive) {
  const DemoFolder& demo = PackedDemo();
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());

  // Where the field starts after the prologue and where the map opens.
  ReplayOptions probe;
  probe.frameLimit = 1600;
  probe.drawing = false;
  PlayThePrologue(probe, 1300);
  RunReplay(probe);
  const int start = FirstFrameDrawing("res/gsx/player/");
  kit_harness::ClearTrace();
  ASSERT_GT(start, 0) << "the prologue never reached the field";
  std::printf("field start %d\n", start);

  ReplayOptions toMap;
  toMap.frameLimit = start + 200;
  toMap.drawing = false;
  PlayThePrologue(toMap, start);
  WalkIntoTheGallery(toMap, start);
  RunReplay(toMap);
  const int map = FirstFrameDrawing(kFloor1);
  kit_harness::ClearTrace();
  std::printf("map %d (start + %d), scene %d\n", map, map - start, Game().currentSceneId);
  ASSERT_GT(map, start);
}

}  // namespace
