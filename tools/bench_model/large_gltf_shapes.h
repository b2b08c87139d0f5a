// glTF files of one shape grown to n elements, each element small: n buffers
// and bufferViews (and an accessor past the last view, which the file is
// refused for), n nodes at the scene's root, one node of n - 1 children, n
// primitives each with its own normalized texture coordinates, or n primitives
// naming one accessor of n members. For the model load benchmark, the test that
// each still loads or is refused as it should, and the fuzz seeds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

enum class LargeGltfShape { Views, Nodes, Children, Primitives, SharedAccessor };

namespace large_gltf_shapes {

// One triangle as a data URI: three float positions (bytes 0-35), three
// 16-bit indices (36-41), and three pairs of normalized bytes (44-49).
inline constexpr size_t kTriangleBytes = 50;
inline constexpr char kTriangleUri[] =
    "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAABAAIAAAAAAP8AAP8=";

template <class Part>
std::string List(size_t from, size_t to, Part part) {
  std::string out = "[";
  for (size_t i = from; i < to; ++i) out += (i > from ? "," : "") + part(i);
  return out + "]";
}

}  // namespace large_gltf_shapes

// The file's text.
inline std::string LargeGltfOf(LargeGltfShape shape, size_t n) {
  using namespace large_gltf_shapes;
  std::string buffers =
      "[{\"byteLength\":" + std::to_string(kTriangleBytes) + ",\"uri\":\"" + std::string(kTriangleUri) + "\"}";
  std::string views =
      "[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6},"
      "{\"buffer\":0,\"byteOffset\":44,\"byteLength\":6}";
  std::string accessors =
      "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
      "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}";
  std::string nodes = "[{\"mesh\":0}]";
  std::string roots = "[0]";
  std::string primitives = "[{\"attributes\":{\"POSITION\":0},\"indices\":1}]";
  switch (shape) {
    case LargeGltfShape::Views:
      for (size_t i = 1; i <= n; ++i) {
        buffers += ",{\"byteLength\":4,\"uri\":\"data:application/octet-stream;base64,AAAAAA==\"}";
        views += ",{\"buffer\":" + std::to_string(i) + ",\"byteLength\":4}";
      }
      // Two floats from the last view, which holds one.
      accessors += ",{\"bufferView\":" + std::to_string(n + 2) + ",\"componentType\":5126,\"count\":2,\"type\":\"SCALAR\"}";
      break;
    case LargeGltfShape::Nodes:
      nodes = List(0, n, [](size_t i) { return std::string(i == 0 ? "{\"mesh\":0}" : "{}"); });
      roots = List(0, n, [](size_t i) { return std::to_string(i); });
      break;
    case LargeGltfShape::Children:
      nodes = "[{\"mesh\":0,\"children\":" + List(1, n, [](size_t i) { return std::to_string(i); }) + "}" +
              std::string(List(1, n, [](size_t) { return std::string("{}"); })).replace(0, 1, n > 1 ? "," : "");
      break;
    case LargeGltfShape::Primitives:
      primitives = List(0, n, [](size_t i) {
        return "{\"attributes\":{\"POSITION\":0,\"TEXCOORD_0\":" + std::to_string(i + 2) + "},\"indices\":1}";
      });
      for (size_t i = 0; i < n; ++i)
        accessors += ",{\"bufferView\":2,\"componentType\":5121,\"normalized\":true,\"count\":3,\"type\":\"VEC2\"}";
      break;
    case LargeGltfShape::SharedAccessor: {
      primitives = List(0, n, [](size_t) { return std::string("{\"attributes\":{\"POSITION\":0},\"indices\":1}"); });
      // The positions' accessor, its own members after n of no meaning.
      std::string members;
      for (size_t i = 0; i < n; ++i) members += "\"x" + std::to_string(i) + "\":0,";
      accessors = "[{" + members +
                  "\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
                  "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}";
      break;
    }
  }
  return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":" + roots + "}],\"nodes\":" + nodes +
         ",\"meshes\":[{\"primitives\":" + primitives + "}],\"accessors\":" + accessors + "],\"bufferViews\":" + views +
         "],\"buffers\":" + buffers + "]}";
}

// What the kit says of the file: "" when it loads.
inline std::string LargeGltfRefusal(LargeGltfShape shape) {
  if (shape != LargeGltfShape::Views) return "";
  return "accessor 2 (2 elements of 4 bytes from 0) runs past its bufferView of 4 bytes";
}
