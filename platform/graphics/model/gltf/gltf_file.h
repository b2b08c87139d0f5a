// A glTF 2.0 file (text, or binary .glb) read once for everything the kit
// does with it before the importer library reads it: a .glb split into its
// JSON and binary chunks, the JSON parsed into one document within the
// kit's bounds, each section of its root listed once. The file check
// (gltf_check.h), the rewrites (gltf_draco_decode.h,
// gltf_float_attributes.h) and the material walk (gltf_material_order.h)
// all read this one document, and its buffers and views through the one
// rule of BufferBytes and ViewBytes, so that what the check judged is what
// the rewrites read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/model/gltf/gltf_json.h"

// A .glb chunk's type, as its header word.
inline constexpr uint32_t kGlbJsonChunk = 0x4E4F534A;  // "JSON"
inline constexpr uint32_t kGlbBinChunk = 0x004E4942;   // "BIN\0"

// The bytes of the file a buffer's URI names (decoded and routed by the
// caller), or nullptr when it cannot be read.
using GltfBufferFile = std::function<std::shared_ptr<const std::string>(const std::string& uri)>;

// A bufferView as the importer reads it: the buffer it names (none when
// the file holds no such buffer), where it starts and how long it is, and
// how far apart its elements are (0: tightly packed).
struct GltfView {
  std::optional<uint64_t> buffer;
  uint64_t offset = 0;
  uint64_t length = 0;
  uint64_t stride = 0;
};

// Why a buffer's or a view's bytes could not be read.
enum class GltfBytesFault {
  None,
  NoSuchBuffer,       // the index names no buffer of the file
  NoUri,              // a buffer without a uri that states bytes
  NoData,             // a data: URI without a comma
  DamagedData,        // base64 data that cannot be decoded
  Unreadable,         // the file the uri names cannot be read
  ShorterThanStated,  // the data holds fewer bytes than byteLength states
  PastBuffer,         // a view reaching past its buffer's bytes
};

// Whether `count` elements of `element` bytes, `stride` apart, from
// `offset` fit in `length` bytes.
bool GltfElementsFit(uint64_t count, uint64_t element, uint64_t stride, uint64_t offset, uint64_t length);

class GltfFile {
 public:
  GltfFile() = default;
  // The sections, the JSON text and the buffers' bytes point into the
  // file's own storage, so a copy would point into the original's. A move
  // takes that storage with it (the text, the held buffers and the
  // document's values and strings stay where they are on the heap), so
  // the pointers stay good.
  GltfFile(const GltfFile&) = delete;
  GltfFile& operator=(const GltfFile&) = delete;
  GltfFile(GltfFile&&) = default;
  GltfFile& operator=(GltfFile&&) = default;

  // Reads `bytes` (kept alive by the file) as glTF; binary: as a .glb (the
  // importer goes by the name). "" when the file may go on to the importer,
  // else the reason it may not: a chunk running past the file's end, JSON
  // past the kit's bounds. A file whose .glb header or JSON syntax the
  // importer refuses itself goes on unread (readable() false), so that its
  // own message says why.
  std::string Read(std::shared_ptr<const std::string> bytes, bool binary);

  bool readable() const { return readable_; }
  bool binary() const { return binary_; }
  std::string_view bytes() const { return *bytes_; }
  // The JSON text the parser read (up to its first NUL).
  std::string_view json() const { return json_; }
  // A .glb's binary chunk (empty when it has none); nothing for a .gltf.
  const std::optional<std::string_view>& body() const { return body_; }
  // A .glb: where the chunks after the JSON chunk start.
  size_t afterJson() const { return afterJson_; }
  const GltfJsonDocument& doc() const { return doc_; }

  // The elements of a section of the root (empty when it has none or it
  // is no array), listed once when the file is read.
  const std::vector<const GltfJsonValue*>& Section(std::string_view name) const;
  // A member read as the importer reads an unsigned one: absent when it is
  // missing or not a non-negative integer up to `most`.
  std::optional<uint64_t> Unsigned(const GltfJsonValue& object, const char* name, uint64_t most = UINT64_MAX) const;
  // A member's string, or nullptr when it is missing or not a string.
  const std::string* String(const GltfJsonValue& object, const char* name) const;
  // The components of the accessor's element type.
  uint64_t Components(const GltfJsonValue& accessor) const;
  // The bytes of the accessor's element, its component type taken as bytes
  // where it states none, as the importer takes it; nullopt for a type glTF
  // does not have.
  std::optional<uint64_t> ElementBytes(const GltfJsonValue& accessor) const;
  // The elements of an array member (empty when it is missing or no array).
  std::vector<const GltfJsonValue*> Elements(const GltfJsonValue& object, const char* name) const;
  // Whether the root's list of that name ("extensionsUsed",
  // "extensionsRequired") names the extension.
  bool Lists(const char* list, std::string_view extension) const;

  // The bytes the importer reads as buffer `index`: a .glb's binary chunk
  // for its first buffer, else what its URI holds (a data: URI's data,
  // decoded when it says base64, or the file fileOf reads), up to the
  // length the buffer states; none for a buffer that states no length and
  // names a file (which the importer does not read) or names nothing.
  // Nothing, with the reason in *reason and what kept them in *fault (when
  // given), when the file holds no such buffer, it has no URI, its data
  // cannot be decoded or read, or it holds fewer bytes than it states. Each
  // buffer is read once and held by the file, as is why it cannot be.
  std::optional<std::string_view> BufferBytes(size_t index, const GltfBufferFile& fileOf, std::string* reason,
                                              GltfBytesFault* fault = nullptr) const;
  GltfView View(const GltfJsonValue& view) const;
  // The bytes of bufferView `index` (which the file holds) within its
  // buffer's; nothing, with the reason in *reason and what kept them in
  // *fault, when it names no buffer, the buffer cannot be read, or the view
  // runs past it.
  std::optional<std::string_view> ViewBytes(size_t index, const GltfBufferFile& fileOf, std::string* reason,
                                            GltfBytesFault* fault = nullptr) const;

 private:
  std::shared_ptr<const std::string> bytes_;
  bool binary_ = false;
  bool readable_ = false;
  std::string_view json_;
  std::optional<std::string_view> body_;
  size_t afterJson_ = 0;
  GltfJsonDocument doc_;
  // Each root member's elements, by its name (the first of a name).
  std::map<std::string, std::vector<const GltfJsonValue*>, std::less<>> sections_;
  // Each buffer once read (its bytes, or why it has none), and what holds
  // their bytes.
  struct BufferRead {
    bool read = false;
    std::optional<std::string_view> bytes;
    std::string reason;
    GltfBytesFault fault = GltfBytesFault::None;
  };
  mutable std::vector<BufferRead> buffers_;
  mutable std::vector<std::shared_ptr<const std::string>> held_;
};

// A data: URI as the kit reads one: whether it says base64 and the text
// after its first comma (none when it has no comma).
struct GltfDataUri {
  bool base64 = false;
  std::optional<std::string_view> data;
  size_t dataAt = 0;  // where the data starts in the URI
};
// Nothing when the URI is not a data: URI.
std::optional<GltfDataUri> GltfDataUriOf(std::string_view uri);

// The importer keeps where a data: URI's parts start in single bytes of
// the URI itself, so data that starts further in is read from elsewhere.
inline constexpr size_t kGltfDataUriMostHeaderBytes = 127;

// Why a data: URI's base64 text cannot be decoded ("" when it can): a byte
// outside base64's alphabet (padding only at the end), or a length that is
// not a multiple of four, which the importer refuses.
std::string GltfBase64Refusal(std::string_view text);
// The bytes base64 text stands for; nothing when GltfBase64Refusal refuses
// it.
std::optional<std::string> GltfDecodedBase64(std::string_view text);
