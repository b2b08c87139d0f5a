// A new game of the first heroine on the demo set, through the whole
// program: after the prologue she walks right to the wall with the jump
// pressed on a plain rhythm, goes back to the staff roll's gallery ladder
// and climbs it into its talk area. The roll runs its pages,
// grants the first clear's unlocks and lists them, decide ends the message
// page, and the final fade writes them to the settings file and leaves for
// the logo. Only the frames from the message page on are traced and drawn.
// And the cells the roll cuts from the demo pictures.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "core/settings_file.h"
#include "demo_data/captured_cells.h"
#include "demo_data/demo_fixture.h"
#include "scenes/end_roll_pages.h"
#include "scenes/end_roll_unlocks.h"
#include "scenes/scene_end_roll.h"
#include "tools/demo_data/demo_events.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace {

constexpr int kDecide = kPadButton1;
constexpr char kWall[] = "res/gsx/system/wall_01.png";
// The two lines of text lie above this row.
constexpr int kTextBottom = 80;

// Stage 1-1 from the field's first frame: a jump every 30 frames on the
// way to the wall, then the climb of the staff roll's ladder; the roll's
// first frame draws its background.
constexpr int kPeriod = 30;
constexpr int kStaffRollColumn = 67;
constexpr int kRollOpensWithin = 60;
constexpr char kRollBackground[] = "res/gsx/system/end_back_01.png";
// From the roll's first frame: eleven pages of 459 frames, the music wait
// (the music volume, 100), 101 frames, the unlocks, then the message page's
// 51-frame fade-in.
constexpr int kMessagesShown = 11 * 459 + 100 + 101 + 1 + 51;
constexpr int kCaptureAt = kMessagesShown + 5;
constexpr int kDecideAt = kMessagesShown + 10;
// The page's 51-frame fade-out and the final fade's 301 frames; the logo
// follows.
constexpr int kLeaving = kDecideAt + 1 + 51 + 300;
constexpr int kAfterLeaving = 10;



TEST(EndRollDemo, TheFirstClearsRollListsItsUnlocksAndLeavesThemInTheSettingsOnTheWayToTheLogo) {
  // A set of its own: the run writes the settings and a slot.
  const DemoFolder demo(false);
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());

  const int start = FieldStartAfterThePrologue();
  ASSERT_GT(start, 0) << "the prologue never reached the field";

  kit_harness::TempDir captures;
  ReplayOptions run;
  DecideThroughTheMenus(run.input, start - 1);
  const int atTheWall = RhythmWalkToTheRightWall(run.input, start, kPeriod);
  const int climbed = BackToTheLadderAndUp(run.input, atTheWall, kStaffRollColumn);
  run.frameLimit = climbed + kRollOpensWithin;
  const int roll = FirstFrameDrawingFrom(run, climbed - kClimbIntoTheArea, kRollBackground);
  ASSERT_GT(roll, 0) << "the gallery's area did not open the staff roll";
  run.frameLimit = roll + kLeaving + kAfterLeaving;
  run.watchFrom = roll + kMessagesShown - 2;
  run.input.Set(roll + kDecideAt, roll + kDecideAt, {.padMask = kDecide, .keys = {}});
  run.captureFrames = {roll + kCaptureAt};
  run.captureDir = captures.path();
  const ReplayResult result = RunReplay(run);
  const FrameTrace trace = FrameTrace::Taken();
  kit_harness::ClearTrace();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);

  // The traced frames count from the watched one on.
  const int traced = run.watchFrom;
  std::vector<std::string> texts;
  for (const KitTraceEvent* e : trace.Frame(kCaptureAt - (kMessagesShown - 2))) {
    if (e->op != "KitDrawFormattedText") continue;
    texts.push_back(std::to_string(int(e->args[0])) + "," + std::to_string(int(e->args[1])) + " " + e->text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       std::string("50,20 ") + EndRollMessageText(EndRollMessage::SecondStory),
                       std::string("50,50 ") + EndRollMessageText(EndRollMessage::MoonGuard)}));
  int firstLogoFrame = -1;
  for (size_t f = 0; f < trace.flips.size() && firstLogoFrame < 0; ++f)
    for (const KitTraceEvent* e : trace.Frame(int(f)))
      if (e->op.rfind("KitDrawImage", 0) == 0 && e->text.find("data/gsx/system/logo.png") != std::string::npos) firstLogoFrame = traced + int(f);
  EXPECT_EQ(firstLogoFrame, roll + kLeaving + 1) << "the logo follows the final fade";
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Logo));

  std::ifstream file(std::string(demo.path()) + "/" + kSettingsFileName, std::ios::binary);
  const std::vector<uint8_t> settings((std::istreambuf_iterator<char>(file)), {});
  ASSERT_EQ(settings.size(), 100u);
  EXPECT_EQ(settings[80], 1) << "the second story";
  EXPECT_EQ(settings[89], 1) << "the moon guard";
  for (int b : {81, 82, 83, 84, 88, 90}) EXPECT_EQ(settings[size_t(b)], 0) << b;

  // The capture: the message page as drawn, but for the two white lines of
  // text at its top.
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", roll + kCaptureAt);
  const KitPixels capture = ReadPictureFile(captures.File(name));
  ASSERT_EQ(capture.width, 1024) << capture.error;
  const Canvas wall = DrawDemoPicture(kWall, PictureSizeFor(kWall));
  auto rgbAt = [&](int x, int y) { return capture.argb[size_t(y) * 1024 + size_t(x)] & 0xFFFFFFu; };
  auto wallAt = [&](int x, int y) { return wall.At(x, y) >> 8; };
  // Nothing else of the roll shows through the opaque page, and its top
  // holds white text where the page is not white.
  int unlike = 0, textWhite = 0;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      if (y >= kTextBottom) {
        unlike += rgbAt(x, y) != wallAt(x, y);
      } else {
        textWhite += rgbAt(x, y) == 0xFFFFFFu && wallAt(x, y) != 0xFFFFFFu;
      }
    }
  }
  EXPECT_EQ(unlike, 0);
  EXPECT_GT(textWhite, 400) << "the two lines of text";
}

// Every cell the roll cuts lies inside its demo picture, and each page's
// picture and text strip is the cell of that page's number.
TEST(EndRollCells, EveryPageCutsItsOwnNumberedCellsFromTheDemoPictures) {
  const std::vector<std::string> files = DemoFileList();
  auto inside = [&](const char* file, const EndRollCell& cell) {
    const PictureSize& size = PictureSizeFor(file);
    EXPECT_NE(&size, &kDefaultPictureSize) << file;
    EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file;
    EXPECT_LE(cell.srcX + cell.width, size.width) << file << " " << cell.srcX << "," << cell.srcY;
    EXPECT_LE(cell.srcY + cell.height, size.height) << file << " " << cell.srcX << "," << cell.srcY;
    return size;
  };
  int page = 0, shown = 0;
  for (;; ++shown) {
    SCOPED_TRACE(page);
    const EndRollPage& row = EndRollPageAt(page);
    for (const char* art : {"data/gsx/system/staff_gra.png", "data/gsx/system/staff_gra_f.png",
                            "data/gsx/system/staff_gra_m.png"}) {
      const PictureSize size = inside(art, row.art);
      EXPECT_EQ(row.art.srcX / size.cellWidth + 3 * (row.art.srcY / size.cellHeight), page) << "numbered by page";
    }
    const PictureSize text = inside("data/gsx/system/staff.png", row.text);
    ASSERT_LT(size_t(shown), text.cells.size());
    EXPECT_EQ(text.cells[size_t(shown)].y, row.text.srcY);
    EXPECT_EQ(text.titles[size_t(shown)], "PAGE " + std::to_string(page));
    if (page == kEndRollLastPage) break;
    page = row.next;
  }
  EXPECT_EQ(shown + 1, 11);
  for (const char* screen : {"res/gsx/system/end_back_01.png", kWall}) inside(screen, {0, 0, 1024, 768, 0, 0});
  inside("res/gsx/player/sorane_wait_r.png", {360, 324, 120, 108, 0, 0});
  const std::vector<uint8_t> bytes = DemoEventBytes(SceneEndRoll::kFinalChapterEvent);
  const std::string story(bytes.begin(), bytes.end());
  EXPECT_NE(story.find("talk_1"), std::string::npos);
  EXPECT_NE(story.find("\r\nfinish\tSCENE_LOGO\r\n"), std::string::npos);
}

}  // namespace
