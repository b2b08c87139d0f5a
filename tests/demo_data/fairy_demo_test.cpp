// The fairies on the demo set, through the whole program: the first
// character's slot is loaded, area 2 chosen, and a capture of its first
// stage shows a small fairy's cell where the frame draws it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "demo_data/captured_cells.h"
#include "demo_data/demo_fixture.h"
#include "tools/demo_data/demo_saves.h"

namespace {

// Decide every 40 frames to 280 takes the menus into area 2 (the area
// select opens on its page); the field starts some 60 frames later.
constexpr int kLastMenuPress = 280;
constexpr int kCapture = 460;
constexpr int kEsc = 470;

bool IsSmallFairyCell(const KitTraceEvent* e) {
  return e->op == "KitDrawImageRect" && e->text.rfind("./res/gsx/enemy/yousei_s_", 0) == 0 &&
         e->blendMode == int(KitBlendMode::None);
}

TEST(FairyDemo, TheSecondAreasFirstStageShowsItsSmallFairies) {
  const DemoFolder demo(false);  // its slot goes into a set of its own
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  namespace fs = std::filesystem;
  const fs::path root = demo.path();
  const std::vector<DemoSave> saves = DemoSaves();
  fs::copy_file(root / kDemoSavesFolder / saves[0].name, root / "save" / saves[0].name,
                fs::copy_options::overwrite_existing);
  const fs::path captures = root / "fairy-captures";
  fs::create_directories(captures);
  InFolder in(demo.path());
  ASSERT_TRUE(in.ok());

  ReplayOptions options;
  options.frameLimit = kEsc + 10;
  DecideThroughTheMenus(options.input, kLastMenuPress);
  options.input.Set(kEsc, kit_harness::InputScript::kToEnd, {.keys = {1}});
  options.captureFrames = {kCapture};
  options.captureDir = captures.string();
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(Game().areaId, 2);
  EXPECT_EQ(Game().stageId, 1);

  const FrameTrace frames = FrameTrace::Taken();
  kit_harness::ClearTrace();
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", kCapture);
  const KitPixels capture = ReadPictureFile((captures / name).string());
  ASSERT_EQ(capture.width, 1024) << capture.error;
  const std::vector<const KitTraceEvent*> frame = frames.Frame(kCapture);
  // The fairy cell most of whose white pixels the screen holds.
  CellShown best;
  const KitTraceEvent* shownCell = nullptr;
  for (const KitTraceEvent* e : frame) {
    if (!IsSmallFairyCell(e)) continue;
    const CellShown shown = CellShownInCapture(capture, frame, *e);
    if (shown.counted > best.counted) {
      best = shown;
      shownCell = e;
    }
  }
  ASSERT_NE(shownCell, nullptr) << "the captured frame draws no small fairy on the screen";
  EXPECT_GT(best.counted, 50);
  EXPECT_GT(best.Share(), 0.95) << best.white << " of " << best.counted << " at " << shownCell->args[0] << ", "
                                << shownCell->args[1];
}

}  // namespace
