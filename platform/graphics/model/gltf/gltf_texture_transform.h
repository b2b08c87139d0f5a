// Where a glTF material's base colour texture reads its coordinates: the
// set its textureInfo names (texCoord), and the KHR_texture_transform the
// file states for it (offset, rotation and scale, and a texCoord of its own
// that overrides the textureInfo's), which the importer library (5.2.5)
// does not apply to the coordinates (it keeps the transform as a material
// property and ignores the extension's texCoord). The kit maps the
// coordinates itself when the model loads; the optimisers' quantized
// texture coordinates (gltfpack's default) are undone this way.
//
// The library reads every KHR_texture_transform on a material's textures
// without checking it and stops the process on an offset or scale that is
// not an array of at least two numbers; so, in a file whose extensionsUsed
// names the extension (the library reads none otherwise), every one inside
// the materials must be an object whose offset and scale are two finite
// numbers, rotation one, and texCoord a set index, or the file is refused.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class GltfFile;

// The map from a vertex's texture coordinates (u, v), origin at the
// picture's top-left corner, to the picture's: translation * rotation *
// scale, rotation counter-clockwise by `rotation` radians as seen with v
// pointing down.
struct GltfUvTransform {
  double offset[2] = {0, 0};
  double rotation = 0;
  double scale[2] = {1, 1};
  bool IsIdentity() const {
    return offset[0] == 0 && offset[1] == 0 && rotation == 0 && scale[0] == 1 && scale[1] == 1;
  }
  // The coordinates mapped, rounded to floats.
  void Apply(float u, float v, float* outU, float* outV) const;
};

struct GltfBaseColourCoordinates {
  size_t material = 0;  // the material's number in the file
  uint32_t set = 0;     // TEXCOORD_<set>
  GltfUvTransform transform;
};

// "" with one entry per glTF material (in the file's order) in *out, or
// the reason the file is refused.
std::string ReadGltfBaseColourCoordinates(const GltfFile& file, std::vector<GltfBaseColourCoordinates>* out);
