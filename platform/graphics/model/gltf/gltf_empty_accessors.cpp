#include "platform/graphics/model/gltf/gltf_empty_accessors.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/graphics/model/gltf/gltf_component_types.h"
#include "platform/graphics/model/gltf/gltf_saturating_add.h"
#include "platform/kit_graphics.h"

namespace gltf_empty_accessors {

// The accessors the library reads data from, each marked once: every
// primitive's attributes, indices and morph targets, every skin's inverse
// bind matrices, every animation sampler's keys.
std::vector<bool> AccessorsRead(const GltfFile& file) {
  const GltfJsonDocument& doc = file.doc();
  std::vector<bool> read(file.Section("accessors").size(), false);
  const auto mark = [&](const GltfJsonValue* reference) {
    if (reference != nullptr && reference->isUnsigned && reference->unsignedValue < read.size())
      read[size_t(reference->unsignedValue)] = true;
  };
  for (const GltfJsonValue* mesh : file.Section("meshes"))
    for (const GltfJsonValue* primitive : file.Elements(*mesh, "primitives")) {
      mark(doc.Member(*primitive, "indices"));
      if (const GltfJsonValue* attributes = doc.Member(*primitive, "attributes"))
        for (const GltfJsonValue* attribute : doc.Members(*attributes)) mark(attribute);
      for (const GltfJsonValue* target : file.Elements(*primitive, "targets"))
        for (const GltfJsonValue* attribute : doc.Members(*target)) mark(attribute);
    }
  for (const GltfJsonValue* skin : file.Section("skins")) mark(doc.Member(*skin, "inverseBindMatrices"));
  for (const GltfJsonValue* animation : file.Section("animations"))
    for (const GltfJsonValue* sampler : file.Elements(*animation, "samplers")) {
      mark(doc.Member(*sampler, "input"));
      mark(doc.Member(*sampler, "output"));
    }
  return read;
}

}  // namespace gltf_empty_accessors

std::optional<uint64_t> GltfZeroBytesOf(const GltfFile& file, const GltfJsonValue& accessor) {
  const GltfJsonDocument& doc = file.doc();
  if (doc.Member(accessor, "bufferView") != nullptr || doc.Member(accessor, "sparse") != nullptr) return std::nullopt;
  const std::optional<uint64_t> count = file.Unsigned(accessor, "count", UINT32_MAX);
  const std::optional<uint64_t> element = file.ElementBytes(accessor);
  if (!count || !element) return std::nullopt;
  return std::max<uint64_t>(*count, 1) * *element;
}

std::string FillGltfEmptyAccessors(const GltfFile& file, const std::string& modelPath, const GltfUriPath& pathOf,
                                   const ModelInputBudget& budget, GltfDocumentEdits* edits,
                                   GltfZeroBuffer* out) {
  using namespace gltf_empty_accessors;
  *out = GltfZeroBuffer{};
  if (!file.readable()) return "";
  const auto& accessors = file.Section("accessors");
  const std::vector<bool> read = AccessorsRead(file);
  std::vector<std::pair<size_t, uint64_t>> empty;  // each accessor filled, and its zeros
  uint64_t longest = 0, all = 0;
  for (size_t i = 0; i < accessors.size(); ++i) {
    const std::optional<uint64_t> bytes = read[i] ? GltfZeroBytesOf(file, *accessors[i]) : std::nullopt;
    if (!bytes) continue;
    empty.push_back({i, *bytes});
    longest = std::max(longest, *bytes);
    all = GltfSaturatingAdd(all, *bytes);
  }
  if (!budget.Fits(all))
    return "its accessors without data as zeros (" + std::to_string(all) + " bytes) take the model " + budget.Over();
  if (empty.empty()) return "";
  const size_t firstView = file.Section("bufferViews").size();
  std::vector<uint64_t> viewLengths;
  for (const auto& [index, bytes] : empty) {
    std::string text = edits->ObjectWithout(*accessors[index], {"byteOffset"});
    text.insert(text.size() - 1, std::string(text.size() > 2 ? "," : "") +
                                     "\"bufferView\":" + std::to_string(firstView + viewLengths.size()));
    edits->Replace(*accessors[index], std::move(text));
    viewLengths.push_back(bytes);
  }
  // Every view reads the one buffer of zeros from its start.
  std::string views;
  for (const uint64_t length : viewLengths)
    views += std::string(views.empty() ? "" : ",") + edits->NewBufferView(0, size_t(length));
  out->path = edits->AddBuffer(modelPath, pathOf, "kit-zeros", size_t(longest), views);
  out->bytes.assign(size_t(longest), '\0');
  return "";
}
