// The name the model fuzz target serves its bytes under, by what they start
// with: .glb, .x, .gltf for a "{", else .obj. Shared with the test that runs
// the corpus through the importer library alone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

inline const char* FuzzModelNameFor(const uint8_t* data, size_t size) {
  if (size >= 4 && std::memcmp(data, "glTF", 4) == 0) return "fuzz/model.glb";
  if (size >= 4 && std::memcmp(data, "xof ", 4) == 0) return "fuzz/model.x";
  size_t i = 0;
  while (i < size && (data[i] == ' ' || data[i] == '\n' || data[i] == '\r' || data[i] == '\t')) ++i;
  if (i < size && data[i] == '{') return "fuzz/model.gltf";
  return "fuzz/model.obj";
}
