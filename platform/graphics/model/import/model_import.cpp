#include "platform/graphics/model/import/model_import.h"

#include <assimp/BaseImporter.h>
#include <assimp/GltfMaterial.h>
#include <assimp/Importer.hpp>
#include <assimp/importerdesc.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/graphics/model/gltf/gltf_texture_transform.h"
#include "platform/graphics/model/import/gltf_preparation.h"
#include "platform/graphics/model/import/model_format.h"
#include "platform/graphics/model/import/model_io_bridge.h"
#include "platform/graphics/model/obj/obj_index_check.h"
#include "platform/graphics/model/obj/obj_materials.h"

namespace {

// The importers kept, by the name the library gives them; every other one
// is taken out of the importer before it reads, so that no file (whatever
// its name says) reaches a format outside this table.
constexpr const char* kImportersKept[] = {
    "Wavefront Object Importer",
    "glTF2 Importer",
};

bool ImporterIsKept(const aiImporterDesc* desc) {
  if (desc == nullptr || desc->mName == nullptr) return false;
  for (const char* name : kImportersKept)
    if (std::strcmp(desc->mName, name) == 0) return true;
  return false;
}

void KeepOnlyModelImporters(Assimp::Importer& importer) {
  for (size_t i = importer.GetImporterCount(); i-- > 0;) {
    if (ImporterIsKept(importer.GetImporterInfo(i))) continue;
    // Unregistering hands the importer back to its caller.
    std::unique_ptr<Assimp::BaseImporter> dropped(importer.GetImporter(i));
    if (importer.UnregisterLoader(dropped.get()) != aiReturn_SUCCESS) dropped.release();
  }
}

// Triangles only (points and lines are sorted into meshes of their own,
// which the flattening skips; left in, so that the steps never remove
// every mesh: a file of no triangles at all is refused before it is read),
// one flat list with the
// node transforms applied, normals where the file has none, the kit's
// left-handed axes and top-left texture coordinates, and every index
// checked by the library as well as below.
constexpr unsigned kImportSteps = aiProcess_Triangulate | aiProcess_SortByPType | aiProcess_PreTransformVertices |
                                  aiProcess_GenSmoothNormals | aiProcess_MakeLeftHanded | aiProcess_FlipUVs |
                                  aiProcess_ValidateDataStructure;

// "*N" names the N-th embedded texture; any other name may be the file name
// an embedded texture carries. -1 for none.
int EmbeddedIndexOf(const aiScene& scene, const char* name) {
  if (name[0] == '*') {
    unsigned long index = 0;
    const char* p = name + 1;
    if (*p == '\0') return -1;
    for (; *p != '\0'; ++p) {
      if (*p < '0' || *p > '9') return -1;
      index = index * 10 + unsigned(*p - '0');
      if (index >= scene.mNumTextures) return -1;
    }
    return int(index);
  }
  return scene.GetEmbeddedTextureAndIndex(name).second;
}

void CopyEmbeddedPicture(const aiTexture& texture, ModelEmbeddedPicture* out) {
  if (texture.pcData == nullptr) return;
  if (texture.mHeight == 0) {
    // Encoded: mWidth is the byte count.
    out->encoded.assign(reinterpret_cast<const char*>(texture.pcData), texture.mWidth);
    return;
  }
  out->width = int(texture.mWidth);
  out->height = int(texture.mHeight);
  out->argb.resize(size_t(texture.mWidth) * texture.mHeight);
  for (size_t i = 0; i < out->argb.size(); ++i) {
    const aiTexel& t = texture.pcData[i];
    out->argb[i] = uint32_t(t.a) << 24 | uint32_t(t.r) << 16 | uint32_t(t.g) << 8 | t.b;
  }
}

// A mode the library has no name for repeats, as a glTF sampler's default.
ModelTextureWrap TextureWrapOf(aiTextureMapMode mode) {
  switch (mode) {
    case aiTextureMapMode_Clamp:
    case aiTextureMapMode_Decal:
      return ModelTextureWrap::ClampToEdge;
    case aiTextureMapMode_Mirror:
      return ModelTextureWrap::MirroredRepeat;
    default:
      return ModelTextureWrap::Repeat;
  }
}

// glTF names its alpha mode (OPAQUE when the file says none, which the
// library then states); a format without one (OBJ) keeps the see-through
// rule. A cutoff that is not a number is taken as glTF's default.
void ImportAlphaMode(const aiMaterial& material, ModelMaterial* m) {
  aiString mode;
  if (material.Get(AI_MATKEY_GLTF_ALPHAMODE, mode) != AI_SUCCESS) return;
  if (std::strcmp(mode.C_Str(), "MASK") == 0) {
    m->alphaMode = ModelAlphaMode::Mask;
    float cutoff = 0.5f;
    if (material.Get(AI_MATKEY_GLTF_ALPHACUTOFF, cutoff) == AI_SUCCESS && cutoff == cutoff) m->alphaCutoff = cutoff;
  } else if (std::strcmp(mode.C_Str(), "BLEND") != 0) {
    m->alphaMode = ModelAlphaMode::Opaque;
  }
}

float Unit(float value) { return value > 1.0f ? 1.0f : (value < 0.0f || value != value ? 0.0f : value); }

void ImportMaterial(const aiScene& scene, const aiMaterial& material, std::vector<int>* embeddedSlots,
                    ModelMesh* out) {
  ModelMaterial m;
  aiColor4D colour(1, 1, 1, 1);
  if (material.Get(AI_MATKEY_COLOR_DIFFUSE, colour) != AI_SUCCESS) material.Get(AI_MATKEY_BASE_COLOR, colour);
  float opacity = colour.a;
  material.Get(AI_MATKEY_OPACITY, opacity);
  m.red = Unit(colour.r);
  m.green = Unit(colour.g);
  m.blue = Unit(colour.b);
  m.alpha = Unit(opacity);
  aiString texture;
  aiTextureMapMode wrap[2] = {aiTextureMapMode_Wrap, aiTextureMapMode_Wrap};
  if (material.GetTexture(aiTextureType_DIFFUSE, 0, &texture, nullptr, nullptr, nullptr, nullptr, wrap) !=
          AI_SUCCESS &&
      material.GetTexture(aiTextureType_BASE_COLOR, 0, &texture, nullptr, nullptr, nullptr, nullptr, wrap) !=
          AI_SUCCESS) {
    texture.Clear();
  }
  m.wrapU = TextureWrapOf(wrap[0]);
  m.wrapV = TextureWrapOf(wrap[1]);
  ImportAlphaMode(material, &m);
  if (texture.length > 0) {
    const int embedded = EmbeddedIndexOf(scene, texture.C_Str());
    if (embedded >= 0) {
      int& slot = (*embeddedSlots)[size_t(embedded)];
      if (slot < 0) {
        slot = int(out->embedded.size());
        out->embedded.emplace_back();
        CopyEmbeddedPicture(*scene.mTextures[embedded], &out->embedded.back());
      }
      m.embeddedPicture = slot;
    } else if (texture.C_Str()[0] != '*') {
      m.textureFile = texture.C_Str();
    }
  }
  out->materials.push_back(std::move(m));
}

// The texture coordinates a mesh's material reads (a glTF material's set,
// else the first), or null; the note for a set the mesh lacks, once a
// material, in *notes.
const aiVector3D* MaterialCoordinates(const aiMesh& mesh, const GltfBaseColourCoordinates* map,
                                      std::set<uint32_t>* noted, std::vector<std::string>* notes) {
  if (map == nullptr || map->set == 0) return mesh.mTextureCoords[0];
  if (map->set < AI_MAX_NUMBER_OF_TEXTURECOORDS && mesh.mTextureCoords[map->set] != nullptr)
    return mesh.mTextureCoords[map->set];
  if (noted->insert(mesh.mMaterialIndex).second)
    notes->push_back("material " + std::to_string(map->material) + "'s base colour texture reads TEXCOORD_" +
                     std::to_string(map->set) + ", which its mesh does not have; it is drawn from TEXCOORD_0");
  return mesh.mTextureCoords[0];
}

// coordinates: where each glTF material's texture reads, by the importer's
// material numbers (none for OBJ).
bool FlattenMeshes(const aiScene& scene, const std::vector<GltfBaseColourCoordinates>& coordinates, ModelMesh* out,
                   std::vector<std::string>* notes, std::string* error) {
  size_t triangles = 0;
  for (unsigned i = 0; i < scene.mNumMeshes; ++i) {
    const aiMesh* mesh = scene.mMeshes[i];
    if (mesh != nullptr && (mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) != 0) triangles += mesh->mNumFaces;
  }
  if (triangles == 0) {
    *error = kModelHoldsNoTriangles;
    return false;
  }
  if (triangles > kKitModelMaxTriangles) {
    *error = std::to_string(triangles) + " triangles, over the " + std::to_string(kKitModelMaxTriangles) + " allowed";
    return false;
  }
  out->triangles.reserve(triangles);
  std::set<uint32_t> noted;
  for (unsigned i = 0; i < scene.mNumMeshes; ++i) {
    const aiMesh* mesh = scene.mMeshes[i];
    if (mesh == nullptr || (mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) == 0) continue;
    if (mesh->mMaterialIndex >= out->materials.size()) {
      *error = "a mesh names material " + std::to_string(mesh->mMaterialIndex) + " of " +
               std::to_string(out->materials.size());
      return false;
    }
    const size_t base = out->vertices.size();
    const GltfBaseColourCoordinates* map =
        mesh->mMaterialIndex < coordinates.size() ? &coordinates[mesh->mMaterialIndex] : nullptr;
    const aiVector3D* uv = MaterialCoordinates(*mesh, map, &noted, notes);
    const bool transformed = uv != nullptr && map != nullptr && !map->transform.IsIdentity();
    const aiColor4D* colour = mesh->mColors[0];
    for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
      ModelVertex vertex;
      vertex.x = mesh->mVertices[v].x;
      vertex.y = mesh->mVertices[v].y;
      vertex.z = mesh->mVertices[v].z;
      if (mesh->mNormals != nullptr) {
        vertex.nx = mesh->mNormals[v].x;
        vertex.ny = mesh->mNormals[v].y;
        vertex.nz = mesh->mNormals[v].z;
      }
      if (uv != nullptr) {
        vertex.u = uv[v].x;
        vertex.v = uv[v].y;
      }
      if (transformed) {
        map->transform.Apply(vertex.u, vertex.v, &vertex.u, &vertex.v);
        if (!std::isfinite(vertex.u) || !std::isfinite(vertex.v)) {
          *error = "material " + std::to_string(map->material) +
                   "'s texture transform takes texture coordinates past the float range";
          return false;
        }
      }
      if (colour != nullptr) {
        vertex.r = Unit(colour[v].r);
        vertex.g = Unit(colour[v].g);
        vertex.b = Unit(colour[v].b);
        vertex.a = Unit(colour[v].a);
      }
      out->vertices.push_back(vertex);
    }
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
      const aiFace& face = mesh->mFaces[f];
      if (face.mNumIndices != 3) continue;  // a point or line the sort left in a mixed mesh
      ModelTriangle t;
      t.material = mesh->mMaterialIndex;
      for (int k = 0; k < 3; ++k) {
        if (face.mIndices[k] >= mesh->mNumVertices) {
          *error = "a face names vertex " + std::to_string(face.mIndices[k]) + " of " +
                   std::to_string(mesh->mNumVertices);
          return false;
        }
        t.index[k] = uint32_t(base + face.mIndices[k]);
      }
      out->triangles.push_back(t);
    }
  }
  return true;
}

// Why the model file itself cannot be read, in the kit's words.
std::string ModelFileRefusal(ModelReadResult result, ModelFileSet* files) {
  switch (result) {
    case ModelReadResult::Ok:
      return "";
    case ModelReadResult::Missing:
      return "there is no such file";
    case ModelReadResult::Failed:
      return "the file cannot be read";
    case ModelReadResult::TooLarge:
      break;
  }
  const std::optional<uint64_t> size = files->SizeOf(files->modelPath());
  std::string reason = (size ? "the file is " + std::to_string(*size) + " bytes," : std::string("the file is")) +
                       " over the " + std::to_string(files->budget() >> 20) + " MiB (" +
                       std::to_string(files->budget()) + " bytes) of input a model may read";
  // A .glb holds every picture it names; a .gltf beside its files reads
  // only the pictures its materials draw.
  if (files->format() == ModelFormat::BinaryGltf)
    reason += "; the same model as a .gltf with its buffers and pictures in files of their own counts only the "
              "pictures drawn";
  return reason;
}

// What the kit knows of a model before the importer reads it.
struct ModelPreparation {
  ModelIOSystem::Checks checks;
  std::vector<std::string> notes;
  // Where each glTF material's base colour texture reads its coordinates,
  // by the importer's material numbers.
  std::vector<GltfBaseColourCoordinates> coordinates;
};

// The model file read once, its format decided once, and judged (and for
// glTF rewritten) by that format's reader before the importer sees it.
std::string PrepareModel(ModelFileSet* files, ModelPreparation* out) {
  ModelReadResult result = ModelReadResult::Failed;
  std::shared_ptr<const std::string> bytes = files->ReadModel(&result);
  if (bytes == nullptr) return ModelFileRefusal(result, files);
  switch (files->format()) {
    case ModelFormat::Obj: {
      // The material libraries are judged as the importer opens them, and
      // told which materials the faces draw.
      out->checks.related = [drawn = ObjMaterialsDrawnBy(*bytes)](const std::string& library,
                                                                  const std::string& libraryBytes) {
        return ObjMaterialLibraryReading(library, libraryBytes, drawn);
      };
      size_t triangles = 0;
      std::string reason = ObjFileRefusal(*bytes, kKitModelMaxTriangles, &triangles);
      return reason.empty() && triangles == 0 ? kModelHoldsNoTriangles : reason;
    }
    case ModelFormat::Gltf:
    case ModelFormat::BinaryGltf:
      return PrepareGltf(std::move(bytes), files, &out->notes, &out->coordinates);
    case ModelFormat::Unknown:
      break;
  }
  return std::string("its name and first bytes are of no format the kit reads (") + ModelFormatsRead() + ")";
}

// The meshes no node places (a glTF's, read for a skin's joint or an
// animation's node outside the scene) taken out of the scene, the nodes'
// mesh numbers renumbered: the step that applies the node transforms drops
// them without freeing their faces. False when no node places any mesh.
bool DropMeshesNoNodePlaces(aiScene* scene) {
  std::vector<bool> placed(scene->mNumMeshes, false);
  std::vector<aiNode*> nodes;
  for (std::vector<aiNode*> walk{scene->mRootNode}; !walk.empty();) {
    aiNode* node = walk.back();
    walk.pop_back();
    if (node == nullptr) continue;
    nodes.push_back(node);
    for (unsigned i = 0; i < node->mNumMeshes; ++i)
      if (node->mMeshes[i] < scene->mNumMeshes) placed[node->mMeshes[i]] = true;
    walk.insert(walk.end(), node->mChildren, node->mChildren + node->mNumChildren);
  }
  std::vector<unsigned> renumbered(scene->mNumMeshes, 0);
  unsigned kept = 0;
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
    if (!placed[m]) {
      delete scene->mMeshes[m];
      continue;
    }
    renumbered[m] = kept;
    scene->mMeshes[kept++] = scene->mMeshes[m];
  }
  if (kept == scene->mNumMeshes) return true;
  scene->mNumMeshes = kept;
  for (aiNode* node : nodes)
    for (unsigned i = 0; i < node->mNumMeshes; ++i) node->mMeshes[i] = renumbered[node->mMeshes[i]];
  return kept > 0;
}

// The library's scene of the file (owned by the importer), or null with the
// reason in *error.
// A file the check refused is a refusal even when the library goes on
// without it (as it does without a material library). *io is the
// importer's file system, which the importer owns.
const aiScene* ReadScene(Assimp::Importer& importer, ModelFileSet* fileSet, ModelIOSystem::Checks checks,
                         std::string* error, const ModelIOSystem** io) {
  KeepOnlyModelImporters(importer);
  // The importer owns its file system and deletes it.
  auto* files = new ModelIOSystem(fileSet, checks);
  importer.SetIOHandler(files);
  *io = files;
  // Read and checked first, the steps after: as one call runs them, with
  // the meshes no node places dropped in between.
  const aiScene* scene = importer.ReadFile(fileSet->modelPath(), aiProcess_ValidateDataStructure);
  if (scene != nullptr && files->refusal().empty()) {
    if (!DropMeshesNoNodePlaces(const_cast<aiScene*>(scene))) {
      *error = "its scene places none of its meshes";
      return nullptr;
    }
    scene = importer.ApplyPostProcessing(kImportSteps & ~unsigned(aiProcess_ValidateDataStructure));
  }
  if (scene == nullptr || !files->refusal().empty()) {
    *error = !files->refusal().empty() ? files->refusal() : importer.GetErrorString();
    if (error->empty()) *error = "the importer gave no scene";
    return nullptr;
  }
  return scene;
}

// Texture names as the model gives them (the set finds the files), an
// OBJ's texture beside the material library that names it when it is
// there.
void ResolveTextureNames(const aiScene& scene, const ModelIOSystem& io, ModelFileSet* files, ModelMesh* out) {
  const bool obj = files->format() == ModelFormat::Obj;
  if (obj) {
    ObjModelPlace place;
    place.folderInModel = [&](const std::string& library) { return files->FolderInModelOf(library); };
    // The set folds a joined name back inside the model's folder.
    place.exists = [&](const std::string& name) { return files->Exists(files->PathOf(name)); };
    std::vector<ObjLibraryMaterials> libraries;
    for (const std::string& library : io.related()) {
      const auto names = io.names().find(library);
      if (names != io.names().end()) libraries.push_back({library, names->second});
    }
    const std::map<std::string, std::string> folders = ObjMaterialFolders(libraries, place);
    for (size_t i = 0; i < out->materials.size() && i < scene.mNumMaterials; ++i) {
      std::string& texture = out->materials[i].textureFile;
      aiString name;
      if (texture.empty() || scene.mMaterials[i] == nullptr ||
          scene.mMaterials[i]->Get(AI_MATKEY_NAME, name) != AI_SUCCESS)
        continue;
      const auto found = folders.find(name.C_Str());
      if (found != folders.end()) texture = ObjTextureName(found->second, texture, place);
    }
    for (const std::string& missing : ObjMissingLibraries(files->modelPath(), io.missing()))
      out->notes.push_back(ObjMissingLibraryNote(missing));
  }
  out->notes.insert(out->notes.end(), io.notes().begin(), io.notes().end());
}

}  // namespace

const char* ModelFormatsRead() { return "Wavefront OBJ (with MTL), glTF 2.0 (.gltf, .glb)"; }

bool ImporterGivesScene(const std::string& path, ModelFileReader* reader, std::string* error) {
  ModelFileSet files(reader, kKitModelMaxInputBytes, path);
  // The format, which the file system's guard against a model read as its
  // own material library goes by.
  ModelReadResult read = ModelReadResult::Failed;
  files.ReadModel(&read);
  Assimp::Importer importer;
  KeepOnlyModelImporters(importer);
  importer.SetIOHandler(new ModelIOSystem(&files, ModelIOSystem::Checks{}));
  if (importer.ReadFile(path, kImportSteps) != nullptr) return true;
  *error = importer.GetErrorString();
  return false;
}

bool ImportModel(const std::string& path, ModelFileReader* reader, ModelMesh* out, std::string* error) {
  ModelFileSet files(reader, kKitModelMaxInputBytes, path);
  return ImportModel(&files, out, error);
}

bool ImportModel(ModelFileSet* fileSet, ModelMesh* out, std::string* error) {
  *out = ModelMesh{};
  ModelPreparation prepared;
  *error = PrepareModel(fileSet, &prepared);
  if (!error->empty()) return false;
  Assimp::Importer importer;
  const ModelIOSystem* io = nullptr;
  const aiScene* scene = ReadScene(importer, fileSet, prepared.checks, error, &io);
  if (scene == nullptr) return false;
  std::vector<int> embeddedSlots(scene->mNumTextures, -1);
  for (unsigned i = 0; i < scene->mNumMaterials; ++i) {
    if (scene->mMaterials[i] != nullptr) {
      ImportMaterial(*scene, *scene->mMaterials[i], &embeddedSlots, out);
    } else {
      out->materials.emplace_back();
    }
  }
  if (!FlattenMeshes(*scene, prepared.coordinates, out, &prepared.notes, error)) {
    *out = ModelMesh{};
    return false;
  }
  out->notes = std::move(prepared.notes);
  ResolveTextureNames(*scene, *io, fileSet, out);
  return true;
}
