// Vertex colours held as integers: the importer scales four components
// itself but reads three four at a time (each corner's colour shifted, no
// alpha), so the kit makes floats of them all; a sparse colour, which the
// kit does not rewrite, loads when it has four components and is refused
// by name when it has three. The files are written here, small.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "kit_graphics/gltf_test_bytes.h"
#include "kit_graphics/memory_model_reader.h"
#include "platform/graphics/model/import/model_import.h"

namespace {

// The unit triangle coloured red, green and blue in unsigned bytes, with
// the second corner's colour replaced by grey through sparse values when
// asked.
std::string ColouredTriangle(int components, bool sparse) {
  const std::string colours = components == 4 ? std::string("\xFF\0\0\xFF\0\xFF\0\xFF\0\0\xFF\xFF", 12)
                                              : std::string("\xFF\0\0\0\xFF\0\0\0\xFF", 9);
  const std::string grey = components == 4 ? std::string("\x80\x80\x80\xFF", 4) : std::string("\x80\x80\x80", 3);
  const std::string bytes = BytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) + colours + std::string("\x01", 1) + grey;
  const size_t at = 36 + colours.size();
  const std::string type = components == 4 ? "VEC4" : "VEC3";
  return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
         "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"COLOR_0\":1}}]}],"
         "\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
         "{\"bufferView\":1,\"componentType\":5121,\"normalized\":true,\"count\":3,\"type\":\"" + type + "\"" +
         (sparse ? ",\"sparse\":{\"count\":1,\"indices\":{\"bufferView\":2,\"componentType\":5121},"
                   "\"values\":{\"bufferView\":3}}"
                 : "") +
         "}],\"bufferViews\":[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":" +
         std::to_string(colours.size()) + "},{\"buffer\":0,\"byteOffset\":" + std::to_string(at) +
         ",\"byteLength\":1},{\"buffer\":0,\"byteOffset\":" + std::to_string(at + 1) + ",\"byteLength\":" +
         std::to_string(grey.size()) + "}],\"buffers\":[{\"byteLength\":" + std::to_string(bytes.size()) +
         ",\"uri\":\"" + DataUriOf(bytes) + "\"}]}";
}

TEST(GltfIntegerColours, EachLoadsRightOrIsRefusedByName) {
  const float grey = 128.0f / 255.0f;
  const struct {
    int components;
    bool sparse;
    const char* refusal;
  } cases[] = {
      {4, false, ""},
      {3, false, ""},
      {4, true, ""},
      {3, true,
       "accessor 1 (COLOR_0 of mesh 0) holds unsigned bytes (KHR_mesh_quantization), which the importer would read "
       "as floats"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.components) + (c.sparse ? " sparse" : ""));
    MemoryModelReader reader;
    reader.files["m/colours.gltf"] = ColouredTriangle(c.components, c.sparse);
    ModelMesh mesh;
    std::string error;
    const bool loaded = ImportModel("m/colours.gltf", &reader, &mesh, &error);
    EXPECT_EQ(error, c.refusal);
    if (!loaded) continue;
    // Each corner's colour by its place. Three components as floats the
    // importer reads with no alpha, so only red, green and blue are held
    // to the file.
    std::map<float, std::array<float, 3>> byPlace;
    for (const ModelVertex& v : mesh.vertices) {
      byPlace[v.x + 2 * v.y] = {v.r, v.g, v.b};
      if (c.components == 4) {
        EXPECT_EQ(v.a, 1.0f);
      }
    }
    const float second = c.sparse ? grey : 0.0f;
    EXPECT_EQ(byPlace[0.0f], (std::array<float, 3>{1, 0, 0}));
    EXPECT_EQ(byPlace[1.0f], (std::array<float, 3>{second, c.sparse ? grey : 1.0f, second}));
    EXPECT_EQ(byPlace[2.0f], (std::array<float, 3>{0, 0, 1}));
  }
}

}  // namespace
