// Area 5's third demo stage through the field fixture: the doll formation
// record comes out of the stage file, the doll record without a marker
// makes the field load the doll sheets, and a capture shows the doll's cell
// where the frame drew it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "common/field_fixture.h"
#include "demo_data/captured_cells.h"
#include "enemy/enemy.h"
#include "tools/demo_data/demo_set.h"
#include "tools/demo_data/demo_stages.h"

namespace {

constexpr int kCapture = 70;
constexpr const char* kDollSheets[] = {"res/gsx/enemy/doll_1.png", "res/gsx/enemy/doll_2.png"};

TEST(DollFormationDemo, ItsStageLoadsTheDollSheetsAndACaptureShowsTheDoll) {
  kit_harness::TempDir captures;
  kit_harness::HarnessOptions options;
  options.captureFrames = {kCapture};
  options.captureDir = captures.path();
  FieldFixture f(options);
  ASSERT_TRUE(f.kitOk());
  for (const char* path : kDollSheets) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(MakeDemoFile(path, &bytes, &error)) << error;
    f.folder().Write(path, bytes);
  }
  f.game().areaId = 5;
  f.game().stageId = 3;
  f.WriteStageBytes(DemoStageBytes(5, 3));
  SceneField& field = f.StartField();
  EXPECT_NE(f.game().enemySprites[96], 0u);
  EXPECT_NE(f.game().enemySprites[97], 0u);
  f.RunFrames(kCapture + 1);
  int formations = 0;
  for (Enemy* e : field.enemies) formations += e->type == int16_t(EnemyType::DollFormation);
  EXPECT_EQ(formations, 1);

  const FrameTrace frames = FrameTrace::Taken();
  kit_harness::ClearTrace();
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", kCapture);
  const KitPixels capture = ReadPictureFile(captures.File(name));
  ASSERT_EQ(capture.width, 1024) << capture.error;
  const std::vector<const KitTraceEvent*> frame = frames.Frame(kCapture);
  // The body: the doll sheet's one draw without blending.
  const KitTraceEvent* body = nullptr;
  for (const KitTraceEvent* e : frame)
    if (e->op == "KitDrawImageRect" && e->text == std::string("./").append(kDollSheets[0]) &&
        e->blendMode == int(KitBlendMode::None))
      body = e;
  ASSERT_NE(body, nullptr) << "the captured frame draws no doll";
  EXPECT_EQ(body->args[3], 216.0);  // the flying row
  const CellShown shown = CellShownInCapture(capture, frame, *body);
  EXPECT_GT(shown.counted, 50);
  EXPECT_GT(shown.Share(), 0.95) << shown.white << " of " << shown.counted << " at " << body->args[0] << ", "
                                 << body->args[1];
}

}  // namespace
