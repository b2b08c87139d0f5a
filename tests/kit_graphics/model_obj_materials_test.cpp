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

std::string TransparentNote(const std::string& materials, bool one = true) {
  return (one ? "material " : "materials ") + materials + (one ? " is" : " are") +
         " fully transparent (d, or 1 - Tr after a d, is under 1/510 and draws as 0 of 255): nothing of " +
         (one ? "it" : "them") + " is drawn";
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

  // One statement beside a green diffuse colour, and the notes it gives.
  struct StatementCase {
    const char* statement;
    std::vector<std::string> notes;
  };
  void ExpectDrawnAsWithout(const std::vector<StatementCase>& cases) {
    for (const StatementCase& c : cases) {
      const std::string mtl = std::string("newmtl m\nKd 0 1 0\n") + c.statement + "\n";
      Expect({mtl.c_str(), "m", 0x00FF00, c.notes});
    }
  }
  // The note of that statement left out of the library's copy.
  static std::vector<std::string> Dropped(const char* keyword) {
    return {std::string("1 statement the importer cannot read dropped (") + keyword + "; line 3)"};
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
      // The library's reading: clear, and said so.
      {"newmtl m\nKd 0 1 0\nd 1\nTr 1\n", "m", 0x000000, {TransparentNote("m")}},
      {"newmtl m\nKd 0 1 0\nTr 1\nd 1\n", "m", 0x00FF00, {}},
  };
  for (const MtlReadCase& c : cases) Expect(c);
}

// Every statement of the format and of its PBR set, one at a time beside
// a green diffuse colour: the model draws as it does without it. The ones
// the importer cannot read (it dispatches on first letters, so every word
// starting with `a`, and `decal` as `d`; a colour by spectral curve or CIE
// xyz; a halo dissolve) are left out of the library's copy, said once.
TEST_F(MtlReadForLibraryTest, EachStatementOfTheFormatAndThePbrSetDrawsAsWithoutIt) {
  ExpectDrawnAsWithout({
      {"Ka 1 1 1", {}},
      {"Ks 0.5 0.5 0.5", {}},
      {"Ke 0 0 0", {}},
      {"Tf 1 1 1", {}},
      {"Ns 250", {}},
      {"Ni 1.45", {}},
      {"illum 2", {}},
      {"sharpness 60", {}},
      {"Pr 0.5", {}},
      {"Pm 0", {}},
      {"Ps 0", {}},
      {"Pc 0", {}},
      {"Pcr 0.03", {}},
      {"aniso 0", Dropped("aniso")},
      {"anisor 0", Dropped("anisor")},
      {"anisotropy 0.5", Dropped("anisotropy")},
      {"ao 1", Dropped("ao")},
      {"decal decal.png", Dropped("decal")},
      {"Ka spectral ident.rfl 1", Dropped("Ka")},
      {"Ka xyz 1 1 1", Dropped("Ka")},
      {"Tf xyz 1 1 1", Dropped("Tf")},
      {"d -halo 1", Dropped("d")},
      {"map_Ka a.png", {}},
      {"map_Ks a.png", {}},
      {"map_Ns a.png", {}},
      {"map_Ke a.png", {}},
      {"map_Pr a.png", {}},
      {"map_Pm a.png", {}},
      {"map_Ps a.png", {}},
      {"map_Kn a.png", {}},
      {"map_bump a.png", {}},
      {"map_Bump -bm 1.0 a.png", {}},
      {"bump -bm 0.5 a.png", {}},
      {"disp a.png", {}},
      {"refl -type sphere a.png", {}},
      {"norm a.png", {}},
      {"map_aat on", {}},
  });
}

// The importer matches a keyword by its first letters, not its word
// (lower case for a colour's K, any case after a texture keyword's first
// letter): a word that only begins with a keyword, which it reads as that
// keyword with the rest of the word for a value or for a statement its
// writer did not mean, is left out of its copy and said once; its own
// spellings of a keyword, and a comment after a statement's values, read
// as the statement.
TEST_F(MtlReadForLibraryTest, WordsTheImporterMatchesByTheirFirstLettersAreDroppedAndSaid) {
  ExpectDrawnAsWithout({
      // The library's own spellings of a keyword: a lower-case first letter
      // of a colour or value, any case after a texture keyword's first.
      {"kd 0 1 0", {}},
      {"ns 250", {}},
      {"map_kS a.png", {}},
      {"Norm a.png", {}},
      // Words the library takes for a keyword they only begin with.
      {"Kdx 0.5", Dropped("Kdx")},
      {"Kax 0.5", Dropped("Kax")},
      {"Ksx 0.5", Dropped("Ksx")},
      {"Kex 0.5", Dropped("Kex")},
      {"Nsx 0.5", Dropped("Nsx")},
      {"Nix 0.5", Dropped("Nix")},
      {"Trx 0.5", Dropped("Trx")},
      {"Tfx 0.5", Dropped("Tfx")},
      {"Prx 0.5", Dropped("Prx")},
      {"Pmx 0.5", Dropped("Pmx")},
      {"Psx 0.5", Dropped("Psx")},
      {"Pcx 0.5", Dropped("Pcx")},
      {"Pcrx 0.5", Dropped("Pcrx")},
      {"map_Kdx a.png", Dropped("map_Kdx")},
      {"map_Kd2 a.png", Dropped("map_Kd2")},
      {"bumpmap a.png", Dropped("bumpmap")},
      {"normal a.png", Dropped("normal")},
      {"dispx a.png", Dropped("dispx")},
      {"reflect a.png", Dropped("reflect")},
      {"illumination 2", Dropped("illumination")},
      // Words the library reads nothing of.
      {"Km 1", {}},
      {"tr 1", {}},
      {"MAP_KD a.png", {}},
      // A comment after a statement's values.
      {"Ni 1.0 # a comment", {}},
      {"Ka 1 1 1 # a comment", {}},
      {"Ps 0 # a comment", {}},
      {"illum 2 #", {}},
  });
}

// A colour of one number stands for all three (the library alone reads it
// as red).
TEST_F(MtlReadForLibraryTest, AColourOfOneNumberIsGrey) {
  const MtlReadCase cases[] = {
      {"newmtl m\nKd 0.5\n", "m", 0x808080, {}},
      {"newmtl m\nKd 1\n", "m", 0xFFFFFF, {}},
      {"newmtl m\nKd 1e0\nKa 0\n", "m", 0xFFFFFF, {}},
      // The library stops on a comment after the one number.
      {"newmtl m\nKd 0.5 # grey\n", "m", 0x808080, {}},
      {"newmtl m\nkd 0.5\n", "m", 0x808080, {}},
  };
  for (const MtlReadCase& c : cases) Expect(c);
}

// Blender 4's export with its PBR extensions draws as the same library
// without its PBR lines, with one note for the lines the importer cannot
// read.
TEST_F(ObjMaterialsTest, Blender4PbrMaterialsDrawAsWithoutThePbrLines) {
  WritePicture("base.png", 0xFF00FF00u);
  const std::string common = "# Blender 4.2.0 MTL File: 'scene.blend'\n# www.blender.org\n\nnewmtl Material\n";
  const std::string pbr = "Pr 0.500000\nPm 0.000000\nPs 0.000000\nPc 0.000000\nPcr 0.030000\naniso 0.000000\n"
                          "anisor 0.000000\n";
  const std::string rest = "Ka 1.000000 1.000000 1.000000\nKd 0.800000 0.800000 0.800000\nKs 0.500000 0.500000 0.500000\n"
                           "Ke 0.000000 0.000000 0.000000\nNi 1.450000\nd 1.000000\nillum 2\n"
                           "map_Kd base.png\nmap_Pr -bm 1.000000 base.png\nmap_Bump -bm 1.000000 base.png\n";
  Write("tri.obj", std::string("mtllib tri.mtl\n") +
                       "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl Material\nf 1/1 2/2 3/3\n");
  uint32_t drawn[2] = {};
  for (int withPbr = 0; withPbr < 2; ++withPbr) {
    Write("tri.mtl", common + (withPbr ? pbr : "") + rest);
    KitHandle model = 0;
    EXPECT_EQ(Load("tri.obj", &model),
              withPbr ? "model " + Path("tri.obj") + ": material library " + Path("tri.mtl") +
                            ": 2 statements the importer cannot read dropped (aniso, anisor; lines 10 to 11)\n"
                      : "");
    ASSERT_GT(model, 0);
    drawn[withPbr] = TriangleColour(model);
    KitDeleteHandle(model);
  }
  EXPECT_EQ(drawn[0], 0x00CC00u);
  EXPECT_EQ(drawn[1], drawn[0]);
}

// Every texture option keeps its texture's file name, however many values
// it has (-o, -s and -t take one to three) and whatever the library makes
// of it (it takes -cc's value for the name); -clamp is applied, and the
// options that change the texture as drawn, which the kit does not apply,
// are said once.
TEST_F(ObjMaterialsTest, EachTextureOptionKeepsTheTextureAndTheUnappliedOnesAreSaid) {
  // Green on the left half of its first row, red elsewhere: a repeated
  // lookup past 1 lands on red, a clamped one stays green.
  const std::vector<uint32_t> pixels = {0xFF00FF00u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u};
  ASSERT_TRUE(kit_harness::WritePng(Path("tex.png"), pixels.data(), 4, 1));
  const std::string ignored = "texture options the kit does not apply, the texture drawn as without them: m (";
  const struct {
    const char* options;
    uint32_t colour;
    const char* applied;  // the options said, or null
  } cases[] = {
      {"-cc on", 0x00FF00, "-cc on"},
      {"-cc off", 0x00FF00, nullptr},
      {"-o 0.1", 0x00FF00, "-o 0.1"},
      {"-o 0 0 0", 0x00FF00, nullptr},
      {"-s 2", 0x00FF00, "-s 2"},
      {"-s 1 1 1", 0x00FF00, nullptr},
      {"-s 2 2 1", 0x00FF00, "-s 2 2 1"},
      {"-t 1", 0x00FF00, "-t 1"},
      {"-mm 0 1", 0x00FF00, nullptr},
      {"-mm 0.2 0.5", 0x00FF00, "-mm 0.2 0.5"},
      {"-imfchan r", 0x00FF00, "-imfchan r"},
      {"-blendu on -blendv off", 0x00FF00, nullptr},
      {"-boost 2", 0x00FF00, nullptr},
      {"-texres 512", 0x00FF00, nullptr},
      {"-bm 1", 0x00FF00, nullptr},
      {"-type sphere", 0x00FF00, nullptr},
      {"-clamp on", 0xFF0000, nullptr},
      {"-clamp on -s 2 2 1 -cc on", 0xFF0000, "-s 2 2 1 -cc on"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    // Coordinates from 1.1 to 1.2 read green when repeated and the red
    // edge when clamped; from 0.05 to 0.1 green either way.
    const bool clamp = std::string(c.options).find("-clamp on") != std::string::npos;
    Write("tri.obj", std::string("mtllib tri.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n") +
                         (clamp ? "vt 1.1 0\nvt 1.2 0\nvt 1.1 1\n" : "vt 0.05 0\nvt 0.1 0\nvt 0.05 1\n") +
                         "usemtl m\nf 1/1 2/2 3/3\n");
    Write("tri.mtl", std::string("newmtl m\nKd 1 1 1\nmap_Kd ") + c.options + " tex.png\n");
    KitHandle model = 0;
    EXPECT_EQ(Load("tri.obj", &model),
              c.applied == nullptr ? ""
                                   : "model " + Path("tri.obj") + ": material library " + Path("tri.mtl") + ": " +
                                         ignored + c.applied + ")\n");
    ASSERT_GT(model, 0);
    EXPECT_EQ(TriangleColour(model), c.colour);
    KitDeleteHandle(model);
  }
}

// What the file asks and the kit draws as asked, though a reader may not
// expect it, is said once a library, each kind in one note naming the
// materials the faces draw: nothing drawn of a fully transparent one,
// black for a black diffuse colour times a texture.
TEST_F(ObjMaterialsTest, TransparentAndBlackTexturedMaterialsTheFacesDrawAreSaidOnce) {
  const std::string black = ": Kd 0 0 0 multiplies the texture (map_Kd), which is drawn black";
  const struct {
    const char* mtl;
    // The test triangle's material, then another drawn off the screen's
    // middle ("" for a face before any usemtl, null for no other face).
    const char* first;
    const char* second;
    uint32_t colour;
    std::vector<std::string> notes;
  } cases[] = {
      {"newmtl m\nKd 0 1 0\nd 0\n", "m", nullptr, 0x000000, {TransparentNote("m")}},
      // An alpha that rounds to nothing is as clear as d 0.
      {"newmtl m\nKd 0 1 0\nd 0.0001\n", "m", nullptr, 0x000000, {TransparentNote("m")}},
      {"newmtl m\nKd 0 1 0\nTr 0.9999\n", "m", nullptr, 0x000000, {TransparentNote("m")}},
      {"newmtl m\nKd 0 1 0\nd 0.0019 # nearly clear\n", "m", nullptr, 0x000000, {TransparentNote("m")}},
      {"newmtl m\nKd 0 1 0\nd 0.000000\nnewmtl n\nd 0\nnewmtl o\nd 1\n", "m", "n", 0x000000,
       {TransparentNote("m, n", false)}},
      // Defined and drawn by no face: nothing said of it.
      {"newmtl m\nKd 0 1 0\nnewmtl n\nd 0\nnewmtl o\nKd 0 0 0\nmap_Kd a.png\n", "m", nullptr, 0x00FF00, {}},
      // A face drawing the current material: every one may be drawn.
      {"newmtl m\nKd 0 1 0\nnewmtl n\nd 0\n", "m", "", 0x00FF00, {TransparentNote("n")}},
      {"newmtl m\nKd 0 1 0\nd 0\nd 1\n", "m", nullptr, 0x00FF00, {}},
      {"newmtl m\nKd 0 0 0\nmap_Kd a.png\n", "m", nullptr, 0x000000, {"material m" + black}},
      {"newmtl m\nKd 0.000000 0.000000 0.000000\nmap_Kd a.png\nnewmtl n\nKd 0\nmap_Kd -s 1 1 1 a.png\n", "m", "n",
       0x000000, {"materials m, n" + black}},
      {"newmtl m\nKd 0 0 0\n", "m", nullptr, 0x000000, {}},  // black, and no texture to lose
      {"newmtl m\nKd 0 0 0\nmap_Kd a.png\nKd 0 1 0\n", "m", nullptr, 0x00FF00, {}},
  };
  WritePicture("a.png", 0xFFFFFFFFu);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mtl);
    std::string obj = std::string("mtllib tri.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 50 50 0\nv 51 50 0\nv 50 51 0\n");
    if (c.second != nullptr && *c.second == '\0') obj += "f 4 5 6\n";
    obj += std::string("usemtl ") + c.first + "\nf 1 2 3\n";
    if (c.second != nullptr && *c.second != '\0') obj += std::string("usemtl ") + c.second + "\nf 4 5 6\n";
    Write("tri.obj", obj);
    Write("tri.mtl", c.mtl);
    std::string said;
    for (const std::string& note : c.notes)
      said += "model " + Path("tri.obj") + ": material library " + Path("tri.mtl") + ": " + note + "\n";
    KitHandle model = 0;
    EXPECT_EQ(Load("tri.obj", &model), said);
    ASSERT_GT(model, 0);
    EXPECT_EQ(TriangleColour(model), c.colour);
    KitDeleteHandle(model);
  }
}

// A library the model names twice, or whose materials several groups
// draw, is said of once.
TEST_F(ObjMaterialsTest, ALibraryNamedTwiceIsSaidOfOnce) {
  Write("tri.obj",
        "mtllib tri.mtl\nmtllib tri.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\ng a\nusemtl m\nf 1 2 3\ng b\nusemtl m\n"
        "f 3 2 1\n");
  Write("tri.mtl", "newmtl m\nKd 0 1 0\nd 0\naniso 0\n");
  KitHandle model = 0;
  const std::string library = "model " + Path("tri.obj") + ": material library " + Path("tri.mtl") + ": ";
  EXPECT_EQ(Load("tri.obj", &model), library + "1 statement the importer cannot read dropped (aniso; line 4)\n" +
                                         library + TransparentNote("m") + "\n");
  EXPECT_GT(model, 0);
  KitDeleteHandle(model);
}

// A material without a name (as Blender writes an unnamed one) is the
// library's default material, which the faces naming it and the faces
// naming none are drawn in; its texture is found beside its library as a
// named one's is.
TEST_F(ObjMaterialsTest, ANamelessMaterialDrawsAsANamedOne) {
  WritePicture("materials/images/logo.png", 0xFF00FF00u);
  const struct {
    const char* usemtl;  // null: none
    const char* mtl;
    uint32_t colour;
  } cases[] = {
      {"", "newmtl\nKd 1 1 1\nmap_Kd images/logo.png\n", 0x00FF00},
      {nullptr, "newmtl\nKd 1 1 1\nmap_Kd images/logo.png\n", 0x00FF00},
      {nullptr, "newmtl \t\nKd 1 0 0\n", 0xFF0000},
      {"other", "newmtl\nKd 1 0 0\nnewmtl m\nKd 0 1 0\n", 0x999999},  // an undefined one: the library's grey
      {"m", "newmtl\nKd 1 0 0\nnewmtl m\nKd 0 1 0\n", 0x00FF00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mtl);
    Write("tri.obj", std::string("mtllib materials/tri.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\n") +
                         (c.usemtl ? "usemtl " + std::string(c.usemtl) + "\n" : "") + "f 1/1 2/2 3/3\n");
    Write("materials/tri.mtl", c.mtl);
    KitHandle model = 0;
    EXPECT_EQ(Load("tri.obj", &model), "");
    ASSERT_GT(model, 0);
    EXPECT_EQ(TriangleColour(model), c.colour);
    KitDeleteHandle(model);
  }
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

// An OBJ naming itself as its material library: its lines are no
// library's (a texture line before any material kills the importer), so
// that library is read as empty and said once, however the name reaches
// the model and wherever it stands; a real library beside it still draws.
TEST_F(ObjMaterialsTest, AModelNamedAsItsOwnMaterialLibraryIsReadAsAnEmptyOne) {
  Write("tri.mtl", "newmtl m\nKd 0 1 0\n");
  const std::string triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl m\nf 1 2 3\n";
  const struct {
    std::string obj;
    uint32_t colour;
  } cases[] = {
      {"mtllib tri.obj\nmap_Kd a.png\n" + triangle, 0x999999u},
      {"mtllib tri.obj\nmap_d\n" + triangle, 0x999999u},
      {triangle + "map_Kd a.png\nmtllib ./tri.obj\n", 0x999999u},
      {"mtllib m/../tri.obj\nKd 1 0 0\nmap_Kd a.png\n" + triangle, 0x999999u},
      {"mtllib " + Path("tri.obj") + "\nmap_Kd a.png\n" + triangle, 0x999999u},
      {"mtllib tri.obj\nmtllib tri.obj\nmap_Kd a.png\n" + triangle, 0x999999u},
      {"mtllib tri.obj\nmap_Kd a.png\nmtllib tri.mtl\n" + triangle, 0x00FF00u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.obj);
    Write("tri.obj", c.obj);
    KitHandle model = 0;
    EXPECT_EQ(Load("tri.obj", &model), "model " + Path("tri.obj") + ": " + Path("tri.obj") +
                                           " is the model itself, not a file it uses; read there as an empty one\n");
    ASSERT_GT(model, 0);
    EXPECT_EQ(TriangleColour(model), c.colour);
    KitDeleteHandle(model);
  }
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
