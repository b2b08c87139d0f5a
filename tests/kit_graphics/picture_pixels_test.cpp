// A picture's decoded pixels: on the GPU they go once the picture is on a
// texture (by the end of the frame it was first drawn in), so a game's
// sheets are held once, not twice; the kit's own drawing keeps them, as
// they are what it draws from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_graphics/graphics_fixture.h"
#include "platform/graphics/picture.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace {

struct Route {
  const char* name;
  const char* fakeGlRenderer;
  bool keepsPixels;
};

TEST(PicturePixels, TheGpuDropsAPicturesPixelsAfterItsFirstFrameAndTheOwnDrawingKeepsThem) {
  const Route routes[] = {
      {"the GPU", "NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"the kit's own drawing", "", true},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    kit_harness::HarnessOptions options;
    options.fakeGlRenderer = route.fakeGlRenderer;
    kit_harness::HeadlessKit kit(options);
    ASSERT_TRUE(kit.ok());
    ASSERT_EQ(KitDrawsItself(), route.keepsPixels);
    kit_harness::TempDir dir;
    const std::vector<uint32_t> green(16, Argb(255, 0, 200, 0));
    const std::string path = dir.File("p.png");
    ASSERT_TRUE(kit_harness::WritePng(path, green.data(), 4, 4));
    const KitHandle handle = KitLoadImage(path.c_str());
    ASSERT_GT(handle, 0);
    KitPicture* picture = KitFindPicture(handle);
    ASSERT_NE(picture, nullptr);
    // Not drawn yet: nothing is uploaded.
    EXPECT_TRUE(picture->HoldsPixels());
    for (int frame = 0; frame < 2; ++frame) {
      KitClearScreen();
      EXPECT_EQ(KitDrawImage(10, 10, handle, 0), 0);
      EXPECT_EQ(KitFlipScreen(), 0);
      EXPECT_TRUE(NearRgb(PixelAt(11, 11), {0, 200, 0})) << "frame " << frame;
      EXPECT_EQ(picture->HoldsPixels(), route.keepsPixels) << "frame " << frame;
    }
    // Drawn mirrored later, a texture-only picture makes its mirror image
    // from its texture.
    KitClearScreen();
    EXPECT_EQ(KitDrawImageRotated(12, 12, 1.0, 0.0, handle, 0, 1), 0);
    EXPECT_EQ(KitFlipScreen(), 0);
    EXPECT_TRUE(NearRgb(PixelAt(12, 12), {0, 200, 0}));
    EXPECT_EQ(picture->HoldsPixels(), route.keepsPixels);
    KitDeleteHandle(handle);
  }
}

}  // namespace
