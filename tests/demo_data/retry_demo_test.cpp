// The retry of the pause menu on the demo set, through the whole program: a
// field reached from a loaded save slot, pause, down to retry, decide; the
// capture shows the pause panel where the frame draws it, the restart
// scene's frames show the cleared screen only, and a newly built field
// follows.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "demo_data/captured_cells.h"
#include "demo_data/demo_fixture.h"
#include "platform/graphics/pixels.h"
#include "tools/demo_data/demo_saves.h"

namespace {

constexpr int kDecide = kPadButton1;
constexpr int kPause = kPadButton6;

// The frames of the run: the title, the slot and its loading, area select
// and its first area (Decide every 40 frames) reach the field by frame 300;
// then the pause panel, retry and the restart scene.
constexpr int kLastMenuPress = 280;
constexpr int kPausePress = 400;
constexpr int kDownPress = 430;
constexpr int kRetryPress = 440;
constexpr int kRestartFirst = kRetryPress + 1;
constexpr int kRestartLast = kRetryPress + 11;
constexpr int kFieldAgain = kRestartLast + 30;

// A captured frame that is black in every pixel; false also when the
// capture is missing.
bool AllBlack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  KitPixels picture;
  if (!KitDecodePng(bytes.data(), bytes.size(), &picture)) return false;
  for (uint32_t p : picture.argb) {
    if ((p & 0xFFFFFF) != 0) return false;
  }
  return true;
}

TEST(RetryDemo, PauseRetryPassesThroughTheRestartSceneToANewField) {
  const DemoFolder demo(false);  // its slot goes into a set of its own
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  namespace fs = std::filesystem;
  fs::copy_file(fs::path(demo.path()) / kDemoSavesFolder / "save1.dat",
                fs::path(demo.path()) / "save/save1.dat", fs::copy_options::overwrite_existing);
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());
  kit_harness::TempDir captures;

  ReplayOptions options;
  options.frameLimit = kFieldAgain + 1;
  DecideThroughTheMenus(options.input, kLastMenuPress);
  options.input.Set(kPausePress, kPausePress, {.padMask = kPause, .keys = {}});
  options.input.Set(kDownPress, kDownPress, {.padMask = kPadDown, .keys = {}});
  options.input.Set(kRetryPress, kRetryPress, {.padMask = kDecide, .keys = {}});
  options.captureFrames = {kPausePress - 1, kDownPress - 1, kRestartFirst, kRestartLast, kFieldAgain};
  options.captureDir = captures.path();
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  // The demo slot is a new game's (255: no retry counted yet), and the
  // restored checkpoint keeps the raise: this was the first retry.
  EXPECT_EQ(Game().retryCount, 1);

  auto file = [&](int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", frame);
    return captures.File(name);
  };
  EXPECT_FALSE(AllBlack(file(kPausePress - 1))) << "the field before the pause";
  EXPECT_FALSE(AllBlack(file(kDownPress - 1))) << "the pause panel";
  // The panel, slid in and opaque by then: the white border and labels of
  // its cell are white on the screen.
  const FrameTrace frames = FrameTrace::Taken();
  kit_harness::ClearTrace();
  const KitPixels paused = ReadPictureFile(file(kDownPress - 1));
  ASSERT_EQ(paused.width, 1024) << paused.error;
  const std::vector<const KitTraceEvent*> frame = frames.Frame(kDownPress - 1);
  const auto panel = std::find_if(frame.begin(), frame.end(), [](const KitTraceEvent* e) {
    return e->op == "KitDrawImageRect" && e->args[2] == 0 && e->args[3] == 0 && e->args[4] == 310 &&
           e->args[5] == 310;
  });
  ASSERT_NE(panel, frame.end()) << "the captured frame draws no pause panel";
  EXPECT_EQ((*panel)->args[0], 724) << "the panel at rest";
  const CellShown shown = CellShownInCapture(paused, frame, **panel);
  EXPECT_GT(shown.counted, 200);
  EXPECT_GT(shown.Share(), 0.95) << shown.white << " of " << shown.counted << " of " << (*panel)->text;
  EXPECT_TRUE(AllBlack(file(kRestartFirst))) << "the restart scene";
  EXPECT_TRUE(AllBlack(file(kRestartLast))) << "the restart scene";
  EXPECT_FALSE(AllBlack(file(kFieldAgain))) << "the field again";
}

}  // namespace
