// What the kit's rewrites of a glTF file share (the Draco-compressed
// primitives decoded, the accessors without data given zeros, each
// primitive's attributes put in the importer's order, the integer
// attributes made floats), beside the buffers' bytes, which the file
// itself reads (GltfFile::BufferBytes): edits of the document's text, which
// is kept byte for byte outside what changes; an object written again
// without some members, and an accessor's bounds; the new buffer of the
// kit's making, with its views, under a name none of the file's names
// takes; and the rewritten file, a .glb with its other chunks as they were.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/model/gltf/gltf_component_types.h"
#include "platform/graphics/model/gltf/gltf_file.h"

// The path the kit reads a URI from, to tell two names of one file apart.
using GltfUriPath = std::function<std::string(const std::string& uri)>;

// A string as JSON writes it, quoted and escaped.
void AppendGltfJsonString(const std::string& text, std::string* out);
// The shortest text that reads back as the same float.
void AppendGltfJsonFloat(float value, std::string* out);
// An accessor's bounds as members (",\"min\":[..],\"max\":[..]", each
// only when wanted): the lowest and highest of each of `components`
// components over the elements tightly packed in `bytes`, of the component
// type `type` (one glTF has).
std::string GltfBoundsText(GltfComponentType type, std::string_view bytes, uint64_t components, bool hasMin,
                           bool hasMax);

class GltfDocumentEdits {
 public:
  explicit GltfDocumentEdits(const GltfFile& file) : file_(file), doc_(file.doc()), json_(file.json()) {}

  bool empty() const { return edits_.empty(); }
  // The value's text as the file writes it.
  std::string_view TextOf(const GltfJsonValue& v) const { return json_.substr(v.begin, v.end - v.begin); }
  // The value written as `text` instead.
  void Replace(const GltfJsonValue& v, std::string text) { edits_.push_back({v.begin, v.end, std::move(text)}); }
  // An object written without the members named (kept in their order).
  std::string ObjectWithout(const GltfJsonValue& object, const std::vector<std::string>& names) const;
  // New elements at the end of a section of the root (made when absent).
  void AppendToSection(const char* section, const std::string& elements);
  // The extension out of extensionsRequired and extensionsUsed.
  void DropExtension(const char* name);
  // A name for a new buffer file, "stem.bin" or "stem-N.bin", that is not
  // the model's nor one a buffer or picture of the file reads already.
  std::string FreshUri(const std::string& modelPath, const GltfUriPath& pathOf, const std::string& stem) const;
  // The number the new buffer takes after the file's own, and the text of
  // a bufferView of `length` bytes of it from `offset`.
  size_t NewBuffer() const { return file_.Section("buffers").size(); }
  std::string NewBufferView(size_t offset, size_t length) const;
  // The new buffer of `length` bytes appended to the file's buffers under a
  // fresh name (FreshUri of `stem`), and its views (bufferViews' elements
  // as text, numbered after the file's own) to its views; the path the
  // rewritten file reads the buffer from.
  std::string AddBuffer(const std::string& modelPath, const GltfUriPath& pathOf, const std::string& stem,
                        size_t length, const std::string& views);
  // The file with the edits made into *out (a .glb: the same chunks after
  // a JSON chunk of the new length, padded with blanks to four bytes as
  // glTF asks); "" or why it cannot be written.
  std::string Write(std::string* out) const;

 private:
  struct Edit {
    uint32_t begin, end;
    std::string text;
  };
  const GltfFile& file_;
  const GltfJsonDocument& doc_;
  std::string_view json_;
  std::vector<Edit> edits_;
};
