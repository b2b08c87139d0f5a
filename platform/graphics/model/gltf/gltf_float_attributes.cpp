/*
 * Finds the accessors that meshes use as vertex attributes with integer components, writes their
 * elements as floats into one new buffer, and edits the document so that it names that buffer. One
 * Rewriter does this for each call: a first pass over the meshes gathers the accessors into a map,
 * their size as floats is held against the budget, and only then is anything converted or the
 * document edited. The later passes walk the same map in the same order, so the new bufferViews,
 * their numbers and the runs of floats line up.
 */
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

// Puts the component together from its bytes, lowest first, so it needs no alignment of the data.
// A signed normalized byte 0x80 is -128, and -128 / 127 falls just below -1, so it is held at -1;
// 0x7F gives exactly 1.
float Dequantized(const GltfComponentTypeFacts& t, bool normalized, const uint8_t* p) {
  uint32_t raw = 0;
  for (uint64_t i = 0; i < t.bytes; ++i) raw |= uint32_t(p[i]) << (8 * i);
  if (!t.isSigned) {
    // A type without a scale (0) keeps its plain value even when marked normalized, which also
    // avoids dividing by zero.
    const float value = float(raw);
    return normalized && t.normalizedScale > 0 ? value / t.normalizedScale : value;
  }
  // The narrow cast brings the sign back: a byte 0xFF is 255 in raw but -1 as int8_t. Signed types
  // are taken as one or two bytes wide.
  const int32_t value = t.bytes == 1 ? int32_t(int8_t(uint8_t(raw))) : int32_t(int16_t(uint16_t(raw)));
  return normalized ? std::max(float(value) / t.normalizedScale, -1.0f) : float(value);
}

class Rewriter {
 public:
  Rewriter(const GltfFile& file, const std::string& modelPath, const GltfBufferFile& bufferFile,
           const GltfUriPath& pathOf)
      : file_(file), doc_(file.doc()), modelPath_(modelPath), bufferFile_(bufferFile), pathOf_(pathOf), edits_(file) {}

  // Returns "" with *out untouched when there is nothing to convert and the extension is not
  // named. A file that only names the extension is still rewritten, to take the name out.
  std::string Run(const ModelInputBudget& budget, GltfFloatRewrite* out) {
    FindAttributes();
    const bool named = file_.Lists("extensionsRequired", kQuantization) || file_.Lists("extensionsUsed", kQuantization);
    if (attributes_.empty() && !named) return "";
    const auto& accessors = Section("accessors");
    // Four bytes for each component, whatever its integer width: 1000 elements of three shorts
    // take 6000 bytes as integers and 12000 here.
    uint64_t floatBytes = 0;
    for (const auto& [index, bytes] : attributes_) {
      const GltfJsonValue& a = *accessors[index];
      floatBytes += Unsigned(a, "count").value_or(0) * Components(a) * 4;
    }
    // Asked before the reserve and the conversion, so a model over the budget costs no memory for
    // its floats.
    if (!budget.Fits(floatBytes))
      return "its integer vertex attributes as floats (" + std::to_string(floatBytes) +
             " bytes) take the model " + budget.Over();
    out->floats.reserve(size_t(floatBytes));
    std::string views;
    // New views are numbered on from the file's own: with 5 views and two accessors to convert,
    // they become 5 and 6. The texts joined in `views` must keep this order, or an accessor would
    // name another's floats.
    size_t view = Section("bufferViews").size();
    for (const auto& [index, bytes] : attributes_) {
      const size_t at = out->floats.size();
      Convert(*accessors[index], bytes, view++, &out->floats);
      views += std::string(views.empty() ? "" : ",") + edits_.NewBufferView(at, out->floats.size() - at);
    }
    // With no attributes there are no floats to name, so no buffer is added and floatsPath stays
    // empty.
    if (!attributes_.empty())
      out->floatsPath = edits_.AddBuffer(modelPath_, pathOf_, "kit-float-attributes", out->floats.size(), views);
    edits_.DropExtension(kQuantization);
    return edits_.Write(&out->file);
  }

 private:
  const std::vector<const GltfJsonValue*>& Section(const char* name) const { return file_.Section(name); }
  std::optional<uint64_t> Unsigned(const GltfJsonValue& object, const char* name) const {
    return file_.Unsigned(object, name);
  }
  uint64_t Components(const GltfJsonValue& accessor) const { return file_.Components(accessor); }

  // The integer accessors named as attributes, each once, with the bytes
  // of their view. One whose buffer the kit cannot read (which the check
  // left to the importer, which cannot read it either) is left as it is;
  // the check judged every other one within its view.
  void FindAttributes() {
    const auto& accessors = Section("accessors");
    const auto& views = Section("bufferViews");
    const auto& meshes = Section("meshes");
    for (size_t m = 0; m < meshes.size(); ++m) {
      const GltfJsonValue* primitives = doc_.Member(*meshes[m], "primitives");
      if (primitives == nullptr) continue;
      for (const GltfJsonValue* p : doc_.Elements(*primitives)) {
        const GltfJsonValue* extensions = doc_.Member(*p, "extensions");
        if (extensions != nullptr && doc_.Member(*extensions, "KHR_draco_mesh_compression") != nullptr) continue;
        // The attributes and each morph target have the same form, names mapped to accessor
        // numbers, so one loop serves them all.
        std::vector<const GltfJsonValue*> sets;
        if (const GltfJsonValue* attributes = doc_.Member(*p, "attributes")) sets.push_back(attributes);
        if (const GltfJsonValue* targets = doc_.Member(*p, "targets"))
          for (const GltfJsonValue* target : doc_.Elements(*targets)) sets.push_back(target);
        for (size_t s = 0; s < sets.size(); ++s) {
          for (const GltfJsonValue* attribute : doc_.Members(*sets[s])) {
            const std::string& name = doc_.Key(*attribute);
            // isUnsigned has to be asked before the value: the parser stores 0 for a negative or
            // fractional number, which would otherwise pick accessor 0.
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
            const std::optional<uint64_t> view = Unsigned(a, "bufferView");
            std::string unread;
            const std::optional<std::string_view> bytes =
                view && *view < views.size() ? file_.ViewBytes(size_t(*view), bufferFile_, &unread) : std::nullopt;
            // An accessor shared by several primitives keeps its first entry and is converted
            // once. The bytes are a view into storage the file holds, so the file has to outlive
            // the map.
            if (bytes) attributes_.emplace(index, *bytes);
          }
        }
      }
    }
  }

  // One accessor's elements (within `bytes`, its view's) as floats onto
  // *floats, and its text naming them as the bufferView `view`.
  void Convert(const GltfJsonValue& a, std::string_view bytes, size_t view, std::string* floats) {
    // The type, count and view number are dereferenced unasked here and below, because
    // FindAttributes admits only accessors that have them.
    const GltfComponentTypeFacts& t = *GltfComponentTypeOf(*Unsigned(a, "componentType"));
    const GltfJsonValue* normalizedValue = doc_.Member(a, "normalized");
    const bool normalized = normalizedValue != nullptr && normalizedValue->kind == GltfJsonKind::True;
    const uint64_t count = *Unsigned(a, "count");
    const uint64_t components = Components(a);
    const uint64_t element = components * t.bytes;
    const uint64_t offset = Unsigned(a, "byteOffset").value_or(0);
    const uint64_t statedStride = file_.View(*Section("bufferViews")[*Unsigned(a, "bufferView")]).stride;
    // Three shorts make an element of 6 bytes: with a stated stride of 8 the elements start at 0,
    // 8, 16 past the offset, with none at 0, 6, 12.
    const uint64_t stride = statedStride > 0 ? statedStride : element;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data()) + offset;
    // Where this accessor's floats begin, kept for its bounds below.
    const size_t at = floats->size();
    for (uint64_t i = 0; i < count; ++i) {
      for (uint64_t k = 0; k < components; ++k) {
        const float value = Dequantized(t, normalized, data + i * stride + k * t.bytes);
        char word[4];
        std::memcpy(word, &value, 4);
        floats->append(word, 4);
      }
    }
    // The accessor as written, but for what now names the floats.
    std::string text = edits_.ObjectWithout(a, {"bufferView", "byteOffset", "componentType", "normalized", "min", "max"});
    // The closing brace comes off so that members can be added, and goes back on at Replace. If
    // only "{" is left, no comma may come before the first new member.
    text.pop_back();
    text += std::string(text.size() > 1 ? "," : "") + "\"bufferView\":" + std::to_string(view) +
            ",\"componentType\":" + std::to_string(uint64_t(GltfComponentType::Float));
    // Bounds are written only where the accessor had them. The floats from `at` to the end are
    // this accessor's alone because the next one has not been appended yet.
    text += GltfBoundsText(GltfComponentType::Float, std::string_view(*floats).substr(at), components,
                           doc_.Member(a, "min") != nullptr, doc_.Member(a, "max") != nullptr);
    edits_.Replace(a, text + "}");
  }

  // These are references to the caller's objects, so a Rewriter may not outlive the call that made
  // it.
  const GltfFile& file_;
  const GltfJsonDocument& doc_;
  const std::string& modelPath_;
  const GltfBufferFile& bufferFile_;
  const GltfUriPath& pathOf_;
  // A number that is no component type counts as not an integer, so its accessor is left as it is.
  static bool IsInteger(uint64_t type) {
    const GltfComponentTypeFacts* facts = GltfComponentTypeOf(type);
    return facts != nullptr && facts->isInteger;
  }

  // The accessors to convert, by number, and their view's bytes.
  std::map<size_t, std::string_view> attributes_;
  // Gathers the changes to the text; nothing reaches the caller's file until Write.
  GltfDocumentEdits edits_;
};

}  // namespace gltf_float_attributes

// Clears *out first, so nothing from an earlier call remains when the file is unreadable or needs
// no change.
std::string RewriteGltfAttributesAsFloats(const GltfFile& file, const std::string& modelPath,
                                          const GltfBufferFile& bufferFile, const GltfUriPath& pathOf,
                                          const ModelInputBudget& budget, GltfFloatRewrite* out) {
  using namespace gltf_float_attributes;
  *out = GltfFloatRewrite{};
  if (!file.readable()) return "";
  std::string reason = Rewriter(file, modelPath, bufferFile, pathOf).Run(budget, out);
  // Write can give a reason after the floats were filled in, so a refusal drops them and never
  // hands back half a result.
  if (!reason.empty()) *out = GltfFloatRewrite{};
  return reason;
}
