// Where a glTF base colour texture reads its coordinates: the set its
// texCoord names, mapped by KHR_texture_transform (offset, rotation,
// scale, and the extension's own texCoord) when the model loads, so that
// an optimiser's quantized texture coordinates draw as the source's; a
// transform the importer library would read past is refused naming the
// file and the material. The files are written here, small.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/captured_pixels.h"
#include "kit_graphics/gltf_test_bytes.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/graphics/model/import/model_import.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace texture_coordinates_test {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The unit triangle (0,0,0) (1,0,0) (0,1,0) with two sets of texture
// coordinates, TEXCOORD_0 the corners of the picture and TEXCOORD_1 a
// smaller triangle inside it, and one textured material.
struct Triangle {
  std::string used = "\"KHR_texture_transform\"";  // extensionsUsed's elements
  std::string textureInfo = "\"index\":0";         // baseColorTexture's members
  std::string materialRest;                         // more material members, each led by a comma
};

std::string TriangleFile(const Triangle& t) {
  const std::string bytes = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) +
                            BytesOf<float>({0, 0, 1, 0, 0, 1}) +
                            BytesOf<float>({0.25f, 0.25f, 0.75f, 0.25f, 0.25f, 0.75f});
  return "{" + (t.used.empty() ? std::string() : "\"extensionsUsed\":[" + t.used + "],") +
         "\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
         "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"TEXCOORD_0\":1,\"TEXCOORD_1\":2},"
         "\"material\":0}]}],"
         "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
         "{\"bufferView\":1,\"componentType\":5126,\"count\":3,\"type\":\"VEC2\"},"
         "{\"bufferView\":2,\"componentType\":5126,\"count\":3,\"type\":\"VEC2\"}],"
         "\"bufferViews\":[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":24},"
         "{\"buffer\":0,\"byteOffset\":60,\"byteLength\":24}],"
         "\"buffers\":[{\"byteLength\":84,\"uri\":\"" + DataUriOf(bytes) + "\"}],"
         "\"images\":[{\"uri\":\"picture.png\"}],\"textures\":[{\"source\":0}],"
         "\"materials\":[{\"pbrMetallicRoughness\":{\"baseColorTexture\":{" + t.textureInfo + "}}" +
         t.materialRest + "}]}";
}

Triangle Textured(std::string textureInfo, std::string used = "\"KHR_texture_transform\"") {
  return Triangle{std::move(used), std::move(textureInfo), ""};
}

std::string WithTransform(const std::string& members, const std::string& before = "\"index\":0,") {
  return before + "\"extensions\":{\"KHR_texture_transform\":{" + members + "}}";
}

// A quad from (0,0) to (1,1) showing its whole picture: texture coordinates
// as floats, or as gltfpack writes them by default (12-bit values held as
// normalized unsigned shorts, KHR_mesh_quantization, with a texture
// transform that scales them back).
std::string QuadFile(bool optimised) {
  const std::string positions = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0});
  const std::string coordinates = optimised ? BytesOf<uint16_t>({0, 4095, 4095, 4095, 0, 0, 4095, 0})
                                            : BytesOf<float>({0, 1, 1, 1, 0, 0, 1, 0});
  const std::string indices = BytesOf<uint16_t>({0, 1, 2, 2, 1, 3});
  const std::string bytes = positions + coordinates + indices;
  const std::string used = "[\"KHR_mesh_quantization\",\"KHR_texture_transform\"]";
  const std::string scale = Number(65535.0 / 4095.0);
  return "{" + (optimised ? "\"extensionsUsed\":" + used + ",\"extensionsRequired\":" + used + "," : "") +
         "\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
         "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"TEXCOORD_0\":1},\"indices\":2,"
         "\"material\":0}]}],"
         "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":4,\"type\":\"VEC3\"},"
         "{\"bufferView\":1,\"componentType\":" + (optimised ? "5123,\"normalized\":true" : "5126") +
         ",\"count\":4,\"type\":\"VEC2\"},{\"bufferView\":2,\"componentType\":5123,\"count\":6,\"type\":\"SCALAR\"}],"
         "\"bufferViews\":[{\"buffer\":0,\"byteLength\":48},{\"buffer\":0,\"byteOffset\":48,\"byteLength\":" +
         std::to_string(coordinates.size()) + "},{\"buffer\":0,\"byteOffset\":" +
         std::to_string(48 + coordinates.size()) + ",\"byteLength\":12}],"
         "\"buffers\":[{\"byteLength\":" + std::to_string(bytes.size()) + ",\"uri\":\"" + DataUriOf(bytes) +
         "\"}],\"images\":[{\"uri\":\"picture.png\"}],\"textures\":[{\"source\":0}],"
         "\"materials\":[{\"pbrMetallicRoughness\":{\"baseColorTexture\":{\"index\":0" +
         (optimised ? ",\"extensions\":{\"KHR_texture_transform\":{\"scale\":[" + scale + "," + scale + "]}}"
                    : std::string()) +
         "}}}]}";
}

class TextureCoordinatesTest : public ModelKitTest {
 protected:
  void SetUp() override {
    ModelKitTest::SetUp();
    // Four texels, each its own colour, top-left first.
    const uint32_t texels[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    ASSERT_TRUE(kit_harness::WritePng(Path("picture.png"), texels, 2, 2));
  }
  bool Import(const std::string& name, ModelMesh* mesh, std::string* error) {
    KitStreamModelReader reader;
    return ImportModel(Path(name), &reader, mesh, error);
  }
};

// Each case's texture coordinates at the three corners, as the kit holds
// them (origin at the picture's top-left corner, as glTF's).
TEST_F(TextureCoordinatesTest, TheBaseColourTextureReadsItsSetThroughItsTransform) {
  const double quarter = 1.5707963267948966;
  const struct {
    const char* name;
    Triangle triangle;
    float uv[3][2];
    std::string note;
  } cases[] = {
      {"plain.gltf", {}, {{0, 0}, {1, 0}, {0, 1}}, ""},
      {"set1.gltf", Textured("\"index\":0,\"texCoord\":1"), {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}}, ""},
      {"offset.gltf", Textured(WithTransform("\"offset\":[0.5,-0.25]")),
       {{0.5f, -0.25f}, {1.5f, -0.25f}, {0.5f, 0.75f}}, ""},
      {"scale.gltf", Textured(WithTransform("\"scale\":[2,-3]")), {{0, 0}, {2, 0}, {0, -3}}, ""},
      // Counter-clockwise as seen with v down: u's axis turns to -v.
      {"rotation.gltf", Textured(WithTransform("\"rotation\":" + Number(quarter))),
       {{0, 0}, {0, -1}, {1, 0}}, ""},
      // The extension's own example: the lower left quarter of the
      // picture, turned a quarter clockwise.
      {"all.gltf",
       Textured(WithTransform("\"offset\":[0,1],\"rotation\":" + Number(quarter) + ",\"scale\":[0.5,0.5]")),
       {{0, 1}, {0, 0.5f}, {0.5f, 1}}, ""},
      // The extension's texCoord overrides the textureInfo's.
      {"own_set.gltf", Textured(WithTransform("\"texCoord\":1,\"offset\":[1,0]", "\"index\":0,\"texCoord\":0,")),
       {{1.25f, 0.25f}, {1.75f, 0.25f}, {1.25f, 0.75f}}, ""},
      // Unused extensions are not read, as the library reads none.
      {"unlisted.gltf", Textured(WithTransform("\"offset\":[0.5,0.5]"), ""),
       {{0, 0}, {1, 0}, {0, 1}}, ""},
      {"missing_set.gltf", Textured("\"index\":0,\"texCoord\":5"), {{0, 0}, {1, 0}, {0, 1}},
       "material 0's base colour texture reads TEXCOORD_5, which its mesh does not have; it is drawn from "
       "TEXCOORD_0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, TriangleFile(c.triangle));
    ModelMesh mesh;
    std::string error;
    ASSERT_TRUE(Import(c.name, &mesh, &error)) << error;
    ASSERT_EQ(mesh.vertices.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(mesh.vertices[i].u, c.uv[i][0], 1e-6) << i;
      EXPECT_NEAR(mesh.vertices[i].v, c.uv[i][1], 1e-6) << i;
    }
    EXPECT_EQ(mesh.notes, c.note.empty() ? std::vector<std::string>() : std::vector<std::string>{c.note});
  }
}

// gltfpack's default output of a quad draws the frame its source draws,
// each of the picture's texels in its quarter; read untransformed it would
// show a sixteenth of its picture (its top-left texel alone).
TEST_F(TextureCoordinatesTest, AnOptimisersQuantizedCoordinatesDrawAsTheSource) {
  const auto frame = [&](const char* name, bool optimised) {
    Write(name, QuadFile(optimised));
    KitHandle model = 0;
    EXPECT_EQ(Load(name, &model), "");
    EXPECT_GT(model, 0);
    const KitPixels screen = CaptureNextFrame(captures_.path(), [&] {
      KitSetModelScale(model, 20, 20, 20);
      KitSetModelPosition(model, -10, -10, 0);
      KitDrawModel(model);
    });
    KitDeleteHandle(model);
    return screen;
  };
  const KitPixels source = frame("source.gltf", false);
  const KitPixels optimised = frame("optimised.gltf", true);
  ASSERT_EQ(source.width, 1024) << source.error;
  ASSERT_EQ(optimised.width, source.width) << optimised.error;
  size_t unlike = 0;
  std::map<uint32_t, size_t> colours;
  for (size_t i = 0; i < source.argb.size(); ++i) {
    unlike += (source.argb[i] & 0xFFFFFF) != (optimised.argb[i] & 0xFFFFFF);
    ++colours[source.argb[i] & 0xFFFFFF];
  }
  EXPECT_EQ(unlike, 0u);
  for (const uint32_t texel : {0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFFFFu}) EXPECT_GT(colours[texel], 1000u) << texel;
}

// The library reads an offset or scale's first two elements unchecked and
// stops the process on fewer, or on ones that are not numbers; a transform
// on any of a material's textures is checked before it reads the file.
TEST_F(TextureCoordinatesTest, ATransformTheLibraryWouldReadPastIsRefusedNamingTheMaterial) {
  const std::string normal = ",\"normalTexture\":{" + WithTransform("\"offset\":[1]") + "}";
  const struct {
    const char* name;
    Triangle triangle;
    std::string reason;
  } cases[] = {
      {"short_offset.gltf", Textured(WithTransform("\"offset\":[1]")), "whose offset is not two numbers"},
      {"empty_offset.gltf", Textured(WithTransform("\"offset\":[]")), "whose offset is not two numbers"},
      {"named_scale.gltf", Textured(WithTransform("\"scale\":[\"a\",\"b\"]")),
       "whose scale is not two numbers"},
      {"huge_scale.gltf", Textured(WithTransform("\"scale\":[1e39,1]")), "whose scale is not two numbers"},
      {"named_rotation.gltf", Textured(WithTransform("\"rotation\":\"x\"")),
       "whose rotation is not a number"},
      {"negative_set.gltf", Textured(WithTransform("\"texCoord\":-1")), "whose texCoord is not a set number"},
      {"normal_texture.gltf", Triangle{"\"KHR_texture_transform\"", "\"index\":0", normal},
       "whose offset is not two numbers"},
      {"not_an_object.gltf",
       Textured("\"index\":0,\"extensions\":{\"KHR_texture_transform\":[1]}"), "that is not an object"},
  };
  const int handles = kit_harness::LiveHandleCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, TriangleFile(c.triangle));
    KitHandle model = 0;
    EXPECT_EQ(Load(c.name, &model),
              "model " + Path(c.name) + ": material 0 has a KHR_texture_transform " + c.reason + "\n");
    EXPECT_EQ(model, -1);
  }
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
}

// A transform whose coordinates leave the float range is refused.
TEST_F(TextureCoordinatesTest, ATransformPastTheFloatRangeIsRefused) {
  Write("far.gltf", TriangleFile(Textured(WithTransform("\"scale\":[3e38,1],\"offset\":[3e38,0]"))));
  KitHandle model = 0;
  EXPECT_EQ(Load("far.gltf", &model), "model " + Path("far.gltf") +
                                          ": material 0's texture transform takes texture coordinates past the "
                                          "float range\n");
  EXPECT_EQ(model, -1);
}

}  // namespace texture_coordinates_test
