// glTF files as other tools write them: what the importer library reads
// wrongly or not at all is refused with one message naming the file and the
// cause (an extension, sparse quantized attributes, an accessor with no
// data, a file of no triangles, JSON past its bounds); what it reads loads,
// with one note for an extension that changes the picture and is not read,
// and quantized attributes load as the floats they stand for; URIs
// are decoded before they are looked up, inside the model's folder. The
// files are written here, small, in a temporary folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "kit_graphics/gltf_test_bytes.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/graphics/model/import/model_import.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace {

// One triangle (0,0,0) (1,0,0) (0,1,0) as float positions.
const std::string kFloatTriangle = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0});

struct GltfParts {
  std::string top;  // members before "asset", each followed by a comma
  std::string primitive = "\"attributes\":{\"POSITION\":0}";
  std::string accessors = "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"}]";
  std::string views = "[{\"buffer\":0,\"byteLength\":36}]";
  std::string buffers = "[{\"byteLength\":36,\"uri\":\"" + DataUriOf(kFloatTriangle) + "\"}]";
  std::string rest;  // members after "buffers", each led by a comma
};

std::string Gltf(const GltfParts& p) {
  return "{" + p.top +
         "\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
         "\"meshes\":[{\"primitives\":[{" + p.primitive + "}]}],\"accessors\":" + p.accessors +
         ",\"bufferViews\":" + p.views + ",\"buffers\":" + p.buffers + p.rest + "}";
}

GltfParts Requiring(const std::string& extension) {
  GltfParts p;
  p.top = "\"extensionsUsed\":[\"" + extension + "\"],\"extensionsRequired\":[\"" + extension + "\"],";
  return p;
}

GltfParts Using(const std::string& extension) {
  GltfParts p;
  p.top = "\"extensionsUsed\":[\"" + extension + "\"],";
  return p;
}

// The triangle's positions as another component type, 4-byte aligned.
GltfParts QuantizedPositions(int componentType, const std::string& positions, const std::string& top) {
  GltfParts p;
  p.top = top;
  const size_t stride = positions.size() / 3;
  p.accessors = "[{\"bufferView\":0,\"componentType\":" + std::to_string(componentType) +
                ",\"normalized\":true,\"count\":3,\"type\":\"VEC3\"}]";
  p.views = "[{\"buffer\":0,\"byteLength\":" + std::to_string(positions.size()) +
            ",\"byteStride\":" + std::to_string(stride) + "}]";
  p.buffers = "[{\"byteLength\":" + std::to_string(positions.size()) + ",\"uri\":\"" + DataUriOf(positions) + "\"}]";
  return p;
}

// Float positions, and texture coordinates as normalized unsigned shorts
// (which core glTF allows without any extension).
GltfParts ShortTextureCoordinates() {
  GltfParts p;
  const std::string buffer = kFloatTriangle + BytesOf<uint16_t>({0, 0, 65535, 0, 0, 65535});
  p.primitive = "\"attributes\":{\"POSITION\":0,\"TEXCOORD_0\":1}";
  p.accessors =
      "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
      "{\"bufferView\":1,\"componentType\":5123,\"normalized\":true,\"count\":3,\"type\":\"VEC2\"}]";
  p.views = "[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":12}]";
  p.buffers = "[{\"byteLength\":48,\"uri\":\"" + DataUriOf(buffer) + "\"}]";
  return p;
}

// The quantized triangle with one position given again as a sparse value.
GltfParts SparseQuantizedPositions() {
  GltfParts p =
      QuantizedPositions(5122, BytesOf<int16_t>({0, 0, 0, 0, 32767, 0, 0, 0, 0, 32767, 0, 0}),
                         "\"extensionsUsed\":[\"KHR_mesh_quantization\"],");
  const std::string values = BytesOf<int16_t>({0, 0, 0, 0}) + BytesOf<uint16_t>({0, 0});
  p.accessors =
      "[{\"bufferView\":0,\"componentType\":5122,\"normalized\":true,\"count\":3,\"type\":\"VEC3\","
      "\"sparse\":{\"count\":1,\"indices\":{\"bufferView\":1,\"componentType\":5123},"
      "\"values\":{\"bufferView\":1,\"byteOffset\":4}}}]";
  p.views = "[{\"buffer\":0,\"byteLength\":24,\"byteStride\":8},{\"buffer\":1,\"byteLength\":12}]";
  p.buffers = p.buffers.substr(0, p.buffers.size() - 1) + ",{\"byteLength\":12,\"uri\":\"" + DataUriOf(values) + "\"}]";
  return p;
}

// The triangle's positions Draco-compressed, as gltf-pipeline and Blender
// write them: these 61 bytes are libdraco 1.5.5's sequential encoding of
// the three positions (attribute 0), made with its TriangleSoupMeshBuilder.
constexpr const char* kDracoTriangle =
    "RFJBQ08CAgEAAAABAwEAAQIBAQAJAwAAAAAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAIA/AAAAAA==";

GltfParts DracoTriangle() {
  GltfParts p = Requiring("KHR_draco_mesh_compression");
  p.primitive =
      "\"attributes\":{\"POSITION\":0},\"indices\":1,\"material\":0,"
      "\"extensions\":{\"KHR_draco_mesh_compression\":{\"bufferView\":0,\"attributes\":{\"POSITION\":0}}}";
  p.accessors =
      "[{\"componentType\":5126,\"count\":3,\"type\":\"VEC3\",\"min\":[0,0,0],\"max\":[1,1,0]},"
      "{\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}]";
  p.views = "[{\"buffer\":0,\"byteLength\":61}]";
  p.buffers = std::string("[{\"byteLength\":61,\"uri\":\"data:application/octet-stream;base64,") + kDracoTriangle +
              "\"}]";
  p.rest = ",\"materials\":[{\"pbrMetallicRoughness\":{\"baseColorFactor\":[1,0,0,1]}}]";
  return p;
}


class GltfReadingTest : public ModelKitTest {};

TEST_F(GltfReadingTest, WhatTheImporterReadsWronglyIsRefusedNamingTheCause) {
  GltfParts meshopt = Using("EXT_meshopt_compression");
  meshopt.views =
      "[{\"buffer\":1,\"byteLength\":36,\"extensions\":{\"EXT_meshopt_compression\":"
      "{\"buffer\":0,\"byteLength\":36,\"byteStride\":12,\"count\":3,\"mode\":\"ATTRIBUTES\"}}}]";
  meshopt.buffers = "[{\"byteLength\":36,\"uri\":\"" + DataUriOf(kFloatTriangle) +
                    "\"},{\"byteLength\":36,\"extensions\":{\"EXT_meshopt_compression\":{\"fallback\":true}}}]";
  GltfParts noData;
  // No data, and no count to make zeros of.
  noData.accessors = "[{\"componentType\":5126,\"type\":\"VEC3\"}]";
  GltfParts points, lines;
  points.primitive = "\"attributes\":{\"POSITION\":0},\"mode\":0";
  lines.primitive = "\"attributes\":{\"POSITION\":0},\"mode\":1";
  // A flat array past the value bound inside a sound object.
  std::string many = "{\"asset\":{\"version\":\"2.0\"},\"extras\":[0";
  many.reserve(size_t(9) << 20);
  for (size_t i = 0; i < (size_t(4) << 20); ++i) many += ",0";
  many += "]}";
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"unknown.gltf", Gltf(Requiring("EXT_unknown_to_anyone")),
       "it requires the glTF extension EXT_unknown_to_anyone, which the kit does not read"},
      {"webp.gltf", Gltf(Requiring("EXT_texture_webp")),
       "it requires the glTF extension EXT_texture_webp, which the kit does not read"},
      {"meshopt_required.gltf", Gltf(Requiring("EXT_meshopt_compression")),
       "it requires the glTF extension EXT_meshopt_compression, which the kit does not read"},
      // The library copies integers into floats unconverted; the kit makes
      // floats of them first, but for sparse values.
      {"quantized_sparse.gltf", Gltf(SparseQuantizedPositions()),
       "accessor 0 (POSITION of mesh 0) holds signed shorts (KHR_mesh_quantization), which the importer would read "
       "as floats"},
      {"meshopt_used.gltf", Gltf(meshopt),
       "bufferView 0 is compressed with the glTF extension EXT_meshopt_compression, which the kit does not read"},
      {"no_data.gltf", Gltf(noData),
       "accessor 0 (POSITION of mesh 0) has neither a bufferView nor sparse values, which the importer cannot read"},
      {"points.gltf", Gltf(points), "the model holds no triangles"},
      {"lines.gltf", Gltf(lines), "the model holds no triangles"},
      {"array.gltf", "  [" + std::string(1000, '[') + "0" + std::string(1000, ']') + "]",
       "its JSON is not an object"},
      {"string.gltf", "\"glTF\"", "its JSON is not an object"},
      {"many.gltf", many, "its JSON holds more than 4194304 values"},
  };
  ExpectEachRefused(cases);
}

// Integer vertex attributes, which the library alone reads as floats
// unconverted (positions of 1e-41 and NaN, texture coordinates likewise),
// load as the floats they stand for, the extension required or not.
TEST_F(GltfReadingTest, QuantizedAttributesLoadAsTheFloatsTheyStandFor) {
  const std::string used = "\"extensionsUsed\":[\"KHR_mesh_quantization\"],";
  const std::string shorts = BytesOf<int16_t>({0, 0, 0, 0, 32767, 0, 0, 0, 0, 32767, 0, 0});
  const std::string bytes = BytesOf<uint8_t>({0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0});
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"quantized_required.gltf",
       Gltf(QuantizedPositions(5122, shorts, used + "\"extensionsRequired\":[\"KHR_mesh_quantization\"],"))},
      {"quantized_shorts.gltf", Gltf(QuantizedPositions(5122, shorts, used))},
      {"quantized_bytes.gltf", Gltf(QuantizedPositions(5121, bytes, used))},
      {"short_uv.gltf", Gltf(ShortTextureCoordinates())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, c.bytes);
    KitHandle model = 0;
    EXPECT_EQ(Load(c.name, &model), "");
    EXPECT_GT(model, 0);
    KitStreamModelReader reader;
    ModelMesh mesh;
    std::string error;
    ASSERT_TRUE(ImportModel(Path(c.name), &reader, &mesh, &error)) << error;
    ASSERT_EQ(mesh.vertices.size(), 3u);
    // The unit triangle in the kit's left-handed space (z turned), its
    // texture coordinates from the picture's top-left corner, as glTF's.
    const float corners[3][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(mesh.vertices[i].x, corners[i][0]) << i;
      EXPECT_FLOAT_EQ(mesh.vertices[i].y, corners[i][1]) << i;
      EXPECT_FLOAT_EQ(mesh.vertices[i].z, 0) << i;
    }
    if (std::string(c.name) == "short_uv.gltf")
      for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(mesh.vertices[i].u, corners[i][0]) << i;
        EXPECT_FLOAT_EQ(mesh.vertices[i].v, corners[i][1]) << i;
      }
  }
}

// What the kit reads loads: Draco, the material extensions the library
// reads and texture transforms, required or not; an extension that
// changes the picture and is not read is said once, and the model still
// loads.
TEST_F(GltfReadingTest, WhatTheImporterReadsLoadsWithANoteForWhatItDrawsWithout) {
  GltfParts unlit = Requiring("KHR_materials_unlit");
  GltfParts transform = Using("KHR_texture_transform");
  GltfParts transformRequired = Requiring("KHR_texture_transform");
  GltfParts webp = Using("EXT_texture_webp");
  GltfParts instancing = Using("EXT_mesh_gpu_instancing");
  GltfParts two = Using("KHR_texture_transform");
  two.top = "\"extensionsUsed\":[\"KHR_texture_transform\",\"KHR_materials_unlit\",\"EXT_mesh_gpu_instancing\"],";
  const struct {
    const char* name;
    std::string bytes;
    std::string said;
  } cases[] = {
      {"draco.gltf", Gltf(DracoTriangle()), ""},
      {"unlit.gltf", Gltf(unlit), ""},
      {"transform.gltf", Gltf(transform), ""},
      {"transform_required.gltf", Gltf(transformRequired), ""},
      {"webp.gltf", Gltf(webp),
       "the glTF extension EXT_texture_webp is not read: the fallback pictures are drawn, or none\n"},
      {"instancing.gltf", Gltf(instancing),
       "the glTF extension EXT_mesh_gpu_instancing is not read: each instanced mesh is drawn once, untransformed "
       "by its instances\n"},
      {"two.gltf", Gltf(two),
       "the glTF extension EXT_mesh_gpu_instancing is not read: each instanced mesh is drawn once, untransformed "
       "by its instances\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, c.bytes);
    KitHandle model = 0;
    const std::string said = Load(c.name, &model);
    std::string expected;
    for (size_t at = 0; at < c.said.size();) {
      const size_t end = c.said.find('\n', at) + 1;
      expected += "model " + Path(c.name) + ": " + c.said.substr(at, end - at);
      at = end;
    }
    EXPECT_EQ(said, expected);
    EXPECT_GT(model, 0);
  }
  KitHandle draco = 0;
  Load("draco.gltf", &draco);
  ASSERT_GT(draco, 0);
  EXPECT_EQ(TriangleColour(draco), 0xFF0000u);
}

// Exporters write a space in a file name as %20: the buffer and the
// texture are found by their decoded names, and a decoded "../" still
// stays inside the model's folder.
TEST_F(GltfReadingTest, PercentEncodedUrisAreDecodedInsideTheModelsFolder) {
  std::filesystem::create_directories(Path("m"));
  const std::vector<uint32_t> green(16, 0xFF00FF00u);
  ASSERT_TRUE(kit_harness::WritePng(Path("m/Logo (flat).png"), green.data(), 4, 4));
  const std::string buffer = kFloatTriangle + BytesOf<float>({0, 0, 1, 0, 0, 1});
  Write("m/Box Textured0.bin", buffer);
  Write("outside.bin", buffer);
  GltfParts p;
  p.primitive = "\"attributes\":{\"POSITION\":0,\"TEXCOORD_0\":1},\"material\":0";
  p.accessors =
      "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
      "{\"bufferView\":1,\"componentType\":5126,\"count\":3,\"type\":\"VEC2\"}]";
  p.views = "[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":24}]";
  p.buffers = "[{\"byteLength\":60,\"uri\":\"Box%20Textured0.bin\"}]";
  p.rest =
      ",\"materials\":[{\"pbrMetallicRoughness\":{\"baseColorFactor\":[1,1,0,1],\"baseColorTexture\":{\"index\":0}}}],"
      "\"textures\":[{\"source\":0}],\"images\":[{\"uri\":\"Logo%20%28flat%29.png\"}]";
  Write("m/box.gltf", Gltf(p));
  GltfParts out = p;
  out.buffers = "[{\"byteLength\":60,\"uri\":\"..%2Foutside.bin\"}]";
  Write("m/out.gltf", Gltf(out));
  KitHandle box = 0, climbing = 0;
  EXPECT_EQ(Load("m/box.gltf", &box), "");
  ASSERT_GT(box, 0);
  EXPECT_EQ(TriangleColour(box), 0x00FF00u);
  // "../outside.bin" is looked up as m/outside.bin, which is not there.
  EXPECT_NE(Load("m/out.gltf", &climbing), "");
  EXPECT_EQ(climbing, -1);
  Write("m/outside.bin", buffer);
  EXPECT_EQ(Load("m/out.gltf", &climbing), "");
  EXPECT_GT(climbing, 0);
}

}  // namespace
