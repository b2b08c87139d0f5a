// The 3D backdrop's models: where a triangle lands on the screen, what the
// near and far planes cut, and how bad files, missing textures and stale
// handles are refused. Pixels are read from the harness's captures of the
// flipped back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace {

constexpr uint32_t kRed = 0xFF0000;

class ModelTest : public ModelKitTest {
 protected:
  // One frame, black first, as its capture.
  template <class Draw>
  KitPixels Frame(Draw draw) {
    KitPixels pixels = CaptureNextFrame(captures_.path(), draw);
    EXPECT_EQ(pixels.width, 1024) << pixels.error;
    return pixels;
  }
  static uint32_t Rgb(const KitPixels& p, int x, int y) { return p.argb[size_t(y) * size_t(p.width) + size_t(x)] & 0xFFFFFF; }
  static int CountRgb(const KitPixels& p, uint32_t rgb) {
    int n = 0;
    for (uint32_t v : p.argb) n += (v & 0xFFFFFF) == rgb;
    return n;
  }

};

// One red triangle with its right angle at the model's origin, one unit on
// each side (the file's axes: x right, y up, z towards the viewer).
constexpr const char* kRedTriangleObj =
    "mtllib tri.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl red\nf 1 2 3\n";
constexpr const char* kRedMtl = "newmtl red\nKd 1 0 0\n";

// The camera at (0, 0, -100) looking at the origin: a point at view depth d
// lands at x = 512 + X / d * f, y = 384 - Y / d * f with
// f = 384 / tan(22.5 degrees) = 927.05. The triangle scaled to 20 and placed
// at (-10, -10, 0) has its corners at depth 100 on (419.3, 476.7),
// (604.7, 476.7) and (419.3, 291.3); scaled to 40 at (-20, -20, 100) it is
// twice the size at twice the depth, on the same pixels.
TEST_F(ModelTest, ATriangleLandsOnThePixelsWorkedOutByHand) {
  Write("tri.obj", kRedTriangleObj);
  Write("tri.mtl", kRedMtl);
  const KitHandle model = KitLoadModel(Path("tri.obj").c_str());
  ASSERT_GT(model, 0);
  const struct {
    float scale, x, y, z;
  } placements[] = {{20, -10, -10, 0}, {40, -20, -20, 100}};
  const struct {
    int x, y;
    bool red;
  } probes[] = {
      {422, 474, true},  {598, 474, true},  {422, 298, true},   // near each corner
      {416, 400, false}, {423, 400, true},                      // the left edge, x = 419.3
      {500, 480, false}, {500, 473, true},                      // the bottom edge, y = 476.7
      {515, 378, false}, {505, 383, true},                      // the slanted edge through (512, 384)
      {610, 474, false}, {422, 286, false},                     // past the corners
  };
  for (const auto& p : placements) {
    SCOPED_TRACE(p.scale);
    const KitPixels screen = Frame([&] {
      KitSetCamera(0, 0, -100, 0, 0, 0);
      KitSetLighting(0);
      EXPECT_EQ(KitSetModelScale(model, p.scale, p.scale, p.scale), 0);
      EXPECT_EQ(KitSetModelPosition(model, p.x, p.y, p.z), 0);
      EXPECT_EQ(KitDrawModel(model), 0);
    });
    ASSERT_EQ(screen.width, 1024);
    for (const auto& probe : probes)
      EXPECT_EQ(Rgb(screen, probe.x, probe.y), probe.red ? kRed : 0u) << probe.x << ", " << probe.y;
    // Half of 185.4 x 185.4 pixels, give or take the edges.
    EXPECT_NEAR(CountRgb(screen, kRed), 185.4 * 185.4 / 2, 300);
  }
}

// A triangle from (-10, -10) and (10, -10) at depth 100 to (0, 10) at the
// eye's own depth. With the near plane at 50 it is cut where its sides pass
// depth 50, at (-5, 0) and (5, 0): what is left lands on the screen as the
// rectangle from (419.3, 384) to (604.7, 476.7).
constexpr const char* kCrossingObj =
    "mtllib tri.mtl\nv -10 -10 0\nv 10 -10 0\nv 0 10 100\nusemtl red\nf 1 2 3\n";

TEST_F(ModelTest, TheNearPlaneCutsATriangleAndTheFarPlaneHidesOne) {
  Write("cross.obj", kCrossingObj);
  Write("tri.obj", kRedTriangleObj);
  Write("tri.mtl", kRedMtl);
  const KitHandle crossing = KitLoadModel(Path("cross.obj").c_str());
  const KitHandle far = KitLoadModel(Path("tri.obj").c_str());
  ASSERT_GT(crossing, 0);
  ASSERT_GT(far, 0);

  const KitPixels cut = Frame([&] {
    KitSetCamera(0, 0, -100, 0, 0, 0);
    EXPECT_EQ(KitSetCameraClipRange(50, 1000), 0);
    KitDrawModel(crossing);
  });
  for (const auto& [x, y] : {std::pair{422, 387}, {602, 387}, {422, 474}, {602, 474}, {512, 430}})
    EXPECT_EQ(Rgb(cut, x, y), kRed) << x << ", " << y;
  for (const auto& [x, y] : {std::pair{512, 380}, {512, 300}, {512, 10}, {416, 430}, {608, 430}, {512, 480}})
    EXPECT_EQ(Rgb(cut, x, y), 0u) << x << ", " << y;
  EXPECT_NEAR(CountRgb(cut, kRed), 185.4 * 92.7, 400);

  // Nearer clipping lets the triangle run up the screen.
  const KitPixels uncut = Frame([&] {
    EXPECT_EQ(KitSetCameraClipRange(1, 1000), 0);
    KitDrawModel(crossing);
  });
  EXPECT_EQ(Rgb(uncut, 512, 300), kRed);

  // Wholly beyond the far plane (depth 200 against 150): nothing.
  const KitPixels hidden = Frame([&] {
    EXPECT_EQ(KitSetCameraClipRange(1, 150), 0);
    KitSetModelScale(far, 40, 40, 40);
    KitSetModelPosition(far, -20, -20, 100);
    KitDrawModel(far);
  });
  EXPECT_EQ(CountRgb(hidden, 0), 1024 * 768);
  // A range with the near plane at the eye is refused and the last one kept.
  EXPECT_EQ(KitSetCameraClipRange(0, 150), -1);
  EXPECT_EQ(KitSetCameraClipRange(10, 5), -1);
}

TEST_F(ModelTest, ABadFileGivesNoModelAndOneMessageNamingIt) {
  Write("empty.obj", "");
  Write("garbage.glb", std::string("glTF\x02\0\0\0\xff\xff\xff\x7f", 12) + std::string(200, '\x5a'));
  Write("garbage.obj", std::string(300, '\x01'));
  Write("truncated.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2");
  Write("bad_index.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n");
  Write("truncated.gltf", "{\"asset\":{\"version\":\"2.0\"},\"meshes\":[{\"primitives\":[{\"attri");
  const int handles = kit_harness::LiveHandleCount();
  for (const char* name : {"missing.obj", "empty.obj", "garbage.glb", "garbage.obj", "truncated.obj",
                           "bad_index.obj", "truncated.gltf"}) {
    SCOPED_TRACE(name);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(KitLoadModel(Path(name).c_str()), -1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("model " + Path(name) + ": "), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
  EXPECT_EQ(kit_harness::CountTrace("KitLoadModel"), 7);
}

// The importer library loses the first group's mesh when a later group's
// face names a vertex the file lacks (under the sanitizers this test then
// fails on the leak); the kit refuses the file before the library reads it.
TEST_F(ModelTest, AFacePastTheVerticesIsRefusedBeforeTheImporterReadsIt) {
  const std::string path = std::string(MC_SOURCE_DIR) + "/tools/fuzz_model/corpus/obj_face_past_vertices.obj";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KitLoadModel(path.c_str()), -1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "model " + path + ": line 6: a face names vertex 9 of the 3 the file defines\n");
}

// The importer reads a file of another name as OBJ when an OBJ keyword
// stands near its start, whatever its first byte; the kit judges it so.
TEST_F(ModelTest, AnObjUnderAnotherNameIsJudgedAsObj) {
  Write("brace.dat", "{\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\ng b\nf 1 2 9\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KitLoadModel(Path("brace.dat").c_str()), -1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "model " + Path("brace.dat") + ": line 7: a face names vertex 9 of the 3 the file defines\n");
}

// The triangles an OBJ's faces make are counted before the import, which
// would build them all first.
TEST_F(ModelTest, AnObjPastTheTriangleLimitIsRefusedBeforeTheImport) {
  std::string file = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
  for (int i = 0; i < 1000001; ++i) file += "f 1 2 3\n";
  Write("many.obj", file);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KitLoadModel(Path("many.obj").c_str()), -1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "model " + Path("many.obj") + ": the faces make 1000001 triangles, over the 1000000 allowed\n");
}

TEST_F(ModelTest, AMissingTextureLeavesItsMaterialInItsColourAndSaysSoOnce) {
  Write("tri.obj", "mtllib tri.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl red\nf 1/1 2/2 3/3\n");
  Write("tri.mtl", "newmtl red\nKd 1 0 0\nmap_Kd gone.png\nnewmtl red2\nKd 1 0 0\nmap_Kd gone.png\n");
  ::testing::internal::CaptureStderr();
  const KitHandle model = KitLoadModel(Path("tri.obj").c_str());
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_GT(model, 0);
  EXPECT_NE(said.find("gone.png"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  const KitPixels screen = Frame([&] {
    KitSetModelScale(model, 20, 20, 20);
    KitSetModelPosition(model, -10, -10, 0);
    KitDrawModel(model);
  });
  EXPECT_EQ(Rgb(screen, 430, 470), kRed);
}

// File names in any letter case with either separator, for the model and
// for the material library and texture it names.
TEST_F(ModelTest, PathsResolveInAnyCaseWithEitherSeparator) {
  ASSERT_EQ(std::system(("mkdir -p " + Path("Sub")).c_str()), 0);
  Write("Sub/Tri.obj", "mtllib TRI.MTL\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl m\nf 1/1 2/2 3/3\n");
  Write("Sub/tri.mtl", "newmtl m\nKd 1 1 1\nmap_Kd ..\\sub\\GREEN.png\n");
  const std::vector<uint32_t> green(16, 0xFF00FF00u);
  ASSERT_TRUE(kit_harness::WritePng(Path("Sub/green.png"), green.data(), 4, 4));
  ::testing::internal::CaptureStderr();
  const KitHandle model = KitLoadModel((dir_.path() + "\\sub\\TRI.OBJ").c_str());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ASSERT_GT(model, 0);
  const KitPixels screen = Frame([&] {
    KitSetModelScale(model, 20, 20, 20);
    KitSetModelPosition(model, -10, -10, 0);
    KitDrawModel(model);
  });
  EXPECT_EQ(Rgb(screen, 430, 470), 0x00FF00u);
}

TEST_F(ModelTest, ADeletedModelIsHarmlessInEveryCall) {
  Write("tri.obj", kRedTriangleObj);
  Write("tri.mtl", kRedMtl);
  const int handles = kit_harness::LiveHandleCount();
  const KitHandle model = KitLoadModel(Path("tri.obj").c_str());
  ASSERT_GT(model, 0);
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles + 1);
  EXPECT_EQ(KitDeleteHandle(model), 0);
  EXPECT_EQ(KitDeleteHandle(model), -1);
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
  const KitPixels screen = Frame([&] {
    EXPECT_EQ(KitSetModelScale(model, 20, 20, 20), -1);
    EXPECT_EQ(KitSetModelPosition(model, -10, -10, 0), -1);
    EXPECT_EQ(KitDrawModel(model), -1);
  });
  EXPECT_EQ(CountRgb(screen, 0), 1024 * 768);
  // A picture's handle is no model.
  const std::vector<uint32_t> pixel(1, 0xFFFFFFFFu);
  ASSERT_TRUE(kit_harness::WritePng(Path("p.png"), pixel.data(), 1, 1));
  const KitHandle picture = KitLoadImage(Path("p.png").c_str());
  EXPECT_EQ(KitDrawModel(picture), -1);
  EXPECT_EQ(KitSetModelScale(picture, 1, 1, 1), -1);
}

}  // namespace

namespace {

// The fuzz corpus holds a model of each format read, which loads, and a
// well-formed DirectX .x file, a format refused.
TEST_F(ModelTest, EveryFormatReadLoadsAndOthersAreRefused) {
  for (const char* name : {"backdrop.obj", "backdrop.glb", "triangle.gltf"}) {
    const std::string path = std::string(MC_SOURCE_DIR) + "/tools/fuzz_model/corpus/" + name;
    EXPECT_GT(KitLoadModel(path.c_str()), 0) << name;
  }
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(KitLoadModel((std::string(MC_SOURCE_DIR) + "/tools/fuzz_model/corpus/refused.x").c_str()), -1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("refused.x"), std::string::npos);
}

}  // namespace
