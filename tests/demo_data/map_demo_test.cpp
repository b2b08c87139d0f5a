// The map screen on the demo set, through the whole program: the first
// character's prepared slot is loaded, area 1 chosen, and in stage 1-1 the
// player walks past the pit and jumps into the gallery's talk area for the
// map screen. The map shows its chips; right held, the walker steps along
// the open top row, and from its fourteenth step on the view scrolls while
// the walker stays.
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>

#include "common/captured_pixels.h"
#include "demo_data/demo_fixture.h"
#include "scenes/mansion_walker.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace {

constexpr int kJump = kPadButton2;

// Stage 1-1 from its first frame (306, after the menus): right held with the walk to the exit's
// jumps (the step, the gap, the platforms, the pit), then from just past
// the pit a jump under the gallery's map-screen area.
constexpr int kFieldStart = 306;
constexpr int kJumpStarts[] = {2, 51, 90, 200, 236, 320, 560};
constexpr int kJumpHeld = 16;
constexpr int kUnderTheArea = 620;
// The map screen's first frame, and right held from a few frames on.
constexpr int kMapStart = 940;
constexpr int kRightFrom = kMapStart + 10;
constexpr int kShown = kMapStart + 5;
// Thirteen steps of 4 frames bring the walker to cell 13; five scroll
// steps later the view stands 80 pixels on.
constexpr int kThirteenSteps = kRightFrom + 13 * 4;
constexpr int kFiveScrolls = kThirteenSteps + 5 * 4;

// The map's margin and the walker's place relative to its position.
constexpr int kMargin = 50;
constexpr int kWalkerX = 47;
constexpr int kWalkerY = 30;

struct Shown {
  int white = 0;
  int whiteShown = 0;
};

// The white pixels (labels, borders) of the picture's cell, and how many of
// them show white in the capture with the cell's top-left at (x, y).
Shown CellWhiteShown(const KitPixels& capture, const std::string& path, int srcX, int srcY, int width, int height,
                     int x, int y) {
  const Canvas sheet = DrawDemoPicture(path, PictureSizeFor(path));
  Shown shown;
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx) {
      if (sheet.At(srcX + dx, srcY + dy) != Rgba(255, 255, 255, 255)) continue;
      const int cx = x + dx, cy = y + dy;
      if (cx < 0 || cy < 0 || cx >= capture.width || cy >= capture.height) continue;
      ++shown.white;
      shown.whiteShown += (capture.argb[size_t(cy) * size_t(capture.width) + size_t(cx)] & 0xFFFFFFu) == 0xFFFFFFu;
    }
  }
  return shown;
}

KitPixels Capture(const kit_harness::TempDir& dir, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", frame);
  return ReadPictureFile(dir.File(name));
}

// The walker's pose in the frame: idle facing down until right is first
// read (after the draw of its frame), then walking right.
WalkerPose WalkerPoseAt(int frame) {
  int16_t counter = 0, blink = 0;
  WalkerPose pose;
  for (int f = kMapStart; f <= frame; ++f) {
    const bool walking = f > kRightFrom;
    pose = StepWalkerPose(counter, blink, walking, walking ? kFacingRight : kFacingDown);
  }
  return pose;
}

TEST(MapDemo, TheGallerysAreaOpensTheMapWhoseViewScrollsAfterThirteenStepsRight) {
  DemoFolder demo(false);  // its slots get the prepared saves
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InstallDemoSaves(demo);
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());

  kit_harness::TempDir captures;
  ReplayOptions options;
  options.frameLimit = kFiveScrolls + 1;
  // Only the pixels are read: the field's frames would fill the trace
  // long before the map opens.
  options.trace = false;
  ASSERT_EQ(IntoTheFirstStageFromTheFirstSlot(options.input), kFieldStart);
  options.input.Set(kFieldStart, kFieldStart + kUnderTheArea - 1, {.padMask = kPadRight, .keys = {}});
  for (int jump : kJumpStarts)
    options.input.Set(kFieldStart + jump, kFieldStart + jump + kJumpHeld - 1,
                      {.padMask = kPadRight | kJump, .keys = {}});
  const int areaJump = kFieldStart + kUnderTheArea + 2;
  options.input.Set(areaJump, areaJump + kJumpHeld - 1, {.padMask = kJump, .keys = {}});
  options.input.Set(kRightFrom, kit_harness::InputScript::kToEnd, {.padMask = kPadRight, .keys = {}});
  options.captureFrames = {kShown, kThirteenSteps, kFiveScrolls};
  options.captureDir = captures.path();
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);
  ASSERT_EQ(Game().currentSceneId, ToInt(SceneId::Map)) << "the gallery's area did not open the map";

  // Chips cut from the first field's skins: the left wall (code 16) at
  // tile (0, 1) and the wide solid (code 24) at tile (4, 3), skin entry 1.
  const std::string skin = "res/gsx/block_skin_1/1/10.png";
  const KitPixels shown = Capture(captures, kShown);
  ASSERT_GT(shown.width, 0) << shown.error;
  for (const auto& [srcW, x, y] : {std::tuple{32, 0, 32}, std::tuple{64, 128, 96}}) {
    SCOPED_TRACE(x);
    const Shown chip = CellWhiteShown(shown, skin, 0, 0, srcW, 32, x + kMargin, y + kMargin);
    EXPECT_GT(chip.white, 20);
    EXPECT_GT(chip.whiteShown * 10, chip.white * 9) << "the chip shows";
  }
  const WalkerPose idle = WalkerPoseAt(kShown);
  const std::string walker = "data/gsx/ojyou_map_01.png";
  const Shown standing = CellWhiteShown(shown, walker, idle.cellX, idle.cellY, kWalkerCellWidth, kWalkerCellHeight,
                                        kWalkerX, kWalkerY + idle.bob);
  EXPECT_GT(standing.whiteShown * 10, standing.white * 9) << "the walker stands at tile (0, 0)";

  // After thirteen steps the walker stands at cell 13 with the view still
  // at 0; five steps later the chips have moved 80 pixels left, the walker
  // has not moved.
  for (const auto& [frame, viewX] : {std::pair{kThirteenSteps, 0}, std::pair{kFiveScrolls, 80}}) {
    SCOPED_TRACE(frame);
    const KitPixels capture = Capture(captures, frame);
    ASSERT_GT(capture.width, 0) << capture.error;
    const Shown chip = CellWhiteShown(capture, skin, 0, 0, 64, 32, 128 - viewX + kMargin, 96 + kMargin);
    EXPECT_GT(chip.whiteShown * 10, chip.white * 9) << "the wide solid at view x " << viewX;
    const WalkerPose pose = WalkerPoseAt(frame);
    const Shown walking = CellWhiteShown(capture, walker, pose.cellX, pose.cellY, kWalkerCellWidth,
                                         kWalkerCellHeight, 13 * 16 + kWalkerX, kWalkerY + pose.bob);
    EXPECT_GT(walking.white, 20);
    EXPECT_GT(walking.whiteShown * 10, walking.white * 9) << "the walker at cell 13";
  }
}

}  // namespace
