// glTF files grown large in one shape each (many buffers and views, many
// nodes, one node of many children, many primitives each with its own
// normalized texture coordinates, many primitives naming one accessor of
// many members) load, or are refused, as the same file
// small: the readers that go through them element by element reach the
// same end. How long they take is bench_model_load's to show.
#include <gtest/gtest.h>

#include <string>

#include "kit_graphics/memory_model_reader.h"
#include "platform/graphics/model/import/model_import.h"
#include "tools/bench_model/large_gltf_shapes.h"

namespace {

TEST(LargeGltfShapes, EachShapeLoadsOrIsRefusedAsWhenSmall) {
  const struct {
    const char* name;
    LargeGltfShape shape;
    size_t triangles;  // of 30,000 elements; 0 for a refusal
  } cases[] = {
      {"views", LargeGltfShape::Views, 0},
      {"nodes", LargeGltfShape::Nodes, 1},
      {"children", LargeGltfShape::Children, 1},
      {"primitives", LargeGltfShape::Primitives, 30000},
      {"shared accessor", LargeGltfShape::SharedAccessor, 30000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const size_t n : {size_t(3), size_t(30000)}) {
      SCOPED_TRACE(n);
      MemoryModelReader reader;
      reader.files["large.gltf"] = LargeGltfOf(c.shape, n);
      ModelMesh mesh;
      std::string error;
      const bool loaded = ImportModel("large.gltf", &reader, &mesh, &error);
      EXPECT_EQ(error, LargeGltfRefusal(c.shape));
      EXPECT_EQ(loaded, error.empty());
      if (!loaded) continue;
      const size_t triangles = c.triangles > 1 ? n : c.triangles;
      ASSERT_EQ(mesh.triangles.size(), triangles);
      // The normalized bytes made floats: the second corner's (255, 0) is
      // (1, 0), glTF's coordinates already from the picture's top-left.
      if (c.shape != LargeGltfShape::Primitives) continue;
      const ModelTriangle& last = mesh.triangles.back();
      const ModelVertex& second = mesh.vertices[last.index[1]];
      EXPECT_FLOAT_EQ(second.u, 1.0f);
      EXPECT_FLOAT_EQ(second.v, 0.0f);
    }
  }
}

}  // namespace
