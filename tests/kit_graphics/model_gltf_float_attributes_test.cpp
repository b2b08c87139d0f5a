// glTF vertex attributes held as integers, as the common optimisers write
// them (KHR_mesh_quantization: shorts for positions with a node scale that
// brings them back, bytes for normals, normalized shorts for texture
// coordinates), load as the same model written in floats, from a .gltf with
// its buffer beside it or inside it and from a .glb; one that cannot be read
// within its buffer is refused naming the file and the accessor. The files
// are written here, small, in a temporary folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kit_graphics/gltf_test_bytes.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/graphics/model/gltf/gltf_float_attributes.h"
#include "platform/graphics/model/import/model_import.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace float_attributes_test {

// One buffer's sections, each starting on four bytes, as bufferViews.
struct Views {
  std::string bytes;
  std::string json;  // the bufferViews array's elements
  int Add(const std::string& section, int stride = 0) {
    while (bytes.size() % 4 != 0) bytes.push_back('\0');
    if (!json.empty()) json += ",";
    json += "{\"buffer\":0,\"byteOffset\":" + std::to_string(bytes.size()) +
            ",\"byteLength\":" + std::to_string(section.size()) +
            (stride > 0 ? ",\"byteStride\":" + std::to_string(stride) : "") + "}";
    bytes += section;
    return count++;
  }
  int count = 0;
};

enum class Holder { BesideFile, DataUri, Binary };

// A quad of two triangles, its positions from (0,0) to (1,1) at z 0.5, its
// normals straight out, its texture coordinates covering the picture, a
// colour per corner; as floats, or as an optimiser writes it.
struct Quad {
  bool quantized = false;
  Holder holder = Holder::DataUri;
  std::string viewsOverride;  // the bufferViews array, when set
  bool damagedData = false;   // a character outside base64 in the data URI
};

Quad Quantized(Holder holder) {
  Quad q;
  q.quantized = true;
  q.holder = holder;
  return q;
}

std::string QuadDocument(const Quad& q, const std::string& binName, std::string* bin) {
  Views v;
  std::string accessors;
  const auto accessor = [&](int view, int type, bool normalized, int count, const char* kind,
                            const std::string& bounds = "") {
    if (!accessors.empty()) accessors += ",";
    accessors += "{\"bufferView\":" + std::to_string(view) + ",\"componentType\":" + std::to_string(type) +
                 (normalized ? ",\"normalized\":true" : "") + ",\"count\":" + std::to_string(count) +
                 ",\"type\":\"" + kind + "\"" + bounds + "}";
  };
  std::string node = "{\"mesh\":0}";
  if (q.quantized) {
    // Shorts 16384 to a unit, 8 bytes apart, scaled back by the node.
    accessor(v.Add(BytesOf<int16_t>({0, 0, 8192, 0, 16384, 0, 8192, 0, 0, 16384, 8192, 0, 16384, 16384, 8192, 0}), 8),
             5122, false, 4, "VEC3", ",\"min\":[0,0,8192],\"max\":[16384,16384,8192]");
    accessor(v.Add(BytesOf<int8_t>({0, 0, 127, 0, 0, 0, 127, 0, 0, 0, 127, 0, 0, 0, 127, 0}), 4), 5120, true, 4,
             "VEC3");
    accessor(v.Add(BytesOf<uint16_t>({0, 65535, 65535, 65535, 0, 0, 65535, 32768})), 5123, true, 4, "VEC2");
    accessor(v.Add(BytesOf<uint8_t>({255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255})), 5121, true,
             4, "VEC4");
    node = "{\"mesh\":0,\"scale\":[0.00006103515625,0.00006103515625,0.00006103515625]}";
  } else {
    accessor(v.Add(BytesOf<float>({0, 0, 0.5f, 1, 0, 0.5f, 0, 1, 0.5f, 1, 1, 0.5f})), 5126, false, 4, "VEC3",
             ",\"min\":[0,0,0.5],\"max\":[1,1,0.5]");
    accessor(v.Add(BytesOf<float>({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1})), 5126, false, 4, "VEC3");
    accessor(v.Add(BytesOf<float>({0, 1, 1, 1, 0, 0, 1, float(32768) / 65535.0f})), 5126, false, 4, "VEC2");
    accessor(v.Add(BytesOf<float>({1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1})), 5126, false, 4, "VEC4");
  }
  accessor(v.Add(BytesOf<uint16_t>({0, 1, 2, 2, 1, 3})), 5123, false, 6, "SCALAR");
  while (v.bytes.size() % 4 != 0) v.bytes.push_back('\0');
  *bin = v.bytes;
  std::string buffer = "{\"byteLength\":" + std::to_string(v.bytes.size());
  if (q.holder == Holder::BesideFile) buffer += ",\"uri\":\"" + binName + "\"";
  if (q.holder == Holder::DataUri)
    buffer += ",\"uri\":\"data:application/octet-stream;base64," + std::string(q.damagedData ? "!" : "") +
              Base64Of(v.bytes) + "\"";
  buffer += "}";
  const std::string extension = "[\"KHR_mesh_quantization\"]";
  return "{" +
         (q.quantized ? "\"extensionsUsed\":" + extension + ",\"extensionsRequired\":" + extension + "," : "") +
         "\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[" + node +
         "],\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":1,\"TEXCOORD_0\":2,"
         "\"COLOR_0\":3},\"indices\":4}]}],\"accessors\":[" +
         accessors + "],\"bufferViews\":" + (q.viewsOverride.empty() ? "[" + v.json + "]" : q.viewsOverride) +
         ",\"buffers\":[" + buffer + "]}";
}

class FloatAttributesTest : public ModelKitTest {
 protected:
  // The quad's file (and its buffer file), by the name given.
  void WriteQuad(const std::string& name, const Quad& q) {
    std::string bin;
    const std::string json = QuadDocument(q, name + ".bin", &bin);
    Write(name, q.holder == Holder::Binary ? GlbOf(json, bin) : json);
    if (q.holder == Holder::BesideFile) Write(name + ".bin", bin);
  }
  std::string Load(const std::string& name, KitHandle* model) {
    ::testing::internal::CaptureStderr();
    *model = KitLoadModel(Path(name).c_str());
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(FloatAttributesTest, QuantizedAttributesLoadAsTheSameModelInFloats) {
  WriteQuad("float.gltf", Quad{});
  const ModelMesh expected = Import("float.gltf");
  ASSERT_EQ(expected.vertices.size(), 4u);
  ASSERT_EQ(expected.triangles.size(), 2u);
  const struct {
    const char* name;
    Holder holder;
  } cases[] = {
      {"beside.gltf", Holder::BesideFile},
      {"inside.gltf", Holder::DataUri},
      {"binary.glb", Holder::Binary},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteQuad(c.name, Quantized(c.holder));
    const ModelMesh mesh = Import(c.name);
    ASSERT_EQ(mesh.vertices.size(), expected.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      SCOPED_TRACE(i);
      const ModelVertex& got = mesh.vertices[i];
      const ModelVertex& want = expected.vertices[i];
      EXPECT_FLOAT_EQ(got.x, want.x);
      EXPECT_FLOAT_EQ(got.y, want.y);
      EXPECT_FLOAT_EQ(got.z, want.z);
      EXPECT_FLOAT_EQ(got.nx, want.nx);
      EXPECT_FLOAT_EQ(got.ny, want.ny);
      EXPECT_FLOAT_EQ(got.nz, want.nz);
      EXPECT_FLOAT_EQ(got.u, want.u);
      EXPECT_FLOAT_EQ(got.v, want.v);
    }
    ASSERT_EQ(mesh.triangles.size(), expected.triangles.size());
    for (size_t t = 0; t < mesh.triangles.size(); ++t)
      for (int k = 0; k < 3; ++k) EXPECT_EQ(mesh.triangles[t].index[k], expected.triangles[t].index[k]);
    EXPECT_TRUE(mesh.notes.empty());
    // Through the kit's call: loaded, nothing said.
    KitHandle model = 0;
    EXPECT_EQ(Load(c.name, &model), "");
    EXPECT_GT(model, 0);
  }
}

// What cannot be read within its view is refused before any of it is read.
TEST_F(FloatAttributesTest, AMalformedQuantizedAccessorIsRefusedNamingTheFileAndTheAccessor) {
  Quad overlapping = Quantized(Holder::DataUri);
  // The positions' six-byte elements four bytes apart.
  overlapping.viewsOverride =
      "[{\"buffer\":0,\"byteLength\":32,\"byteStride\":4},{\"buffer\":0,\"byteOffset\":32,\"byteLength\":16},"
      "{\"buffer\":0,\"byteOffset\":48,\"byteLength\":16},{\"buffer\":0,\"byteOffset\":64,\"byteLength\":16},"
      "{\"buffer\":0,\"byteOffset\":80,\"byteLength\":12}]";
  Quad past = overlapping;
  // The normals' view holds three of their four elements.
  past.viewsOverride =
      "[{\"buffer\":0,\"byteLength\":32,\"byteStride\":8},{\"buffer\":0,\"byteOffset\":32,\"byteLength\":12,"
      "\"byteStride\":4},{\"buffer\":0,\"byteOffset\":48,\"byteLength\":16},"
      "{\"buffer\":0,\"byteOffset\":64,\"byteLength\":16},{\"buffer\":0,\"byteOffset\":80,\"byteLength\":12}]";
  Quad damaged = Quantized(Holder::DataUri);
  damaged.damagedData = true;
  const struct {
    const char* name;
    Quad quad;
    std::string reason;
  } cases[] = {
      {"overlapping.gltf", overlapping,
       "accessor 0 (POSITION of mesh 0) has elements of 6 bytes, 4 apart in bufferView 0"},
      {"past.gltf", past, "accessor 1 (4 elements of 3 bytes from 0) runs past its bufferView of 12 bytes"},
      {"damaged.gltf", damaged, "buffer 0's data URI: its base64 data holds a byte that is not base64 (0x21 at 0)"},
  };
  const int handles = kit_harness::LiveHandleCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteQuad(c.name, c.quad);
    ExpectRefused(c.name, c.reason);
  }
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
}

// Floats take four bytes for every one or two of the integers: a model
// whose floats would pass its input budget is refused before they are made.
TEST_F(FloatAttributesTest, FloatsPastTheInputBudgetAreRefused) {
  const int corners = 9000000;  // 18 MB of bytes (a sparse file), 72 MB of floats
  const std::string json =
      "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
      "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"TEXCOORD_0\":1}}]}],"
      "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
      "{\"bufferView\":1,\"componentType\":5121,\"normalized\":true,\"count\":" +
      std::to_string(corners) +
      ",\"type\":\"VEC2\"}],\"bufferViews\":[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,"
      "\"byteLength\":" +
      std::to_string(2 * corners) + "}],\"buffers\":[{\"byteLength\":" + std::to_string(36 + 2 * corners) +
      ",\"uri\":\"big.bin\"}]}";
  Write("big.gltf", json);
  // The coordinates' bytes are never written (the file's length is set
  // past its positions): they are refused before they are converted.
  Write("big.bin", BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}));
  std::filesystem::resize_file(Path("big.bin"), 36 + uint64_t(2) * corners);
  KitHandle model = 0;
  EXPECT_EQ(Load("big.gltf", &model), "model " + Path("big.gltf") +
                                          ": its integer vertex attributes as floats (72000000 bytes) take the model "
                                          "over 64 MiB of input\n");
  EXPECT_EQ(model, -1);
}

// Each integer type as glTF reads it, normalized and not: the new buffer's
// floats, and the accessor naming them.
TEST(GltfFloatRewrite, EachIntegerTypeIsDequantizedAsGltfSays) {
  const struct {
    int type;
    bool normalized;
    std::string values;  // three components
    float expected[3];
  } cases[] = {
      {5120, true, BytesOf<int8_t>({127, -127, -128}), {1, -1, -1}},
      {5120, false, BytesOf<int8_t>({127, -3, -128}), {127, -3, -128}},
      {5121, true, BytesOf<uint8_t>({255, 0, 51}), {1, 0, 0.2f}},
      {5121, false, BytesOf<uint8_t>({255, 0, 7}), {255, 0, 7}},
      {5122, true, BytesOf<int16_t>({32767, -32767, -32768}), {1, -1, -1}},
      {5122, false, BytesOf<int16_t>({-32768, 5, 32767}), {-32768, 5, 32767}},
      {5123, true, BytesOf<uint16_t>({65535, 0, 13107}), {1, 0, 0.2f}},
      {5123, false, BytesOf<uint16_t>({65535, 0, 9}), {65535, 0, 9}},
      {5125, false, BytesOf<uint32_t>({70000, 0, 1}), {70000, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.normalized ? " normalized" : ""));
    const std::string json = "{\"asset\":{\"version\":\"2.0\"},\"meshes\":[{\"primitives\":[{\"attributes\":"
                             "{\"NORMAL\":0}}]}],\"accessors\":[{\"bufferView\":0,\"componentType\":" +
                             std::to_string(c.type) + (c.normalized ? ",\"normalized\":true" : "") +
                             ",\"count\":1,\"type\":\"VEC3\",\"max\":[9,9,9]}],\"bufferViews\":[{\"buffer\":0,"
                             "\"byteLength\":" + std::to_string(c.values.size()) +
                             "}],\"buffers\":[{\"byteLength\":" + std::to_string(c.values.size()) +
                             ",\"uri\":\"" + DataUriOf(c.values) + "\"}]}";
    GltfFile file;
    ASSERT_EQ(file.Read(std::make_shared<const std::string>(json), false), "");
    GltfFloatRewrite out;
    const auto none = [](const std::string&) { return std::shared_ptr<const std::string>(); };
    const auto same = [](const std::string& uri) { return uri; };
    ASSERT_EQ(RewriteGltfAttributesAsFloats(file, "m.gltf", none, same, 1000, &out), "");
    ASSERT_EQ(out.floats.size(), 12u);
    float got[3];
    std::memcpy(got, out.floats.data(), 12);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(got[k], c.expected[k]) << k;
    EXPECT_EQ(out.floatsPath, "kit-float-attributes.bin");
    EXPECT_NE(out.file.find("{\"count\":1,\"type\":\"VEC3\",\"bufferView\":1,\"componentType\":5126,\"max\":["),
              std::string::npos)
        << out.file;
  }
}

}  // namespace float_attributes_test
