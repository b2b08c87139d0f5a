#include "platform/graphics/model/kit_model.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "platform/graphics/model/import/model_import.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"

namespace {

// The shortest digits that read back as the same float, so that a value
// just past the bound never prints as the bound itself.
std::string ShortestFloat(float value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

// A model far enough out that its corners, scaled and viewed, would near the
// float range's end is refused before its textures are read.
bool CoordinatesInRange(const ModelMesh& mesh, std::string* error) {
  for (const ModelVertex& v : mesh.vertices) {
    for (const float c : {v.x, v.y, v.z}) {
      if (std::fabs(c) <= kKitModelMaxCoordinate) continue;
      *error = !std::isfinite(c) ? std::string("a vertex's position is not a finite number")
                                 : "a vertex lies " + ShortestFloat(std::fabs(c)) + " out on an axis, past the " +
                                       ShortestFloat(kKitModelMaxCoordinate) + " a coordinate may reach";
      return false;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<KitModel> KitModel::Load(const std::string& path) {
  KitStreamModelReader reader;
  ModelFileSet files(&reader, kKitModelMaxInputBytes, path);
  // The refusal and the notes name the model alike.
  const std::string& label = files.label();
  ModelMesh mesh;
  std::string error;
  if (!ImportModel(&files, &mesh, &error) || !CoordinatesInRange(mesh, &error)) {
    std::fprintf(stderr, "model %s: %s\n", label.c_str(), error.c_str());
    return nullptr;
  }
  for (const std::string& note : mesh.notes) std::fprintf(stderr, "model %s: %s\n", label.c_str(), note.c_str());
  ModelTextures textures = LoadModelTextures(mesh, &files);
  return std::unique_ptr<KitModel>(new KitModel(std::move(mesh), std::move(textures), label));
}

namespace {

// The importer gives each corner of each face a vertex of its own. Corners
// alike in every field and in their triangle's material become one vertex,
// so that a draw views, projects and colours each point once, not once for
// each triangle naming it; one point named by triangles of two materials
// stays two vertices, each with its material's colour. The model looks the
// same. Returns the material of each vertex.
std::vector<uint32_t> ShareVertices(ModelMesh* mesh) {
  struct Key {
    uint32_t bits[sizeof(ModelVertex) / sizeof(uint32_t)];
    uint32_t material;
    bool operator==(const Key& other) const { return std::memcmp(this, &other, sizeof(Key)) == 0; }
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      uint64_t h = 1469598103934665603ull;  // FNV-1a over the words
      for (uint32_t word : key.bits) h = (h ^ word) * 1099511628211ull;
      return size_t((h ^ key.material) * 1099511628211ull);
    }
  };
  static_assert(sizeof(ModelVertex) % sizeof(uint32_t) == 0 && sizeof(Key) == sizeof(ModelVertex) + 4);
  std::vector<ModelVertex> shared;
  std::vector<uint32_t> material;
  std::unordered_map<Key, uint32_t, KeyHash> index;
  index.reserve(mesh->vertices.size());
  for (ModelTriangle& t : mesh->triangles) {
    for (uint32_t& corner : t.index) {
      Key key;
      std::memcpy(key.bits, &mesh->vertices[corner], sizeof key.bits);
      key.material = t.material;
      const auto [found, added] = index.try_emplace(key, uint32_t(shared.size()));
      if (added) {
        shared.push_back(mesh->vertices[corner]);
        material.push_back(t.material);
      }
      corner = found->second;
    }
  }
  // Vertices no triangle names are dropped: nothing draws them.
  mesh->vertices = std::move(shared);
  return material;
}
}  // namespace

KitModel::KitModel(ModelMesh&& mesh, ModelTextures&& textures, std::string label)
    : mesh_(std::move(mesh)),
      textures_(std::move(textures)),
      vertexMaterial_(ShareVertices(&mesh_)),
      label_(std::move(label)) {
  materialVertexAlpha_.assign(mesh_.materials.size(), false);
  for (size_t i = 0; i < mesh_.vertices.size(); ++i)
    if (mesh_.vertices[i].a < 1.0f) materialVertexAlpha_[vertexMaterial_[i]] = true;
  // From the decoded pixels, which a picture holds until it is first drawn.
  std::unordered_map<KitPicture*, ModelPictureMean> means;
  materialMean_.resize(mesh_.materials.size());
  for (size_t i = 0; i < mesh_.materials.size() && i < textures_.ofMaterial.size(); ++i) {
    KitPicture* picture = textures_.ofMaterial[i];
    if (picture == nullptr) continue;
    const auto [found, added] = means.try_emplace(picture);
    if (added) found->second = MeanOfPicture(picture->SoftPixels(true, false));
    materialMean_[i] = found->second;
  }
}

KitModel* KitFindModel(KitHandle handle) { return KitFindHandleAs<KitModel>(handle); }
