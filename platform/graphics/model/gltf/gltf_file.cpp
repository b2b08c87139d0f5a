/*
 * Reads a glTF or GLB file into a parsed document and answers for its sections, its objects'
 * members and the bytes behind its buffers and views. Read comes first: it splits the container,
 * parses the JSON, lists the top-level sections and marks the file readable. Buffers are fetched
 * only when asked for: ViewBytes goes through BufferBytes, which keeps each buffer's bytes or
 * refusal for later calls. The bytes handed out are views into storage this object holds, so don't
 * use them past its life or its next Read. The free functions at the end check element layouts,
 * split data URIs and decode base64.
 */
#include "platform/graphics/model/gltf/gltf_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/graphics/model/gltf/gltf_component_types.h"
#include "platform/kit_graphics.h"

namespace {

// Puts the word together low byte first, so the result doesn't depend on the host's byte order or
// on alignment. The caller must know that four bytes are there.
uint32_t GlbWord(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + at);
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The text without its padding: at most two '=' at the end.
size_t Base64DigitsEnd(std::string_view text) {
  // "QQ==" ends at 2. "====" also ends at 2, which leaves two '=' among the digits for
  // GltfBase64Refusal to report.
  size_t end = text.size();
  while (end > 0 && text.size() - end < 2 && text[end - 1] == '=') --end;
  return end;
}

}  // namespace

// An empty answer doesn't mean the file was read: one that the importer will refuse itself also
// returns "", with readable_ still false. Callers have to ask readable() before they use the
// sections.
std::string GltfFile::Read(std::shared_ptr<const std::string> bytes, bool binary) {
  bytes_ = std::move(bytes);
  binary_ = binary;
  readable_ = false;
  body_.reset();
  sections_.clear();
  buffers_.clear();
  held_.clear();
  const std::string_view all = *bytes_;
  std::string_view json = all;
  afterJson_ = all.size();
  if (binary) {
    // The header the importer reads: magic, version, length, then the JSON
    // chunk's length and type; a file it refuses there passes on.
    if (all.size() < 20 || std::memcmp(all.data(), "glTF", 4) != 0 || GlbWord(all, 4) != 2 ||
        GlbWord(all, 16) != kGlbJsonChunk)
      return "";
    const uint64_t jsonLength = GlbWord(all, 12);
    if (jsonLength > all.size() - 20)
      return "its JSON chunk of " + std::to_string(jsonLength) + " bytes runs past the file's end (" +
             std::to_string(all.size()) + " bytes)";
    json = all.substr(20, size_t(jsonLength));
    // Chunks are padded to four bytes: a JSON length of 5 puts the next chunk at 20 + 8 = 28. The
    // sum is done in 64 bits so that a length near 2^32 cannot wrap, and the minimum covers a file
    // that ends without its padding.
    afterJson_ = std::min(all.size(), size_t(20 + ((jsonLength + 3) & ~uint64_t(3))));
    // Set but empty, which differs from unset: in a binary file without a binary chunk,
    // BufferBytes still answers for buffer 0 from here.
    body_ = std::string_view();
    // Both the length stated in the header and the real size must have room for the next chunk's
    // 8-byte header; otherwise the file counts as having no binary chunk.
    if (GlbWord(all, 8) >= afterJson_ + 8 && all.size() >= afterJson_ + 8) {
      if (GlbWord(all, afterJson_ + 4) != kGlbBinChunk) return "";
      const uint64_t binLength = GlbWord(all, afterJson_);
      if (binLength > all.size() - afterJson_ - 8)
        return "its binary chunk of " + std::to_string(binLength) + " bytes runs past the file's end (" +
               std::to_string(all.size()) + " bytes)";
      body_ = all.substr(afterJson_ + 8, size_t(binLength));
    }
  }
  switch (doc_.Parse(json, kKitModelMaxJsonDepth, kKitModelMaxJsonValues)) {
    case GltfJsonResult::NotAnObject:
      return "its JSON is not an object";
    case GltfJsonResult::TooDeep:
      return "its JSON nests deeper than " + std::to_string(kKitModelMaxJsonDepth) + " levels";
    case GltfJsonResult::TooMany:
      return "its JSON holds more than " + std::to_string(kKitModelMaxJsonValues) + " values";
    case GltfJsonResult::Malformed:
      return "";  // the importer's parser refuses it too
    case GltfJsonResult::Ok:
      break;
  }
  // The parse stops at a NUL; a rewrite keeps the text it read.
  json_ = json.substr(0, std::min(json.size(), json.find('\0')));
  // Every reader takes the sections from here: listed at each call, a
  // reader that looks one up per element costs the square of the file.
  for (const GltfJsonValue* member : doc_.Members(doc_.root()))
    if (sections_.find(doc_.Key(*member)) == sections_.end())
      sections_.emplace(doc_.Key(*member), doc_.Elements(*member));
  // One unread slot for each buffer, so an index below buffers_.size() is also valid in the
  // "buffers" section.
  buffers_.assign(Section("buffers").size(), BufferRead{});
  readable_ = true;
  return "";
}

// A section the file lacks gives a shared empty list, so callers can loop over or index-check the
// result without a test for absence. Where a name came twice, Read kept the first.
const std::vector<const GltfJsonValue*>& GltfFile::Section(std::string_view name) const {
  static const std::vector<const GltfJsonValue*> kNone;
  const auto found = sections_.find(name);
  return found != sections_.end() ? found->second : kNone;
}

// A member that is missing, not an unsigned number or above `most` gives the same empty answer;
// callers that need to tell these apart must look at the member themselves.
std::optional<uint64_t> GltfFile::Unsigned(const GltfJsonValue& object, const char* name, uint64_t most) const {
  const GltfJsonValue* v = doc_.Member(object, name);
  if (v == nullptr || !v->isUnsigned || v->unsignedValue > most) return std::nullopt;
  return v->unsignedValue;
}

const std::string* GltfFile::String(const GltfJsonValue& object, const char* name) const {
  const GltfJsonValue* v = doc_.Member(object, name);
  return v != nullptr && v->kind == GltfJsonKind::String ? &doc_.Text(*v) : nullptr;
}

uint64_t GltfFile::Components(const GltfJsonValue& accessor) const {
  return GltfAccessorComponents(String(accessor, "type"));
}

// A componentType that is missing or not an unsigned number is sized as Byte, while a number that
// names no known type gives nothing. Three floats make 4 * 3 = 12 bytes.
std::optional<uint64_t> GltfFile::ElementBytes(const GltfJsonValue& accessor) const {
  const GltfComponentTypeFacts* type =
      GltfComponentTypeOf(Unsigned(accessor, "componentType").value_or(uint64_t(GltfComponentType::Byte)));
  if (type == nullptr) return std::nullopt;
  return type->bytes * Components(accessor);
}

std::vector<const GltfJsonValue*> GltfFile::Elements(const GltfJsonValue& object, const char* name) const {
  const GltfJsonValue* array = doc_.Member(object, name);
  return array != nullptr ? doc_.Elements(*array) : std::vector<const GltfJsonValue*>();
}

bool GltfFile::Lists(const char* list, std::string_view extension) const {
  for (const GltfJsonValue* v : Section(list))
    if (v->kind == GltfJsonKind::String && doc_.Text(*v) == extension) return true;
  return false;
}

std::optional<std::string_view> GltfFile::BufferBytes(size_t index, const GltfBufferFile& fileOf, std::string* reason,
                                                      GltfBytesFault* fault) const {
  const std::string name = "buffer " + std::to_string(index);
  if (index >= buffers_.size()) {
    *reason = "names " + name + ", which the file does not hold";
    // This refusal isn't kept, as an index past the end has no slot to keep it in.
    if (fault != nullptr) *fault = GltfBytesFault::NoSuchBuffer;
    return std::nullopt;
  }
  BufferRead& read = buffers_[index];
  if (!read.read) {
    // Marked before the attempt, so a buffer that fails isn't tried again: fileOf is asked at most
    // once for each buffer, and later calls repeat the stored reason and fault.
    read.read = true;
    const auto refuse = [&](GltfBytesFault why, std::string words) {
      read.fault = why;
      read.reason = std::move(words);
    };
    const GltfJsonValue& buffer = *Section("buffers")[index];
    const std::string* uri = String(buffer, "uri");
    const uint64_t stated = Unsigned(buffer, "byteLength").value_or(0);
    const std::optional<GltfDataUri> data = uri != nullptr ? GltfDataUriOf(*uri) : std::nullopt;
    if (body_ && index == 0) {
      read.bytes = *body_;  // the binary chunk, whatever the JSON says
    } else if (uri == nullptr) {
      if (stated == 0)
        read.bytes = std::string_view();
      else
        refuse(GltfBytesFault::NoUri, "reads " + name + ", which has no uri");
    } else if (!data && stated == 0) {
      read.bytes = std::string_view();  // the importer reads none of the file
    } else {
      std::shared_ptr<const std::string> held;
      std::string source;
      if (data) {
        // Stays empty both for a URI without a comma and for damaged base64; the refusal below
        // tells them apart by data->data. Data not marked base64 is taken as it stands.
        std::optional<std::string> decoded =
            !data->data ? std::nullopt
                        : (data->base64 ? GltfDecodedBase64(*data->data) : std::optional<std::string>(*data->data));
        if (!decoded)
          refuse(data->data ? GltfBytesFault::DamagedData : GltfBytesFault::NoData,
                 "reads " + name + (data->data ? ", whose base64 data is damaged" : ", whose data URI holds no data"));
        else
          held = std::make_shared<const std::string>(std::move(*decoded));
        source = "its data URI";
      } else {
        // The path ends at the first NUL, if there is one; otherwise find gives npos and the whole
        // uri is kept.
        source = uri->substr(0, uri->find('\0'));
        held = fileOf(source);
        if (held == nullptr) refuse(GltfBytesFault::Unreadable, "reads " + name + ", whose file " + *uri + " cannot be read");
      }
      if (held != nullptr) {
        std::string_view bytes = *held;
        // read.bytes is only a view, so the string it points into must be kept here. Moving the
        // pointer leaves the string where it is, and `bytes` stays valid.
        held_.push_back(std::move(held));
        // Bytes beyond the stated length are cut off: 100 stated of 102 held leaves 100. A stated
        // length of 0 gets this far only with a data URI, and then means all of its data.
        if (stated > bytes.size())
          refuse(GltfBytesFault::ShorterThanStated, name + " claims " + std::to_string(stated) + " bytes of " + source +
                                                        ", which holds " + std::to_string(bytes.size()));
        else
          read.bytes = stated > 0 ? bytes.substr(0, size_t(stated)) : bytes;
      }
    }
  }
  if (!read.bytes) {
    *reason = read.reason;
    if (fault != nullptr) *fault = read.fault;
  }
  return read.bytes;
}

// Reads the members without judging the range, which ViewBytes does. An offset, length or stride
// that is missing or no unsigned number becomes 0, and a buffer index outside the file leaves
// out.buffer empty.
GltfView GltfFile::View(const GltfJsonValue& view) const {
  GltfView out;
  const std::optional<uint64_t> buffer = Unsigned(view, "buffer", UINT32_MAX);
  if (buffer && *buffer < Section("buffers").size()) out.buffer = buffer;
  out.offset = Unsigned(view, "byteOffset").value_or(0);
  out.length = Unsigned(view, "byteLength").value_or(0);
  out.stride = Unsigned(view, "byteStride", UINT32_MAX).value_or(0);
  return out;
}

std::optional<std::string_view> GltfFile::ViewBytes(size_t index, const GltfBufferFile& fileOf, std::string* reason,
                                                    GltfBytesFault* fault) const {
  // The index must be one of the file's views: at() throws on any other rather than giving a
  // reason.
  const GltfView view = View(*Section("bufferViews").at(index));
  if (!view.buffer) {
    *reason = "has a bufferView that names no buffer";
    if (fault != nullptr) *fault = GltfBytesFault::NoSuchBuffer;
    return std::nullopt;
  }
  const std::optional<std::string_view> buffer = BufferBytes(size_t(*view.buffer), fileOf, reason, fault);
  if (!buffer) return std::nullopt;
  // Compared by subtraction, since offset + length could wrap in 64 bits. In a buffer of 100, 20
  // bytes from 90 fail because 20 > 10.
  if (view.offset > buffer->size() || view.length > buffer->size() - view.offset) {
    *reason = "bufferView " + std::to_string(index) + " (" + std::to_string(view.length) + " bytes from " +
              std::to_string(view.offset) + ") runs past its buffer of " + std::to_string(buffer->size()) + " bytes";
    if (fault != nullptr) *fault = GltfBytesFault::PastBuffer;
    return std::nullopt;
  }
  return buffer->substr(size_t(view.offset), size_t(view.length));
}

// The last element needs its own size, not a whole stride: 3 elements of 12 bytes at stride 16
// from offset 8 end at 8 + 32 + 12 = 52. A stride of 0 is used as given, so the caller must first
// replace it with the element size where the data is tightly packed.
bool GltfElementsFit(uint64_t count, uint64_t element, uint64_t stride, uint64_t offset, uint64_t length) {
  if (count == 0) return offset <= length;
  using Wide = unsigned __int128;
  // In 128 bits the product of two 64-bit numbers plus two more still fits, so no input can wrap
  // into a false yes.
  return Wide(offset) + Wide(count - 1) * stride + element <= length;
}

// Has three outcomes: nothing when the text is no data URI, a result without data when it has no
// comma, and otherwise the data with its position. "data:;base64,QQ==" gives base64 and dataAt 13.
std::optional<GltfDataUri> GltfDataUriOf(std::string_view uri) {
  if (uri.compare(0, 5, "data:") != 0) return std::nullopt;
  GltfDataUri out;
  const size_t comma = uri.find(',');
  if (comma == std::string_view::npos) return out;
  // The importer takes the data as base64 when any parameter after the
  // media type starts with "base64".
  for (size_t at = uri.find(';'); at < comma; at = uri.find(';', at + 1))
    if (uri.compare(at + 1, 6, "base64") == 0) out.base64 = true;
  out.data = uri.substr(comma + 1);
  out.dataAt = comma + 1;
  return out;
}

std::string GltfBase64Refusal(std::string_view text) {
  const size_t end = Base64DigitsEnd(text);
  for (size_t i = 0; i < end; ++i) {
    if (Base64Digit(text[i]) >= 0) continue;
    char shown[8];
    std::snprintf(shown, sizeof shown, "0x%02X", unsigned(uint8_t(text[i])));
    return "its base64 data holds a byte that is not base64 (" + std::string(shown) + " at " + std::to_string(i) +
           ")";
  }
  // The length counts the padding, so "QQ==" passes and a bare "QQ" is refused. Empty text passes.
  if (text.size() % 4 != 0)
    return "its base64 data is " + std::to_string(text.size()) + " characters long, not a multiple of four";
  return "";
}

std::optional<std::string> GltfDecodedBase64(std::string_view text) {
  if (!GltfBase64Refusal(text).empty()) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t word = 0;
  int bits = 0;
  const size_t end = Base64DigitsEnd(text);
  for (size_t i = 0; i < end; ++i) {
    // Old bits simply shift out of the top of `word`; only the lowest `bits`, never more than 12,
    // still matter. For "TWFu", 19 and then 22 make 1238 in 12 bits, and 1238 >> 4 = 77 is 'M',
    // with 4 bits left for the next byte.
    word = word << 6 | uint32_t(Base64Digit(text[i]));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(char(word >> bits & 0xFF));
    }
  }
  // Bits left over when padding cut the last group short are dropped: "QQ==" gives the one byte
  // 'A' and leaves four.
  return out;
}
