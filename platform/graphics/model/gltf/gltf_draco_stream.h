// One Draco-compressed mesh (a glTF primitive's KHR_draco_mesh_compression
// data) decoded with libdraco, within bounds the caller states from the
// file's own numbers: libdraco allocates what a stream's header and
// attribute descriptions claim before it finds that the data runs short,
// so those claims are read and judged before it decodes the faces, and
// again, from the kit's own reading of the attributes' descriptions,
// before libdraco makes an attribute of any of them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/model/gltf/gltf_component_types.h"

struct GltfDracoLimits {
  uint64_t faces = 0;          // the triangles the primitive declares
  uint64_t points = 0;         // the vertices its accessors count
  uint64_t valueBytes = 0;     // what libdraco may keep of its attributes' values
  uint64_t attributes = 0;     // the attributes the primitive names
  uint64_t bytesPerValue = 0;  // what the accessors it fills may take of one value of each
};

// An attribute read out of the stream: its id there, and the type and
// components of the accessor it fills.
struct GltfDracoAttributeWanted {
  uint32_t id = 0;
  GltfComponentType type = GltfComponentType::Float;
  uint64_t components = 0;
};

struct GltfDracoMesh {
  uint64_t points = 0;
  std::vector<uint32_t> indices;  // three for each face
  // Each wanted attribute's values for every point, in the accessor's
  // component type (libdraco's own conversion: a quantized attribute
  // dequantized, a normalized integer one divided for floats), tightly
  // packed.
  std::vector<std::string> attributes;
};

// "" when the stream decodes within the limits (into *out), else why not,
// in the kit's words with libdraco's reason where it gives one.
std::string DecodeGltfDracoStream(std::string_view stream, const GltfDracoLimits& limits,
                                  const std::vector<GltfDracoAttributeWanted>& wanted, GltfDracoMesh* out);
