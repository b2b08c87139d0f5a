/*
 * Queues changes to a glTF document as byte ranges of its original JSON with the text to put
 * there, then splices them all in one pass. Until Write runs, the document, its offsets and its
 * section sizes remain those of the file as read, so no query sees an edit already queued. Ranges
 * must therefore not overlap. The free functions produce the JSON strings, numbers and bounds that
 * go into the new text.
 */
#include "platform/graphics/model/gltf/gltf_document_edits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <set>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Lowest byte first whatever the host's byte order, as a .glb wants: 0x01020304 goes out as 04 03
// 02 01.
void PutGlbWord(uint32_t word, std::string* out) {
  for (int i = 0; i < 4; ++i) out->push_back(char(word >> (8 * i) & 0xFF));
}

// The lowest and highest of each component, in the accessor's type.
template <class T>
std::string BoundsOf(std::string_view bytes, uint64_t components, bool hasMin, bool hasMax) {
  // Both start as zeros, so bounds asked of no elements come out as zeros.
  std::vector<T> least(components), most(components);
  // Bytes short of a whole element are ignored: 26 bytes of three-component shorts make 26 / 2 / 3
  // = 4 elements. The test keeps zero components from dividing by zero.
  const size_t count = components > 0 ? bytes.size() / sizeof(T) / components : 0;
  for (size_t i = 0; i < count; ++i)
    for (uint64_t k = 0; k < components; ++k) {
      T value;
      // Copied out because the bytes may not be aligned for T.
      std::memcpy(&value, bytes.data() + (i * components + k) * sizeof(T), sizeof(T));
      least[k] = i == 0 ? value : std::min(least[k], value);
      most[k] = i == 0 ? value : std::max(most[k], value);
    }
  std::string text;
  for (const auto& [key, bound, wanted] : {std::tuple{"min", &least, hasMin}, std::tuple{"max", &most, hasMax}}) {
    if (!wanted) continue;
    // The leading comma means the caller must have a member before this text.
    text += std::string(",\"") + key + "\":[";
    for (size_t k = 0; k < bound->size(); ++k) {
      if (k > 0) text += ",";
      if constexpr (std::is_floating_point_v<T>)
        AppendGltfJsonFloat((*bound)[k], &text);
      else
        text += std::to_string(int64_t((*bound)[k]));
    }
    text += "]";
  }
  return text;
}

using BoundsText = std::string (*)(std::string_view, uint64_t, bool, bool);
constexpr struct {
  GltfComponentType type;
  BoundsText bounds;
} kBoundsOf[] = {
    {GltfComponentType::Byte, BoundsOf<int8_t>},          {GltfComponentType::UnsignedByte, BoundsOf<uint8_t>},
    {GltfComponentType::Short, BoundsOf<int16_t>},        {GltfComponentType::UnsignedShort, BoundsOf<uint16_t>},
    {GltfComponentType::UnsignedInt, BoundsOf<uint32_t>}, {GltfComponentType::Float, BoundsOf<float>},
};

}  // namespace

std::string GltfBoundsText(GltfComponentType type, std::string_view bytes, uint64_t components, bool hasMin,
                           bool hasMax) {
  for (const auto& b : kBoundsOf)
    if (b.type == type) return b.bounds(bytes, components, hasMin, hasMax);
  return "";
}

void AppendGltfJsonString(const std::string& text, std::string* out) {
  out->push_back('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      // The cast to uint8_t in the next test matters: where char is signed, UTF-8 bytes above 0x7F
      // are negative and would pass for control characters.
      out->push_back('\\');
      out->push_back(c);
    } else if (uint8_t(c) < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      *out += "\\u00";
      out->push_back(kHex[uint8_t(c) >> 4]);
      out->push_back(kHex[uint8_t(c) & 15]);
    } else {
      out->push_back(c);
    }
  }
  out->push_back('"');
}

void AppendGltfJsonFloat(float value, std::string* out) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the end it returns sets the length.
  out->append(text, written.ptr);
}

std::string GltfDocumentEdits::ObjectWithout(const GltfJsonValue& object, const std::vector<std::string>& names) const {
  std::string text = "{";
  for (const GltfJsonValue* member : doc_.Members(object)) {
    const std::string& key = doc_.Key(*member);
    if (std::find(names.begin(), names.end(), key) != names.end()) continue;
    // More than the opening brace means a member was written already; the index would not tell,
    // since earlier members may have been skipped.
    if (text.size() > 1) text += ",";
    AppendGltfJsonString(key, &text);
    text += ":";
    text += TextOf(*member);
  }
  return text + "}";
}

void GltfDocumentEdits::AppendToSection(const char* section, const std::string& elements) {
  const GltfJsonValue* array = doc_.Member(doc_.root(), section);
  if (array != nullptr && array->kind == GltfJsonKind::Array) {
    // An empty range just before the closing bracket inserts without replacing anything.
    edits_.push_back({array->end - 1, array->end - 1, (array->childCount > 0 ? "," : "") + elements});
    return;
  }
  // Absent: a section of its own, at the root's end.
  edits_.push_back({doc_.root().end - 1, doc_.root().end - 1, ",\"" + std::string(section) + "\":[" + elements + "]"});
}

void GltfDocumentEdits::DropExtension(const char* name) {
  for (const char* list : {"extensionsRequired", "extensionsUsed"}) {
    const GltfJsonValue* array = doc_.Member(doc_.root(), list);
    if (array == nullptr || array->kind != GltfJsonKind::Array) continue;
    std::string text = "[";
    bool dropped = false;
    for (const GltfJsonValue* v : doc_.Elements(*array)) {
      if (v->kind == GltfJsonKind::String && doc_.Text(*v) == name) {
        dropped = true;
        continue;
      }
      if (text.size() > 1) text += ",";
      text += TextOf(*v);
    }
    // The list is written again whole so its commas come out right, and a list without the name
    // gets no edit.
    if (dropped) edits_.push_back({array->begin, array->end, text + "]"});
  }
}

std::string GltfDocumentEdits::FreshUri(const std::string& modelPath, const GltfUriPath& pathOf,
                                        const std::string& stem) const {
  // A set: a file may take the names of every try before the one free.
  std::set<std::string> taken = {modelPath};
  for (const char* section : {"buffers", "images"})
    for (const GltfJsonValue* v : file_.Section(section)) {
      const std::string* uri = file_.String(*v, "uri");
      // A data: URI carries its own bytes and takes no file name. The others are compared as
      // paths, so two spellings of one file count as the same.
      if (uri != nullptr && uri->compare(0, 5, "data:") != 0) taken.insert(pathOf(*uri));
    }
  for (int n = 0;; ++n) {
    const std::string uri = stem + (n > 0 ? "-" + std::to_string(n) : "") + ".bin";
    if (taken.count(pathOf(uri)) == 0) return uri;
  }
}

std::string GltfDocumentEdits::NewBufferView(size_t offset, size_t length) const {
  return "{\"buffer\":" + std::to_string(NewBuffer()) + ",\"byteOffset\":" + std::to_string(offset) +
         ",\"byteLength\":" + std::to_string(length) + "}";
}

// Meant for one new buffer per object: NewBuffer counts the file's own buffers, so a second call's
// views would carry the same number as the first's.
std::string GltfDocumentEdits::AddBuffer(const std::string& modelPath, const GltfUriPath& pathOf,
                                         const std::string& stem, size_t length, const std::string& views) {
  const std::string uri = FreshUri(modelPath, pathOf, stem);
  std::string buffer = "{\"byteLength\":" + std::to_string(length) + ",\"uri\":";
  AppendGltfJsonString(uri, &buffer);
  AppendToSection("bufferViews", views);
  AppendToSection("buffers", buffer + "}");
  return pathOf(uri);
}

std::string GltfDocumentEdits::Write(std::string* out) const {
  std::vector<Edit> edits = edits_;
  // Stable, because edits may share a position: when both bufferViews and buffers are absent, both
  // go in at the root's end, in the order queued.
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  std::string json;
  size_t at = 0;
  for (const Edit& e : edits) {
    // The unsigned difference relies on edits not overlapping; one beginning before the last one's
    // end would wrap.
    json.append(json_.data() + at, e.begin - at);
    json += e.text;
    at = e.end;
  }
  json.append(json_.data() + at, json_.size() - at);
  if (!file_.binary()) {
    *out = std::move(json);
    return "";
  }
  while (json.size() % 4 != 0) json.push_back(' ');
  const std::string_view after = file_.bytes().substr(file_.afterJson());
  // Twenty bytes come before the JSON: the header's magic, version and total length, then the
  // chunk's length and type. JSON of 101 bytes is padded to 104 first, so the total counts its
  // blanks.
  const uint64_t total = 20 + uint64_t(json.size()) + after.size();
  // Checked before the casts to 32 bits and before *out is touched, so a refusal leaves *out as it
  // was.
  if (total > UINT32_MAX) return "its JSON rewritten passes the 4 GiB a .glb holds";
  out->clear();
  out->reserve(size_t(total));
  *out = "glTF";
  PutGlbWord(2, out);
  PutGlbWord(uint32_t(total), out);
  PutGlbWord(uint32_t(json.size()), out);
  PutGlbWord(kGlbJsonChunk, out);
  *out += json;
  *out += after;
  return "";
}
