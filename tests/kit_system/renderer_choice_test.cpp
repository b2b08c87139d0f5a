// Which renderer the kit takes (the GPU, or its own drawing shown through
// the window's surface) for the renderer names a machine may report, and
// how the window shows the back buffer on each, letterboxed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/harness/harness.h"
#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/present/letterbox.h"
#include "platform/present/renderer_choice.h"

// The rasteriser's name counts in any letter case and anywhere in the string, so llvmpipe is still
// found inside the zink entry. An empty name is not taken for software.
TEST(RendererChoice, SoftwareRasterisersAreKnownByName) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Software Rasterizer", true},
      {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
      // GPUs, some with LLVM in their string: only the rasteriser's own name
      // counts.
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"virgl (NVIDIA GeForce GTX 1080)", false},
      {"D3D12 (NVIDIA GeForce RTX 2070)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(KitNamesSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST(RendererChoice, TheSettingIsReadCaseBlind) {
  struct Case {
    const char* value;
    KitRendererForce force;
    bool known;
  };
  // Unset and empty both mean automatic and count as known. An unknown word also falls back to
  // automatic but is reported as unknown. The whole value must match, so "soft" and "gpu " with
  // its trailing space are not accepted.
  const Case cases[] = {
      {nullptr, KitRendererForce::Automatic, true}, {"", KitRendererForce::Automatic, true},
      {"gpu", KitRendererForce::Gpu, true},         {"GPU", KitRendererForce::Gpu, true},
      {"software", KitRendererForce::Software, true}, {"Software", KitRendererForce::Software, true},
      {"opengl", KitRendererForce::Automatic, false}, {"soft", KitRendererForce::Automatic, false},
      {"gpu ", KitRendererForce::Automatic, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected answer, so a parser that forgets to write the flag
    // fails the check.
    bool known = !c.known;
    EXPECT_EQ(KitParseRendererForce(c.value, &known), c.force) << (c.value ? c.value : "(unset)");
    EXPECT_EQ(known, c.known) << (c.value ? c.value : "(unset)");
  }
}

TEST(RendererChoice, TheGpuOnlyWhenItIsOneOrForced) {
  using F = KitRendererForce;
  using C = KitRendererChoice;
  const char* llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
  const char* nvidia = "NVIDIA GeForce RTX 3060/PCIe/SSE2";
  struct Case {
    F force;
    // False when no accelerated renderer could be created; its name is then empty.
    bool made;
    const char* glRenderer;
    C choice;
  };
  // Forcing software wins even over a real GPU. Forcing the GPU overrides the check of the name,
  // but it cannot help when no accelerated renderer was made.
  const Case cases[] = {
      {F::Automatic, true, nvidia, C::Gpu},
      {F::Automatic, true, "", C::Gpu},  // not OpenGL, or its name unread: SDL's word stands
      {F::Automatic, true, llvmpipe, C::Software},
      {F::Automatic, false, "", C::Software},  // no GPU at all
      {F::Software, true, nvidia, C::Software},
      {F::Gpu, true, llvmpipe, C::Gpu},
      {F::Gpu, false, "", C::Software},  // forced, but there is none to take
  };
  for (const Case& c : cases) {
    KitAcceleratedRenderer accelerated;
    accelerated.made = c.made;
    accelerated.glRenderer = c.glRenderer;
    EXPECT_EQ(KitChooseRenderer(c.force, accelerated), c.choice)
        << int(c.force) << " " << c.made << " " << c.glRenderer;
  }
}

TEST(RendererChoice, LetterboxAsSdlsLogicalSizePlacesIt) {
  struct Case {
    int w, h;
    SDL_Rect box;
  };
  // The box keeps the 4:3 shape of 1024x768, centred and cut to whole pixels. At 1920x1080 the
  // scale is 1080 / 768 = 1.40625, so the box is 1440 wide and starts at (1920 - 1440) / 2 = 240.
  // At 1025x768 the spare column halves to 0, so it falls wholly on the right. At 1x1 the height
  // of 0.75 becomes 0.
  const Case cases[] = {
      {1024, 768, {0, 0, 1024, 768}},    {2048, 1536, {0, 0, 2048, 1536}}, {800, 600, {0, 0, 800, 600}},
      {1920, 1080, {240, 0, 1440, 1080}}, {1280, 768, {128, 0, 1024, 768}}, {1024, 1000, {0, 116, 1024, 768}},
      {1366, 768, {171, 0, 1024, 768}},   {1000, 1000, {0, 125, 1000, 750}}, {1025, 768, {0, 0, 1024, 768}},
      {1, 1, {0, 0, 1, 0}},               {0, 768, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const SDL_Rect box = KitLetterbox(c.w, c.h, 1024, 768);
    EXPECT_TRUE(box.x == c.box.x && box.y == c.box.y && box.w == c.box.w && box.h == c.box.h)
        << c.w << "x" << c.h << ": " << box.x << "," << box.y << " " << box.w << "x" << box.h;
    // The bars and the box tile the window.
    const KitLetterboxBars bars = KitLetterboxBarsOf(c.w, c.h, box);
    // At 1025x768 the box covers 1024 columns, so the bars must supply the last 768 pixels. At 1x1
    // the box has no area and the bars must supply the single pixel.
    long area = long(box.w) * box.h;
    for (int i = 0; i < bars.count; ++i) area += long(bars.bars[i].w) * bars.bars[i].h;
    EXPECT_EQ(area, long(c.w) * c.h) << c.w << "x" << c.h;
  }
}

namespace {

// Reads one pixel of the window's surface as 0xRRGGBB, so tests can compare it with a plain colour
// whatever the surface's own format is.
uint32_t WindowPixel(int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(KitWindow());
  // The value returned on failure has a non-zero top byte, which no 24-bit colour has, so a
  // missing surface or a point outside it fails every colour comparison, black included.
  if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0xDEADBEEF;
  // Rows are pitch bytes apart, which may be more than width times 4.
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch);
  uint32_t pixel = 0;
  // Takes four bytes per pixel, so the surface must be a 32-bit one. Copying them avoids reading
  // through a pointer of the wrong type or alignment.
  memcpy(&pixel, row + size_t(x) * 4, 4);
  uint8_t r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// Blending is switched off so that the colour lands in the back buffer exactly as given. The draw
// colour and blend mode stay changed afterwards.
void FillBackBuffer(const SDL_Rect& rect, uint8_t r, uint8_t g, uint8_t b) {
  SDL_SetRenderDrawBlendMode(KitRenderer(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(KitRenderer(), r, g, b, 255);
  SDL_RenderFillRect(KitRenderer(), &rect);
}

struct Route {
  const char* fakeGlRenderer;
  const char* setting;
  bool ownDrawing;
};

// Each GL name appears without a setting and with one. For the two named renderers the setting
// turns the choice round; with no GPU, asking for "gpu" changes nothing.
const Route kRoutes[] = {
    {"", "", true},  // headless: no GPU at all
    {"", "gpu", true},
    {"llvmpipe (LLVM 15.0.6, 256 bits)", "", true},
    {"llvmpipe (LLVM 15.0.6, 256 bits)", "gpu", false},
    {"NVIDIA GeForce RTX 3060/PCIe/SSE2", "", false},
    {"NVIDIA GeForce RTX 3060/PCIe/SSE2", "software", true},
};

std::string Name(const Route& route) {
  return std::string("renderer '") + route.fakeGlRenderer + "', setting '" + route.setting + "'";
}

}  // namespace

TEST(RendererChoice, TheKitDrawsItselfWhereTheGpuIsASoftwareRasteriser) {
  for (const Route& route : kRoutes) {
    kit_harness::HarnessOptions options;
    options.fakeGlRenderer = route.fakeGlRenderer;
    options.rendererSetting = route.setting;
    kit_harness::HeadlessKit kit(options);
    ASSERT_TRUE(kit.ok()) << Name(route);
    // Exactly one of the two back buffers exists: KitSoftBack for the kit's own drawing,
    // KitBackBuffer for the GPU route. KitHasBackBuffer covers both, so callers can ask it without
    // knowing the route.
    EXPECT_EQ(KitSoftBack() != nullptr, route.ownDrawing) << Name(route);
    EXPECT_EQ(KitBackBuffer() == nullptr, route.ownDrawing) << Name(route);
    EXPECT_TRUE(KitHasBackBuffer()) << Name(route);
    // Either way the flip shows the back buffer in the window.
    FillBackBuffer(SDL_Rect{10, 20, 30, 40}, 0, 200, 100);
    ASSERT_EQ(KitFlipScreen(), 0) << Name(route);
    EXPECT_EQ(WindowPixel(10, 20), 0x00C864u) << Name(route);
    // The box spans x 10 to 39 and y 20 to 59, so (39, 59) is its last pixel and (40, 20) lies
    // just outside. Together they show that it reaches the window unscaled and unshifted.
    EXPECT_EQ(WindowPixel(39, 59), 0x00C864u) << Name(route);
    EXPECT_EQ(WindowPixel(40, 20), 0u) << Name(route);
    EXPECT_EQ(kit_harness::ReadBackBufferPixel(10, 20) & 0xFFFFFF, 0x00C864u) << Name(route);
  }
}

// A window of another size shows the kit's own back buffer in the
// letterbox, bars black, after every resize. (On the GPU route SDL's
// renderer does the same; its headless stand-in is not told of a resize.)
TEST(RendererChoice, TheWindowSurfaceLetterboxesTheBackBuffer) {
  // Side bars, top and bottom bars, an exact doubling, side bars again, a smaller window with no
  // bars, and then the back buffer's own size, so a return from other sizes is covered too.
  const SDL_Point sizes[] = {{1280, 768}, {1024, 1000}, {2048, 1536}, {1366, 768}, {800, 600}, {1024, 768}};
  for (const Route& route : kRoutes) {
    if (!route.ownDrawing) continue;
    kit_harness::HarnessOptions options;
    options.fakeGlRenderer = route.fakeGlRenderer;
    options.rendererSetting = route.setting;
    kit_harness::HeadlessKit kit(options);
    ASSERT_TRUE(kit.ok()) << Name(route);
    // Left half red, right half blue.
    FillBackBuffer(SDL_Rect{0, 0, 512, 768}, 255, 0, 0);
    FillBackBuffer(SDL_Rect{512, 0, 512, 768}, 0, 0, 255);
    // The halves are painted once, before this loop, so the back buffer has to survive each flip
    // and resize unchanged.
    for (const SDL_Point size : sizes) {
      SDL_SetWindowSize(KitWindow(), size.x, size.y);
      ASSERT_EQ(KitFlipScreen(), 0) << Name(route);
      const std::string where = Name(route) + ", " + std::to_string(size.x) + "x" + std::to_string(size.y);
      // Fetched again for each size, because SDL's window surface is no longer valid after a
      // resize.
      SDL_Surface* surface = SDL_GetWindowSurface(KitWindow());
      ASSERT_NE(surface, nullptr) << where;
      ASSERT_TRUE(surface->w == size.x && surface->h == size.y) << where;
      const SDL_Rect box = KitLetterbox(size.x, size.y, 1024, 768);
      const int midY = box.y + box.h / 2;
      EXPECT_EQ(WindowPixel(box.x, box.y), 0xFF0000u) << where;
      EXPECT_EQ(WindowPixel(box.x + box.w - 1, box.y + box.h - 1), 0x0000FFu) << where;
      // The two reads stay a little away from the seam between the halves, where scaling may round
      // either way. At 800x600 the middle is 400 and the reads are at 398 and 401.
      EXPECT_EQ(WindowPixel(box.x + box.w / 2 - 2, midY), 0xFF0000u) << where;
      EXPECT_EQ(WindowPixel(box.x + box.w / 2 + 1, midY), 0x0000FFu) << where;
      // Reads the pixels that touch the box on both sides and the window's edge. At 1280x768 the
      // box starts at 128 and is 1024 wide, so these are x = 127, 1152 and 0.
      if (box.x > 0) {
        EXPECT_EQ(WindowPixel(box.x - 1, midY), 0u) << where;
        EXPECT_EQ(WindowPixel(box.x + box.w, midY), 0u) << where;
        EXPECT_EQ(WindowPixel(0, midY), 0u) << where;
      }
      // The same for bars above and below. At 1024x1000 the box starts at 116 and is 768 high, so
      // the rows read are 115, 884 and 0.
      if (box.y > 0) {
        EXPECT_EQ(WindowPixel(box.x, box.y - 1), 0u) << where;
        EXPECT_EQ(WindowPixel(box.x + box.w - 1, box.y + box.h), 0u) << where;
        EXPECT_EQ(WindowPixel(0, 0), 0u) << where;
      }
    }
  }
}
