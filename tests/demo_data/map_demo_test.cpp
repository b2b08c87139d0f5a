// The map screen on the demo set, through the whole program: the first
// character's prepared slot is loaded, area 1 chosen, and in stage 1-1 the
// player walks to the right wall with the jump pressed on a plain rhythm,
// goes back to the map screen's gallery ladder and climbs it into its talk
// area. The map shows its chips; right held, the walker steps along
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

// Stage 1-1 from its first frame (306, after the menus): a jump every 30
// frames on the way to the wall, then the climb of the map screen's ladder.
constexpr int kFieldStart = 306;
constexpr int kPeriod = 30;
constexpr int kMapScreenColumn = 69;
constexpr int kSceneOpensWithin = 60;
constexpr char kMapPicture[] = "./data/gsx/floor.png";  // as the map screen names it
// From the map screen's first frame: right held from a few frames on.
constexpr int kRightAfter = 10;
constexpr int kShownAfter = 5;
// Thirteen steps of 4 frames bring the walker to cell 13; five scroll
// steps later the view stands 80 pixels on.
constexpr int kThirteenStepsAfter = kRightAfter + 13 * 4;
constexpr int kFiveScrollsAfter = kThirteenStepsAfter + 5 * 4;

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
WalkerPose WalkerPoseAt(int afterStart) {
  int16_t counter = 0, blink = 0;
  WalkerPose pose;
  for (int f = 0; f <= afterStart; ++f) {
    const bool walking = f > kRightAfter;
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
  // Only the pixels are read: the field's frames would fill the trace
  // long before the map opens.
  options.trace = false;
  ASSERT_EQ(IntoTheFirstStageFromTheFirstSlot(options.input), kFieldStart);
  const int atTheWall = RhythmWalkToTheRightWall(options.input, kFieldStart, kPeriod);
  const int climbed = BackToTheLadderAndUp(options.input, atTheWall, kMapScreenColumn);
  options.frameLimit = climbed + kSceneOpensWithin;
  const int mapStart = FirstFrameDrawingFrom(options, climbed - kClimbIntoTheArea, kMapPicture);
  ASSERT_GT(mapStart, 0) << "the gallery's area did not open the map";
  InstallDemoSaves(demo);  // as the probe left them
  const int rightFrom = mapStart + kRightAfter;
  const int shown = mapStart + kShownAfter;
  const int thirteenSteps = mapStart + kThirteenStepsAfter;
  const int fiveScrolls = mapStart + kFiveScrollsAfter;
  options.frameLimit = fiveScrolls + 1;
  options.input.Set(rightFrom, kit_harness::InputScript::kToEnd, {.padMask = kPadRight, .keys = {}});
  options.captureFrames = {shown, thirteenSteps, fiveScrolls};
  options.captureDir = captures.path();
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);
  ASSERT_EQ(Game().currentSceneId, ToInt(SceneId::Map)) << "the gallery's area did not open the map";

  // Chips cut from the first field's skins: the left wall (code 16) at
  // tile (0, 1) and the wide solid (code 24) at tile (4, 3), skin entry 1.
  const std::string skin = "res/gsx/block_skin_1/1/10.png";
  const KitPixels shownMap = Capture(captures, shown);
  ASSERT_GT(shownMap.width, 0) << shownMap.error;
  for (const auto& [srcW, x, y] : {std::tuple{32, 0, 32}, std::tuple{64, 128, 96}}) {
    SCOPED_TRACE(x);
    const Shown chip = CellWhiteShown(shownMap, skin, 0, 0, srcW, 32, x + kMargin, y + kMargin);
    EXPECT_GT(chip.white, 20);
    EXPECT_GT(chip.whiteShown * 10, chip.white * 9) << "the chip shows";
  }
  const WalkerPose idle = WalkerPoseAt(kShownAfter);
  const std::string walker = "data/gsx/ojyou_map_01.png";
  const Shown standing = CellWhiteShown(shownMap, walker, idle.cellX, idle.cellY, kWalkerCellWidth, kWalkerCellHeight,
                                        kWalkerX, kWalkerY + idle.bob);
  EXPECT_GT(standing.whiteShown * 10, standing.white * 9) << "the walker stands at tile (0, 0)";

  // After thirteen steps the walker stands at cell 13 with the view still
  // at 0; five steps later the chips have moved 80 pixels left, the walker
  // has not moved.
  for (const auto& [frame, viewX] : {std::pair{kThirteenStepsAfter, 0}, std::pair{kFiveScrollsAfter, 80}}) {
    SCOPED_TRACE(frame);
    const KitPixels capture = Capture(captures, mapStart + frame);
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
