// libFuzzer target: the model importer on arbitrary bytes, served as one
// file named by what the bytes start with (.glb, .gltf, .x, else .obj) and
// read through the same stream IO as a real load; the same bytes are every
// material library (.mtl) the model names, so that one input holding an
// OBJ's statements and an MTL's reaches both readers; every other file the
// model names is missing. An import must fail with a reason and an empty
// mesh, or give triangles whose indices and materials are all in range.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/graphics/model/import/model_import.h"
#include "tools/fuzz_model/fuzz_model_name.h"
#include "tools/fuzz_model/one_model_file_reader.h"

namespace {

class FuzzModelReader final : public ModelFileReader {
 public:
  FuzzModelReader(const char* name, std::string bytes) : model_(name, bytes), bytes_(std::move(bytes)) {}
  bool Exists(const std::string& path) override { return IsMaterialLibrary(path) || model_.Exists(path); }
  ModelReadResult Read(const std::string& path, size_t limit, std::string* bytes) override {
    if (!IsMaterialLibrary(path)) return model_.Read(path, limit, bytes);
    if (bytes_.size() > limit) return ModelReadResult::TooLarge;
    *bytes = bytes_;
    return ModelReadResult::Ok;
  }

 private:
  static bool IsMaterialLibrary(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".mtl") == 0;
  }
  OneModelFileReader model_;
  std::string bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* name = FuzzModelNameFor(data, size);
  FuzzModelReader reader(name, std::string(reinterpret_cast<const char*>(data), size));
  ModelMesh mesh;
  std::string error;
  if (!ImportModel(name, &reader, &mesh, &error)) {
    if (error.empty() || !mesh.vertices.empty() || !mesh.triangles.empty()) abort();
    return 0;
  }
  if (mesh.triangles.empty() || mesh.triangles.size() > kKitModelMaxTriangles) abort();
  for (const ModelTriangle& t : mesh.triangles) {
    if (t.material >= mesh.materials.size()) abort();
    for (uint32_t index : t.index)
      if (index >= mesh.vertices.size()) abort();
  }
  for (const ModelMaterial& m : mesh.materials)
    if (m.embeddedPicture >= int(mesh.embedded.size())) abort();
  return 0;
}
