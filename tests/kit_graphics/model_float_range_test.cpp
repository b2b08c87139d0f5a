// Clipping and cutting a model's triangles where their corners lie near the
// ends of the float range (a model far out, or scaled up a long way): every
// corner made is finite, so none that is not reaches SDL's rasteriser, which
// reads memory far outside the screen for one.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "kit_graphics/model_kit_fixture.h"
#include "platform/graphics/model/kit_model.h"
#include "platform/graphics/model/model_projection.h"
#include "platform/graphics/model/model_texture_wrap.h"

namespace {

bool Finite(const ClipVertex& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.u) && std::isfinite(v.v) &&
         std::isfinite(v.r) && std::isfinite(v.g) && std::isfinite(v.b) && std::isfinite(v.a);
}

// Triangles of corners up to 2^125..2^128 from the eye (the float range
// ends near 2^128), clipped at the default far plane and at one as far as
// a float goes; each polygon is then cut at a tile edge as a repeated
// picture's pieces are.
TEST(ModelClip, CornersNearTheFloatRangesEndClipToFiniteCorners) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  int clipped = 0, notFinite = 0;
  for (int i = 0; i < 20000; ++i) {
    const float reach = std::ldexp(1.0f, 125 + int(random() % 3));
    ClipVertex in[3];
    for (ClipVertex& v : in) v = ClipVertex{unit(random) * reach, unit(random) * reach, unit(random) * reach,
                                            unit(random) * 2.0f, unit(random) * 2.0f, 255, 128, 0, 255};
    ClipVertex polygon[kMaxClippedCorners];
    const int count = ClipModelTriangle(in, 1.0f, i % 2 == 0 ? 10000.0f : 3.4e38f, polygon);
    if (count == 0) continue;
    ++clipped;
    bool finite = true;
    for (int k = 0; k < count; ++k) finite = finite && Finite(polygon[k]);
    ClipVertex piece[kMaxTiledCorners];
    const int corners = CutToTile(polygon, count, 0, 0.0f, ModelTextureWrap::Repeat, piece);
    for (int k = 0; k < corners; ++k) finite = finite && Finite(piece[k]);
    notFinite += int(!finite);
  }
  EXPECT_GT(clipped, 5000);
  EXPECT_EQ(notFinite, 0);
}

// A corner made on an edge lies between the edge's ends, which a difference
// past the float range would have made infinite or not a number.
TEST(ModelClip, ACornerOnAnEdgeLiesBetweenItsEnds) {
  const struct {
    float from, to, t;
  } cases[] = {
      {-3e38f, 3e38f, 0.5f}, {3.4e38f, -3.4e38f, 0.25f}, {-3.4e38f, 3.4e38f, 1.0f},
      {-3.4e38f, 3.4e38f, 0.0f}, {2.0f, 6.0f, 0.25f}, {1e30f, 1e30f, 0.7f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to << " at " << c.t);
    const float mixed = MixAlongEdge(c.from, c.to, c.t);
    ASSERT_TRUE(std::isfinite(mixed));
    EXPECT_GE(mixed, std::fmin(c.from, c.to));
    EXPECT_LE(mixed, std::fmax(c.from, c.to));
    EXPECT_NEAR(mixed, double(c.from) + (double(c.to) - double(c.from)) * c.t, std::fabs(double(c.from)) * 1e-6);
  }
}

}  // namespace

namespace {

class ModelFloatRangeTest : public ModelKitTest {};

// Triangles of a model scaled up to 2^124, which the near plane, the guard
// band and a far plane as far as a float goes all cut: the corners the draw
// hands SDL are finite.
TEST_F(ModelFloatRangeTest, AModelScaledNearTheFloatRangesEndDrawsOnlyFiniteCorners) {
  Write("far.obj",
        "v 5 -6 0\nv -3 -1 8\nv 1 0 -8\nv -8 -2 3\nv -6 6 2\nv 8 -2 6\nv -6 -8 -2\nv 1 8 5\nv -3 0 5\n"
        "v 0 -3 -8\nv 1 -3 -1\nv 8 2 8\nf 1 2 3\nf 4 5 6\nf 7 8 9\nf 10 11 12\n");
  KitHandle handle = 0;
  ASSERT_EQ(Load("far.obj", &handle), "");
  KitModel* model = KitFindModel(handle);
  ASSERT_NE(model, nullptr);
  const float scale = std::ldexp(1.0f, 124);
  model->SetScale(scale, scale, scale);
  ModelCameraState camera;
  camera.farZ = 3.4e38f;
  ASSERT_TRUE(model->Prepare(camera));
  int notFinite = 0;
  for (const SDL_Vertex& v : model->preparedCorners())
    notFinite += int(!std::isfinite(v.position.x) || !std::isfinite(v.position.y));
  EXPECT_GT(model->preparedCorners().size(), 0u);
  EXPECT_EQ(notFinite, 0);
  // And SDL draws them (under the sanitizers or valgrind, reading nothing
  // outside the screen).
  const KitPixels screen = CaptureNextFrame(captures_.path(), [&] {
    KitSetCameraClipRange(camera.nearZ, camera.farZ);
    KitSetModelScale(handle, scale, scale, scale);
    KitDrawModel(handle);
  });
  EXPECT_EQ(screen.width, 1024) << screen.error;
  KitDeleteHandle(handle);
}

// A model whose coordinates would leave the float range once scaled as the
// backdrop draws it (400), or that are not numbers, is refused naming the
// file; one within the bound loads.
TEST_F(ModelFloatRangeTest, AModelPastTheCoordinateBoundIsRefusedNamingIt) {
  const struct {
    const char* name;
    const char* vertex;  // the third vertex of a triangle
    const char* reason;  // empty: loads
  } cases[] = {
      {"1e35 across", "v 1e35 1 0", "a vertex lies 1e+35 out on an axis, past the 1e+24 a coordinate may reach"},
      {"-2e30 down", "v 0 -2e30 0", "a vertex lies 2e+30 out on an axis, past the 1e+24 a coordinate may reach"},
      {"infinitely deep", "v 0 1 inf", "a vertex's position is not a finite number"},
      {"not a number", "v nan 1 0", "a vertex's position is not a finite number"},
      {"1e23 across", "v 1e23 1 0", ""},
      {"at the bound", "v 1e24 1 0", ""},
      // Just past it: the digits of the value as read that put it there
      // shown (the importer reads 1.0000001e24 as the float 1.00000016e24).
      {"just past", "v 1.0000001e24 1 0",
       "a vertex lies 1.00000016e+24 out on an axis, past the 1e+24 a coordinate may reach"},
      {"just past, below", "v 0 -1.00000015e24 0",
       "a vertex lies 1.00000016e+24 out on an axis, past the 1e+24 a coordinate may reach"},
  };
  const int handles = kit_harness::LiveHandleCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write("wide.obj", std::string("v 0 0 0\nv 1 0 0\n") + c.vertex + "\nf 1 2 3\n");
    KitHandle model = 0;
    const std::string said = Load("wide.obj", &model);
    if (*c.reason == '\0') {
      EXPECT_EQ(said, "");
      EXPECT_GT(model, 0);
      KitDeleteHandle(model);
    } else {
      EXPECT_EQ(said, "model " + Path("wide.obj") + ": " + c.reason + "\n");
      EXPECT_EQ(model, -1);
    }
  }
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
}

}  // namespace
