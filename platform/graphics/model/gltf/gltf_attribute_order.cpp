#include "platform/graphics/model/gltf/gltf_attribute_order.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gltf_attribute_order {

// The names the library (5.2.5) sorts a primitive's attributes by, each a
// list of sets, in the order it tries them: a name is the first whose
// letters it starts with.
constexpr const char* kAttributeLists[] = {"POSITION", "NORMAL", "TANGENT",     "TEXCOORD",
                                           "COLOR",    "JOINTS", "JOINTMATRIX", "WEIGHTS"};
constexpr size_t kListCount = std::size(kAttributeLists);
constexpr uint64_t kNeverInOrder = UINT64_MAX;  // a negative number, as the library holds it

// The set number C's atoi reads from the text (blanks, a sign, digits), a
// number past any list's length standing for one too large to hold.
uint64_t AtoiSetNumber(const std::string& text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  uint64_t n = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) n = std::min<uint64_t>(n * 10 + uint64_t(text[at] - '0'), UINT32_MAX);
  return negative && n > 0 ? kNeverInOrder : n;
}

struct Attribute {
  const GltfJsonValue* member;
  std::optional<size_t> list;  // none: not one the library sorts
  uint64_t set = 0;
};

Attribute Read(const GltfJsonDocument& doc, const GltfJsonValue* member) {
  Attribute a{member, std::nullopt, 0};
  // The library passes over a member that names no accessor.
  if (!member->isUnsigned || member->unsignedValue > UINT32_MAX) return a;
  const std::string& name = doc.Key(*member);
  for (size_t l = 0; l < kListCount; ++l) {
    const std::string_view prefix = kAttributeLists[l];
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    a.list = l;
    a.set = name.size() > prefix.size() && name[prefix.size()] == '_' ? AtoiSetNumber(name, prefix.size() + 1) : 0;
    break;
  }
  return a;
}

// Whether the library takes the attributes in this order: each list's
// sets met as 0, 1, 2 and so on.
bool InOrder(const std::vector<Attribute>& attributes) {
  uint64_t next[kListCount] = {};
  for (const Attribute& a : attributes) {
    if (!a.list) continue;
    if (a.set != next[*a.list]) return false;
    ++next[*a.list];
  }
  return true;
}

}  // namespace gltf_attribute_order

void OrderGltfAttributes(const GltfFile& file, GltfDocumentEdits* edits) {
  using namespace gltf_attribute_order;
  if (!file.readable()) return;
  const GltfJsonDocument& doc = file.doc();
  for (const GltfJsonValue* mesh : file.Section("meshes"))
    for (const GltfJsonValue* primitive : file.Elements(*mesh, "primitives")) {
      const GltfJsonValue* members = doc.Member(*primitive, "attributes");
      if (members == nullptr || members->kind != GltfJsonKind::Object) continue;
      std::vector<Attribute> attributes;
      for (const GltfJsonValue* member : doc.Members(*members)) attributes.push_back(Read(doc, member));
      if (InOrder(attributes)) continue;
      std::stable_sort(attributes.begin(), attributes.end(),
                       [](const Attribute& a, const Attribute& b) { return a.set < b.set; });
      if (!InOrder(attributes)) continue;  // a set missing: the library names it
      std::string text = "{";
      for (const Attribute& a : attributes) {
        if (text.size() > 1) text += ",";
        AppendGltfJsonString(doc.Key(*a.member), &text);
        text += ":";
        text += edits->TextOf(*a.member);
      }
      edits->Replace(*members, text + "}");
    }
}
