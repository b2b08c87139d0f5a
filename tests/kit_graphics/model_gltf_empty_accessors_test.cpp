// glTF accessors with neither a bufferView nor sparse values, which glTF
// reads as zeros, load as the same model with its zeros written out,
// wherever the file names them (as glTF-Transform's `optimize` writes a
// morph target's unchanged normals, an animation's still keys, a skin's
// joints, also inside a Draco-compressed primitive); zeros past the input
// budget are refused. A primitive's attributes in any order (as
// glTF-Transform's `quantize` can write them) load as the same model with
// them in order. The files are written here, small, in a temporary folder.
#include <gtest/gtest.h>

#include <draco/attributes/geometry_attribute.h>
#include <draco/compression/encode.h>
#include <draco/core/encoder_buffer.h>
#include <draco/mesh/mesh.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit_graphics/gltf_test_bytes.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace empty_accessors_test {

// An accessor of the model: its bytes, or none (empty) of `zeros` bytes.
struct Accessor {
  std::string bytes;
  std::string json;  // its members but for bufferView
  bool empty = false;
  size_t zeros = 0;
};

Accessor Of(const std::string& bytes, int componentType, int count, const char* type, bool normalized = false) {
  return {bytes,
          "\"componentType\":" + std::to_string(componentType) + (normalized ? ",\"normalized\":true" : "") +
              ",\"count\":" + std::to_string(count) + ",\"type\":\"" + type + "\"",
          false, 0};
}
// One that holds no data, standing for `bytes` zero bytes.
Accessor Empty(size_t bytes, int componentType, int count, const char* type, bool normalized = false) {
  Accessor a = Of("", componentType, count, type, normalized);
  a.empty = true;
  a.zeros = bytes;
  return a;
}

const std::string kQuadPositions = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0});
const std::string kQuadNormals = BytesOf<float>({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
const std::string kQuadIndices = BytesOf<uint16_t>({0, 1, 2, 2, 1, 3});

// The document: every accessor in one buffer in a data URI, each its own
// view, but for the empty ones, which name none unless `plain` (then they
// are written as their zeros). `rest` holds the root's other members
// (scenes, nodes, meshes...), each followed by a comma.
std::string Document(const std::vector<Accessor>& accessors, const std::string& rest, bool plain,
                     const std::string& extraViews = "", const std::string& extraBin = "") {
  std::string bin = extraBin, views = extraViews, list;
  int view = extraViews.empty() ? 0 : 1;
  for (const Accessor& a : accessors) {
    std::string json = "{" + a.json;
    if (!a.empty || plain) {
      while (bin.size() % 4 != 0) bin.push_back('\0');
      const std::string bytes = a.empty ? std::string(a.zeros, '\0') : a.bytes;
      views += std::string(views.empty() ? "" : ",") + "{\"buffer\":0,\"byteOffset\":" + std::to_string(bin.size()) +
               ",\"byteLength\":" + std::to_string(bytes.size()) + "}";
      bin += bytes;
      json += ",\"bufferView\":" + std::to_string(view++);
    }
    list += (list.empty() ? "" : ",") + json + "}";
  }
  while (bin.size() % 4 != 0) bin.push_back('\0');
  return "{\"asset\":{\"version\":\"2.0\"}," + rest + "\"accessors\":[" + list + "],\"bufferViews\":[" + views +
         "],\"buffers\":[{\"byteLength\":" + std::to_string(bin.size()) + ",\"uri\":\"" + DataUriOf(bin) + "\"}]}";
}

const char* kQuadScene = "\"scene\":0,\"scenes\":[{\"nodes\":[0]}],";

class EmptyAccessorsTest : public ModelKitTest {
 protected:
  // The model loads as the reference does: every vertex, triangle and
  // material the same, nothing said.
  void ExpectSameModel(const std::string& name, const std::string& bytes, const std::string& reference) {
    Write(name, bytes);
    Write("reference-" + name, reference);
    const ModelMesh want = Import("reference-" + name);
    const ModelMesh got = Import(name);
    ASSERT_GT(want.triangles.size(), 0u);
    ASSERT_EQ(got.vertices.size(), want.vertices.size());
    for (size_t i = 0; i < got.vertices.size(); ++i) {
      SCOPED_TRACE(i);
      const ModelVertex& g = got.vertices[i];
      const ModelVertex& w = want.vertices[i];
      const float gv[] = {g.x, g.y, g.z, g.nx, g.ny, g.nz, g.u, g.v, g.r, g.g, g.b, g.a};
      const float wv[] = {w.x, w.y, w.z, w.nx, w.ny, w.nz, w.u, w.v, w.r, w.g, w.b, w.a};
      for (size_t k = 0; k < std::size(gv); ++k) EXPECT_FLOAT_EQ(gv[k], wv[k]) << k;
    }
    ASSERT_EQ(got.triangles.size(), want.triangles.size());
    for (size_t t = 0; t < got.triangles.size(); ++t) {
      EXPECT_EQ(got.triangles[t].material, want.triangles[t].material);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(got.triangles[t].index[k], want.triangles[t].index[k]);
    }
    ASSERT_EQ(got.materials.size(), want.materials.size());
    for (size_t m = 0; m < got.materials.size(); ++m) EXPECT_FLOAT_EQ(got.materials[m].red, want.materials[m].red);
    EXPECT_EQ(got.notes, want.notes);
    KitHandle model = 0;
    EXPECT_EQ(Load(name, &model), "");
    EXPECT_GT(model, 0);
  }
};

TEST_F(EmptyAccessorsTest, AnAccessorWithoutDataLoadsAsZerosWhereverItIsNamed) {
  // A red and a green material, for the importer's numbering of them by
  // its walk of the file, which filling must not change.
  const std::string materials =
      "\"materials\":[{\"pbrMetallicRoughness\":{\"baseColorFactor\":[1,0,0,1]}},"
      "{\"pbrMetallicRoughness\":{\"baseColorFactor\":[0,1,0,1]}}],";
  const std::string quad = "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":1},"
                           "\"indices\":2}]}],";
  const std::vector<Accessor> base = {Of(kQuadPositions, 5126, 4, "VEC3"), Of(kQuadNormals, 5126, 4, "VEC3"),
                                      Of(kQuadIndices, 5123, 6, "SCALAR")};
  const auto with = [&](std::vector<Accessor> more) {
    std::vector<Accessor> all = base;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const struct {
    const char* name;
    std::vector<Accessor> accessors;
    std::string rest;
  } cases[] = {
      // glTF-Transform's optimize of a morph-target cube: the target's
      // normals unchanged.
      {"morph_target_normals.gltf",
       with({Of(BytesOf<float>({0, 0, 0, 0, 0, 0, 0, 0.25f, 0, 0, 0.25f, 0}), 5126, 4, "VEC3"),
             Empty(48, 5126, 4, "VEC3"), Of(BytesOf<float>({0, 1}), 5126, 2, "SCALAR"),
             Of(BytesOf<float>({0, 1}), 5126, 2, "SCALAR")}),
       std::string(kQuadScene) + "\"nodes\":[{\"mesh\":0}],"
                                 "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":1},"
                                 "\"indices\":2,\"targets\":[{\"POSITION\":3,\"NORMAL\":4}]}],\"weights\":[0]}],"
                                 "\"animations\":[{\"samplers\":[{\"input\":5,\"output\":6}],\"channels\":[{"
                                 "\"sampler\":0,\"target\":{\"node\":0,\"path\":\"weights\"}}]}],"},
      // Still keys of an animation, its times too, as an output of zeros
      // and an input of one key at time zero.
      {"animation_keys.gltf", with({Empty(4, 5126, 1, "SCALAR"), Empty(12, 5126, 1, "VEC3")}),
       std::string(kQuadScene) + "\"nodes\":[{\"mesh\":0}]," + quad +
           "\"animations\":[{\"samplers\":[{\"input\":3,\"output\":4}],\"channels\":[{\"sampler\":0,"
           "\"target\":{\"node\":0,\"path\":\"translation\"}}]}],"},
      // A skin's joints all joint 0, and its inverse bind matrices,
      // written as zeros; its joint, outside the scene, holds a mesh the
      // importer meets after the skinned one, the materials so numbered
      // out of the file's order.
      {"skin.gltf",
       with({Empty(16, 5121, 4, "VEC4"), Of(BytesOf<float>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}), 5126, 4,
                                            "VEC4"),
             Empty(64, 5126, 1, "MAT4")}),
       "\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0,\"skin\":0},{\"mesh\":1}],"
       "\"skins\":[{\"joints\":[1],\"inverseBindMatrices\":5}],"
       "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":1,\"JOINTS_0\":3,\"WEIGHTS_0\":4},"
       "\"indices\":2,\"material\":1}]},{\"primitives\":[{\"attributes\":{\"POSITION\":0},\"indices\":2,"
       "\"material\":0}]}]," +
           materials},
      // Drawn: colours of normalized bytes, zeros (the kit then makes
      // floats of them), and positions, every corner at the origin.
      {"colours.gltf", with({Empty(16, 5121, 4, "VEC4", true)}),
       std::string(kQuadScene) +
           "\"nodes\":[{\"mesh\":0}],\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":1,"
           "\"COLOR_0\":3},\"indices\":2}]}],"},
      {"positions.gltf", {Empty(36, 5126, 3, "VEC3")},
       std::string(kQuadScene) + "\"nodes\":[{\"mesh\":0}],\"meshes\":[{\"primitives\":[{\"attributes\":"
                                 "{\"POSITION\":0}}]}],"},
  };
  const int handles = kit_harness::LiveHandleCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameModel(c.name, Document(c.accessors, c.rest, false), Document(c.accessors, c.rest, true));
  }
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles + int(std::size(cases)));
}

// glTF-Transform's optimize then draco: the stream holds the positions,
// the primitive also names joints of zeros with no data at all, judged
// once the kit has decoded the stream.
TEST_F(EmptyAccessorsTest, ADracoPrimitivesAccessorWithoutDataLoadsAsZeros) {
  draco::Mesh mesh;
  mesh.set_num_points(4);
  for (int f = 0; f < 2; ++f)
    mesh.AddFace({draco::PointIndex(f == 0 ? 0 : 2), draco::PointIndex(1), draco::PointIndex(f == 0 ? 2 : 3)});
  draco::GeometryAttribute ga;
  ga.Init(draco::GeometryAttribute::POSITION, nullptr, 3, draco::DT_FLOAT32, false, 12, 0);
  const int index = mesh.AddAttribute(ga, true, 4);
  const float* positions = reinterpret_cast<const float*>(kQuadPositions.data());
  for (uint32_t p = 0; p < 4; ++p)
    mesh.attribute(index)->SetAttributeValue(draco::AttributeValueIndex(p), positions + 3 * p);
  draco::Encoder encoder;
  encoder.SetEncodingMethod(draco::MESH_SEQUENTIAL_ENCODING);
  draco::EncoderBuffer buffer;
  ASSERT_TRUE(encoder.EncodeMeshToBuffer(mesh, &buffer).ok());
  const std::string stream(buffer.data(), buffer.size());
  const std::string rest =
      std::string("\"extensionsUsed\":[\"KHR_draco_mesh_compression\"],\"extensionsRequired\":[\"KHR_draco_mesh_"
                  "compression\"],") +
      kQuadScene +
      "\"nodes\":[{\"mesh\":0,\"skin\":0},{}],\"skins\":[{\"joints\":[1],\"inverseBindMatrices\":4}],"
      "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"JOINTS_0\":2,\"WEIGHTS_0\":3},\"indices\":1,"
      "\"extensions\":{\"KHR_draco_mesh_compression\":{\"bufferView\":0,\"attributes\":{\"POSITION\":" +
      std::to_string(mesh.attribute(index)->unique_id()) + "}}}}]}],";
  const std::vector<Accessor> compressed = {
      Empty(0, 5126, 4, "VEC3"), Empty(0, 5123, 6, "SCALAR"), Empty(0, 5121, 4, "VEC4"),
      Of(BytesOf<float>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}), 5126, 4, "VEC4"),
      Of(BytesOf<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), 5126, 1, "MAT4")};
  const std::string views = "{\"buffer\":0,\"byteLength\":" + std::to_string(stream.size()) + "}";
  const std::string plainRest =
      std::string(kQuadScene) +
      "\"nodes\":[{\"mesh\":0,\"skin\":0},{}],\"skins\":[{\"joints\":[1],\"inverseBindMatrices\":4}],"
      "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"JOINTS_0\":2,\"WEIGHTS_0\":3},\"indices\":1}]}],";
  const std::vector<Accessor> plain = {Of(kQuadPositions, 5126, 4, "VEC3"), Of(kQuadIndices, 5123, 6, "SCALAR"),
                                       Of(std::string(16, '\0'), 5121, 4, "VEC4"), compressed[3], compressed[4]};
  ExpectSameModel("draco.gltf", Document(compressed, rest, false, views, stream), Document(plain, plainRest, true));
}

// The zeros count in the model's input budget, as the library copies
// each accessor out whole.
TEST_F(EmptyAccessorsTest, ZerosPastTheInputBudgetAreRefused) {
  const std::string rest = std::string(kQuadScene) +
                           "\"nodes\":[{\"mesh\":0,\"children\":[1]},{}],\"meshes\":[{\"primitives\":[{\"attributes\":"
                           "{\"POSITION\":0},\"indices\":1}]}],\"animations\":[{\"samplers\":[{\"input\":2,\"output\":3},"
                           "{\"input\":2,\"output\":4}],\"channels\":[{\"sampler\":0,\"target\":{\"node\":0,\"path\":"
                           "\"rotation\"}},{\"sampler\":1,\"target\":{\"node\":1,\"path\":\"rotation\"}}]}],";
  // Two rotations of 40 MB each: within the budget one at a time.
  const std::vector<Accessor> accessors = {Of(kQuadPositions, 5126, 4, "VEC3"), Of(kQuadIndices, 5123, 6, "SCALAR"),
                                           Empty(0, 5126, 2500000, "SCALAR"), Empty(0, 5126, 2500000, "VEC4"),
                                           Empty(0, 5126, 2500000, "VEC4")};
  Write("big.gltf", Document(accessors, rest, false));
  KitHandle model = 0;
  EXPECT_EQ(Load("big.gltf", &model), "model " + Path("big.gltf") +
                                          ": its accessors without data as zeros (90000000 bytes) take the model over "
                                          "64 MiB of input\n");
  EXPECT_EQ(model, -1);
}

// Each numbered set after the one before it, as the library needs, from
// an order JSON allows: the same model as the attributes in order.
TEST_F(EmptyAccessorsTest, AttributesInAnyOrderLoadAsTheSameModelInOrder) {
  const std::vector<Accessor> accessors = {
      Of(kQuadPositions, 5126, 4, "VEC3"), Of(kQuadIndices, 5123, 6, "SCALAR"),
      Of(BytesOf<float>({0, 1, 1, 1, 0, 0, 1, 0}), 5126, 4, "VEC2"),
      Of(BytesOf<uint16_t>({0, 65535, 32768, 65535, 0, 32768, 32768, 32768}), 5123, 4, "VEC2", true),
      Of(BytesOf<float>({1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1}), 5126, 4, "VEC4"),
      Of(BytesOf<float>({0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 1}), 5126, 4,
         "VEC4"),
      Of(std::string(16, '\0'), 5121, 4, "VEC4"),
      Of(BytesOf<float>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}), 5126, 4, "VEC4"),
      Of(BytesOf<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), 5126, 1, "MAT4")};
  // The material reads the second set, so that a set taken for the other
  // shows.
  const std::string around =
      std::string(kQuadScene) +
      "\"nodes\":[{\"mesh\":0,\"skin\":0},{}],\"skins\":[{\"joints\":[1],\"inverseBindMatrices\":8}],"
      "\"images\":[{\"uri\":\"picture.png\"}],\"textures\":[{\"source\":0}],\"materials\":[{\"pbrMetallicRoughness\":"
      "{\"baseColorTexture\":{\"index\":0,\"texCoord\":1}}}],";
  const auto primitive = [&](const std::string& attributes) {
    return around + "\"meshes\":[{\"primitives\":[{\"attributes\":{" + attributes + "},\"indices\":1,\"material\":0}]}],";
  };
  const std::string inOrder = primitive(
      "\"POSITION\":0,\"TEXCOORD_0\":2,\"TEXCOORD_1\":3,\"COLOR_0\":4,\"COLOR_1\":5,\"JOINTS_0\":6,\"WEIGHTS_0\":7,"
      "\"JOINTS_1\":6,\"WEIGHTS_1\":7");
  const struct {
    const char* name;
    std::string attributes;
  } cases[] = {
      // As glTF-Transform's quantize wrote them.
      {"quantized.gltf", "\"TEXCOORD_1\":3,\"POSITION\":0,\"TEXCOORD_0\":2,\"COLOR_0\":4,\"COLOR_1\":5,\"JOINTS_0\":6,"
                         "\"WEIGHTS_0\":7,\"JOINTS_1\":6,\"WEIGHTS_1\":7"},
      {"reversed.gltf", "\"WEIGHTS_1\":7,\"JOINTS_1\":6,\"WEIGHTS_0\":7,\"JOINTS_0\":6,\"COLOR_1\":5,\"COLOR_0\":4,"
                        "\"TEXCOORD_1\":3,\"TEXCOORD_0\":2,\"POSITION\":0"},
  };
  const std::vector<uint32_t> picture(16, 0xFF00FF00);
  ASSERT_TRUE(kit_harness::WritePng(Path("picture.png"), picture.data(), 4, 4));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameModel(c.name, Document(accessors, primitive(c.attributes), false),
                    Document(accessors, inOrder, false));
  }
}

}  // namespace empty_accessors_test
