// A backdrop model as the importer leaves it: one flat vertex list in the
// kit's model space (left-handed: x right, y up, z away from a viewer
// looking at the model's front), every node's transform already applied,
// and triangles that each name one material.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Why a model with no triangles is refused, said the same for every format
// and whichever step finds it: before the importer reads the file (whose
// own check of such a scene would refuse it by its flags or its mesh
// count), or when the meshes are flattened.
inline constexpr const char* kModelHoldsNoTriangles = "the model holds no triangles";

struct ModelVertex {
  float x = 0, y = 0, z = 0;
  float nx = 0, ny = 0, nz = 0;
  // Picture coordinates: (0, 0) the top-left corner of the texture, (1, 1)
  // its bottom-right; past them as the material's wrap says.
  float u = 0, v = 0;
  // The vertex's own colour, each 0..1, multiplied with the material's.
  float r = 1, g = 1, b = 1, a = 1;
};

struct ModelTriangle {
  uint32_t index[3] = {};  // each below the vertex count (checked at import)
  uint32_t material = 0;   // below the material count
};

// A texture the model file carries inside it: either encoded bytes (PNG,
// JPEG, BMP) or plain pixels as 0xAARRGGBB.
struct ModelEmbeddedPicture {
  std::string encoded;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
};

// How a material's alpha is taken. See-through draws it blended wherever the
// colour, a vertex or the texture is less than opaque (an OBJ's materials, and
// glTF's BLEND); Opaque ignores every alpha; Mask draws what reaches the
// cutoff fully and drops the rest.
enum class ModelAlphaMode : uint8_t { SeeThrough, Opaque, Mask };

// A texture coordinate past 0..1 on one axis: the picture repeated, repeated
// mirrored at every other tile, or its edge texel stretched.
enum class ModelTextureWrap : uint8_t { Repeat, MirroredRepeat, ClampToEdge };

struct ModelMaterial {
  // The diffuse colour, each 0..1; a texture is multiplied by it.
  float red = 1, green = 1, blue = 1, alpha = 1;
  // The diffuse texture: a file named relative to the model's folder, or
  // one of the embedded pictures; neither when the material has none.
  std::string textureFile;
  int embeddedPicture = -1;
  ModelTextureWrap wrapU = ModelTextureWrap::Repeat;
  ModelTextureWrap wrapV = ModelTextureWrap::Repeat;
  ModelAlphaMode alphaMode = ModelAlphaMode::SeeThrough;
  float alphaCutoff = 0.5f;  // for Mask
};

struct ModelMesh {
  std::vector<ModelVertex> vertices;
  std::vector<ModelTriangle> triangles;
  std::vector<ModelMaterial> materials;
  std::vector<ModelEmbeddedPicture> embedded;
  // What the file holds that the kit draws without (an extension, a
  // missing material library), each said once when the model loads.
  std::vector<std::string> notes;
};
