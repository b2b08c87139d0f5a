// An OBJ's material libraries: each checked before the importer library
// reads it (refused with its line, or read through the kit's copy of it),
// one that is not there said once, and textures found beside the library
// that names them, then beside the model, never outside the model's
// folder, one that cannot be decoded named with the kit's reason; no
// stream the kit hands the library outlives the load. The files are
// written here, small.
#include <gtest/gtest.h>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "kit_graphics/jpeg_test_bytes.h"
#include "kit_graphics/memory_model_reader.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/graphics/model/import/model_io_bridge.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace {

constexpr const char* kTexturedTriangle =
    "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl m\nf 1/1 2/2 3/3\n";

class ObjMaterialsTest : public ModelKitTest {
 protected:
  void SetUp() override {
    ModelKitTest::SetUp();
    for (const char* folder : {"materials/images", "m"}) std::filesystem::create_directories(Path(folder));
  }
  void WritePicture(const std::string& name, uint32_t argb) {
    const std::vector<uint32_t> pixels(16, argb);
    ASSERT_TRUE(kit_harness::WritePng(Path(name), pixels.data(), 4, 4));
  }
};

// What the library stops on is refused with its line.
TEST_F(ObjMaterialsTest, AMaterialLibraryTheCheckCannotReadWholeIsRefusedWithItsLine) {
  const struct {
    const char* mtl;
    const char* reason;
  } cases[] = {
      {"newmtl m\nKd 1 1 1\nmap_Kd\n", "line 3: a texture statement without a file name"},
      {"newmtl m\nmap_Kd -s 1 1 1\n", "line 2: a texture statement without a file name"},
      {"newmtl m\nmap_Kd -bm\n", "line 2: a texture option -bm without its values"},
      {"newmtl m\r\nKd\r\n", "line 2: a colour that is not one or three numbers"},
      {"newmtl m\nKd 1 0\n", "line 2: a colour that is not one or three numbers"},
      {"newmtl m\nd one\n", "line 2: a value that is not one number"},
      {"newmtl m\nKd 1 \\\n0 0\n", "line 2: a line joined to the next by a backslash"},
  };
  const int handles = kit_harness::LiveHandleCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mtl);
    Write("tri.obj", std::string("mtllib tri.mtl\n") + kTexturedTriangle);
    Write("tri.mtl", c.mtl);
    KitHandle model = 0;
    EXPECT_EQ(Load("tri.obj", &model),
              "model " + Path("tri.obj") + ": material library " + Path("tri.mtl") + ", " + c.reason + "\n");
    EXPECT_EQ(model, -1);
  }
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
}

// What an exporter writes passes the check: options with their values,
// names with blanks, comments, statements the library skips.
TEST_F(ObjMaterialsTest, AMaterialLibraryAsExportersWriteItLoads) {
  WritePicture("a b.png", 0xFF00FF00u);
  Write("tri.obj", std::string("mtllib tri.mtl\n") + kTexturedTriangle);
  Write("tri.mtl",
        "# Blender MTL File\n\nnewmtl m\nNs 225.000000\nKa 1.000000 1.000000 1.000000\nKd 0.8 0.8 0.8\n"
        "Ke 0 0 0\nNi 1.45\nd 1.0\nillum 2\nPr 0.5\nmap_Kd -s 1 1 1 -o 0 0 0 -bm 1 a b.png\n");
  KitHandle model = 0;
  EXPECT_EQ(Load("tri.obj", &model), "");
  ASSERT_GT(model, 0);
  EXPECT_EQ(TriangleColour(model), 0x00CC00u);
}

struct MtlReadCase {
  const char* mtl;
  const char* usemtl;
  uint32_t colour;
  std::vector<std::string> notes;  // each naming the library
};

std::string OpaqueNote(const std::string& material) {
  return "material " + material +
         " states Tr 1 and no d, drawn opaque: writers of the format disagree on Tr (MeshLab writes Tr 1 for "
         "opaque, the importer reads it as fully transparent)";
}

class MtlReadForLibraryTest : public ObjMaterialsTest {
 protected:
  void Expect(const MtlReadCase& c) {
    SCOPED_TRACE(c.mtl);
    Write("tri.obj", std::string("mtllib tri.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl ") + c.usemtl + "\nf 1 2 3\n");
    Write("tri.mtl", c.mtl);
    KitHandle model = 0;
    std::string said;
    for (const std::string& note : c.notes)
      said += "model " + Path("tri.obj") + ": material library " + Path("tri.mtl") + ": " + note + "\n";
    EXPECT_EQ(Load("tri.obj", &model), said);
    ASSERT_GT(model, 0);
    EXPECT_EQ(TriangleColour(model), c.colour);
    KitDeleteHandle(model);
  }
};

// What the library would die on or leak on, the kit reads for it:
// statements before the first newmtl are dropped, said once (a colour and
// then a texture line there kill the process on the library's reading),
// and a nameless newmtl (Blender's unnamed material) is named; a file of a
// few bytes, which the library alone refuses as too small, is padded.
TEST_F(MtlReadForLibraryTest, StatementsOutsideANamedMaterialAreDroppedAndANamelessOneNamed) {
  const std::string two = "2 statements before the first newmtl (lines 1 to 2) dropped: they belong to no material";
  const MtlReadCase cases[] = {
      {"Kd 1 0 0\nmap_Kd a.png\nnewmtl m\nKd 0 1 0\n", "m", 0x00FF00, {two}},
      {"# made by hand\n\nd 1\r\nnewmtl m\nKd 0 1 0\n", "m", 0x00FF00,
       {"1 statement before the first newmtl (line 3) dropped: they belong to no material"}},
      {"Kd 1 0 0\nmap_Kd a.png\n", "m", 0x999999, {two}},  // no material left: the library's grey
      {"# x\n", "m", 0x999999, {}},
      {"newmtl\nKd 0 1 0\n", "", 0x00FF00, {}},
      {"newmtl \t\nKd 0 1 0\n", "", 0x00FF00, {}},
  };
  for (const MtlReadCase& c : cases) Expect(c);
}

// A material that states Tr 1 (or more) and no d, as MeshLab writes an
// opaque one, is drawn opaque with one note naming it, where the library
// alone draws nothing; with a d, the file says which reading it meant.
TEST_F(MtlReadForLibraryTest, AMaterialInvisibleOnlyByTr1WithoutDIsDrawnOpaque) {
  const MtlReadCase cases[] = {
      {"newmtl m\nKd 0 1 0\nTr 1.000000\n", "m", 0x00FF00, {OpaqueNote("m")}},
      {"newmtl\nKd 0 1 0\nTr 0.5\nTr 1e3\n", "", 0x00FF00, {OpaqueNote("(unnamed)")}},
      {"newmtl m\nKd 0 1 0\nd 1\nTr 1\n", "m", 0x000000, {}},  // the library's reading: clear
      {"newmtl m\nKd 0 1 0\nTr 1\nd 1\n", "m", 0x00FF00, {}},
  };
  for (const MtlReadCase& c : cases) Expect(c);
}

// A texture named relative to the material library in a subfolder is
// found there (either separator); one beside the model only is found
// there; a name climbing out stays inside the model's folder.
TEST_F(ObjMaterialsTest, TexturesAreFoundBesideTheirLibraryThenBesideTheModel) {
  WritePicture("materials/images/logo.png", 0xFF00FF00u);
  WritePicture("beside.png", 0xFF0000FFu);
  WritePicture("materials/climb.png", 0xFF00FF00u);
  const struct {
    const char* mtllib;
    const char* mapKd;
    uint32_t colour;
  } cases[] = {
      {"materials/box.mtl", "images/logo.png", 0x00FF00},
      {"materials\\box.mtl", "images\\logo.png", 0x00FF00},
      {"materials/box.mtl", "beside.png", 0x0000FF},
      // materials/../../../climb.png folds to climb.png in the model's
      // folder, which is not there: the material's white.
      {"materials/box.mtl", "../../../climb.png", 0xFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mapKd);
    Write("box.obj", std::string("mtllib ") + c.mtllib + "\n" + kTexturedTriangle);
    Write("materials/box.mtl", std::string("newmtl m\nKd 1 1 1\nmap_Kd ") + c.mapKd + "\n");
    KitHandle model = 0;
    const std::string said = Load("box.obj", &model);
    ASSERT_GT(model, 0) << said;
    EXPECT_EQ(TriangleColour(model), c.colour) << said;
    KitDeleteHandle(model);
  }
}

// A texture in a colour space the decoder does not turn into RGB is named
// with the kit's reason, not the decoder's, and its material drawn in its
// colour.
TEST_F(ObjMaterialsTest, AJpegTextureOfAColourSpaceNotDecodedIsNamedWithTheReason) {
  const struct {
    const char* name;
    J_COLOR_SPACE space;
    std::vector<unsigned char> texel;
    const char* reason;
  } cases[] = {
      {"cmyk.jpg", JCS_CMYK, {0, 255, 255, 0}, "a CMYK picture, which the kit does not decode (save it as RGB)"},
      {"ycck.jpg", JCS_YCCK, {128, 128, 128, 0}, "a CMYK picture, which the kit does not decode (save it as RGB)"},
      {"two.jpg", JCS_UNKNOWN, {128, 128},
       "a picture of 2 colour components the kit does not decode (save it as RGB)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, OneColourJpeg(c.space, c.texel));
    Write("tri.obj", std::string("mtllib tri.mtl\n") + kTexturedTriangle);
    Write("tri.mtl", std::string("newmtl m\nKd 0 1 0\nmap_Kd ") + c.name + "\n");
    KitHandle model = 0;
    EXPECT_EQ(Load("tri.obj", &model), "model " + Path("tri.obj") + ": texture " + Path(c.name) + ": jpeg: " +
                                           c.reason + "; drawn in its material's colour\n");
    ASSERT_GT(model, 0);
    EXPECT_EQ(TriangleColour(model), 0x00FF00u);
    KitDeleteHandle(model);
  }
}

// A data set copied from Windows names its model with backslashes; the
// importer joins that folder and the library's name with '/', and the
// library is still the one beside the model.
// The game names its files relative to the game folder, as here.
TEST_F(ObjMaterialsTest, AModelNamedWithWindowsSeparatorsFindsItsLibrary) {
  Write("m/tri.obj", std::string("mtllib tri.mtl\n") + kTexturedTriangle);
  Write("m/tri.mtl", "newmtl m\nKd 0 1 0\n");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(Path(""));
  for (const char* name : {"m/tri.obj", "m\\tri.obj", ".\\M\\..\\m\\TRI.OBJ"}) {
    SCOPED_TRACE(name);
    ::testing::internal::CaptureStderr();
    const KitHandle model = KitLoadModel(name);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(model, 0);
    if (model > 0) {
      EXPECT_EQ(TriangleColour(model), 0x00FF00u);
    }
    KitDeleteHandle(model);
  }
  std::filesystem::current_path(before);
}

TEST_F(ObjMaterialsTest, AMissingMaterialLibraryIsNamedOnce) {
  Write("tri.obj", std::string("mtllib gone.mtl\n") + kTexturedTriangle);
  KitHandle model = 0;
  EXPECT_EQ(Load("tri.obj", &model), "model " + Path("tri.obj") + ": material library " + Path("gone.mtl") +
                                         " not found; its materials are drawn in the default grey\n");
  EXPECT_GT(model, 0);
}

// The library drops the stream of a material library it stops reading on
// some damaged lines, never closing it: the kit's file system frees it when
// the load ends. Seen by the bytes' owners: once the importer is gone, only
// the file set and the test hold them.
TEST_F(ObjMaterialsTest, NoStreamOutlivesTheImporterEvenOneTheLibraryNeverCloses) {
  for (const char* mtl : {"d 1\n", "newmtl\n", "map_Kd\n"}) {
    SCOPED_TRACE(mtl);
    MemoryModelReader reader;
    reader.files["m/tri.obj"] = std::string("mtllib tri.mtl\n") + kTexturedTriangle;
    reader.files["m/tri.mtl"] = mtl;
    ModelFileSet files(&reader, size_t(1) << 20, "m/tri.obj");
    {
      Assimp::Importer importer;
      importer.SetIOHandler(new ModelIOSystem(&files, ModelIOSystem::Checks{}));
      importer.ReadFile("m/tri.obj", 0);
    }
    ModelReadResult result = ModelReadResult::Failed;
    const auto bytes = files.Read("m/tri.mtl", &result);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes.use_count(), 2);
  }
}

}  // namespace
