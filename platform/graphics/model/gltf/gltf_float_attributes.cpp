#include "platform/graphics/model/gltf/gltf_float_attributes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/graphics/model/gltf/gltf_component_types.h"
#include "platform/graphics/model/gltf/gltf_document_edits.h"
#include "platform/kit_graphics.h"

namespace gltf_float_attributes {

constexpr const char* kQuantization = "KHR_mesh_quantization";

float Dequantized(const GltfComponentTypeFacts& t, bool normalized, const uint8_t* p) {
  uint32_t raw = 0;
  for (uint64_t i = 0; i < t.bytes; ++i) raw |= uint32_t(p[i]) << (8 * i);
  if (!t.isSigned) {
    const float value = float(raw);
    return normalized && t.normalizedScale > 0 ? value / t.normalizedScale : value;
  }
  const int32_t value = t.bytes == 1 ? int32_t(int8_t(uint8_t(raw))) : int32_t(int16_t(uint16_t(raw)));
  return normalized ? std::max(float(value) / t.normalizedScale, -1.0f) : float(value);
}

class Rewriter {
 public:
  Rewriter(const GltfFile& file, const std::string& modelPath, const GltfBufferFile& bufferFile,
           const GltfUriPath& pathOf)
      : file_(file), doc_(file.doc()), modelPath_(modelPath), bufferFile_(bufferFile), pathOf_(pathOf), edits_(file) {}

  std::string Run(size_t budgetLeft, GltfFloatRewrite* out) {
    FindAttributes();
    const bool named = file_.Lists("extensionsRequired", kQuantization) || file_.Lists("extensionsUsed", kQuantization);
    if (attributes_.empty() && !named) return "";
    const auto accessors = Section("accessors");
    uint64_t floatBytes = 0;
    for (const auto& [index, what] : attributes_) {
      const GltfJsonValue& a = *accessors[index];
      floatBytes += Unsigned(a, "count").value_or(0) * Components(a) * 4;
    }
    if (floatBytes > budgetLeft)
      return "its integer vertex attributes as floats (" + std::to_string(floatBytes) +
             " bytes) take the model over " + std::to_string(kKitModelMaxInputBytes >> 20) + " MiB of input";
    out->floats.reserve(size_t(floatBytes));
    std::string views;
    const size_t firstView = Section("bufferViews").size();
    const size_t floatBuffer = Section("buffers").size();
    size_t view = firstView;
    for (const auto& [index, what] : attributes_) {
      const size_t at = out->floats.size();
      std::string reason = Convert(*accessors[index], what, view, &out->floats);
      if (!reason.empty()) return reason;
      views += std::string(view > firstView ? "," : "") + "{\"buffer\":" + std::to_string(floatBuffer) +
               ",\"byteOffset\":" + std::to_string(at) + ",\"byteLength\":" + std::to_string(out->floats.size() - at) +
               "}";
      ++view;
    }
    if (!attributes_.empty()) {
      const std::string uri = edits_.FreshUri(modelPath_, pathOf_, "kit-float-attributes");
      out->floatsPath = pathOf_(uri);
      std::string buffer = "{\"byteLength\":" + std::to_string(out->floats.size()) + ",\"uri\":";
      AppendGltfJsonString(uri, &buffer);
      buffer += "}";
      edits_.AppendToSection("bufferViews", views);
      edits_.AppendToSection("buffers", buffer);
    }
    edits_.DropExtension(kQuantization);
    return edits_.Write(&out->file);
  }

 private:
  std::vector<const GltfJsonValue*> Section(const char* name) const { return file_.Section(name); }
  std::optional<uint64_t> Unsigned(const GltfJsonValue& object, const char* name) const {
    return file_.Unsigned(object, name);
  }
  const std::string* String(const GltfJsonValue& object, const char* name) const {
    return file_.String(object, name);
  }
  uint64_t Components(const GltfJsonValue& accessor) const { return file_.Components(accessor); }
  std::string_view TextOf(const GltfJsonValue& v) const { return edits_.TextOf(v); }

  // The integer accessors named as attributes, each once, with the first
  // use that names it.
  void FindAttributes() {
    const auto accessors = Section("accessors");
    const auto meshes = Section("meshes");
    for (size_t m = 0; m < meshes.size(); ++m) {
      const GltfJsonValue* primitives = doc_.Member(*meshes[m], "primitives");
      if (primitives == nullptr) continue;
      for (const GltfJsonValue* p : doc_.Elements(*primitives)) {
        const GltfJsonValue* extensions = doc_.Member(*p, "extensions");
        if (extensions != nullptr && doc_.Member(*extensions, "KHR_draco_mesh_compression") != nullptr) continue;
        std::vector<const GltfJsonValue*> sets;
        if (const GltfJsonValue* attributes = doc_.Member(*p, "attributes")) sets.push_back(attributes);
        if (const GltfJsonValue* targets = doc_.Member(*p, "targets"))
          for (const GltfJsonValue* target : doc_.Elements(*targets)) sets.push_back(target);
        for (size_t s = 0; s < sets.size(); ++s) {
          for (const GltfJsonValue* attribute : doc_.Members(*sets[s])) {
            const std::string& name = doc_.Key(*attribute);
            if (!GltfVertexAttributeOfFloats(name) || !attribute->isUnsigned || attribute->unsignedValue >= accessors.size())
              continue;
            const size_t index = size_t(attribute->unsignedValue);
            const GltfJsonValue& a = *accessors[index];
            const std::optional<uint64_t> type = Unsigned(a, "componentType");
            // A count past the importer's reach it refuses itself.
            const uint64_t count = Unsigned(a, "count").value_or(0);
            if (!type || !IsInteger(*type) || doc_.Member(a, "sparse") != nullptr ||
                doc_.Member(a, "bufferView") == nullptr || count == 0 || count > UINT32_MAX)
              continue;
            const std::string use = s == 0 ? name : name + " of morph target " + std::to_string(s - 1);
            attributes_.emplace(index, "accessor " + std::to_string(index) + " (" + use + " of mesh " +
                                           std::to_string(m) + ")");
          }
        }
      }
    }
  }

  // One accessor's elements as floats onto *floats, and its text naming
  // them as the bufferView `view`.
  std::string Convert(const GltfJsonValue& a, const std::string& what, size_t view, std::string* floats) {
    const GltfComponentTypeFacts& t = *GltfComponentTypeOf(*Unsigned(a, "componentType"));
    const GltfJsonValue* normalizedValue = doc_.Member(a, "normalized");
    const bool normalized = normalizedValue != nullptr && normalizedValue->kind == GltfJsonKind::True;
    const uint64_t count = *Unsigned(a, "count");
    const uint64_t components = Components(a);
    const uint64_t element = components * t.bytes;
    const uint64_t offset = Unsigned(a, "byteOffset").value_or(0);
    const auto views = Section("bufferViews");
    const std::optional<uint64_t> viewIndex = Unsigned(a, "bufferView");
    if (!viewIndex || *viewIndex >= views.size())
      return what + " names a bufferView the file does not hold";
    std::string reason;
    const std::optional<std::string_view> bytes = file_.ViewBytes(size_t(*viewIndex), bufferFile_, &reason);
    if (!bytes) return what + " " + reason;
    const uint64_t statedStride = file_.View(*views[size_t(*viewIndex)]).stride;
    if (statedStride > 0 && statedStride < element)
      return what + " has elements of " + std::to_string(element) + " bytes, " + std::to_string(statedStride) +
             " apart in bufferView " + std::to_string(*viewIndex);
    const uint64_t stride = statedStride > 0 ? statedStride : element;
    if (!GltfElementsFit(count, element, stride, offset, bytes->size()))
      return what + " (" + std::to_string(count) + " elements of " + std::to_string(element) + " bytes from " +
             std::to_string(offset) + ") runs past its bufferView of " + std::to_string(bytes->size()) + " bytes";
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data()) + offset;
    std::vector<float> least(components, 0), most(components, 0);
    for (uint64_t i = 0; i < count; ++i) {
      for (uint64_t k = 0; k < components; ++k) {
        const float value = Dequantized(t, normalized, data + i * stride + k * t.bytes);
        least[k] = i == 0 ? value : std::min(least[k], value);
        most[k] = i == 0 ? value : std::max(most[k], value);
        char word[4];
        std::memcpy(word, &value, 4);
        floats->append(word, 4);
      }
    }
    // The accessor as written, but for what now names the floats.
    static constexpr const char* kReplaced[] = {"bufferView", "byteOffset", "componentType",
                                                "normalized", "min",        "max"};
    std::string text = "{";
    for (const GltfJsonValue* member : doc_.Members(a)) {
      const std::string& key = doc_.Key(*member);
      if (std::find_if(std::begin(kReplaced), std::end(kReplaced),
                       [&](const char* r) { return key == r; }) != std::end(kReplaced))
        continue;
      AppendGltfJsonString(key, &text);
      text += ":";
      text += TextOf(*member);
      text += ",";
    }
    text += "\"bufferView\":" + std::to_string(view) +
            ",\"componentType\":" + std::to_string(uint64_t(GltfComponentType::Float));
    for (const auto& [key, bound] : {std::pair{"min", &least}, std::pair{"max", &most}}) {
      if (doc_.Member(a, key) == nullptr) continue;
      text += std::string(",\"") + key + "\":[";
      for (size_t k = 0; k < bound->size(); ++k) {
        if (k > 0) text += ",";
        AppendGltfJsonFloat((*bound)[k], &text);
      }
      text += "]";
    }
    text += "}";
    edits_.Replace(a, std::move(text));
    return "";
  }

  const GltfFile& file_;
  const GltfJsonDocument& doc_;
  const std::string& modelPath_;
  const GltfBufferFile& bufferFile_;
  const GltfUriPath& pathOf_;
  static bool IsInteger(uint64_t type) {
    const GltfComponentTypeFacts* facts = GltfComponentTypeOf(type);
    return facts != nullptr && facts->isInteger;
  }

  std::map<size_t, std::string> attributes_;
  GltfDocumentEdits edits_;
};

}  // namespace gltf_float_attributes

std::string RewriteGltfAttributesAsFloats(const GltfFile& file, const std::string& modelPath,
                                          const GltfBufferFile& bufferFile, const GltfUriPath& pathOf,
                                          size_t budgetLeft, GltfFloatRewrite* out) {
  using namespace gltf_float_attributes;
  *out = GltfFloatRewrite{};
  if (!file.readable()) return "";
  std::string reason = Rewriter(file, modelPath, bufferFile, pathOf).Run(budgetLeft, out);
  if (!reason.empty()) *out = GltfFloatRewrite{};
  return reason;
}
