/*
 * Reads where each material's base colour texture takes its coordinates, and maps coordinates by
 * the transform found. ReadGltfBaseColourCoordinates goes through the materials in file order:
 * CheckMaterial first tests every transform within one, then BaseColourTexture picks the
 * textureInfo whose set and transform are kept. Both steps use ReadTransform, so the second read
 * can rely on the first having passed. Numbers are parsed again from the JSON text, since the
 * value table holds only unsigned integers.
 */
#include "platform/graphics/model/gltf/gltf_texture_transform.h"

#include <charconv>
#include <cfloat>
#include <cmath>

#include "platform/graphics/model/gltf/gltf_file.h"
#include "platform/graphics/model/gltf/gltf_json.h"

// Scales first, then rotates, then offsets, in doubles until the final rounding. With a rotation
// of pi/2, no offset and scale 1, (1, 0) goes to about (0, -1): v points down, so a
// counter-clockwise turn lowers it.
void GltfUvTransform::Apply(float u, float v, float* outU, float* outV) const {
  const double su = scale[0] * double(u), sv = scale[1] * double(v);
  const double c = std::cos(rotation), s = std::sin(rotation);
  *outU = float(offset[0] + c * su + s * sv);
  *outV = float(offset[1] - s * su + c * sv);
}

namespace gltf_texture_transform {

constexpr const char* kExtension = "KHR_texture_transform";

// A number as a double, when it is one the kit's floats hold.
bool FiniteNumber(const GltfJsonValue& value, std::string_view json, double* out) {
  // begin and end are positions in the text the document was parsed from, so json must be that
  // same text.
  if (value.kind != GltfJsonKind::Number || value.end > json.size() || value.begin > value.end) return false;
  const char* first = json.data() + value.begin;
  const auto [end, error] = std::from_chars(first, json.data() + value.end, *out);
  // The whole token must be used up, and the value must fit a float: 1e39 parses as a double but
  // is refused, as FLT_MAX is about 3.4e38.
  return error == std::errc() && end == json.data() + value.end && std::fabs(*out) <= double(FLT_MAX);
}

bool Pair(const GltfJsonDocument& doc, const GltfJsonValue& value, std::string_view json, double out[2]) {
  const auto elements = doc.Elements(value);
  return value.kind == GltfJsonKind::Array && elements.size() == 2 && FiniteNumber(*elements[0], json, &out[0]) &&
         FiniteNumber(*elements[1], json, &out[1]);
}

// "" with the transform read, or what is wrong with it.
std::string ReadTransform(const GltfJsonDocument& doc, const GltfJsonValue& ext, std::string_view json,
                          GltfUvTransform* transform, const GltfJsonValue** texCoord) {
  if (ext.kind != GltfJsonKind::Object) return "that is not an object";
  // A member the file leaves out keeps the value the caller's transform came with, which is the
  // identity for a fresh GltfUvTransform.
  if (const GltfJsonValue* v = doc.Member(ext, "offset"); v != nullptr && !Pair(doc, *v, json, transform->offset))
    return "whose offset is not two numbers";
  if (const GltfJsonValue* v = doc.Member(ext, "scale"); v != nullptr && !Pair(doc, *v, json, transform->scale))
    return "whose scale is not two numbers";
  const GltfJsonValue* rotation = doc.Member(ext, "rotation");
  if (rotation != nullptr && !FiniteNumber(*rotation, json, &transform->rotation))
    return "whose rotation is not a number";
  *texCoord = doc.Member(ext, "texCoord");
  // The upper limit lets the caller narrow the number to uint32_t without losing bits.
  if (*texCoord != nullptr && (!(*texCoord)->isUnsigned || (*texCoord)->unsignedValue > UINT32_MAX))
    return "whose texCoord is not a set number";
  return "";
}

// Every transform inside the material, wherever the library may read one.
std::string CheckMaterial(const GltfJsonDocument& doc, const GltfJsonValue& material, std::string_view json) {
  // A stack of its own instead of recursion; the last child is taken first, so with several bad
  // transforms the reason given need not be for the first in the file.
  std::vector<const GltfJsonValue*> walk{&material};
  while (!walk.empty()) {
    const GltfJsonValue* value = walk.back();
    walk.pop_back();
    const auto children = value->kind == GltfJsonKind::Object ? doc.Members(*value) : doc.Elements(*value);
    walk.insert(walk.end(), children.begin(), children.end());
    if (value->kind != GltfJsonKind::Object) continue;
    const GltfJsonValue* extensions = doc.Member(*value, "extensions");
    const GltfJsonValue* ext = extensions != nullptr ? doc.Member(*extensions, kExtension) : nullptr;
    if (ext == nullptr) continue;
    GltfUvTransform unused;
    const GltfJsonValue* texCoord = nullptr;
    std::string reason = ReadTransform(doc, *ext, json, &unused, &texCoord);
    if (!reason.empty()) return reason;
  }
  return "";
}

// The textureInfo the library takes the diffuse texture from: a
// specular-glossiness material's diffuse texture, else the base colour's.
const GltfJsonValue* BaseColourTexture(const GltfJsonDocument& doc, const GltfJsonValue& material,
                                       bool specularGlossiness) {
  if (specularGlossiness) {
    const GltfJsonValue* extensions = doc.Member(material, "extensions");
    const GltfJsonValue* sg =
        extensions != nullptr ? doc.Member(*extensions, "KHR_materials_pbrSpecularGlossiness") : nullptr;
    const GltfJsonValue* diffuse = sg != nullptr ? doc.Member(*sg, "diffuseTexture") : nullptr;
    // A diffuse texture without an index does not count, and the choice falls through to the base
    // colour texture.
    if (diffuse != nullptr && diffuse->kind == GltfJsonKind::Object && doc.Member(*diffuse, "index") != nullptr)
      return diffuse;
  }
  const GltfJsonValue* pbr = doc.Member(material, "pbrMetallicRoughness");
  const GltfJsonValue* info = pbr != nullptr ? doc.Member(*pbr, "baseColorTexture") : nullptr;
  return info != nullptr && info->kind == GltfJsonKind::Object ? info : nullptr;
}

}  // namespace gltf_texture_transform

std::string ReadGltfBaseColourCoordinates(const GltfFile& file, std::vector<GltfBaseColourCoordinates>* out) {
  namespace t = gltf_texture_transform;
  const GltfJsonDocument& doc = file.doc();
  const std::string_view json = file.json();
  // Filled apart and moved out only at the end, so a refusal leaves *out as it was.
  std::vector<GltfBaseColourCoordinates> read;
  const bool transforms = file.Lists("extensionsUsed", t::kExtension);
  const bool specularGlossiness = file.Lists("extensionsUsed", "KHR_materials_pbrSpecularGlossiness");
  const GltfJsonValue* materials = doc.Member(doc.root(), "materials");
  const auto list = materials != nullptr ? doc.Elements(*materials) : std::vector<const GltfJsonValue*>();
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string what = "material " + std::to_string(i);
    if (transforms) {
      const std::string reason = t::CheckMaterial(doc, *list[i], json);
      if (!reason.empty()) return what + " has a " + t::kExtension + " " + reason;
    }
    GltfBaseColourCoordinates coordinates;
    coordinates.material = i;
    // A material that is no object, or has no such texture, still gets an entry with set 0 and the
    // identity, keeping entry i for material i.
    const GltfJsonValue* info =
        list[i]->kind == GltfJsonKind::Object ? t::BaseColourTexture(doc, *list[i], specularGlossiness) : nullptr;
    if (info != nullptr) {
      const GltfJsonValue* set = doc.Member(*info, "texCoord");
      if (set != nullptr && set->isUnsigned && set->unsignedValue <= UINT32_MAX)
        coordinates.set = uint32_t(set->unsignedValue);
      const GltfJsonValue* extensions = doc.Member(*info, "extensions");
      const GltfJsonValue* ext = extensions != nullptr ? doc.Member(*extensions, t::kExtension) : nullptr;
      const GltfJsonValue* ownSet = nullptr;
      if (transforms && ext != nullptr) {
        t::ReadTransform(doc, *ext, json, &coordinates.transform, &ownSet);  // checked above
        // Takes precedence over the textureInfo's own number: texCoord 0 there and 1 in the
        // extension give set 1.
        if (ownSet != nullptr) coordinates.set = uint32_t(ownSet->unsignedValue);
      }
    }
    read.push_back(coordinates);
  }
  if (out != nullptr) *out = std::move(read);
  return "";
}
