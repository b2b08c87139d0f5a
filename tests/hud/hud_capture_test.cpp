// The HUD and the banner on the screen, drawn from the demo set's pictures:
// the cells land where the trace says, and the banner's text shows white
// inside its frame.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/field_fixture.h"
#include "core/banner_kind.h"
#include "core/game_state.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace {

// The demo picture of the path, loaded through the kit.
KitHandle LoadDemoPicture(const kit_harness::TempDir& dir, const std::string& path) {
  std::vector<uint8_t> png;
  std::string error;
  if (!EncodePng(DrawDemoPicture(path, PictureSizeFor(path)), &png, &error)) return kKitNoHandle;
  const std::string file = dir.File(std::to_string(png.size()) + ".png");
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return KitLoadImage(file.c_str());
}

uint32_t Pixel(int x, int y) { return kit_harness::ReadBackBufferPixel(x, y) & 0xFFFFFF; }

class HudCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fixture_.kitOk());
    fixture_.StartField();
    Game().uiSheets[30] = LoadDemoPicture(dir_, "res/gsx/hp_bar_mc.png");
    Game().uiSheets[3] = LoadDemoPicture(dir_, "data/gsx/system/main_menu.png");
    ASSERT_GT(Game().uiSheets[30], 0);
    ASSERT_GT(Game().uiSheets[3], 0);
  }
  // Drawn by the callback on a cleared back buffer, read before the flip.
  void DrawFrame(const std::function<void()>& draw) {
    KitClearScreen();
    draw();
  }

  kit_harness::TempDir dir_;
  FieldFixture fixture_;
};

TEST_F(HudCapture, HitPointsShowFilledAndEmptySlots) {
  SceneField& field = fixture_.field();
  field.player.maxHp = 5;
  field.player.hp = 3;
  Game().character = 1;
  DrawFrame([&] { field.DrawStatusBar(); });
  // The middle of each slot: the three points look alike, the two empty
  // slots alike, and the two differ; nothing is drawn past the fifth slot.
  const int y = 718 + 8;
  const auto Slot = [&](int i) { return Pixel(97 + 28 * i + 20, y); };  // clear of the cell numbers
  EXPECT_EQ(Slot(0), Slot(1));
  EXPECT_EQ(Slot(1), Slot(2));
  EXPECT_EQ(Slot(3), Slot(4));
  EXPECT_NE(Slot(2), Slot(3));
  EXPECT_NE(Slot(3), 0u);
  EXPECT_EQ(Slot(5), 0u);
}

TEST_F(HudCapture, BannerTextShowsWhiteInsideTheFrame) {
  SceneField& field = fixture_.field();
  field.PostMessageBanner(ToInt(BannerKind::AllDefeated), 0);
  DrawFrame([&] { field.DrawMessageBanner(); });
  int white = 0, framed = 0;
  for (int y = 10; y < 62; ++y)
    for (int x = 240; x < 560; ++x) {
      const uint32_t p = Pixel(x, y);
      white += p == 0xFFFFFF ? 1 : 0;
      framed += p != 0 ? 1 : 0;
    }
  EXPECT_GT(white, 50);
  EXPECT_GT(framed, 320 * 52 / 2);
  // Nothing outside the frame.
  EXPECT_EQ(Pixel(239, 30), 0u);
  EXPECT_EQ(Pixel(560, 30), 0u);
  EXPECT_EQ(Pixel(400, 62), 0u);
}

}  // namespace
