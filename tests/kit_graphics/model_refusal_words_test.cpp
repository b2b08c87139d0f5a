// A model the kit does not load is refused in one line naming the file and
// the cause in the kit's own words, never the importer library's: a file of
// no triangles (the library's steps would complain of flags and counts), a
// file too large (with its size and, for a .glb, what to do instead), base64
// data the library's decoder would throw on (leaking what it allocated),
// Draco data that does not decode, disagrees with its accessors or holds
// floats under an accessor of integers (the kit decodes it itself). A
// file of no known name goes to one reader, the one the library
// would pick. The files are written here, small, in a temporary folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "kit_graphics/gltf_test_bytes.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace {

const std::string kFloatTriangle = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0});

// One triangle's glTF with its positions' accessor, views and buffers
// given.
std::string TriangleGltf(const std::string& primitive, const std::string& accessors, const std::string& views,
                         const std::string& buffers, const std::string& rest = "") {
  return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
         "\"meshes\":[{\"primitives\":[{" + primitive + "}]}],\"accessors\":" + accessors +
         ",\"bufferViews\":" + views + ",\"buffers\":" + buffers + rest + "}";
}

std::string FloatTriangleWithBufferUri(const std::string& uri, const std::string& rest = "") {
  return TriangleGltf("\"attributes\":{\"POSITION\":0}",
                      "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"}]",
                      "[{\"buffer\":0,\"byteLength\":36}]", "[{\"byteLength\":36,\"uri\":\"" + uri + "\"}]", rest);
}

// The triangle's corners drawn in another mode.
std::string TriangleWithMode(int mode) {
  return TriangleGltf("\"attributes\":{\"POSITION\":0},\"mode\":" + std::to_string(mode),
                      "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"}]",
                      "[{\"buffer\":0,\"byteLength\":36}]",
                      "[{\"byteLength\":36,\"uri\":\"" + DataUriOf(kFloatTriangle) + "\"}]");
}

// The first corners of the triangle alone, drawn in a mode.
std::string CornersWithMode(int corners, int mode) {
  return TriangleGltf("\"attributes\":{\"POSITION\":0},\"mode\":" + std::to_string(mode),
                      "[{\"bufferView\":0,\"componentType\":5126,\"count\":" + std::to_string(corners) +
                          ",\"type\":\"VEC3\"}]",
                      "[{\"buffer\":0,\"byteLength\":36}]",
                      "[{\"byteLength\":36,\"uri\":\"" + DataUriOf(kFloatTriangle) + "\"}]");
}

// libdraco 1.5.5's sequential encoding of the unit triangle's three float
// positions (attribute 0).
constexpr const char* kDracoTriangle =
    "RFJBQ08CAgEAAAABAwEAAQIBAQAJAwAAAAAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAIA/AAAAAA==";

// The Draco triangle with its positions' accessor stating another type
// (and count), and its stream as given.
std::string DracoTriangle(int componentType, int count = 3, const std::string& stream = kDracoTriangle) {
  const std::string extensions =
      "\"extensionsUsed\":[\"KHR_draco_mesh_compression\",\"KHR_mesh_quantization\"],"
      "\"extensionsRequired\":[\"KHR_draco_mesh_compression\",\"KHR_mesh_quantization\"]";
  return TriangleGltf(
      "\"attributes\":{\"POSITION\":0},\"indices\":1,"
      "\"extensions\":{\"KHR_draco_mesh_compression\":{\"bufferView\":0,\"attributes\":{\"POSITION\":0}}}",
      "[{\"componentType\":" + std::to_string(componentType) + ",\"normalized\":true,\"count\":" +
          std::to_string(count) + ",\"type\":\"VEC3\"},{\"componentType\":5123,\"count\":3,\"type\":"
          "\"SCALAR\"}]",
      "[{\"buffer\":0,\"byteLength\":61}]",
      std::string("[{\"byteLength\":61,\"uri\":\"data:application/octet-stream;base64,")
          .append(stream)
          .append("\"}]"),
      "," + extensions);
}

// ASCII text as UTF-16 after a byte order mark ("" for none).
std::string Utf16(const std::string& text, const std::string& mark, bool bigEndian) {
  std::string out = mark;
  for (char c : text) out += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
  return out;
}

class ModelRefusalWordsTest : public ModelKitTest {};

TEST_F(ModelRefusalWordsTest, EachRefusalNamesTheFileAndTheCauseInTheKitsWords) {
  const std::string base64 = Base64Of(kFloatTriangle);  // 48 characters
  const std::string png = "data:image/png;base64,";
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } cases[] = {
      // No triangles: the library's own steps would refuse these by its
      // flags ("LINE/POINT flag") or counts ("mNumMeshes is 0").
      {"lines.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nl 1 2\nl 2 3\n", "the model holds no triangles"},
      {"points.obj", "v 0 0 0\nv 1 0 0\np 1\np 2\n", "the model holds no triangles"},
      {"vertices.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\n", "the model holds no triangles"},
      {"polyline.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nl 1 2 3\n", "the model holds no triangles"},
      // A face naming texture coordinates a file of normals lacks, which
      // the importer refuses by its flags ("POINT flag", "LINE flag").
      {"no_coordinates.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1/1/1 2/2/1 3/3/1\n",
       "line 5: a face names texture coordinates, and the file defines none"},
      {"some_corners_without.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\nf 1//1 2/2/1 3//1\n",
       "line 6: a face names texture coordinates, and the file defines none"},
      // Text that is not UTF-8, which the importer reads as no statement.
      {"utf16.obj", Utf16("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", "\xFF\xFE", false),
       "the text is UTF-16 (little-endian), not UTF-8; save it as UTF-8"},
      {"utf16be.obj", Utf16("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", "\xFE\xFF", true),
       "the text is UTF-16 (big-endian), not UTF-8; save it as UTF-8"},
      {"utf32.obj", std::string("\xFF\xFE\0\0v\0\0\0", 8), "the text is UTF-32 (little-endian), not UTF-8; save it as UTF-8"},
      {"utf16_unmarked.obj", Utf16("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", "", false),
       "the text holds NUL bytes, so it is not UTF-8 (UTF-16 or UTF-32 without a byte order mark?); save it as "
       "UTF-8"},
      // A face of too few corners, which the importer refuses by its flags
      // ("LINE flag") or by the mesh's having no faces.
      {"two_corners.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 1 2\n",
       "line 5: a face of 2 corners; a face needs three"},
      {"one_corner.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nf 3\n", "line 5: a face of 1 corner; a face needs three"},
      {"two_corners.gltf", CornersWithMode(2, 4), "mesh 0 has a primitive of 2 corners, too few for one triangle"},
      {"two_corner_strip.gltf", CornersWithMode(2, 5), "mesh 0 has a primitive of 2 corners, too few for one triangle"},
      {"two_corner_fan.gltf", CornersWithMode(2, 6), "mesh 0 has a primitive of 2 corners, too few for one triangle"},
      {"one_corner_lines.gltf", CornersWithMode(1, 1), "mesh 0 has a primitive of 1 corner, too few for one line"},
      {"one_corner_strip.gltf", CornersWithMode(1, 3), "mesh 0 has a primitive of 1 corner, too few for one line"},
      // The library turns a morph target's positions without looking
      // whether it has any, and dies on one of normals alone.
      {"normal_target.gltf",
       TriangleGltf("\"attributes\":{\"POSITION\":0},\"targets\":[{\"POSITION\":0},{\"NORMAL\":0}]",
                    "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"}]",
                    "[{\"buffer\":0,\"byteLength\":36}]",
                    "[{\"byteLength\":36,\"uri\":\"" + DataUriOf(kFloatTriangle) + "\"}]"),
       "morph target 1 of mesh 0 has no POSITION, which the importer needs in every morph target"},
      // No positions: a strip of them the library takes for 2^32 - 2
      // triangles, which it allocates.
      {"no_positions.gltf",
       TriangleGltf("\"attributes\":{\"NORMAL\":0},\"mode\":5",
                    "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"}]",
                    "[{\"buffer\":0,\"byteLength\":36}]",
                    "[{\"byteLength\":36,\"uri\":\"" + DataUriOf(kFloatTriangle) + "\"}]"),
       "mesh 0 has a primitive without POSITION"},
      {"line_loop.gltf", TriangleWithMode(2), "the model holds no triangles"},
      {"line_strip.gltf", TriangleWithMode(3), "the model holds no triangles"},
      {"no_meshes.gltf", "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[]}]}",
       "the model holds no triangles"},
      {"unknown.dat", "nothing a model program writes\n",
       "its name and first bytes are of no format the kit reads (Wavefront OBJ (with MTL), glTF 2.0 (.gltf, "
       ".glb))"},
      // Base64 the library's decoder throws on, losing its buffer (a byte
      // past 0x7F), or refuses in its own words (the length), or reads as
      // garbage (padding inside).
      {"buffer_byte.gltf", FloatTriangleWithBufferUri("data:application/octet-stream;base64," +
                                                      base64.substr(0, 20) + "\xC3\xA9" + base64.substr(22)),
       "buffer 0's data URI: its base64 data holds a byte that is not base64 (0xC3 at 20)"},
      {"buffer_length.gltf", FloatTriangleWithBufferUri("data:application/octet-stream;base64," + base64 + "AAA"),
       "buffer 0's data URI: its base64 data is 51 characters long, not a multiple of four"},
      {"buffer_padding.gltf",
       FloatTriangleWithBufferUri("data:application/octet-stream;base64," + base64.substr(0, 8) + "====" +
                                  base64.substr(12)),
       "buffer 0's data URI: its base64 data holds a byte that is not base64 (0x3D at 8)"},
      // The library takes any parameter starting "base64" as saying so.
      {"buffer_parameter.gltf",
       FloatTriangleWithBufferUri("data:application/octet-stream;base64;x=1," + base64.substr(0, 4) + "\xFF" +
                                  base64.substr(5)),
       "buffer 0's data URI: its base64 data holds a byte that is not base64 (0xFF at 4)"},
      // The library keeps where the data starts in a byte of the URI: a
      // longer header has it decode from elsewhere.
      {"buffer_long_header.gltf",
       FloatTriangleWithBufferUri("data:application/" + std::string(130, 'x') + ";base64," + base64),
       "buffer 0's data URI: its data starts 155 bytes in, past the 127 the importer reads a data URI's header "
       "within"},
      {"image_byte.gltf",
       FloatTriangleWithBufferUri("data:application/octet-stream;base64," + base64,
                                  ",\"images\":[{\"uri\":\"" + png + "iVBO\x80w0K\"}]"),
       "image 0's data URI: its base64 data holds a byte that is not base64 (0x80 at 4)"},
      // Draco data that libdraco cannot decode (its reason in the kit's
      // words), or whose points disagree with the accessor's count; the
      // library would say its own words or draw garbage.
      {"draco_damaged.gltf",
       DracoTriangle(5126, 3, "RFJBQ08CAgEAAAABAwEAAf///////////////////////////////////////////////////////////w=="),
       "mesh 0's primitive 0: libdraco cannot decode its Draco data: Failed to decode point attributes."},
      {"draco_count.gltf", DracoTriangle(5126, 4),
       "mesh 0's primitive 0: its Draco data decodes to 3 points where accessor 0 (its POSITION) counts 4"},
      {"draco_not_draco.gltf", DracoTriangle(5126, 3, "ZFJBQ08CAgEAAAABAwEAAQIBAQAJAwAAAAAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAIA/AAAAAA=="),
       "mesh 0's primitive 0: its Draco data does not start with DRACO"},
      // Floats under an accessor of integers, which libdraco would cut to
      // whole numbers.
      {"draco_bytes.gltf", DracoTriangle(5120),
       "mesh 0's primitive 0: its Draco attribute 0 holds floats where its accessor holds signed bytes"},
      {"draco_shorts.gltf", DracoTriangle(5122),
       "mesh 0's primitive 0: its Draco attribute 0 holds floats where its accessor holds signed shorts"},
      {"draco_unsigned_shorts.gltf", DracoTriangle(5123),
       "mesh 0's primitive 0: its Draco attribute 0 holds floats where its accessor holds unsigned shorts"},
  };
  const int handles = kit_harness::LiveHandleCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, c.bytes);
    ExpectRefused(c.name, c.reason);
  }
  KitHandle missing = 0;
  EXPECT_EQ(Load("missing.gltf", &missing), "model " + Path("missing.gltf") + ": there is no such file\n");
  EXPECT_EQ(missing, -1);
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
  // The same Draco data under float positions loads.
  KitHandle floats = 0;
  Write("draco_floats.gltf", DracoTriangle(5126));
  EXPECT_EQ(Load("draco_floats.gltf", &floats), "");
  EXPECT_GT(floats, 0);
}

// A model file past the input bound is refused unread with its size and
// the bound; a .glb (which holds every picture it names) says that the same
// model as a .gltf beside its files counts only the pictures drawn.
TEST_F(ModelRefusalWordsTest, AFileOverTheInputBoundIsRefusedWithItsSizeAndWhatToDo) {
  const uint64_t size = (uint64_t(64) << 20) + 1;
  const std::string bound = ", over the 64 MiB (67108864 bytes) of input a model may read";
  const struct {
    const char* name;
    std::string reason;
  } cases[] = {
      {"big.glb", "the file is 67108865 bytes" + bound +
                      "; the same model as a .gltf with its buffers and pictures in files of their own counts only "
                      "the pictures drawn"},
      {"big.gltf", "the file is 67108865 bytes" + bound},
      {"big.obj", "the file is 67108865 bytes" + bound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Its length set, never written: it is refused before it is read.
    Write(c.name, "glTF");
    std::filesystem::resize_file(Path(c.name), size);
    ExpectRefused(c.name, c.reason);
    std::filesystem::remove(Path(c.name));
  }
}

// The library picks one reader for a file of no known name, OBJ before
// glTF; the kit judges it by that reader alone. An OBJ whose first byte
// opens a JSON array is not judged as glTF JSON.
TEST_F(ModelRefusalWordsTest, AFileOfNoKnownNameIsJudgedByTheReaderThatReadsIt) {
  Write("triangle.dat", "[\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  KitHandle model = 0;
  EXPECT_EQ(Load("triangle.dat", &model), "");
  ASSERT_GT(model, 0);
  EXPECT_NE(TriangleColour(model), 0u);
}

}  // namespace
