#include "platform/graphics/model/gltf/gltf_document_edits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace {

void PutGlbWord(uint32_t word, std::string* out) {
  for (int i = 0; i < 4; ++i) out->push_back(char(word >> (8 * i) & 0xFF));
}

}  // namespace

std::optional<std::string_view> GltfBufferBytes::Of(size_t index, std::string* reason) {
  const auto found = buffers_.find(index);
  if (found != buffers_.end()) return found->second;
  const auto buffers = file_.Section("buffers");
  const std::string name = "buffer " + std::to_string(index);
  if (index >= buffers.size()) {
    *reason = "names " + name + ", which the file does not hold";
    return std::nullopt;
  }
  std::string_view bytes;
  if (file_.body() && index == 0) {
    bytes = *file_.body();
  } else {
    const std::string* uri = file_.String(*buffers[index], "uri");
    if (uri == nullptr) {
      *reason = "reads " + name + ", which has no uri";
      return std::nullopt;
    }
    const uint64_t stated = file_.Unsigned(*buffers[index], "byteLength").value_or(0);
    if (const std::optional<GltfDataUri> data = GltfDataUriOf(*uri)) {
      if (!data->data) {
        *reason = "reads " + name + ", whose data URI holds no data";
        return std::nullopt;
      }
      std::optional<std::string> decoded = data->base64 ? GltfDecodedBase64(*data->data) : std::string(*data->data);
      if (!decoded) {
        *reason = "reads " + name + ", whose base64 data is damaged";
        return std::nullopt;
      }
      decoded_.push_back(std::make_unique<std::string>(std::move(*decoded)));
      bytes = *decoded_.back();
    } else {
      std::shared_ptr<const std::string> file = bufferFile_(uri->substr(0, uri->find('\0')));
      if (file == nullptr) {
        *reason = "reads " + name + ", whose file " + *uri + " cannot be read";
        return std::nullopt;
      }
      bytes = *file;
      files_.push_back(std::move(file));
    }
    if (stated > bytes.size()) {
      *reason = "reads " + name + ", which claims " + std::to_string(stated) + " bytes of " +
                std::to_string(bytes.size());
      return std::nullopt;
    }
    if (stated > 0) bytes = bytes.substr(0, size_t(stated));
  }
  buffers_.emplace(index, bytes);
  return bytes;
}

std::optional<std::string_view> GltfBufferBytes::OfView(size_t view, std::string* reason) {
  const auto views = file_.Section("bufferViews");
  if (view >= views.size()) {
    *reason = "names bufferView " + std::to_string(view) + ", which the file does not hold";
    return std::nullopt;
  }
  const GltfJsonValue& v = *views[view];
  const std::optional<uint64_t> bufferIndex = file_.Unsigned(v, "buffer");
  if (!bufferIndex) {
    *reason = "reads bufferView " + std::to_string(view) + ", which names no buffer";
    return std::nullopt;
  }
  const std::optional<std::string_view> buffer = Of(size_t(*bufferIndex), reason);
  if (!buffer) return std::nullopt;
  const uint64_t offset = file_.Unsigned(v, "byteOffset").value_or(0);
  const uint64_t length = file_.Unsigned(v, "byteLength").value_or(0);
  if (offset > buffer->size() || length > buffer->size() - offset) {
    *reason = "reads bufferView " + std::to_string(view) + " (" + std::to_string(length) + " bytes from " +
              std::to_string(offset) + "), which runs past its buffer of " + std::to_string(buffer->size()) +
              " bytes";
    return std::nullopt;
  }
  return buffer->substr(size_t(offset), size_t(length));
}

void AppendGltfJsonString(const std::string& text, std::string* out) {
  out->push_back('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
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
  out->append(text, written.ptr);
}

std::string GltfDocumentEdits::ObjectWithout(const GltfJsonValue& object, const std::vector<std::string>& names) const {
  std::string text = "{";
  for (const GltfJsonValue* member : doc_.Members(object)) {
    const std::string& key = doc_.Key(*member);
    if (std::find(names.begin(), names.end(), key) != names.end()) continue;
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
    if (dropped) edits_.push_back({array->begin, array->end, text + "]"});
  }
}

std::string GltfDocumentEdits::FreshUri(const std::string& modelPath, const GltfUriPath& pathOf,
                                        const std::string& stem) const {
  std::vector<std::string> taken = {modelPath};
  for (const char* section : {"buffers", "images"})
    for (const GltfJsonValue* v : file_.Section(section)) {
      const std::string* uri = file_.String(*v, "uri");
      if (uri != nullptr && uri->compare(0, 5, "data:") != 0) taken.push_back(pathOf(*uri));
    }
  for (int n = 0;; ++n) {
    const std::string uri = stem + (n > 0 ? "-" + std::to_string(n) : "") + ".bin";
    if (std::find(taken.begin(), taken.end(), pathOf(uri)) == taken.end()) return uri;
  }
}

std::string GltfDocumentEdits::Write(std::string* out) const {
  std::vector<Edit> edits = edits_;
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  std::string json;
  size_t at = 0;
  for (const Edit& e : edits) {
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
  const uint64_t total = 20 + uint64_t(json.size()) + after.size();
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
