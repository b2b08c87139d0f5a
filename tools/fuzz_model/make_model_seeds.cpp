// Writes seed inputs for the model fuzz target into <folder>/corpus: the
// demo backdrop as OBJ and as binary glTF, a small text glTF with its buffer
// inline, and a small DirectX .x text file (which the kit refuses: the
// importer library's reader of that format leaks on damaged files).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/demo_data/demo_backdrop_model.h"

namespace {

namespace fs = std::filesystem;

bool Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

// One triangle: three positions (36 bytes) and three 16-bit indices, as a
// base64 data URI.
constexpr const char* kTextGltf =
    "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],"
    "\"nodes\":[{\"mesh\":0,\"translation\":[1,0,0]}],"
    "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0},\"indices\":1,\"material\":0}]}],"
    "\"materials\":[{\"pbrMetallicRoughness\":{\"baseColorFactor\":[1,0,0,1]}}],"
    "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\","
    "\"min\":[0,0,0],\"max\":[1,1,0]},"
    "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}],"
    "\"bufferViews\":[{\"buffer\":0,\"byteOffset\":0,\"byteLength\":36},"
    "{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}],"
    "\"buffers\":[{\"byteLength\":42,\"uri\":\"data:application/octet-stream;base64,"
    "AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAABAAIA\"}]}";

constexpr const char* kTextX =
    "xof 0303txt 0032\n"
    "Material red { 1.0;0.0;0.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; }\n"
    "Frame root {\n"
    " FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.5,0.0,0.0,1.0;; }\n"
    " Mesh tri {\n"
    "  4; 0.0;0.0;0.0;, 1.0;0.0;0.0;, 1.0;1.0;0.0;, 0.0;1.0;0.0;;\n"
    "  1; 4;0,1,2,3;;\n"
    "  MeshMaterialList { 1; 1; 0;; {red} }\n"
    "  MeshNormals { 1; 0.0;0.0;-1.0;; 1; 4;0,0,0,0;; }\n"
    "  MeshTextureCoords { 4; 0.0;1.0;, 1.0;1.0;, 1.0;0.0;, 0.0;0.0;; }\n"
    " }\n"
    "}\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_model_seeds FOLDER\n");
    return 2;
  }
  const fs::path corpus = fs::path(argv[1]) / "corpus";
  const std::vector<uint8_t> obj = WriteBackdropObj("backdrop.mtl");
  std::vector<uint8_t> glb;
  std::string error;
  if (!WriteBackdropGlb(&glb, &error)) {
    std::fprintf(stderr, "make_model_seeds: %s\n", error.c_str());
    return 1;
  }
  const bool ok = Write(corpus / "backdrop.obj", std::string(obj.begin(), obj.end())) &&
                  Write(corpus / "backdrop.glb", std::string(glb.begin(), glb.end())) &&
                  Write(corpus / "triangle.gltf", kTextGltf) && Write(corpus / "refused.x", kTextX);
  if (!ok) std::fprintf(stderr, "make_model_seeds: cannot write into %s\n", corpus.c_str());
  return ok ? 0 : 1;
}
