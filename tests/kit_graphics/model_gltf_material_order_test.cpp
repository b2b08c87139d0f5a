// The importer numbers a glTF file's materials in the order its walk of the
// file meets them, dropping the ones it never meets; what the kit keeps of
// each material in the file's order (its base colour texture's set and
// transform) must still reach the faces whose primitives name it. The
// files are written here, small: one triangle per primitive, triangle k at
// x = 10k, every material naming its own texture offset.
#include <gtest/gtest.h>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kit_graphics/gltf_test_bytes.h"
#include "kit_graphics/memory_model_reader.h"
#include "platform/graphics/model/gltf/gltf_file.h"
#include "platform/graphics/model/gltf/gltf_material_order.h"
#include "platform/graphics/model/import/model_import.h"

namespace material_order_test {

// A file's structure: each mesh's primitives by the material they name
// (-1 for none), each node's mesh (-1 for none) and children, the scenes'
// root nodes, and the nodes skins and animations reach.
struct Layout {
  std::vector<std::vector<int>> meshes;
  std::vector<int> nodeMesh;
  std::vector<std::vector<int>> children;
  std::vector<std::vector<int>> scenes = {{0}};
  int scene = 0;
  std::vector<int> joints;    // one skin's, when not empty
  std::vector<int> animated;  // one animation's target nodes
  int materials = 0;
  // Material m's base colour texture: its texCoord set, and its offset
  // (m + 1, 0) through KHR_texture_transform.
  std::map<int, int> setOf;
};

std::string List(const std::vector<int>& values) {
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(values[i]);
  return text + "]";
}

std::string GltfOf(const Layout& l) {
  std::string bytes = BytesOf<float>({0, 0, 1, 0, 0, 1});  // TEXCOORD_0
  std::string accessors = "{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC2\"}";
  std::string views = "{\"buffer\":0,\"byteLength\":24}";
  std::string meshes;
  size_t k = 0;
  for (size_t m = 0; m < l.meshes.size(); ++m) {
    meshes += std::string(m > 0 ? "," : "") + "{\"primitives\":[";
    for (size_t p = 0; p < l.meshes[m].size(); ++p, ++k) {
      const float x = 10.0f * float(k);
      views += ",{\"buffer\":0,\"byteOffset\":" + std::to_string(bytes.size()) + ",\"byteLength\":36}";
      bytes += BytesOf<float>({x, 0, 0, x + 1, 0, 0, x, 1, 0});
      accessors += ",{\"bufferView\":" + std::to_string(k + 1) + ",\"componentType\":5126,\"count\":3,"
                   "\"type\":\"VEC3\",\"min\":[" + std::to_string(x) + ",0,0],\"max\":[" + std::to_string(x + 1) +
                   ",1,0]}";
      meshes += std::string(p > 0 ? "," : "") + "{\"attributes\":{\"POSITION\":" + std::to_string(k + 1) +
                ",\"TEXCOORD_0\":0}" +
                (l.meshes[m][p] >= 0 ? ",\"material\":" + std::to_string(l.meshes[m][p]) : "") + "}";
    }
    meshes += "]}";
  }
  std::string nodes;
  for (size_t n = 0; n < l.nodeMesh.size(); ++n) {
    nodes += std::string(n > 0 ? "," : "") + "{";
    std::string members;
    if (l.nodeMesh[n] >= 0) members += "\"mesh\":" + std::to_string(l.nodeMesh[n]);
    if (n < l.children.size() && !l.children[n].empty())
      members += std::string(members.empty() ? "" : ",") + "\"children\":" + List(l.children[n]);
    nodes += members + "}";
  }
  std::string scenes;
  for (size_t s = 0; s < l.scenes.size(); ++s)
    scenes += std::string(s > 0 ? "," : "") + "{\"nodes\":" + List(l.scenes[s]) + "}";
  std::string materials;
  for (int m = 0; m < l.materials; ++m) {
    const auto set = l.setOf.find(m);
    materials += std::string(m > 0 ? "," : "") + "{\"name\":\"m" + std::to_string(m) +
                 "\",\"pbrMetallicRoughness\":{\"baseColorTexture\":{\"index\":0" +
                 (set != l.setOf.end() ? ",\"texCoord\":" + std::to_string(set->second) : "") +
                 ",\"extensions\":{\"KHR_texture_transform\":{\"offset\":[" + std::to_string(m + 1) + ",0]}}}}}";
  }
  std::string rest;
  if (!l.joints.empty()) rest += ",\"skins\":[{\"joints\":" + List(l.joints) + "}]";
  if (!l.animated.empty()) {
    // Each channel's sampler reads one key: time 0, the node where it is.
    bytes += BytesOf<float>({0, 0, 0, 0});
    views += ",{\"buffer\":0,\"byteOffset\":" + std::to_string(bytes.size() - 16) + ",\"byteLength\":16}";
    const std::string view = std::to_string(k + 1);
    accessors += ",{\"bufferView\":" + view + ",\"componentType\":5126,\"count\":1,\"type\":\"SCALAR\","
                 "\"min\":[0],\"max\":[0]},{\"bufferView\":" + view + ",\"componentType\":5126,\"count\":1,"
                 "\"type\":\"VEC3\"}";
    const std::string time = std::to_string(k + 1), value = std::to_string(k + 2);
    std::string channels;
    for (size_t i = 0; i < l.animated.size(); ++i)
      channels += std::string(i > 0 ? "," : "") + "{\"sampler\":0,\"target\":{\"node\":" +
                  std::to_string(l.animated[i]) + ",\"path\":\"translation\"}}";
    rest += ",\"animations\":[{\"samplers\":[{\"input\":" + time + ",\"output\":" + value + "}],\"channels\":[" +
            channels + "]}]";
  }
  return "{\"asset\":{\"version\":\"2.0\"},\"extensionsUsed\":[\"KHR_texture_transform\"],\"scene\":" +
         std::to_string(l.scene) + ",\"scenes\":[" + scenes + "],\"nodes\":[" + nodes + "],\"meshes\":[" + meshes +
         "],\"accessors\":[" + accessors + "],\"bufferViews\":[" + views + "],\"buffers\":[{\"byteLength\":" +
         std::to_string(bytes.size()) + ",\"uri\":\"" + DataUriOf(bytes) +
         "\"}],\"images\":[{\"uri\":\"picture.png\"}],\"textures\":[{\"source\":0}],\"materials\":[" + materials +
         "]" + rest + "}";
}

// Structures the importer numbers out of the file's order, and some it
// keeps.
const struct {
  const char* name;
  Layout layout;
} kLayouts[] = {
    {"in order", {{{0, 1}}, {0}, {}, {{0}}, 0, {}, {}, 2, {}}},
    {"unused materials before the used ones", {{{2, 3}}, {0}, {}, {{0}}, 0, {}, {}, 4, {}}},
    {"unused materials between the used ones", {{{0, 3}}, {0}, {}, {{0}}, 0, {}, {}, 4, {}}},
    {"primitives naming materials backwards", {{{2, 1, 0}}, {0}, {}, {{0}}, 0, {}, {}, 3, {}}},
    {"the scene's nodes meeting meshes backwards", {{{0}, {1}}, {0, 1}, {}, {{1, 0}}, 0, {}, {}, 2, {}}},
    {"a node's children read before its own mesh", {{{0}, {1}}, {0, 1}, {{1}}, {{0}}, 0, {}, {}, 2, {}}},
    {"a deep chain of children", {{{0}, {1}, {2}}, {0, 1, 2}, {{1}, {2}}, {{0}}, 0, {}, {}, 3, {}}},
    {"a child shared by two parents", {{{2}, {0}, {1}}, {1, 2, 0}, {{2}, {2}}, {{0, 1}}, 0, {}, {}, 3, {}}},
    {"a mesh placed twice", {{{1}, {0}}, {1, 0, 1}, {}, {{2, 1, 0}}, 0, {}, {}, 2, {}}},
    {"a primitive naming no material", {{{-1, 1}}, {0}, {}, {{0}}, 0, {}, {}, 2, {}}},
    {"the second scene chosen", {{{0}, {1}}, {0, 1}, {}, {{0}, {1, 0}}, 1, {}, {}, 2, {}}},
    {"a skin's joint outside the scene", {{{1}, {0}}, {0, 1}, {}, {{0}}, 0, {1}, {}, 2, {}}},
    {"an animation's node outside the scene", {{{1}, {0}}, {0, 1}, {}, {{0}}, 0, {}, {1}, 2, {}}},
};

std::vector<std::string> ImporterMaterialNames(const std::string& gltf) {
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFileFromMemory(gltf.data(), gltf.size(), 0, "gltf");
  std::vector<std::string> names;
  if (scene == nullptr) {
    ADD_FAILURE() << importer.GetErrorString();
    return names;
  }
  for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
    aiString name;
    scene->mMaterials[i]->Get(AI_MATKEY_NAME, name);
    names.push_back(name.C_Str());
  }
  return names;
}

// The kit's reckoning of the importer's numbers, held to the importer
// itself: each material it makes holds the file's material the kit says,
// its default one last.
void ExpectTheImportersOrder(const std::string& gltf) {
  GltfFile file;
  ASSERT_EQ(file.Read(std::make_shared<const std::string>(gltf), false), "");
  const std::vector<std::optional<size_t>> order = GltfMaterialsAsImported(file);
  const std::vector<std::string> names = ImporterMaterialNames(gltf);
  ASSERT_EQ(order.size(), names.size());
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    ASSERT_TRUE(order[i].has_value()) << i;
    EXPECT_EQ(names[i], "m" + std::to_string(*order[i])) << i;
  }
  EXPECT_FALSE(order.back().has_value());
}

TEST(GltfMaterialOrder, TheKitNumbersMaterialsAsTheImporterDoes) {
  for (const auto& c : kLayouts) {
    SCOPED_TRACE(c.name);
    ExpectTheImportersOrder(GltfOf(c.layout));
  }
}

// Forests of nodes drawn at random (each node a child of at most one
// earlier node, so no cycle), meshes and materials shared at random.
TEST(GltfMaterialOrder, RandomStructuresAreNumberedAsTheImporterDoes) {
  std::mt19937 random(88);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    Layout l;
    l.materials = 1 + int(random() % 6);
    const int meshes = 1 + int(random() % 5), nodes = 1 + int(random() % 7);
    l.meshes.resize(size_t(meshes));
    for (auto& mesh : l.meshes)
      for (int p = 0, n = 1 + int(random() % 3); p < n; ++p)
        mesh.push_back(int(random() % unsigned(l.materials + 1)) - 1);
    l.children.resize(size_t(nodes));
    l.scenes = {{}};
    for (int n = 0; n < nodes; ++n) {
      l.nodeMesh.push_back(int(random() % unsigned(meshes + 1)) - 1);
      const int parent = n > 0 ? int(random() % unsigned(n + 1)) - 1 : -1;
      if (parent >= 0) l.children[size_t(parent)].push_back(n);
      else if (random() % 4 != 0) l.scenes[0].insert(l.scenes[0].begin() + long(random() % (l.scenes[0].size() + 1)), n);
    }
    if (random() % 3 == 0) l.joints.push_back(int(random() % unsigned(nodes)));
    if (random() % 3 == 0) l.animated.push_back(int(random() % unsigned(nodes)));
    ExpectTheImportersOrder(GltfOf(l));
  }
}

// The u each triangle's first corner reads: the offset (m + 1) of the file
// material m its primitive names, 0 for none; triangle k found at x = 10k.
std::map<int, float> FirstCornerUByTriangle(const ModelMesh& mesh) {
  std::map<int, float> u;
  for (const ModelTriangle& t : mesh.triangles)
    for (uint32_t corner : t.index) {
      const ModelVertex& v = mesh.vertices[corner];
      if (v.y == 0 && int(v.x) % 10 == 0) u[int(v.x) / 10] = v.u;
    }
  return u;
}

// A mesh only a skin or an animation reaches is read but draws nothing
// (and, taken out before the importer's steps, is not lost to them).
TEST(GltfMaterialOrder, EachFaceReadsTheTransformOfTheMaterialItsPrimitiveNames) {
  for (const auto& c : kLayouts) {
    SCOPED_TRACE(c.name);
    MemoryModelReader reader;
    reader.files["m/model.gltf"] = GltfOf(c.layout);
    ModelMesh mesh;
    std::string error;
    ASSERT_TRUE(ImportModel("m/model.gltf", &reader, &mesh, &error)) << error;
    std::map<int, float> expected;
    int k = 0;
    for (const auto& primitives : c.layout.meshes)
      for (int material : primitives) expected[k++] = float(material + 1);
    // A mesh no node places draws nothing; one placed twice draws twice alike.
    std::map<int, float> drawn = FirstCornerUByTriangle(mesh);
    for (const auto& [triangle, u] : drawn) EXPECT_EQ(u, expected[triangle]) << "triangle " << triangle;
    EXPECT_FALSE(drawn.empty());
  }
}

// A file whose scene places none of the meshes the importer reads is
// refused in the kit's words.
TEST(GltfMaterialOrder, AFileWhoseScenePlacesNoMeshIsRefused) {
  for (const Layout& l : {Layout{{{0}}, {0, -1}, {}, {{1}}, 0, {0}, {}, 1, {}},
                          Layout{{{0}}, {0}, {}, {{}}, 0, {}, {0}, 1, {}}}) {
    MemoryModelReader reader;
    reader.files["m/model.gltf"] = GltfOf(l);
    ModelMesh mesh;
    std::string error;
    EXPECT_FALSE(ImportModel("m/model.gltf", &reader, &mesh, &error));
    EXPECT_EQ(error, "its scene places none of its meshes");
  }
}

// A set the mesh lacks is said naming the material as the file numbers it.
TEST(GltfMaterialOrder, ANoteNamesTheMaterialByTheFilesNumber) {
  Layout l{{{3, 1}}, {0}, {}, {{0}}, 0, {}, {}, 4, {{3, 1}}};
  MemoryModelReader reader;
  reader.files["m/model.gltf"] = GltfOf(l);
  ModelMesh mesh;
  std::string error;
  ASSERT_TRUE(ImportModel("m/model.gltf", &reader, &mesh, &error)) << error;
  EXPECT_EQ(mesh.notes, std::vector<std::string>{"material 3's base colour texture reads TEXCOORD_1, which its mesh "
                                                 "does not have; it is drawn from TEXCOORD_0"});
  EXPECT_EQ(FirstCornerUByTriangle(mesh), (std::map<int, float>{{0, 4.0f}, {1, 2.0f}}));
}

}  // namespace material_order_test
