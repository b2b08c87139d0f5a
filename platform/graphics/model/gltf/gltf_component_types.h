// What glTF's accessor numbers mean: each component type's code, size and
// how its normalized values scale, and each element type's component count.
// One table, read by the file check and by the attribute rewrite.
#pragma once
#include <cstdint>
#include <string>

enum class GltfComponentType : uint64_t {
  Byte = 5120,
  UnsignedByte = 5121,
  Short = 5122,
  UnsignedShort = 5123,
  UnsignedInt = 5125,
  Float = 5126,
};

struct GltfComponentTypeFacts {
  GltfComponentType type;
  uint64_t bytes;
  bool isInteger;
  bool isSigned;
  // A normalized integer c reads as c / scale (a signed one no less than
  // -1); 0 where glTF does not normalize the type.
  float normalizedScale;
  const char* name;  // as a message names what an accessor holds
};

// The facts of a code the file states, or nullptr for one glTF does not have.
const GltfComponentTypeFacts* GltfComponentTypeOf(uint64_t code);

// Whether the importer reads the vertex attribute of this name into floats
// (POSITION, NORMAL, TANGENT, TEXCOORD_n, COLOR_n) and misreads it when it
// is held as integers: the first four it copies unconverted; colours it
// scales itself only when they have four components (three it reads four
// at a time, with no alpha), so the kit makes floats of them all.
bool GltfVertexAttributeOfFloats(const std::string& name);

// Sparse integers the kit does not rewrite: of those, the importer reads
// only a colour of four components right, scaling it itself.
bool GltfImporterScalesSparseColour(const std::string& name, uint64_t components);

// The components of an element of the accessor type named (nullptr for
// none): 1 for a name glTF does not have, as the importer takes it.
uint64_t GltfAccessorComponents(const std::string* type);
