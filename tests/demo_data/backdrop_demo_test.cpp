// The demo set's 3D backdrop, read from the packed archives: the first
// prologue's layer draws its five copies where the camera puts them, in
// their order; light on and off differ as the kit states; the OBJ and the
// binary glTF twin draw alike. Pixels come from the harness's captures.
#include <cstdlib>

#include "common/captured_pixels.h"
#include "demo_data/archive_kit_fixture.h"
#include "event/event_script.h"
#include "tools/demo_data/demo_backdrop_model.h"
#include "tools/demo_data/demo_events.h"

namespace {

struct Rgb {
  int r, g, b;
};

class BackdropDemo : public ArchiveKitTest {
 protected:
  BackdropDemo() {
    for (int frame = 0; frame < 8; ++frame) options_.captureFrames.push_back(frame);
    options_.captureDir = captures_.path();
  }

  // One frame, black first, as its capture.
  template <class Draw>
  KitPixels Frame(Draw draw) {
    KitPixels pixels = CaptureNextFrame(captures_.path(), draw);
    EXPECT_EQ(pixels.width, 1024) << pixels.error;
    return pixels;
  }
  static Rgb At(const KitPixels& p, int x, int y) {
    const uint32_t v = p.argb[size_t(y) * size_t(p.width) + size_t(x)];
    return Rgb{int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)};
  }
  static ::testing::AssertionResult Near(const Rgb& got, const Rgb& want, int tolerance = 3) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
  }

  kit_harness::TempDir captures_;
};

// The textures' colours (the model's own table).
constexpr Rgb kFront{230, 200, 40};
constexpr Rgb kLeft{60, 180, 60};
constexpr Rgb kWest{200, 50, 50};
constexpr Rgb kEast{50, 80, 210};

// At scale 400 the box is 28 wide, its front face at depth 86, and the plate
// lies 25 below the eye from depth 80 to 120; f = 927.05 (the kit's 45
// degree field of view). A copy at x = X shows its front face from screen
// x 512 + (X - 14) / 86 * f to 512 + (X + 14) / 86 * f; the plate point at
// depth 90 is on screen row 384 + 25 / 90 * f = 641.5 and column
// 512 + x / 90 * f. The copies stand at X = 30, 100, -40, 170, 240 less a
// tenth of the camera's x, and each plate reaches 40 either side of its copy
// (red west half, blue east half): where two overlap, the later copy shows.
TEST_F(BackdropDemo, ThePrologueDrawsTheFiveCopiesWhereTheCameraPutsThemInTheirOrder) {
  const std::vector<uint8_t> script = DemoEventBytes(1);
  EXPECT_NE(std::string(script.begin(), script.end()).find(std::string("load_3D_back\t").append(kDemoBackdropObj)),
            std::string::npos);
  EventScript engine(1, nullptr, EventScript::Unloaded{});
  engine.backdrop3DOn = 1;
  engine.backdropModel.reset(KitLoadModel(kDemoBackdropObj));
  ASSERT_GT(engine.backdropModel.get(), 0);
  const struct {
    float cameraX;
    struct {
      int x, y;
      Rgb colour;
      const char* what;
    } probes[4];
  } views[] = {
      // Copies at 30, 100, -40, 170, 240.
      {0,
       {{835, 578, kFront, "the first copy's front"},
        {663, 560, kLeft, "the first copy's left side, towards the eye"},
        {81, 578, kFront, "the third copy's front"},
        {460, 641, kEast, "the third copy's east half over the first's west"}}},
      // Copies at -5, 65, -75, 135, 205.
      {350,
       {{458, 578, kFront, "the first copy's front"},
        {821, 641, kWest, "the second copy's west half over the first's east"},
        {100, 641, kEast, "the third copy's east half over the first's west"},
        {512, 200, {0, 0, 0}, "the sky above them"}}},
  };
  for (const auto& view : views) {
    SCOPED_TRACE(view.cameraX);
    Game().cameraX = view.cameraX;
    Game().cameraY = 0;
    const KitPixels screen = Frame([&] { engine.DrawLayers(); });
    for (const auto& p : view.probes) EXPECT_TRUE(Near(At(screen, p.x, p.y), p.colour)) << p.what;
  }
}

// The copy straight ahead: its front faces the view direction (full light
// either way), the plate lies along it (the ambient 0.3 alone when lit).
TEST_F(BackdropDemo, LightingOffAndOnDifferAsTheKitStates) {
  for (const char* path : {kDemoBackdropObj, kDemoBackdropGlb}) {
    SCOPED_TRACE(path);
    const KitHandle model = KitLoadModel(path);
    ASSERT_GT(model, 0);
    KitPixels shots[2];
    for (int lit = 0; lit < 2; ++lit) {
      shots[lit] = Frame([&] {
        KitSetCamera(0, 0, -100, 0, 0, 0);
        KitSetLighting(lit);
        KitSetModelScale(model, 400, 400, 400);
        KitSetModelPosition(model, 0, -25, 0);
        KitDrawModel(model);
      });
    }
    EXPECT_TRUE(Near(At(shots[0], 512, 578), kFront));
    EXPECT_TRUE(Near(At(shots[1], 512, 578), kFront));
    EXPECT_TRUE(Near(At(shots[0], 300, 641), kWest));
    EXPECT_TRUE(Near(At(shots[1], 300, 641), Rgb{60, 15, 15}));
    EXPECT_EQ(KitDeleteHandle(model), 0);
  }
}

// The same scene from both files, loaded through the archives by names in
// another letter case and with the other separator.
TEST_F(BackdropDemo, TheObjAndTheBinaryGltfDrawAlike) {
  const int handles = kit_harness::LiveHandleCount();
  const KitHandle obj = KitLoadModel("DATA\\3D\\BACKDROP.OBJ");
  const KitHandle glb = KitLoadModel("Data/3d/Backdrop.GLB");
  ASSERT_GT(obj, 0);
  ASSERT_GT(glb, 0);
  KitPixels shots[2];
  for (int i = 0; i < 2; ++i) {
    const KitHandle model = i == 0 ? obj : glb;
    shots[i] = Frame([&] {
      KitSetCamera(20, 10, -90, 0, -10, 0);
      KitSetModelScale(model, 400, 400, 400);
      KitSetModelPosition(model, 0, -25, 0);
      KitDrawModel(model);
    });
  }
  int lit = 0, differ = 0;
  for (size_t i = 0; i < shots[0].argb.size(); ++i) {
    lit += (shots[0].argb[i] & 0xFFFFFF) != 0;
    differ += (shots[0].argb[i] & 0xFFFFFF) != (shots[1].argb[i] & 0xFFFFFF);
  }
  EXPECT_GT(lit, 100000);
  EXPECT_LT(differ, lit / 100);
  EXPECT_EQ(KitDeleteHandle(obj), 0);
  EXPECT_EQ(KitDeleteHandle(glb), 0);
  EXPECT_EQ(KitDeleteHandle(glb), -1);
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
}

}  // namespace
