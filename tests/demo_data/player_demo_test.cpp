// The player on the demo set with the prepared slots: the whole program
// from start-up loads the first character's slot, walks, strikes with a
// charged slash and casts spell 101, and a capture shows the cast pose
// where the frame draws it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "demo_data/captured_cells.h"
#include "demo_data/demo_fixture.h"

namespace {

constexpr int kRight = 0x4;
constexpr int kAttack = 0x10;  // button 1: decide, the sword
constexpr int kSpell = 0x40;   // button 3: the spell
constexpr int kCastCapture = 530;

bool DrewSheet(const std::string& path) {
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawImageRect"))
    if (e.text == path) return true;
  return false;
}

TEST(PlayerDemo, TheFirstCharactersSlotWalksStrikesAndCasts) {
  DemoFolder demo(false);  // its slots get the prepared saves
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  namespace fs = std::filesystem;
  const fs::path root = demo.path();
  InstallDemoSaves(demo);
  const fs::path captures = root / "captures";
  fs::create_directories(captures);
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());

  // Decide through the logo, the title, the first slot, its load and the
  // area select; then in the field: walk right for a second, hold the
  // sword until the charge is ready and let go, and cast.
  ReplayOptions options;
  options.frameLimit = 620;
  DecideThroughTheMenus(options.input, 280);
  options.input.Set(340, 399, {.padMask = kRight, .keys = {}});
  options.input.Set(420, 480, {.padMask = kAttack, .keys = {}});
  options.input.Set(520, 520, {.padMask = kSpell, .keys = {}});
  options.input.Set(600, kit_harness::InputScript::kToEnd, {.keys = {1}});  // Esc
  options.captureFrames = {kCastCapture};
  options.captureDir = captures.string();
  const ReplayResult result = RunReplay(options);

  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(Game().character, 1);
  EXPECT_TRUE(DrewSheet("res/gsx/player/sorane_run_r.png")) << "walking";
  EXPECT_TRUE(DrewSheet("res/gsx/player/sorane_th_n.png")) << "the cast pose";

  // The capture shows the cell of the cast pose the frame drew: its white
  // border and labels are white on the screen.
  const FrameTrace frames = FrameTrace::Taken();
  kit_harness::ClearTrace();
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", kCastCapture);
  const KitPixels capture = ReadPictureFile((captures / name).string());
  ASSERT_EQ(capture.width, 1024) << capture.error;
  const std::vector<const KitTraceEvent*> frame = frames.Frame(kCastCapture);
  const auto pose = std::find_if(frame.begin(), frame.end(), [](const KitTraceEvent* e) {
    return e->op == "KitDrawImageRect" && e->text == "res/gsx/player/sorane_th_n.png";
  });
  ASSERT_NE(pose, frame.end()) << "the captured frame draws no cast pose";
  const CellShown shown = CellShownInCapture(capture, frame, **pose);
  EXPECT_GT(shown.counted, 200);
  EXPECT_GT(shown.Share(), 0.95) << shown.white << " of " << shown.counted << " at " << (*pose)->args[0] << ", "
                                 << (*pose)->args[1];
}

}  // namespace
