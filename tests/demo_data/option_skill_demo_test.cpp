// The options, the key configuration and the skill screen on the demo set,
// reached as a player reaches them from start-up, with their captured
// frames checked against the cells the trace says were drawn.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "demo_data/captured_cells.h"
#include "demo_data/demo_fixture.h"
#include "tools/demo_data/demo_saves.h"

namespace {

constexpr int kDecide = 0x10;

// Frames (flips before the call) in which a picture of that path loaded.
std::vector<int> LoadFrames(const FrameTrace& frames, const std::string& path) {
  std::vector<int> out;
  int flips = 0;
  for (const KitTraceEvent& e : frames.trace) {
    if (e.op == "KitLoadImage" && e.text == path) out.push_back(flips);
    if (e.op == "KitFlipScreen") ++flips;
  }
  return out;
}

// The first draw of the frame that cuts the cell and puts it at (x, y).
const KitTraceEvent* FindDraw(const std::vector<const KitTraceEvent*>& frame, const std::string& path, int srcX,
                              int srcY, int x, int y) {
  for (const KitTraceEvent* e : frame) {
    if (e->op == "KitDrawImageRect" && e->text == path && e->args[0] == x && e->args[1] == y &&
        e->args[2] == srcX && e->args[3] == srcY) {
      return e;
    }
  }
  return nullptr;
}

std::string CaptureFile(const kit_harness::TempDir& dir, int frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", frame);
  return dir.File(name);
}

// The cell's white border and labels stand white in the capture.
void ExpectCellShown(const kit_harness::TempDir& dir, const FrameTrace& frames, int frame, const std::string& path,
                     int srcX, int srcY, int x, int y) {
  SCOPED_TRACE(path + " in frame " + std::to_string(frame));
  const std::vector<const KitTraceEvent*> events = frames.Frame(frame);
  const KitTraceEvent* drawn = FindDraw(events, path, srcX, srcY, x, y);
  ASSERT_NE(drawn, nullptr) << "not drawn there";
  const KitPixels capture = ReadPictureFile(CaptureFile(dir, frame));
  ASSERT_EQ(capture.width, 1024) << capture.error;
  const CellShown shown = CellShownInCapture(capture, events, *drawn);
  EXPECT_GT(shown.counted, 50);
  EXPECT_GT(shown.Share(), 0.95) << shown.white << " of " << shown.counted;
}

constexpr char kOptionParts[] = "patch2/gsx/system/option02.png";
constexpr char kKeyRows[] = "patch2/gsx/system/option03.png";

// Title row 1, the options, down to row 3, the keys, up to Cancel, back in
// the options up to Back and the title again.
constexpr int kTitleDown = 40, kTitleDecide = 60;
constexpr int kOptionDowns[3] = {100, 104, 108};
constexpr int kOptionsShown = 111;
constexpr int kOptionDecide = 112;
constexpr int kKeysUp = 120;
constexpr int kKeysShown = 123;
constexpr int kKeysCancel = 126;
constexpr int kOptionsAgain = 135;
constexpr int kOptionUp = 140;
constexpr int kOptionBack = 144;
// The title loads again on this frame; from it, its first row, the loaded
// slot, its load and area select's skill button.
constexpr int kTitleAgain = 145;
constexpr int kSlotPresses[] = {kTitleAgain + 38, kTitleAgain + 118, kTitleAgain + 158};
constexpr int kAreaUp = kTitleAgain + 238;
constexpr int kAreaDecide = kTitleAgain + 248;
constexpr int kSkillShown = kTitleAgain + 308;

// One run from start-up (the start-up is the run's dearest part) through
// both roads.
TEST(OptionSkillDemo, OptionsKeysAndBackThenTheSkillScreenFromAreaSelect) {
  const DemoFolder demo(false);  // its slot goes into a set of its own
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  namespace fs = std::filesystem;
  fs::copy_file(fs::path(demo.path()) / kDemoSavesFolder / "save1.dat", fs::path(demo.path()) / "save/save1.dat",
                fs::copy_options::overwrite_existing);
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());
  kit_harness::TempDir captures;
  ReplayOptions options;
  options.frameLimit = kSkillShown + 1;
  const auto press = [&](int frame, int mask) { options.input.Set(frame, frame, {.padMask = mask, .keys = {}}); };
  options.input.Set(0, 3, {.padMask = kDecide, .keys = {}});
  press(kTitleDown, kPadDown);
  press(kTitleDecide, kDecide);
  for (int frame : kOptionDowns) press(frame, kPadDown);
  press(kOptionDecide, kDecide);
  press(kKeysUp, kPadUp);
  press(kKeysCancel, kDecide);
  press(kOptionUp, kPadUp);
  press(kOptionBack, kDecide);
  for (int frame : kSlotPresses) press(frame, kDecide);
  press(kAreaUp, kPadUp);
  press(kAreaDecide, kDecide);
  options.captureFrames = {kOptionsShown, kKeysShown, kOptionsAgain, kSkillShown};
  options.captureDir = captures.path();
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);
  const FrameTrace frames = FrameTrace::Taken();
  kit_harness::ClearTrace();

  const std::vector<int> optionLoads = LoadFrames(frames, "data/gsx/system/option.png");
  ASSERT_EQ(optionLoads.size(), 3u) << "options, keys, options";
  EXPECT_LT(optionLoads[0], kOptionDowns[0]);
  EXPECT_GT(optionLoads[1], kOptionDecide);
  EXPECT_LT(optionLoads[1], kKeysUp);
  EXPECT_GT(optionLoads[2], kKeysCancel);
  EXPECT_LT(optionLoads[2], kOptionsAgain);
  const std::vector<int> titleLoads = LoadFrames(frames, "res/gsx/system/wall_01.png");
  ASSERT_GE(titleLoads.size(), 2u);
  EXPECT_EQ(titleLoads[1], kTitleAgain) << "back leads to the title";
  EXPECT_TRUE(fs::exists("pre.dat"));
  for (int b = 1; b <= 8; ++b) EXPECT_EQ(Game().buttonActions[b], b) << "the keys were cancelled";
  ASSERT_EQ(Game().currentSceneId, ToInt(SceneId::Customize));

  // The cursor rows' bright labels: the options on the keys' row, the keys
  // on Cancel, the options again on the music row with its arrow.
  ExpectCellShown(captures, frames, kOptionsShown, kOptionParts, 0, 181, 279, 360);
  ExpectCellShown(captures, frames, kKeysShown, kKeyRows, 0, 240, 312, 500);
  ExpectCellShown(captures, frames, kOptionsAgain, kOptionParts, 0, 46, 279, 225);
  ExpectCellShown(captures, frames, kOptionsAgain, kOptionParts, 9, 558, 507, 238);

  // The skill screen's overview: its first row's highlight and the exit
  // button.
  ExpectCellShown(captures, frames, kSkillShown, "res/gsx/system/custom_04.png", 0, 0, 355, 200);
  ExpectCellShown(captures, frames, kSkillShown, "res/gsx/system/custom_01.png", 0, 384, 842, 686);
  // The portrait at rest, under the faint overview layer: its white labels
  // left of the page, clear of the title, stay light.
  const std::string portrait = "res/gsx/system/custom_ch_01.png";
  ASSERT_NE(FindDraw(frames.Frame(kSkillShown), portrait, 0, 0, -20, 0), nullptr);
  const Canvas sheet = DrawDemoPicture(portrait, PictureSizeFor(portrait));
  const KitPixels capture = ReadPictureFile(CaptureFile(captures, kSkillShown));
  ASSERT_EQ(capture.width, 1024) << capture.error;
  int counted = 0, light = 0;
  for (int y = 90; y < 768; ++y) {
    for (int x = 20; x < 340; ++x) {
      if (sheet.At(x, y) != 0xFFFFFFFFu) continue;
      ++counted;
      const uint32_t argb = capture.argb[size_t(y) * 1024 + size_t(x - 20)];
      light += ((argb >> 16) & 0xFF) >= 140 && ((argb >> 8) & 0xFF) >= 140 && (argb & 0xFF) >= 140;
    }
  }
  EXPECT_GT(counted, 100);
  EXPECT_GT(light, counted * 9 / 10) << light << " of " << counted;
}

}  // namespace
