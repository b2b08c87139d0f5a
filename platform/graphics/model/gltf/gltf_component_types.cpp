/*
 * Answers what an accessor's numbers and names mean from two constant tables, each searched from
 * the front. An unknown component code gives nullptr, while an unknown or absent element type
 * counts as one component. The name tests are case-sensitive.
 */
#include "platform/graphics/model/gltf/gltf_component_types.h"

namespace {

constexpr GltfComponentTypeFacts kComponentTypes[] = {
    {GltfComponentType::Byte, 1, true, true, 127.0f, "signed bytes"},
    {GltfComponentType::UnsignedByte, 1, true, false, 255.0f, "unsigned bytes"},
    {GltfComponentType::Short, 2, true, true, 32767.0f, "signed shorts"},
    {GltfComponentType::UnsignedShort, 2, true, false, 65535.0f, "unsigned shorts"},
    {GltfComponentType::UnsignedInt, 4, true, false, 0.0f, "unsigned ints"},
    {GltfComponentType::Float, 4, false, true, 0.0f, "floats"},
};

constexpr struct {
  const char* name;
  uint64_t components;
} kAccessorTypes[] = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT2", 4}, {"MAT3", 9}, {"MAT4", 16}};

}  // namespace

const GltfComponentTypeFacts* GltfComponentTypeOf(uint64_t code) {
  // Bound by reference so that the pointer returned is into the constant table and stays valid; a
  // copy would dangle.
  for (const GltfComponentTypeFacts& facts : kComponentTypes)
    if (uint64_t(facts.type) == code) return &facts;
  return nullptr;
}

uint64_t GltfAccessorComponents(const std::string* type) {
  if (type != nullptr)
    for (const auto& t : kAccessorTypes)
      if (*type == t.name) return t.components;
  return 1;
}

bool GltfVertexAttributeOfFloats(const std::string& name) {
  // compare looks at the prefix alone, so TEXCOORD_0 and TEXCOORD_12 both match, and a name
  // shorter than the prefix simply differs.
  return name == "POSITION" || name == "NORMAL" || name == "TANGENT" || name.compare(0, 9, "TEXCOORD_") == 0 ||
         name.compare(0, 6, "COLOR_") == 0;
}

bool GltfImporterScalesSparseColour(const std::string& name, uint64_t components) {
  return name.compare(0, 6, "COLOR_") == 0 && components == 4;
}
