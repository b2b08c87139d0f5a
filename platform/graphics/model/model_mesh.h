// A backdrop model as the importer leaves it: one flat vertex list in the
// kit's model space (left-handed: x right, y up, z away from a viewer
// looking at the model's front), every node's transform already applied,
// and triangles that each name one material.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ModelVertex {
  float x = 0, y = 0, z = 0;
  float nx = 0, ny = 0, nz = 0;
  // Picture coordinates: (0, 0) the top-left corner of the texture.
  float u = 0, v = 0;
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

struct ModelMaterial {
  // The diffuse colour, each 0..1; a texture is multiplied by it.
  float red = 1, green = 1, blue = 1, alpha = 1;
  // The diffuse texture: a file named relative to the model's folder, or
  // one of the embedded pictures; neither when the material has none.
  std::string textureFile;
  int embeddedPicture = -1;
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
