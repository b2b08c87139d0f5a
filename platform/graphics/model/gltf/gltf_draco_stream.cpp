#include "platform/graphics/model/gltf/gltf_draco_stream.h"

#include <draco/attributes/point_attribute.h>
#include <draco/compression/config/decoder_options.h>
#include <draco/compression/mesh/mesh_edgebreaker_decoder.h>
#include <draco/compression/mesh/mesh_sequential_decoder.h>
#include <draco/core/decoder_buffer.h>
#include <draco/core/draco_types.h>
#include <draco/mesh/mesh.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace gltf_draco_stream {

// A stream's bitstream version, as its header states it.
constexpr uint16_t Version(uint8_t major, uint8_t minor) { return uint16_t(major << 8 | minor); }

// What the header says, as libdraco 1.5.5 reads it: the format's fixed fields,
// then the metadata it skips here, then the counts of the connectivity.
enum class DracoGeometry : uint8_t { PointCloud = 0, Mesh = 1 };
enum class DracoMethod : uint8_t { Sequential = 0, Edgebreaker = 1 };
constexpr uint16_t kMetadataFlag = 0x8000;

class StreamReader {
 public:
  explicit StreamReader(std::string_view bytes) : bytes_(bytes) {}
  size_t left() const { return bytes_.size() - at_; }
  bool Skip(uint64_t n) {
    if (n > left()) return false;
    at_ += size_t(n);
    return true;
  }
  template <class T>
  bool Fixed(T* out) {
    if (sizeof(T) > left()) return false;
    std::memcpy(out, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  // Seven bits a byte, low first, as libdraco writes counts (at most five
  // bytes for 32 bits).
  bool Varint(uint32_t* out) {
    uint64_t value = 0;
    for (int i = 0; i < 5; ++i) {
      uint8_t byte = 0;
      if (!Fixed(&byte)) return false;
      value |= uint64_t(byte & 0x7F) << (7 * i);
      if ((byte & 0x80) == 0) {
        if (value > UINT32_MAX) return false;
        *out = uint32_t(value);
        return true;
      }
    }
    return false;
  }
  // A count written as a word before `varintFrom`, as a varint since.
  bool Count(uint16_t version, uint16_t varintFrom, uint32_t* out) {
    return version < varintFrom ? Fixed(out) : Varint(out);
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// Geometry metadata, as libdraco 1.5.5 lays it out: the attributes'
// blocks, then the geometry's; a block's entries (a name of up to 255
// bytes, a value of a stated size) and named blocks inside it. Skipped
// without keeping any of it.
bool SkipMetadata(StreamReader* r) {
  const auto skipName = [r] {
    uint8_t length = 0;
    return r->Fixed(&length) && r->Skip(length);
  };
  const auto skipBlock = [&](bool top) {
    uint64_t pending = 1;
    bool first = true;
    while (pending > 0) {
      --pending;
      if (!(first && top) && !skipName()) return false;
      first = false;
      uint32_t entries = 0;
      if (!r->Varint(&entries)) return false;
      for (uint32_t e = 0; e < entries; ++e) {
        uint32_t size = 0;
        if (!skipName() || !r->Varint(&size) || !r->Skip(size)) return false;
      }
      uint32_t inner = 0;
      if (!r->Varint(&inner) || inner > r->left()) return false;
      pending += inner;
    }
    return true;
  };
  uint32_t attributes = 0;
  if (!r->Varint(&attributes)) return false;
  for (uint32_t a = 0; a < attributes; ++a) {
    uint32_t id = 0;
    if (!r->Varint(&id) || !skipBlock(true)) return false;
  }
  return skipBlock(true);
}

struct Header {
  DracoGeometry geometry = DracoGeometry::Mesh;
  DracoMethod method = DracoMethod::Sequential;
  uint8_t rawMethod = 0;
  uint32_t faces = 0;
  uint32_t vertices = 0;  // sequential: the points; edgebreaker: the connectivity's vertices
};

// The header as far as the counts, read before libdraco sees the stream
// (it reads no further without them), in libdraco 1.5.5's layout of each
// method's counts: "" or why it cannot be read.
std::string ReadHeader(std::string_view stream, Header* h) {
  StreamReader r(stream);
  char magic[5];
  uint8_t major = 0, minor = 0, geometry = 0, method = 0;
  uint16_t flags = 0;
  if (!r.Fixed(&magic) || std::memcmp(magic, "DRACO", 5) != 0) return "its Draco data does not start with DRACO";
  const std::string cut = "its Draco data of " + std::to_string(stream.size()) + " bytes ends inside its header";
  if (!r.Fixed(&major) || !r.Fixed(&minor) || !r.Fixed(&geometry) || !r.Fixed(&method) || !r.Fixed(&flags))
    return cut;
  h->geometry = DracoGeometry(geometry);
  h->rawMethod = method;
  h->method = DracoMethod(method);
  if (h->geometry != DracoGeometry::Mesh) return "its Draco data is a point cloud, not a mesh of triangles";
  if (h->method != DracoMethod::Sequential && h->method != DracoMethod::Edgebreaker)
    return "its Draco data is encoded by method " + std::to_string(method) + ", which libdraco does not have";
  const uint16_t version = Version(major, minor);
  if (version >= Version(1, 3) && (flags & kMetadataFlag) != 0 && !SkipMetadata(&r))
    return "its Draco data's metadata cannot be read";
  if (h->method == DracoMethod::Sequential)
    return r.Count(version, Version(2, 2), &h->faces) && r.Count(version, Version(2, 2), &h->vertices) ? "" : cut;
  uint8_t traversal = 0;
  uint32_t newVertices = 0;
  if (!r.Fixed(&traversal) || (version < Version(2, 2) && !r.Count(version, Version(2, 0), &newVertices)) ||
      !r.Count(version, Version(2, 0), &h->vertices) || !r.Count(version, Version(2, 0), &h->faces))
    return cut;
  return "";
}

// The attributes' descriptions, which follow the connectivity, as
// libdraco 1.5.5 lays them out: a byte counting the attribute decoders;
// for each, what its method writes of it (edgebreaker: the attribute's
// connectivity, a signed byte, and the decoder's kind, a byte, and from
// version 1.2 its traversal, a byte; sequential: nothing); then each
// decoder's attributes: their count (a word before version 2.0, a varint
// since), each one's kind, data type, components and normalized flag (a
// byte each) and its id (a 16-bit word before version 1.3, a varint
// since), then a byte for each naming how its values are coded.
struct Described {
  uint64_t attributes = 0;
  uint64_t bytesPerValue = 0;  // of a value of each
};

// The descriptions read into *out as far as they go; true when to their
// end (where they end early, libdraco fails no later than the kit). A
// count past `most` stops the reading there.
bool ReadDescriptions(std::string_view section, uint16_t version, DracoMethod method, uint64_t most, Described* out) {
  StreamReader r(section);
  uint8_t decoders = 0;
  if (!r.Fixed(&decoders)) return false;
  const uint64_t identifierBytes = method == DracoMethod::Edgebreaker ? (version >= Version(1, 2) ? 3 : 2) : 0;
  if (!r.Skip(identifierBytes * decoders)) return false;
  for (uint8_t d = 0; d < decoders; ++d) {
    uint32_t count = 0;
    if (!r.Count(version, Version(2, 0), &count)) return false;
    out->attributes += count;
    if (out->attributes > most) return false;
    for (uint32_t a = 0; a < count; ++a) {
      uint8_t kind = 0, dataType = 0, components = 0, normalized = 0;
      uint16_t oldId = 0;
      uint32_t id = 0;
      if (!r.Fixed(&kind) || !r.Fixed(&dataType) || !r.Fixed(&components) || !r.Fixed(&normalized) ||
          !(version < Version(1, 3) ? r.Fixed(&oldId) : r.Varint(&id)))
        return false;
      const int length = dataType < draco::DT_TYPES_COUNT ? draco::DataTypeLength(draco::DataType(dataType)) : 0;
      out->bytesPerValue += uint64_t(components) * uint64_t(std::max(length, 1));
    }
    if (!r.Skip(count)) return false;
  }
  return true;
}

// libdraco's decoder of one method, stopped before it makes an attribute
// when the descriptions claim more than the limits allow.
template <class Base>
class BoundedDecoder final : public Base {
 public:
  BoundedDecoder(DracoMethod method, const GltfDracoLimits& limits) : method_(method), limits_(limits) {}
  const std::string& refusal() const { return refusal_; }

 protected:
  bool DecodePointAttributes() override {
    draco::DecoderBuffer& b = *this->buffer();
    Described described;
    const bool whole =
        ReadDescriptions(std::string_view(b.data_head(), size_t(std::max<int64_t>(b.remaining_size(), 0))),
                         this->bitstream_version(), method_, limits_.attributes, &described);
    const std::string many = "its Draco data describes " + std::to_string(described.attributes) + " attributes";
    if (described.attributes > limits_.attributes) {
      refusal_ = many + ", more than the " + std::to_string(limits_.attributes) + " the primitive names";
      return false;
    }
    if (described.bytesPerValue > limits_.bytesPerValue) {
      refusal_ = many + " of " + std::to_string(described.bytesPerValue) + " bytes a value, more than the " +
                 std::to_string(limits_.bytesPerValue) + " its accessors take";
      return false;
    }
    // Each attribute keeps at most a value for each point or corner.
    const uint64_t values =
        std::max<uint64_t>(this->point_cloud()->num_points(), uint64_t(3) * uint64_t(this->mesh()->num_faces()));
    if (values > 0 && described.bytesPerValue > limits_.valueBytes / values) {
      refusal_ = many + " whose values would take over " + std::to_string(limits_.valueBytes) + " bytes";
      return false;
    }
    judged_ = whole ? std::optional<uint64_t>(described.attributes) : std::nullopt;
    return Base::DecodePointAttributes();
  }

  // libdraco reaches the values only when it has read every description,
  // as the kit did: the attributes it made are the ones judged.
  bool DecodeAllAttributes() override {
    if (!judged_ || uint64_t(this->point_cloud()->num_attributes()) != *judged_) {
      refusal_ = "its Draco data's attribute descriptions read otherwise in libdraco than in the kit";
      return false;
    }
    return Base::DecodeAllAttributes();
  }

 private:
  DracoMethod method_;
  GltfDracoLimits limits_;
  std::optional<uint64_t> judged_;
  std::string refusal_;
};

template <class T>
bool PutValues(const draco::PointAttribute& a, const draco::Mesh& mesh, uint64_t components, std::string* out) {
  const uint32_t points = mesh.num_points();
  out->resize(size_t(points) * components * sizeof(T));
  T value[4];
  for (uint32_t p = 0; p < points; ++p) {
    const draco::AttributeValueIndex index = a.mapped_index(draco::PointIndex(p));
    if (index.value() >= a.size() || !a.ConvertValue<T>(index, int8_t(components), value)) return false;
    std::memcpy(out->data() + size_t(p) * components * sizeof(T), value, components * sizeof(T));
  }
  return true;
}

using PutValuesOf = bool (*)(const draco::PointAttribute&, const draco::Mesh&, uint64_t, std::string*);
constexpr struct {
  GltfComponentType type;
  PutValuesOf put;
} kPutValues[] = {
    {GltfComponentType::Byte, PutValues<int8_t>},          {GltfComponentType::UnsignedByte, PutValues<uint8_t>},
    {GltfComponentType::Short, PutValues<int16_t>},        {GltfComponentType::UnsignedShort, PutValues<uint16_t>},
    {GltfComponentType::UnsignedInt, PutValues<uint32_t>}, {GltfComponentType::Float, PutValues<float>},
};

std::string Decode(std::string_view stream, const GltfDracoLimits& limits,
                   const std::vector<GltfDracoAttributeWanted>& wanted, GltfDracoMesh* out) {
  Header header;
  const std::string unread = ReadHeader(stream, &header);
  if (!unread.empty()) return unread;
  if (header.faces > limits.faces)
    return "its Draco data claims " + std::to_string(header.faces) + " triangles, more than the " +
           std::to_string(limits.faces) + " the primitive declares";
  if (header.vertices > limits.points)
    return "its Draco data claims " + std::to_string(header.vertices) + " vertices, more than the " +
           std::to_string(limits.points) + " its accessors count";
  draco::DecoderBuffer buffer;
  buffer.Init(stream.data(), stream.size());
  draco::DecoderOptions options;
  draco::Mesh mesh;
  std::string refusal;
  draco::Status status;
  if (header.method == DracoMethod::Edgebreaker) {
    BoundedDecoder<draco::MeshEdgebreakerDecoder> decoder(header.method, limits);
    status = decoder.Decode(options, &buffer, &mesh);
    refusal = decoder.refusal();
  } else {
    BoundedDecoder<draco::MeshSequentialDecoder> decoder(header.method, limits);
    status = decoder.Decode(options, &buffer, &mesh);
    refusal = decoder.refusal();
  }
  if (!refusal.empty()) return refusal;
  if (!status.ok()) return "libdraco cannot decode its Draco data: " + status.error_msg_string();
  if (mesh.num_faces() > limits.faces || mesh.num_points() > limits.points)
    return "its Draco data decodes to " + std::to_string(mesh.num_faces()) + " triangles of " +
           std::to_string(mesh.num_points()) + " points, more than the " + std::to_string(limits.faces) +
           " and " + std::to_string(limits.points) + " it declares";
  out->points = mesh.num_points();
  out->indices.reserve(size_t(mesh.num_faces()) * 3);
  for (draco::FaceIndex f(0); f < mesh.num_faces(); ++f)
    for (int k = 0; k < 3; ++k) {
      const uint32_t point = mesh.face(f)[k].value();
      if (point >= mesh.num_points())
        return "its Draco data has a face naming point " + std::to_string(point) + " of " +
               std::to_string(mesh.num_points());
      out->indices.push_back(point);
    }
  for (const GltfDracoAttributeWanted& w : wanted) {
    const draco::PointAttribute* a = mesh.GetAttributeByUniqueId(w.id);
    const std::string which = "Draco attribute " + std::to_string(w.id);
    if (a == nullptr) return "its Draco data holds no " + which;
    if (uint64_t(a->num_components()) != w.components || w.components > 4)
      return "its " + which + " has " + std::to_string(a->num_components()) + " components where its accessor has " +
             std::to_string(w.components);
    if (!a->is_mapping_identity() && a->indices_map_size() < mesh.num_points())
      return "its " + which + " maps " + std::to_string(a->indices_map_size()) + " of its " +
             std::to_string(mesh.num_points()) + " points";
    // libdraco would cut floats to whole numbers: an accessor of integers
    // reads integers.
    const bool floats = a->data_type() == draco::DT_FLOAT32 || a->data_type() == draco::DT_FLOAT64;
    const GltfComponentTypeFacts* facts = GltfComponentTypeOf(uint64_t(w.type));
    if (floats && facts != nullptr && facts->isInteger)
      return "its " + which + " holds floats where its accessor holds " + facts->name;
    const auto put = std::find_if(std::begin(kPutValues), std::end(kPutValues),
                                  [&](const auto& p) { return p.type == w.type; });
    out->attributes.emplace_back();
    if (put == std::end(kPutValues) || !put->put(*a, mesh, w.components, &out->attributes.back()))
      return "its " + which + " holds a value that its accessor's type cannot hold";
  }
  return "";
}

}  // namespace gltf_draco_stream

std::string DecodeGltfDracoStream(std::string_view stream, const GltfDracoLimits& limits,
                                  const std::vector<GltfDracoAttributeWanted>& wanted, GltfDracoMesh* out) {
  *out = GltfDracoMesh{};
  std::string reason = gltf_draco_stream::Decode(stream, limits, wanted, out);
  if (!reason.empty()) *out = GltfDracoMesh{};
  return reason;
}
