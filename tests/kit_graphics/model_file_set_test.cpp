// Where the file set finds a file the model names: inside the model's
// folder, a glTF's URI reference decoded first (an OBJ's names are plain
// file names, "%20" and all), and a name the importer asks for with the
// model's folder put before it read the same way.
#include <gtest/gtest.h>

#include <string>

#include "kit_graphics/memory_model_reader.h"
#include "platform/graphics/model/import/model_files.h"

namespace {

TEST(ModelFileSet, NamesTheModelGivesAreFoundByOneRule) {
  const struct {
    const char* model;
    const char* name;
    bool asked;  // as the importer asks for it
    const char* path;
  } cases[] = {
      {"m/box.gltf", "Box%20Textured.bin", false, "m/Box Textured.bin"},
      {"m/box.glb", "Logo%20%28flat%29.png", false, "m/Logo (flat).png"},
      {"m/box.obj", "Box%20Textured.png", false, "m/Box%20Textured.png"},
      {"m/box.gltf", "sub/../tex.png", false, "m/tex.png"},
      {"m/box.gltf", "..%2F..%2Fsecret.bin", false, "m/secret.bin"},
      {"m/box.obj", "/etc/passwd", false, "m/passwd"},
      {"box.gltf", "a%20b.bin", false, "a b.bin"},
      {"m/box.gltf", "m/a%20b.bin", true, "m/a b.bin"},
      {"m\\box.obj", "m/lib/tri.mtl", true, "m\\lib/tri.mtl"},
      {"m/box.gltf", "m/box.gltf", true, "m/box.gltf"},
      {"m/box.obj", "tri.mtl", true, "m/tri.mtl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.name);
    MemoryModelReader reader;
    reader.files[c.model] = "{}";
    ModelFileSet files(&reader, 1 << 10, c.model);
    ModelReadResult result = ModelReadResult::Failed;
    ASSERT_NE(files.ReadModel(&result), nullptr);
    EXPECT_EQ(c.asked ? files.PathOfAsked(c.name) : files.PathOf(c.name), c.path);
  }
}

}  // namespace
