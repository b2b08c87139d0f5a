// Which route shows the window when a route's set-up fails: the chosen
// one, else the other, else KitInit fails.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/harness/harness.h"
#include "platform/kit_internal.h"
#include "platform/kit_system.h"

namespace {

constexpr const char* kRealGpu = "NVIDIA GeForce RTX 3060/PCIe/SSE2";
constexpr const char* kRasteriser = "llvmpipe (LLVM 15.0.6, 256 bits)";

enum class Shown { Gpu, OwnDrawing, Nothing };

// One start of the kit: what the machine reports, what the setting asks for, which set-ups are
// made to fail, and the route expected to end up showing the window.
struct Case {
  const char* name;
  const char* fakeGlRenderer;  // empty: no GPU at all
  const char* setting;
  bool gpuSetUpFails;
  bool ownDrawingSetUpFails;
  Shown shown;
};

// The name and the setting pick the route tried first, and the two flags then break one route or
// both. For example, kRasteriser with no setting picks the kit's own drawing; with that set-up
// failing, the GPU route takes over even though it is a rasteriser.
const Case kCases[] = {
    {"a real GPU", kRealGpu, "", false, false, Shown::Gpu},
    {"a real GPU whose back buffer cannot be made", kRealGpu, "", true, false, Shown::OwnDrawing},
    {"the GPU forced, its back buffer not made", kRasteriser, "gpu", true, false, Shown::OwnDrawing},
    {"a software rasteriser", kRasteriser, "", false, false, Shown::OwnDrawing},
    {"a software rasteriser, no window surface", kRasteriser, "", false, true, Shown::Gpu},
    {"the kit's own drawing forced, no window surface", kRealGpu, "software", false, true, Shown::Gpu},
    {"the GPU's set-up failing where the own drawing fails too", kRealGpu, "", true, true, Shown::Nothing},
    {"no window surface, the GPU's set-up failing too", kRasteriser, "", true, true, Shown::Nothing},
    {"no window surface and no GPU", "", "", false, true, Shown::Nothing},
};

}  // namespace

TEST(PresenterSetUp, AFailingRouteFallsBackToTheOtherAndNeitherFailsTheStart) {
  for (const Case& c : kCases) {
    kit_harness::HarnessOptions options;
    options.fakeGlRenderer = c.fakeGlRenderer;
    options.rendererSetting = c.setting;
    options.gpuSetUpFails = c.gpuSetUpFails;
    options.ownDrawingSetUpFails = c.ownDrawingSetUpFails;
    kit_harness::HeadlessKit kit(options);
    // With no route left the start must fail and leave the kit not running. There is no renderer,
    // so the drawing checks are skipped.
    if (c.shown == Shown::Nothing) {
      EXPECT_FALSE(kit.ok()) << c.name;
      EXPECT_FALSE(KitIsRunning()) << c.name;
      continue;
    }
    EXPECT_TRUE(kit.ok()) << c.name;
    // The check above does not stop the test, so later rows still run; this keeps the drawing
    // calls away from a kit that did not start.
    if (!kit.ok()) continue;
    EXPECT_EQ(KitDrawsItself(), c.shown == Shown::OwnDrawing) << c.name;
    // KitBackBuffer is the SDL texture of the GPU route, so it is null while the kit draws itself.
    EXPECT_EQ(KitBackBuffer() != nullptr, c.shown == Shown::Gpu) << c.name;
    // The route that runs draws and shows the back buffer.
    SDL_Renderer* renderer = KitRenderer();
    EXPECT_EQ(KitClearScreen(), 0) << c.name;
    SDL_SetRenderDrawColor(renderer, 0, 200, 100, 255);
    const SDL_Rect box{10, 20, 30, 40};
    SDL_RenderFillRect(renderer, &box);
    EXPECT_EQ(KitFlipScreen(), 0) << c.name;
    // (10, 20) is the top left pixel of the box, and 0, 200, 100 is 00 C8 64. The mask drops the
    // top byte, leaving only the colour.
    EXPECT_EQ(kit_harness::ReadBackBufferPixel(10, 20) & 0xFFFFFF, 0x00C864u) << c.name;
  }
}
