/*
 * Points each accessor that is read but holds no data at a new bufferView of zeros, as text edits
 * to the file's JSON. A first pass sizes the empty accessors and adds up their bytes. Only when
 * the budget admits that total does a second pass write the edits, so a refusal leaves *edits
 * untouched. The second pass numbers the new views on from the file's own, so accessors and views
 * must be handled in the same order.
 */
#include "platform/graphics/model/gltf/gltf_empty_accessors.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/graphics/model/gltf/gltf_accessor_reads.h"
#include "platform/graphics/model/gltf/gltf_component_types.h"
#include "platform/graphics/model/gltf/gltf_saturating_add.h"
#include "platform/kit_graphics.h"

namespace gltf_empty_accessors {

// The accessors the library reads data from (gltf_accessor_reads.h), each
// marked once.
std::vector<bool> AccessorsRead(const GltfFile& file) {
  std::vector<bool> read(file.Section("accessors").size(), false);
  VisitGltfAccessorReads(file, [&](const GltfAccessorUse& use) {
    if (use.reference->isUnsigned && use.reference->unsignedValue < read.size())
      read[size_t(use.reference->unsignedValue)] = true;
  });
  return read;
}

}  // namespace gltf_empty_accessors

// The count is at least one, so a count of 0 with 12-byte elements still gives 12 bytes, and a
// count of 10 gives 120.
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
    // A sum that wrapped round could come out small and pass the budget; this one stays at the top
    // instead.
    all = GltfSaturatingAdd(all, *bytes);
  }
  if (!budget.Fits(all))
    return "its accessors without data as zeros (" + std::to_string(all) + " bytes) take the model " + budget.Over();
  if (empty.empty()) return "";
  const size_t firstView = file.Section("bufferViews").size();
  std::vector<uint64_t> viewLengths;
  for (const auto& [index, bytes] : empty) {
    std::string text = edits->ObjectWithout(*accessors[index], {"byteOffset"});
    // The new member goes in before the closing brace, with a comma unless the object is a bare
    // {}. With 3 views in the file, the first accessor filled names view 3 and the next view 4.
    text.insert(text.size() - 1, std::string(text.size() > 2 ? "," : "") +
                                     "\"bufferView\":" + std::to_string(firstView + viewLengths.size()));
    edits->Replace(*accessors[index], std::move(text));
    viewLengths.push_back(bytes);
  }
  // Every view reads the one buffer of zeros from its start.
  std::string views;
  for (const uint64_t length : viewLengths)
    views += std::string(views.empty() ? "" : ",") + edits->NewBufferView(0, size_t(length));
  // The buffer is as long as the longest view, not their sum: views of 120 and 48 bytes share 120.
  out->path = edits->AddBuffer(modelPath, pathOf, "kit-zeros", size_t(longest), views);
  out->bytes.assign(size_t(longest), '\0');
  return "";
}
