// Area 4's first room on the demo set, through the whole program: a slot
// the test writes is loaded, area 4 chosen, and the player walks right from
// the entry into the talk area. Its event's talk window shows; once the
// event has set its flag the area stays quiet.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo_data/captured_cells.h"
#include "demo_data/demo_fixture.h"
#include "tools/demo_data/demo_saves.h"

namespace fs = std::filesystem;

namespace {

// Decide every 40 frames takes the logo, the title, the slot and its load
// to the area select by frame 215, with the cursor on area 2; Down moves it
// to area 4 and Decide once the page rests chooses it.
constexpr int kLastMenuPress = 200;
constexpr int kDownToArea4 = 215;
constexpr int kChooseArea4 = 280;
constexpr int kWalkFrom = 300;
constexpr int kFrameLimit = 520;  // the event is over by about frame 430
constexpr int kDecideEvery = 40;   // the talk's key waits, once the window is up
constexpr int kFirstCapture = 360;
constexpr int kCaptureEvery = 20;
constexpr const char* kTalkWindow = "res/evx/talk_window.png";

void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ASSERT_TRUE(out.good()) << file;
}

// The frame's draw of the whole talk window, or none.
const KitTraceEvent* TalkWindowDraw(const std::vector<const KitTraceEvent*>& frame) {
  for (const KitTraceEvent* e : frame)
    if (e->op == "KitDrawImage" && e->text == kTalkWindow) return e;
  return nullptr;
}

// How much of the window's white border and labels a capture shows: the
// whole picture's draw taken as a draw of its one cell.
CellShown WindowShown(const KitPixels& capture, std::vector<const KitTraceEvent*> frame, const KitTraceEvent& window) {
  const PictureSize& size = PictureSizeFor(kTalkWindow);
  KitTraceEvent cell = window;
  cell.op = "KitDrawImageRect";
  cell.args = {window.args[0], window.args[1], 0, 0, double(size.width), double(size.height), window.args[2],
               window.args[3], 0};
  std::replace(frame.begin(), frame.end(), &window, static_cast<const KitTraceEvent*>(&cell));
  return CellShownInCapture(capture, frame, cell);
}

TEST(TalkAreaDemo, WalkingIntoTheTalkAreaStartsItsEventOnce) {
  const DemoFolder demo(false);  // its slot goes into a set of its own
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  const std::vector<DemoSave> saves = DemoSaves();
  WriteFile(fs::path(demo.path()) / "save" / saves[0].name, saves[0].bytes);
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());
  kit_harness::TempDir captures;

  ReplayOptions options;
  options.frameLimit = kFrameLimit;
  DecideThroughTheMenus(options.input, kLastMenuPress);
  options.input.Set(kDownToArea4, kDownToArea4, {.padMask = kPadDown, .keys = {}});
  options.input.Set(kChooseArea4, kChooseArea4, {.padMask = kPadButton1, .keys = {}});
  options.input.Set(kWalkFrom, kit_harness::InputScript::kToEnd, {.padMask = kPadRight, .keys = {}});
  for (int frame = kWalkFrom + kDecideEvery; frame < kFrameLimit; frame += kDecideEvery)
    options.input.Set(frame, frame, {.padMask = kPadRight | kPadButton1, .keys = {}});
  for (int frame = kFirstCapture; frame < kFrameLimit; frame += kCaptureEvery) options.captureFrames.push_back(frame);
  options.captureDir = captures.path();
  const ReplayResult result = RunReplay(options);
  const FrameTrace frames = FrameTrace::Taken();
  kit_harness::ClearTrace();
  EXPECT_EQ(result.capturesFailed, 0);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  ASSERT_EQ(Game().areaId, 4);
  EXPECT_EQ(Game().stageId, 1);
  EXPECT_EQ(Game().eventFlags[180], 1) << "the talk area's event did not run to its end";

  // The window is up over one run of frames only: the area fires once.
  std::vector<int> windowFrames;
  for (int f = 0; f < int(frames.flips.size()); ++f)
    if (TalkWindowDraw(frames.Frame(f)) != nullptr) windowFrames.push_back(f);
  ASSERT_FALSE(windowFrames.empty()) << "no frame draws the talk window";
  EXPECT_EQ(windowFrames.back() - windowFrames.front() + 1, int(windowFrames.size()))
      << "the talk window came back after the event";

  // A capture shows the window where its frame drew it.
  double best = 0.0;
  for (int frame : options.captureFrames) {
    if (!std::binary_search(windowFrames.begin(), windowFrames.end(), frame)) continue;
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", frame);
    const KitPixels capture = ReadPictureFile(captures.File(name));
    const std::vector<const KitTraceEvent*> events = frames.Frame(frame);
    const CellShown shown = WindowShown(capture, events, *TalkWindowDraw(events));
    if (shown.counted > 100) best = std::max(best, shown.Share());
  }
  EXPECT_GT(best, 0.9) << "no capture shows the talk window";
}

}  // namespace
