// glTF primitives compressed with Draco load as the same model written
// plainly: float attributes as gltf-pipeline and Blender write them, and
// the integers of KHR_mesh_quantization inside Draco as glTF-Transform's
// quantize then draco writes them (shorts and bytes for positions with a
// node scale that brings them back, normalized bytes for normals,
// normalized shorts for texture coordinates), in both of libdraco's
// encodings and from a .gltf or a .glb. One accessor named by two
// attributes of a stream, or by two streams, is filled once where their
// values agree. A stream that does not decode, whose counts disagree with
// its accessors, or that describes more attributes than the primitive
// names or more than its accessors take, is refused naming the file, the
// primitive and the cause. The streams are written here with libdraco's
// encoder, or by hand, small, in a temporary folder.
#include <gtest/gtest.h>

#include <draco/attributes/geometry_attribute.h>
#include <draco/compression/encode.h>
#include <draco/core/encoder_buffer.h>
#include <draco/mesh/mesh.h>
#include <draco/metadata/geometry_metadata.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/captured_pixels.h"
#include "kit_graphics/gltf_test_bytes.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/graphics/model/gltf/gltf_draco_decode.h"
#include "platform/graphics/model/gltf/gltf_draco_stream.h"
#include "platform/graphics/model/import/model_import.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "tools/bench_model/draco_streams.h"

namespace draco_test {

// The quad of two triangles from (0,0) to (1,1) at z 0.5, facing out, its
// picture covering it, in floats.
constexpr float kPositions[] = {0, 0, 0.5f, 1, 0, 0.5f, 0, 1, 0.5f, 1, 1, 0.5f};
constexpr float kNormals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
constexpr float kTexcoords[] = {0, 1, 1, 1, 0, 0, 1, 0.5f};
constexpr auto& kIndices = draco_streams::kQuadIndices;
using draco_streams::DescribingStream;

// How one attribute is held: glTF's component type, whether normalized,
// and each value as the accessor stores it, with the node scale that
// brings positions back.
struct Held {
  int gltfType = 5126;
  bool normalized = false;
  draco::DataType dracoType = draco::DT_FLOAT32;
  std::vector<double> values;
};

template <size_t N>
Held Floats(const float (&values)[N]) {
  return {5126, false, draco::DT_FLOAT32, std::vector<double>(values, values + N)};
}

template <size_t N>
Held Scaled(int gltfType, bool normalized, draco::DataType dracoType, const float (&values)[N], double by) {
  Held h{gltfType, normalized, dracoType, {}};
  for (float v : values) h.values.push_back(std::round(v * by));
  return h;
}

struct Quad {
  Held positions = Floats(kPositions);
  Held normals = Floats(kNormals);
  Held texcoords = Floats(kTexcoords);
  double nodeScale = 1;  // undoes the positions' scale
  // A second set of texture coordinates in the stream, which the primitive
  // reads into the first set's accessor (as glTF-Transform's quantize
  // makes two sets of the same values one accessor).
  std::optional<Held> secondTexcoords;
  // An attribute of floats in the stream that no accessor reads.
  int unreadComponents = 0;
};

// glTF-Transform's quantize: shorts of 14 bits for positions, bytes for
// normals, normalized unsigned shorts for texture coordinates.
Quad Quantized() {
  Quad q;
  q.positions = Scaled(5122, false, draco::DT_INT16, kPositions, 16384);
  q.normals = Scaled(5120, true, draco::DT_INT8, kNormals, 127);
  q.texcoords = Scaled(5123, true, draco::DT_UINT16, kTexcoords, 65535);
  q.nodeScale = 1.0 / 16384;
  return q;
}

void AddValues(draco::PointAttribute* a, const Held& h, int components) {
  for (size_t p = 0; p < h.values.size() / size_t(components); ++p) {
    std::vector<uint8_t> bytes(size_t(components) * 4);
    const auto put = [&](auto type) {
      using T = decltype(type);
      for (size_t k = 0; k < size_t(components); ++k) {
        const T t = T(h.values[p * size_t(components) + k]);
        std::memcpy(bytes.data() + k * sizeof(T), &t, sizeof(T));
      }
    };
    switch (h.dracoType) {
      case draco::DT_INT8: put(int8_t()); break;
      case draco::DT_UINT8: put(uint8_t()); break;
      case draco::DT_INT16: put(int16_t()); break;
      case draco::DT_UINT16: put(uint16_t()); break;
      default: put(float()); break;
    }
    a->SetAttributeValue(draco::AttributeValueIndex(uint32_t(p)), bytes.data());
  }
}

// The quad as libdraco encodes it, with the ids of its attributes.
struct Stream {
  std::string bytes;
  uint32_t position = 0, normal = 0, texcoord = 0, secondTexcoord = 0;
};

// With metadata: an entry and a named block of its own for the geometry,
// one for the positions, as a stream may carry before its counts.
Stream Encode(const Quad& q, draco::MeshEncoderMethod method, bool metadata = false) {
  draco::Mesh mesh;
  mesh.set_num_points(4);
  for (int f = 0; f < 2; ++f)
    mesh.AddFace({draco::PointIndex(kIndices[3 * f]), draco::PointIndex(kIndices[3 * f + 1]),
                  draco::PointIndex(kIndices[3 * f + 2])});
  Stream s;
  uint32_t unread = 0;
  const Held unreadValues{5126, false, draco::DT_FLOAT32, std::vector<double>(size_t(4 * q.unreadComponents), 0.25)};
  const std::tuple<draco::GeometryAttribute::Type, const Held*, int, uint32_t*> attributes[] = {
      {draco::GeometryAttribute::POSITION, &q.positions, 3, &s.position},
      {draco::GeometryAttribute::NORMAL, &q.normals, 3, &s.normal},
      {draco::GeometryAttribute::TEX_COORD, &q.texcoords, 2, &s.texcoord},
      {draco::GeometryAttribute::TEX_COORD, q.secondTexcoords ? &*q.secondTexcoords : nullptr, 2, &s.secondTexcoord},
      {draco::GeometryAttribute::GENERIC, q.unreadComponents > 0 ? &unreadValues : nullptr, q.unreadComponents,
       &unread},
  };
  for (const auto& [type, held, components, id] : attributes) {
    if (held == nullptr) continue;
    draco::GeometryAttribute ga;
    ga.Init(type, nullptr, int8_t(components), held->dracoType, held->normalized,
            int64_t(draco::DataTypeLength(held->dracoType) * components), 0);
    const int index = mesh.AddAttribute(ga, true, 4);
    AddValues(mesh.attribute(index), *held, components);
    *id = mesh.attribute(index)->unique_id();
  }
  if (metadata) {
    auto geometry = std::make_unique<draco::GeometryMetadata>();
    geometry->AddEntryString("name", "quad");
    auto inner = std::make_unique<draco::Metadata>();
    inner->AddEntryInt("side", 1);
    geometry->AddSubMetadata("size", std::move(inner));
    mesh.AddMetadata(std::move(geometry));
    auto positions = std::make_unique<draco::AttributeMetadata>();
    positions->AddEntryString("unit", "metre");
    mesh.AddAttributeMetadata(0, std::move(positions));
  }
  draco::Encoder encoder;
  encoder.SetEncodingMethod(method);
  // As gltf-pipeline quantizes floats; libdraco keeps integers as they are.
  encoder.SetAttributeQuantization(draco::GeometryAttribute::POSITION, 14);
  encoder.SetAttributeQuantization(draco::GeometryAttribute::NORMAL, 10);
  encoder.SetAttributeQuantization(draco::GeometryAttribute::TEX_COORD, 12);
  draco::EncoderBuffer buffer;
  const draco::Status status = encoder.EncodeMeshToBuffer(mesh, &buffer);
  EXPECT_TRUE(status.ok()) << status.error_msg_string();
  s.bytes.assign(buffer.data(), buffer.size());
  return s;
}

std::string Accessor(const Held& h, int count, const char* type, bool bounds) {
  std::string text = "{\"componentType\":" + std::to_string(h.gltfType) + (h.normalized ? ",\"normalized\":true" : "") +
                     ",\"count\":" + std::to_string(count) + ",\"type\":\"" + type + "\"";
  if (bounds) {
    // The positions' bounds as the file's own numbers.
    std::string least = "[", most = "[";
    for (int k = 0; k < 3; ++k) {
      double lo = h.values[size_t(k)], hi = lo;
      for (size_t p = 0; p < 4; ++p) {
        lo = std::min(lo, h.values[p * 3 + size_t(k)]);
        hi = std::max(hi, h.values[p * 3 + size_t(k)]);
      }
      least += (k > 0 ? "," : "") + std::to_string(lo);
      most += (k > 0 ? "," : "") + std::to_string(hi);
    }
    text += ",\"min\":" + least + "],\"max\":" + most + "]";
  }
  return text + "}";
}

constexpr const char* kJointsWithoutData = "{\"componentType\":5123,\"count\":4,\"type\":\"VEC4\"}";

// What a test changes of the file around the stream.
struct Shape {
  int positionCount = 4;
  int indexCount = 6;
  bool binary = false;
  std::string streamOverride;  // the bufferView's bytes, when set
  size_t padding = 0;          // zero bytes after the stream, inside its view
  // A JOINTS_0 that the extension does not name, its accessor with neither
  // a bufferView nor sparse values (which glTF reads as zeros), as
  // glTF-Transform's own test input DracoSparseMesh has one.
  bool jointsWithoutData = false;
};

// The document of the quad: plain (its data in one buffer) or with the
// stream as its one primitive's Draco data.
std::string Document(const Quad& q, const Stream* draco, const Shape& shape, std::string* bin) {
  std::string json = "{\"asset\":{\"version\":\"2.0\"},";
  const bool integers = q.positions.gltfType != 5126 || q.normals.gltfType != 5126 || q.texcoords.gltfType != 5126;
  std::string used;
  if (draco != nullptr) used += "\"KHR_draco_mesh_compression\"";
  if (integers) used += std::string(used.empty() ? "" : ",") + "\"KHR_mesh_quantization\"";
  if (!used.empty()) json += "\"extensionsUsed\":[" + used + "],\"extensionsRequired\":[" + used + "],";
  char scale[32];
  std::snprintf(scale, sizeof scale, "%.17g", q.nodeScale);
  json += "\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0,\"scale\":[" + std::string(scale) + "," +
          scale + "," + scale + "]}],";
  std::string accessors = Accessor(q.positions, shape.positionCount, "VEC3", true) + "," +
                          Accessor(q.normals, 4, "VEC3", false) + "," + Accessor(q.texcoords, 4, "VEC2", false) +
                          ",{\"componentType\":5123,\"count\":" + std::to_string(shape.indexCount) +
                          ",\"type\":\"SCALAR\"}";
  std::string primitive = std::string("{\"attributes\":{\"POSITION\":0,\"NORMAL\":1,\"TEXCOORD_0\":2") +
                          (q.secondTexcoords ? ",\"TEXCOORD_1\":2" : "") +
                          (shape.jointsWithoutData ? ",\"JOINTS_0\":4" : "") + "},\"indices\":3";
  std::string views;
  if (draco != nullptr) {
    *bin = shape.streamOverride.empty() ? draco->bytes : shape.streamOverride;
    *bin += std::string(shape.padding, '\0');
    primitive += ",\"extensions\":{\"KHR_draco_mesh_compression\":{\"bufferView\":0,\"attributes\":{\"POSITION\":" +
                 std::to_string(draco->position) + ",\"NORMAL\":" + std::to_string(draco->normal) +
                 ",\"TEXCOORD_0\":" + std::to_string(draco->texcoord) +
                 (q.secondTexcoords ? ",\"TEXCOORD_1\":" + std::to_string(draco->secondTexcoord) : "") + "}}}";
    views = "{\"buffer\":0,\"byteLength\":" + std::to_string(bin->size()) + "}";
  } else {
    // Each accessor its own view, in the order above.
    bin->clear();
    const auto add = [&](const std::string& bytes) {
      while (bin->size() % 4 != 0) bin->push_back('\0');
      views += std::string(views.empty() ? "" : ",") + "{\"buffer\":0,\"byteOffset\":" + std::to_string(bin->size()) +
               ",\"byteLength\":" + std::to_string(bytes.size()) + "}";
      *bin += bytes;
    };
    for (const Held* h : {&q.positions, &q.normals, &q.texcoords}) {
      std::string bytes;
      for (double v : h->values) {
        const auto put = [&](auto t) { bytes.append(reinterpret_cast<const char*>(&t), sizeof t); };
        switch (h->gltfType) {
          case 5120: put(int8_t(v)); break;
          case 5122: put(int16_t(v)); break;
          case 5123: put(uint16_t(v)); break;
          default: put(float(v)); break;
        }
      }
      add(bytes);
    }
    add(std::string(reinterpret_cast<const char*>(kIndices), sizeof kIndices));
    // The accessors name their views.
    std::string named;
    int view = 0;
    for (size_t at = 0; at < accessors.size(); ++at) {
      named += accessors[at];
      if (accessors[at] == '{') named += "\"bufferView\":" + std::to_string(view++) + ",";
    }
    accessors = named;
  }
  if (shape.jointsWithoutData) accessors += std::string(",") + kJointsWithoutData;
  while (bin->size() % 4 != 0) bin->push_back('\0');
  json += "\"meshes\":[{\"primitives\":[" + primitive + "}]}],\"accessors\":[" + accessors + "],\"bufferViews\":[" +
          views + "],\"buffers\":[{\"byteLength\":" + std::to_string(bin->size()) +
          (shape.binary ? "" : ",\"uri\":\"" + DataUriOf(*bin) + "\"") + "}]}";
  return json;
}

std::string FileOf(const Quad& q, const Stream* draco, const Shape& shape = {}) {
  std::string bin;
  const std::string json = Document(q, draco, shape, &bin);
  return shape.binary ? GlbOf(json, bin) : json;
}

// A corner as the kit drew it, rounded so that libdraco's quantization of
// floats (14 bits of a unit) compares equal.
using Corner = std::array<long, 8>;

// The mesh's triangles, each from its least corner on, in order: the same
// drawing whatever order an encoding gives the points.
std::vector<std::array<Corner, 3>> TrianglesOf(const ModelMesh& mesh) {
  std::vector<std::array<Corner, 3>> out;
  for (const ModelTriangle& t : mesh.triangles) {
    std::array<Corner, 3> corners;
    for (int k = 0; k < 3; ++k) {
      const ModelVertex& v = mesh.vertices[t.index[k]];
      const float values[] = {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v};
      for (int i = 0; i < 8; ++i) corners[size_t(k)][size_t(i)] = std::lround(values[i] * 500);
    }
    std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
    out.push_back(corners);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The quad's file with its stream, shaped so, as the kit's decoder
// rewrites it within `budget` bytes (no buffer file to read, URIs as they
// are): "" or why it refuses.
std::string Decoded(const Quad& q, const Stream& stream, const Shape& shape, size_t budget, GltfDracoDecode* out) {
  std::string bin;
  GltfFile file;
  const std::string refused = file.Read(std::make_shared<const std::string>(Document(q, &stream, shape, &bin)), false);
  if (!refused.empty()) return "the file: " + refused;
  const auto none = [](const std::string&) { return std::shared_ptr<const std::string>(); };
  const auto same = [](const std::string& uri) { return uri; };
  return DecodeGltfDraco(file, "m.gltf", none, same, budget, out);
}

class DracoTest : public ModelKitTest {
 protected:
  // A frame captured for each form of each quad.
  DracoTest() : ModelKitTest(16) {}
  // The frame of the model drawn large, so that a wrong position, normal
  // or texture coordinate shows.
  KitPixels Drawn(KitHandle model) {
    return CaptureNextFrame(captures_.path(), [&] {
      KitSetModelScale(model, 30, 30, 30);
      KitSetModelPosition(model, -15, -15, 0);
      KitDrawModel(model);
    });
  }
  // The pixels two frames of one size differ in.
  static size_t Differing(const KitPixels& a, const KitPixels& b) {
    size_t differing = 0;
    for (size_t i = 0; i < a.argb.size() && i < b.argb.size(); ++i) differing += a.argb[i] != b.argb[i];
    return differing;
  }
};

TEST_F(DracoTest, DracoDataLoadsAsTheSameModelWrittenPlainly) {
  const auto bytePositions = [] {
    Quad q = Quantized();
    q.positions = Scaled(5120, false, draco::DT_INT8, kPositions, 64);
    q.nodeScale = 1.0 / 64;
    return q;
  };
  const auto normalizedShortPositions = [] {
    Quad q = Quantized();
    q.positions = Scaled(5122, true, draco::DT_INT16, kPositions, 32767);
    q.nodeScale = 1;
    return q;
  };
  const struct {
    const char* name;
    Quad quad;
  } quads[] = {
      {"floats", Quad{}},
      {"quantized", Quantized()},
      {"byte_positions", bytePositions()},
      {"normalized_short_positions", normalizedShortPositions()},
  };
  const struct {
    const char* name;
    draco::MeshEncoderMethod method;
    bool binary;
  } forms[] = {
      {"sequential.gltf", draco::MESH_SEQUENTIAL_ENCODING, false},
      {"edgebreaker.gltf", draco::MESH_EDGEBREAKER_ENCODING, false},
      {"edgebreaker.glb", draco::MESH_EDGEBREAKER_ENCODING, true},
  };
  Write("plain.gltf", FileOf(Quad{}, nullptr));
  const ModelMesh expected = Import("plain.gltf");
  ASSERT_EQ(expected.triangles.size(), 2u);
  KitHandle plain = 0;
  ASSERT_EQ(Load("plain.gltf", &plain), "");
  const KitPixels plainPicture = Drawn(plain);
  ASSERT_EQ(plainPicture.width, 1024) << plainPicture.error;
  // The quad covers some 30 by 30 units of the screen.
  const size_t covered = size_t(std::count_if(plainPicture.argb.begin(), plainPicture.argb.end(),
                                              [&](uint32_t c) { return c != plainPicture.argb[0]; }));
  ASSERT_GT(covered, 10000u);
  for (const auto& q : quads) {
    // The same quantized accessors written plainly draw as the floats.
    const std::string same = std::string(q.name) + "_plain.gltf";
    Write(same, FileOf(q.quad, nullptr));
    EXPECT_EQ(TrianglesOf(Import(same)), TrianglesOf(expected)) << same;
    for (const auto& f : forms) {
      const std::string name = std::string(q.name) + "_" + f.name;
      SCOPED_TRACE(name);
      const Stream stream = Encode(q.quad, f.method);
      Shape shape;
      shape.binary = f.binary;
      Write(name, FileOf(q.quad, &stream, shape));
      const ModelMesh mesh = Import(name);
      EXPECT_EQ(TrianglesOf(mesh), TrianglesOf(expected));
      EXPECT_TRUE(mesh.notes.empty());
      KitHandle model = 0;
      ASSERT_EQ(Load(name, &model), "");
      ASSERT_GT(model, 0);
      const KitPixels picture = Drawn(model);
      ASSERT_EQ(picture.width, plainPicture.width);
      // libdraco's quantized floats may move an edge's pixel.
      EXPECT_LE(Differing(picture, plainPicture), 16u);
      KitDeleteHandle(model);
    }
  }
}

// One stream read by two primitives, as glTF-Transform writes a repeated
// primitive: read once, drawn twice.
TEST_F(DracoTest, PrimitivesSharingAStreamReadItOnce) {
  const Stream stream = Encode(Quantized(), draco::MESH_EDGEBREAKER_ENCODING);
  std::string file = FileOf(Quantized(), &stream);
  const size_t primitives = file.find("\"primitives\":[") + 14;
  const size_t end = file.find("]}],\"accessors\"");
  const std::string primitive = file.substr(primitives, end - primitives);
  file.insert(end, "," + primitive);
  Write("shared.gltf", file);
  const ModelMesh mesh = Import("shared.gltf");
  ASSERT_EQ(mesh.triangles.size(), 4u);
  Write("plain.gltf", FileOf(Quad{}, nullptr));
  const auto once = TrianglesOf(Import("plain.gltf"));
  auto twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  std::sort(twice.begin(), twice.end());
  EXPECT_EQ(TrianglesOf(mesh), twice);
}

// glTF-Transform's quantize makes two texture coordinate sets of the same
// values one accessor, and its draco then writes both sets into the stream:
// the accessor is filled once, and the quad draws as written plainly.
TEST_F(DracoTest, OneAccessorNamedByTwoAttributesOfAStreamIsFilledOnce) {
  Write("plain.gltf", FileOf(Quad{}, nullptr));
  const auto expected = TrianglesOf(Import("plain.gltf"));
  ASSERT_EQ(expected.size(), 2u);
  for (const bool quantized : {false, true})
    for (const auto method : {draco::MESH_SEQUENTIAL_ENCODING, draco::MESH_EDGEBREAKER_ENCODING}) {
      Quad q = quantized ? Quantized() : Quad{};
      q.secondTexcoords = q.texcoords;
      const Stream stream = Encode(q, method);
      ASSERT_NE(stream.secondTexcoord, stream.texcoord);
      const std::string name = std::string(quantized ? "quantized" : "floats") +
                               (method == draco::MESH_SEQUENTIAL_ENCODING ? "_sequential.gltf" : "_edgebreaker.gltf");
      SCOPED_TRACE(name);
      Write(name, FileOf(q, &stream));
      KitHandle model = 0;
      ASSERT_EQ(Load(name, &model), "");
      KitDeleteHandle(model);
      EXPECT_EQ(TrianglesOf(Import(name)), expected);
    }
}

// Two primitives naming the same accessors from streams of their own: the
// accessors are filled once where the streams decode to the same values,
// and a stream whose values differ is refused naming both places.
TEST_F(DracoTest, AccessorsFilledFromTwoStreamsMustAgree) {
  const Stream first = Encode(Quantized(), draco::MESH_SEQUENTIAL_ENCODING);
  Quad moved = Quantized();
  moved.texcoords = Scaled(5123, true, draco::DT_UINT16, kTexcoords, 32768);
  const struct {
    const char* name;
    Stream second;
    std::string reason;
  } cases[] = {
      {"same.gltf", first, ""},
      {"differing.gltf", Encode(moved, draco::MESH_SEQUENTIAL_ENCODING),
       "mesh 0's primitive 1: accessor 2 is filled by its TEXCOORD_0 (Draco attribute 2 of the stream in "
       "bufferView 1) with values other than by mesh 0's primitive 0's TEXCOORD_0 (Draco attribute 2 of the "
       "stream in bufferView 0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both streams in the one buffer, each its own view, read by a
    // primitive of its own.
    Shape shape;
    shape.streamOverride = first.bytes + c.second.bytes;
    std::string file = FileOf(Quantized(), &first, shape);
    const std::string view = "{\"buffer\":0,\"byteLength\":" + std::to_string(shape.streamOverride.size()) + "}";
    ASSERT_NE(file.find(view), std::string::npos);
    file.replace(file.find(view), view.size(),
                 "{\"buffer\":0,\"byteLength\":" + std::to_string(first.bytes.size()) +
                     "},{\"buffer\":0,\"byteOffset\":" + std::to_string(first.bytes.size()) +
                     ",\"byteLength\":" + std::to_string(c.second.bytes.size()) + "}");
    const size_t primitives = file.find("\"primitives\":[") + 14;
    const size_t end = file.find("]}],\"accessors\"");
    std::string primitive = file.substr(primitives, end - primitives);
    primitive.replace(primitive.find("\"bufferView\":0"), 14, "\"bufferView\":1");
    file.insert(end, "," + primitive);
    Write(c.name, file);
    KitHandle model = 0;
    EXPECT_EQ(Load(c.name, &model), c.reason.empty() ? "" : "model " + Path(c.name) + ": " + c.reason + "\n");
    if (c.reason.empty()) {
      EXPECT_EQ(Import(c.name).triangles.size(), 4u);
      KitDeleteHandle(model);
    }
  }
}

// An attribute of a Draco primitive that the extension does not name, its
// accessor with neither a bufferView nor sparse values (glTF's zeros, as
// glTF-Transform's DracoSparseMesh has JOINTS_0), is handed on as the file
// has it: not refused, not filled, the rest decoded; the kit gives such an
// accessor its zeros for plain and decoded files alike, after the
// decoding, so the model draws as the same quad written plainly.
TEST_F(DracoTest, AnAttributeTheExtensionDoesNotNameIsHandedOnAsTheFileHasIt) {
  const Stream stream = Encode(Quantized(), draco::MESH_EDGEBREAKER_ENCODING);
  Shape shape;
  shape.jointsWithoutData = true;
  GltfDracoDecode out;
  ASSERT_EQ(Decoded(Quantized(), stream, shape, 1000, &out), "");
  EXPECT_NE(out.file.find(std::string("},") + kJointsWithoutData + "],\"bufferViews\""), std::string::npos) << out.file;
  EXPECT_NE(out.file.find("\"TEXCOORD_0\":2,\"JOINTS_0\":4}"), std::string::npos) << out.file;
  EXPECT_EQ(out.file.find("KHR_draco_mesh_compression"), std::string::npos) << out.file;
  Write("plain.gltf", FileOf(Quad{}, nullptr));
  KitHandle plain = 0;
  ASSERT_EQ(Load("plain.gltf", &plain), "");
  const KitPixels plainPicture = Drawn(plain);
  ASSERT_EQ(plainPicture.width, 1024) << plainPicture.error;
  Write("joints.gltf", FileOf(Quantized(), &stream, shape));
  KitHandle model = 0;
  ASSERT_EQ(Load("joints.gltf", &model), "");
  ASSERT_GT(model, 0);
  const KitPixels picture = Drawn(model);
  ASSERT_EQ(picture.width, plainPicture.width);
  // libdraco's quantized floats may move an edge's pixel.
  EXPECT_LE(Differing(picture, plainPicture), 16u);
  KitDeleteHandle(model);
  KitDeleteHandle(plain);
}

TEST_F(DracoTest, AStreamThatDoesNotDecodeOrDisagreesWithItsAccessorsIsRefusedByName) {
  const Stream stream = Encode(Quantized(), draco::MESH_SEQUENTIAL_ENCODING);
  const Stream edgebreaker = Encode(Quantized(), draco::MESH_EDGEBREAKER_ENCODING);
  const auto with = [](const Stream& s, auto change) {
    Shape shape;
    shape.streamOverride = s.bytes;
    change(&shape);
    return shape;
  };
  Quad withUnread = Quantized();
  withUnread.unreadComponents = 64;
  const Stream unread = Encode(withUnread, draco::MESH_EDGEBREAKER_ENCODING);
  Quad differing = Quantized();
  differing.secondTexcoords = Scaled(5123, true, draco::DT_UINT16, kPositions, 65535);
  differing.secondTexcoords->values.resize(8);
  const Stream twoSets = Encode(differing, draco::MESH_SEQUENTIAL_ENCODING);
  std::string garbled = stream.bytes;
  for (size_t i = 16; i < garbled.size(); ++i) garbled[i] = char(0xFF);
  // Sequential: the faces' count is the varint after the 11-byte header.
  std::string manyFaces = stream.bytes;
  manyFaces[11] = 0x64;  // 100
  std::string pointCloud = stream.bytes;
  pointCloud[7] = 0;
  const struct {
    const char* name;
    Shape shape;
    const Stream* stream;
    std::string reason;
    Quad quad = Quantized();
  } cases[] = {
      {"truncated.gltf", with(stream, [&](Shape* s) { s->streamOverride.resize(9); }), &stream,
       "its Draco data of 9 bytes ends inside its header"},
      {"cut.gltf", with(stream, [&](Shape* s) { s->streamOverride.resize(stream.bytes.size() / 2); }), &stream,
       "libdraco cannot decode its Draco data: Failed to decode point attributes."},
      {"garbled.gltf", with(stream, [&](Shape* s) { s->streamOverride = garbled; }), &stream,
       "libdraco cannot decode its Draco data: Failed to decode point attributes."},
      {"not_draco.gltf", with(stream, [&](Shape* s) { s->streamOverride[0] = 'd'; }), &stream,
       "its Draco data does not start with DRACO"},
      {"point_cloud.gltf", with(stream, [&](Shape* s) { s->streamOverride = pointCloud; }), &stream,
       "its Draco data is a point cloud, not a mesh of triangles"},
      {"many_faces.gltf", with(stream, [&](Shape* s) { s->streamOverride = manyFaces; }), &stream,
       "its Draco data claims 100 triangles, more than the 2 the primitive declares"},
      {"more_positions.gltf", with(stream, [](Shape* s) { s->positionCount = 5; }), &stream,
       "its Draco data decodes to 4 points where accessor 0 (its POSITION) counts 5"},
      {"fewer_positions.gltf", with(edgebreaker, [](Shape* s) { s->positionCount = 3; }), &edgebreaker,
       "its Draco data decodes to 4 points where accessor 0 (its POSITION) counts 3"},
      {"more_indices.gltf", with(edgebreaker, [](Shape* s) { s->indexCount = 9; }), &edgebreaker,
       "its Draco data decodes to 6 indices where accessor 3 (its indices) counts 9"},
      {"padded.gltf", with(stream, [](Shape* s) { s->padding = 8192; }), &stream,
       "its Draco data of " + std::to_string(stream.bytes.size() + 8192) +
           " bytes is more than twice the 76 bytes its accessors declare"},
      // What the stream holds past what its accessors read, refused before
      // libdraco makes or decodes it: more attributes than the primitive
      // names, and an attribute of 64 floats that no accessor reads.
      {"many_attributes.gltf",
       with(stream, [](Shape* s) { s->streamOverride = DescribingStream({.points = 4, .count = 300}); }), &stream,
       "its Draco data describes 300 attributes, more than the 3 the primitive names"},
      {"unread_attribute.gltf", with(unread, [](Shape*) {}), &unread,
       "its Draco data describes 4 attributes, more than the 3 the primitive names"},
      {"unread_attribute_of_four.gltf", with(unread, [](Shape* s) { s->jointsWithoutData = true; }), &unread,
       "its Draco data describes 4 attributes of 269 bytes a value, more than the 32 its accessors take"},
      // Two texture coordinate sets of one accessor whose values differ.
      {"two_sets_differ.gltf", with(twoSets, [](Shape*) {}), &twoSets,
       "accessor 2 is filled by its TEXCOORD_1 (Draco attribute 3 of the stream in bufferView 0) with values "
       "other than by its TEXCOORD_0 (Draco attribute 2 of the stream in bufferView 0)",
       differing},
  };
  const int handles = kit_harness::LiveHandleCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, FileOf(c.quad, c.stream, c.shape));
    KitHandle model = 0;
    EXPECT_EQ(Load(c.name, &model), "model " + Path(c.name) + ": mesh 0's primitive 0: " + c.reason + "\n");
    EXPECT_EQ(model, -1);
  }
  EXPECT_EQ(kit_harness::LiveHandleCount(), handles);
}

// The decoded file itself: plain accessors in the new buffer, their bounds
// from the decoded values, the indices as unsigned ints, the extension
// gone from the primitive and the file's lists.
TEST(GltfDracoDecode, TheDecodedFileNamesPlainAccessors) {
  const Stream stream = Encode(Quantized(), draco::MESH_SEQUENTIAL_ENCODING);
  GltfDracoDecode out;
  ASSERT_EQ(Decoded(Quantized(), stream, Shape{}, 1000, &out), "");
  EXPECT_EQ(out.decodedPath, "kit-draco-decoded.bin");
  // 24 + 12 + 16 bytes of attributes, each from four bytes on, and 24 of
  // indices.
  EXPECT_EQ(out.decoded.size(), 24u + 12 + 16 + 24);
  EXPECT_EQ(out.file.find("KHR_draco_mesh_compression"), std::string::npos) << out.file;
  EXPECT_NE(out.file.find("\"extensionsUsed\":[\"KHR_mesh_quantization\"]"), std::string::npos) << out.file;
  EXPECT_NE(out.file.find("{\"componentType\":5122,\"count\":4,\"type\":\"VEC3\",\"bufferView\":1,"
                          "\"min\":[0,0,8192],\"max\":[16384,16384,8192]}"),
            std::string::npos)
      << out.file;
  EXPECT_NE(out.file.find("{\"count\":6,\"type\":\"SCALAR\",\"bufferView\":4,\"componentType\":5125}"),
            std::string::npos)
      << out.file;
  EXPECT_NE(out.file.find("\"extensions\":{}"), std::string::npos) << out.file;
  // Over the budget: refused, nothing kept.
  EXPECT_EQ(Decoded(Quantized(), stream, Shape{}, 40, &out),
            "mesh 0's primitive 0: its Draco data decoded (52 bytes) takes the model over 64 MiB of input");
  EXPECT_TRUE(out.file.empty());
}

// The stream alone, within the limits the caller states: each claim judged
// before libdraco decodes what it claims, each attribute read out as its
// accessor states it.
TEST(GltfDracoStream, EachBoundAndEachAttributeIsJudged) {
  const Stream sequential = Encode(Quad{}, draco::MESH_SEQUENTIAL_ENCODING);
  const Stream edgebreaker = Encode(Quad{}, draco::MESH_EDGEBREAKER_ENCODING);
  const Stream shorts = Encode(Quantized(), draco::MESH_SEQUENTIAL_ENCODING);
  const Stream described = Encode(Quad{}, draco::MESH_EDGEBREAKER_ENCODING, true);
  ASSERT_NE(described.bytes.size(), edgebreaker.bytes.size());
  const GltfDracoAttributeWanted position{sequential.position, GltfComponentType::Float, 3};
  // Three attributes of 12, 12 and 8 bytes a value.
  const GltfDracoLimits quad{2, 4, 1 << 20, 3, 32};
  const auto limits = [&](uint64_t faces, uint64_t points, uint64_t valueBytes, uint64_t attributes = 3,
                          uint64_t bytesPerValue = 32) {
    return GltfDracoLimits{faces, points, valueBytes, attributes, bytesPerValue};
  };
  Quad unread;
  unread.unreadComponents = 64;
  const Stream withUnread = Encode(unread, draco::MESH_EDGEBREAKER_ENCODING);
  const GltfDracoAttributeWanted unreadPosition{withUnread.position, GltfComponentType::Float, 3};
  const Stream described100k{DescribingStream({.points = 4, .count = 100000}), 0, 0, 0, 0};
  const Stream byHand{DescribingStream({.points = 4, .count = 3}), 0, 0, 0, 0};
  const Stream oldByHand{
      DescribingStream({.points = 4, .count = 3, .version = draco_streams::Version::Before13}), 0, 0, 0, 0};
  const GltfDracoAttributeWanted firstByte{0, GltfComponentType::UnsignedByte, 1};
  const struct {
    const char* name;
    const Stream* stream;
    GltfDracoLimits limits;
    GltfDracoAttributeWanted wanted;
    std::string reason;
  } cases[] = {
      {"within", &sequential, quad, position, ""},
      {"one face", &sequential, limits(1, 4, 1 << 20), position,
       "its Draco data claims 2 triangles, more than the 1 the primitive declares"},
      {"three points", &sequential, limits(2, 3, 1 << 20), position,
       "its Draco data claims 4 vertices, more than the 3 its accessors count"},
      {"edgebreaker, three points", &edgebreaker, limits(2, 3, 1 << 20), position,
       "its Draco data claims 4 vertices, more than the 3 its accessors count"},
      // The counts read past the metadata.
      {"metadata", &described, quad, position, ""},
      {"metadata, one face", &described, limits(1, 4, 1 << 20), position,
       "its Draco data claims 2 triangles, more than the 1 the primitive declares"},
      {"metadata, three points", &described, limits(2, 3, 1 << 20), position,
       "its Draco data claims 4 vertices, more than the 3 its accessors count"},
      // Three attributes of 12, 12 and 8 bytes for each of six corners.
      {"values", &sequential, limits(2, 4, 191), position,
       "its Draco data describes 3 attributes whose values would take over 191 bytes"},
      {"values within", &sequential, limits(2, 4, 192), position, ""},
      // The descriptions counted and measured before libdraco makes an
      // attribute of any: more than the primitive names, and one no
      // accessor reads, of 64 floats.
      {"many attributes", &described100k, quad, position,
       "its Draco data describes 100000 attributes, more than the 3 the primitive names"},
      // The descriptions read through to their end, ids as varints and, in
      // a stream before version 1.3, as words.
      {"by hand", &byHand, limits(2, 4, 1 << 20, 3, 3), firstByte, ""},
      {"by hand, bytes", &byHand, limits(2, 4, 1 << 20, 3, 2), firstByte,
       "its Draco data describes 3 attributes of 3 bytes a value, more than the 2 its accessors take"},
      {"before 1.3", &oldByHand, limits(2, 4, 1 << 20, 3, 3), firstByte, ""},
      {"before 1.3, bytes", &oldByHand, limits(2, 4, 1 << 20, 3, 2), firstByte,
       "its Draco data describes 3 attributes of 3 bytes a value, more than the 2 its accessors take"},
      {"before 1.3, attributes", &oldByHand, limits(2, 4, 1 << 20, 2, 3), firstByte,
       "its Draco data describes 3 attributes, more than the 2 the primitive names"},
      {"fewer attributes", &sequential, limits(2, 4, 1 << 20, 2), position,
       "its Draco data describes 3 attributes, more than the 2 the primitive names"},
      {"edgebreaker, fewer attributes", &edgebreaker, limits(2, 4, 1 << 20, 2), position,
       "its Draco data describes 3 attributes, more than the 2 the primitive names"},
      {"unread attribute", &withUnread, limits(2, 4, 1 << 20, 4), unreadPosition,
       "its Draco data describes 4 attributes of 288 bytes a value, more than the 32 its accessors take"},
      {"unread attribute within", &withUnread, limits(2, 4, 1 << 20, 4, 288), unreadPosition, ""},
      {"no such attribute", &sequential, quad, {77, GltfComponentType::Float, 3}, "its Draco data holds no Draco attribute 77"},
      {"components", &sequential, quad, {sequential.position, GltfComponentType::Float, 2},
       "its Draco attribute 0 has 3 components where its accessor has 2"},
      // Floats are not read as integers (libdraco would cut 0.5 to 0);
      // integers are, within the type's range.
      {"floats as bytes", &sequential, quad, {sequential.texcoord, GltfComponentType::UnsignedByte, 2},
       "its Draco attribute 2 holds floats where its accessor holds unsigned bytes"},
      {"shorts as shorts", &shorts, quad, {shorts.position, GltfComponentType::Short, 3}, ""},
      {"shorts as unsigned shorts", &shorts, quad, {shorts.position, GltfComponentType::UnsignedShort, 3}, ""},
      {"shorts as floats", &shorts, quad, {shorts.position, GltfComponentType::Float, 3}, ""},
      {"shorts as bytes", &shorts, quad, {shorts.position, GltfComponentType::Byte, 3},
       "its Draco attribute 0 holds a value that its accessor's type cannot hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GltfDracoMesh out;
    EXPECT_EQ(DecodeGltfDracoStream(c.stream->bytes, c.limits, {c.wanted}, &out), c.reason);
    if (!c.reason.empty()) {
      EXPECT_EQ(out.points, 0u);
      continue;
    }
    EXPECT_EQ(out.points, 4u);
    ASSERT_EQ(out.indices.size(), 6u);
    ASSERT_EQ(out.attributes.size(), 1u);
    EXPECT_EQ(out.attributes[0].size(), 4 * c.wanted.components * GltfComponentTypeOf(uint64_t(c.wanted.type))->bytes);
  }
  // The positions as floats, point by point as the faces name them.
  GltfDracoMesh out;
  ASSERT_EQ(DecodeGltfDracoStream(edgebreaker.bytes, quad, {{edgebreaker.position, GltfComponentType::Float, 3}}, &out),
            "");
  std::vector<std::array<float, 3>> corners, expected;
  for (size_t i = 0; i < 6; ++i) {
    std::array<float, 3> p;
    std::memcpy(p.data(), out.attributes[0].data() + out.indices[i] * 12, 12);
    for (float& v : p) v = std::round(v * 1000) / 1000;
    corners.push_back(p);
    expected.push_back({kPositions[kIndices[i] * 3], kPositions[kIndices[i] * 3 + 1], kPositions[kIndices[i] * 3 + 2]});
  }
  std::sort(corners.begin(), corners.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(corners, expected);
}

}  // namespace draco_test
