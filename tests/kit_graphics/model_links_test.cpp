// A model's own files (the model, its material libraries, their textures)
// keep to the game folder through links too, while the game's rule for data
// paths is on: a link in the model's folder that leads out of the game
// folder is refused as a path climbing out would be, one that stays inside
// is followed. The game folder is "game" in the temporary folder; the files
// outside it sit beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit_graphics/model_kit_fixture.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "platform/kit_files.h"

namespace {

constexpr const char* kTexturedTriangle =
    "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl m\nf 1/1 2/2 3/3\n";

class ModelLinksTest : public ModelKitTest {
 protected:
  void SetUp() override {
    ModelKitTest::SetUp();
    for (const char* folder : {"game/m", "game/shared", "elsewhere"}) std::filesystem::create_directories(Path(folder));
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(Path("game"));
    std::filesystem::create_directory_symlink("../shared", "m/in");
    std::filesystem::create_directory_symlink(Path("elsewhere"), "m/out");
    // The same files inside and outside, but for their colours.
    for (const char* folder : {"shared", "../elsewhere"}) {
      const bool inside = std::string(folder) == "shared";
      std::ofstream(std::string(folder) + "/tri.mtl") << (inside ? "newmtl m\nKd 0 1 0\n" : "newmtl m\nKd 1 0 0\n");
      const std::vector<uint32_t> pixels(16, inside ? 0xFF0000FFu : 0xFFFF0000u);
      ASSERT_TRUE(kit_harness::WritePng(std::string(folder) + "/tex.png", pixels.data(), 4, 4));
    }
    KitConfineDataPaths(true);
  }
  void TearDown() override {
    KitConfineDataPaths(false);
    std::filesystem::current_path(previous_);
    ModelKitTest::TearDown();
  }
  // Loads the model as the game names it: the handle, and what was said.
  static std::string LoadNamed(const char* name, KitHandle* model) {
    ::testing::internal::CaptureStderr();
    *model = KitLoadModel(name);
    return ::testing::internal::GetCapturedStderr();
  }

  std::filesystem::path previous_;
};

TEST_F(ModelLinksTest, RelatedFilesThroughALinkOutOfTheGameFolderAreRefused) {
  const std::string refused = ": refused: the path leads out of the game folder through a link\n";
  const struct {
    const char* mtllib;
    const char* mapKd;  // in the library beside the model; nullptr: the library has none
    uint32_t colour;
    std::string said;
  } cases[] = {
      {"in/tri.mtl", nullptr, 0x00FF00, ""},
      {"IN\\TRI.MTL", nullptr, 0x00FF00, ""},
      // Refused (said once), the library is missing and the triangle white, not
      // red.
      {"out/tri.mtl", nullptr, 0xFFFFFF,
       "data file m/out/tri.mtl" + refused +
           "model m/tri.obj: material library m/out/tri.mtl not found; its materials are drawn in the default grey\n"},
      {"tri.mtl", "in/tex.png", 0x0000FF, ""},
      // Refused, the texture is missing and the material's white shows.
      {"tri.mtl", "out/tex.png", 0xFFFFFF,
       "data file m/out/tex.png" + refused +
           "model m/tri.obj: texture m/out/tex.png: not found; drawn in its material's colour\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mtllib) + " " + (c.mapKd != nullptr ? c.mapKd : ""));
    std::ofstream("m/tri.obj") << "mtllib " << c.mtllib << "\n" << kTexturedTriangle;
    std::ofstream("m/tri.mtl") << "newmtl m\nKd 1 1 1\n" << (c.mapKd != nullptr ? std::string("map_Kd ") + c.mapKd : "")
                               << "\n";
    KitHandle model = 0;
    EXPECT_EQ(LoadNamed("m/tri.obj", &model), c.said);
    ASSERT_GT(model, 0);
    EXPECT_EQ(TriangleColour(model), c.colour);
    KitDeleteHandle(model);
  }
}

TEST_F(ModelLinksTest, AModelThroughALinkOutOfTheGameFolderIsRefused) {
  std::ofstream("../elsewhere/tri.obj") << "mtllib tri.mtl\n" << kTexturedTriangle;
  std::ofstream("shared/tri.obj") << "mtllib tri.mtl\n" << kTexturedTriangle;
  KitHandle model = 0;
  EXPECT_EQ(LoadNamed("m/in/tri.obj", &model), "");
  EXPECT_GT(model, 0);
  KitDeleteHandle(model);
  EXPECT_EQ(LoadNamed("M\\OUT\\tri.obj", &model),
            "data file M\\OUT\\tri.obj: refused: the path leads out of the game folder through a link\n");
  EXPECT_EQ(model, -1);
}

}  // namespace
