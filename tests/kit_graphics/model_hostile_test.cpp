// Hostile and oversized model files: each is refused before the importer
// library reads what it cannot survive (or would spend without bound on),
// with one message naming the file and the reason, and the byte budget and
// texture bounds hold as documented. The files are made here, small, in a
// temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "kit_graphics/model_kit_fixture.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

namespace {

constexpr uint32_t kHostileRed = 0xFF0000;

class HostileModelTest : public ModelKitTest {};

std::string RepeatBytes(const std::string& part, size_t times) {
  std::string out;
  out.reserve(part.size() * times);
  for (size_t i = 0; i < times; ++i) out += part;
  return out;
}

std::string GlbWordBytes(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// One triangle: three float positions (36 bytes) then three 16-bit indices,
// in a 42-byte buffer given inline; `accessors` and `views` may stand in for
// the sound ones.
constexpr const char* kHostileTriangleBuffer =
    "{\"byteLength\":42,\"uri\":\"data:application/octet-stream;base64,"
    "AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAABAAIA\"}";
constexpr const char* kHostileTriangleViews =
    "[{\"buffer\":0,\"byteOffset\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}]";
constexpr const char* kHostileTriangleAccessors =
    "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
    "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}]";

std::string HostileTriangleGltf(const std::string& accessors = kHostileTriangleAccessors,
                                const std::string& views = kHostileTriangleViews,
                                const std::string& buffers = std::string("[") + kHostileTriangleBuffer + "]",
                                const std::string& nodes = "[{\"mesh\":0}]", const std::string& roots = "[0]",
                                const std::string& padding = "") {
  return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":" + roots + "}],\"nodes\":" + nodes +
         ",\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0},\"indices\":1}]}]," + padding +
         "\"accessors\":" + accessors + ",\"bufferViews\":" + views + ",\"buffers\":" + buffers + "}";
}

// A binary glTF: header, JSON chunk, and a BIN chunk whose stated length
// may differ from the bytes that follow it.
std::string HostileGlb(const std::string& json, uint32_t jsonLength, uint32_t binLength, const std::string& bin) {
  std::string padded = json;
  while (padded.size() % 4 != 0) padded += ' ';
  const std::string body = GlbWordBytes(uint32_t(padded.size())) + "JSON" + padded + GlbWordBytes(binLength) + "BIN" +
                           std::string(1, '\0') + bin;
  std::string glb = "glTF" + GlbWordBytes(2) + GlbWordBytes(uint32_t(12 + body.size())) + body;
  glb.replace(12, 4, GlbWordBytes(jsonLength));
  return glb;
}

// The triangle with one animation channel: one key whose time is accessor
// 2 and whose value is accessor 3, each read as floats of the element type
// given from bufferView 0. `channel` follows the channel's sampler; by
// default the channel moves the triangle's node along `path`.
std::string HostileAnimatedTriangle(const std::string& times, const std::string& values, const std::string& path,
                                    const std::string& channel = "") {
  const auto key = [](const std::string& type) {
    return "{\"bufferView\":0,\"componentType\":5126,\"count\":1,\"type\":\"" + type + "\"}";
  };
  const std::string rest = !channel.empty() ? channel : ",\"target\":{\"node\":0,\"path\":\"" + path + "\"}";
  return HostileTriangleGltf(
      "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
      "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}," +
          key(times) + "," + key(values) + "]",
      kHostileTriangleViews, std::string("[") + kHostileTriangleBuffer + "]", "[{\"mesh\":0}]", "[0]",
      "\"animations\":[{\"samplers\":[{\"input\":2,\"output\":3}],\"channels\":[{\"sampler\":0" + rest +
          "}]}],");
}

// HostileNodes 0 to n - 1, node i the parent of `children(i)`.
template <class Children>
std::string HostileNodes(size_t n, Children children) {
  std::string out = "[";
  for (size_t i = 0; i < n; ++i) out += std::string(i > 0 ? "," : "") + "{\"children\":[" + children(i) + "]}";
  return out + "]";
}

TEST_F(HostileModelTest, AFileTheImporterCannotSurviveIsRefusedWithOneMessage) {
  const std::string deep = std::string("{\"asset\":{\"version\":\"2.0\"},\"extras\":") + std::string(1000000, '[') +
                           std::string(1000000, ']') + "}";
  const size_t chain = 100000;
  const std::string chained = HostileTriangleGltf(
      kHostileTriangleAccessors, kHostileTriangleViews, std::string("[") + kHostileTriangleBuffer + "]",
      HostileNodes(chain, [&](size_t i) { return i + 1 < chain ? std::to_string(i + 1) : ""; }));
  // Each node holds the next twice: the importer builds 2^17 - 1 nodes.
  const std::string fanned = HostileTriangleGltf(
      kHostileTriangleAccessors, kHostileTriangleViews, std::string("[") + kHostileTriangleBuffer + "]",
      HostileNodes(17, [](size_t i) { return i + 1 < 17 ? std::to_string(i + 1) + "," + std::to_string(i + 1) : ""; }));
  const std::string cycle = HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews,
                                                std::string("[") + kHostileTriangleBuffer + "]",
                                                "[{\"mesh\":0,\"children\":[1]},{\"children\":[0]}]");
  const std::string glbJson =
      HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews, "[{\"byteLength\":42}]");
  const std::string glbBin = std::string(
      "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3f\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3f\0\0\0\0\0\0\x01\0\x02\0\0\0", 44);
  Write("tiny.bin", std::string(10, '\0'));
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"deep.gltf", deep, "its JSON nests deeper than 128 levels"},
      {"chain.gltf", chained, "its nodes nest 100000 deep, deeper than the 512 allowed"},
      {"fanned.gltf", fanned, "its scene builds 131071 nodes, over the 100000 allowed"},
      {"cycle.gltf", cycle, "node 0 is among its own descendants"},
      // 30 KB claiming a JSON chunk of nearly 4 GiB.
      {"json_chunk.glb", HostileGlb(glbJson, 0xFFFFFFF0u, 44, glbBin + std::string(30000, '\0')),
       "its JSON chunk of 4294967280 bytes runs past the file's end (30500 bytes)"},
      {"bin_chunk.glb", HostileGlb(glbJson, uint32_t(glbJson.size() + 3) & ~3u, 1000000, glbBin),
       "its binary chunk of 1000000 bytes runs past the file's end (500 bytes)"},
      {"past_file.gltf",
       HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews,
                           "[{\"byteLength\":1000,\"uri\":\"tiny.bin\"}]"),
       "buffer 0 claims 1000 bytes of tiny.bin, which holds 10"},
      // The offset plus the length wraps past 2^64 to 8.
      {"view_wraps.gltf",
       HostileTriangleGltf(kHostileTriangleAccessors,
                           "[{\"buffer\":0,\"byteOffset\":18446744073709551608,\"byteLength\":16},"
                           "{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}]"),
       "bufferView 0 (16 bytes from 18446744073709551608) runs past its buffer of 42 bytes"},
      // Three positions from byte 24 of a 36-byte view: 12 bytes in, 24 past.
      {"accessor_past_view.gltf",
       HostileTriangleGltf("[{\"bufferView\":0,\"byteOffset\":24,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
                           "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}]"),
       "accessor 0 (3 elements of 12 bytes from 24) runs past its bufferView of 36 bytes"},
      {"sparse_without_view.gltf",
       HostileTriangleGltf(
           "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\",\"sparse\":{\"count\":1,"
           "\"indices\":{\"componentType\":5123},\"values\":{\"bufferView\":0}}},"
           "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}]"),
       "accessor 0's sparse indices name no bufferView"},
      {"sparse_huge.gltf",
       HostileTriangleGltf("[{\"componentType\":5126,\"count\":4000000000,\"type\":\"MAT4\",\"sparse\":{\"count\":1,"
                           "\"indices\":{\"bufferView\":1,\"componentType\":5123},\"values\":{\"bufferView\":0}}},"
                           "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}]"),
       "accessor 0 asks for 256000000000 bytes of sparse data, over the 64 MiB a model may hold"},
      // A skin of no inverse bind matrices, as glTF allows, on the mesh's
      // node: the importer reads them regardless and kills the process.
      {"skin_without_matrices.gltf",
       HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews,
                           std::string("[") + kHostileTriangleBuffer + "]", "[{\"mesh\":0,\"skin\":0}]", "[0]",
                           "\"skins\":[{\"joints\":[0]}],"),
       "skin 0 (of node 0) has no inverseBindMatrices, which the importer needs in every skin a mesh's node uses"},
      // A skinned mesh's node placed twice (a root and a root's child):
      // the importer makes its bones for each place and loses the first.
      {"skinned_node_placed_twice.gltf",
       HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews,
                           std::string("[") + kHostileTriangleBuffer + "]",
                           "[{\"children\":[1]},{\"mesh\":0,\"skin\":0}]", "[1,0]",
                           "\"skins\":[{\"joints\":[0],\"inverseBindMatrices\":0}],"),
       "node 1 has a skin and a mesh and is placed 2 times in its scene, which the importer cannot do without loss"},
      // A skin of no joints there: the importer makes an empty list of
      // bones, refuses its own model and loses the list.
      {"skin_of_no_joints.gltf",
       HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews,
                           std::string("[") + kHostileTriangleBuffer + "]", "[{\"mesh\":0,\"skin\":0}]", "[0]",
                           "\"skins\":[{\"joints\":[],\"inverseBindMatrices\":0}],"),
       "skin 0 (of node 0) has no joints, which the importer needs in every skin a mesh's node uses"},
      // Keys of no data and no count to make zeros of; the importer gives
      // up on them and loses what it took for the sampler.
      {"animation_keys_without_view.gltf",
       HostileTriangleGltf("[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
                           "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"},"
                           "{\"bufferView\":0,\"componentType\":5126,\"count\":1,\"type\":\"SCALAR\"},"
                           "{\"componentType\":5126,\"type\":\"VEC3\"}]",
                           kHostileTriangleViews, std::string("[") + kHostileTriangleBuffer + "]", "[{\"mesh\":0}]",
                           "[0]",
                           "\"animations\":[{\"samplers\":[{\"input\":2,\"output\":3}],\"channels\":[{\"sampler\":0,"
                           "\"target\":{\"node\":0,\"path\":\"translation\"}}]}],"),
       "accessor 3 (the output of animation 0's sampler 0) has neither a bufferView nor sparse values, which the "
       "importer cannot read"},
      // Normals of bytes naming a third view, in a file of two: the zeros
      // for the coordinates come in a view the kit adds, third, which the
      // normals must not be read from.
      {"view_past_the_files.gltf",
       "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
       "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0,\"NORMAL\":2,\"TEXCOORD_0\":3},"
       "\"indices\":1}]}],\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
       "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"},"
       "{\"bufferView\":2,\"componentType\":5120,\"normalized\":true,\"count\":3,\"type\":\"VEC3\"},"
       "{\"componentType\":5126,\"count\":3,\"type\":\"VEC2\"}],\"bufferViews\":" +
           std::string(kHostileTriangleViews) + ",\"buffers\":[" + kHostileTriangleBuffer + "]}",
       "accessor 2 (NORMAL of mesh 0) names a bufferView the file does not have (it has 2)"},
      // Positions of shorts from a view of a second buffer, in a file of
      // one, beside indices of no data whose zeros come in a buffer the kit
      // adds, second.
      {"buffer_past_the_files.gltf",
       HostileTriangleGltf("[{\"bufferView\":0,\"componentType\":5122,\"count\":3,\"type\":\"VEC3\"},"
                           "{\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}]",
                           "[{\"buffer\":1,\"byteLength\":18}]"),
       "accessor 0 (POSITION of mesh 0) reads bufferView 0, which names a buffer the file does not have (it has 1)"},
      // The same for an animation's keys and a skin's matrices, which the
      // importer reads too: keys naming a third view, in a file of two,
      // beside times of no data whose zeros come in the view the kit adds,
      // third.
      {"keys_past_the_files_views.gltf",
       HostileTriangleGltf("[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
                           "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"},"
                           "{\"componentType\":5126,\"count\":1,\"type\":\"SCALAR\"},"
                           "{\"bufferView\":2,\"componentType\":5126,\"count\":1,\"type\":\"VEC3\"}]",
                           kHostileTriangleViews, std::string("[") + kHostileTriangleBuffer + "]", "[{\"mesh\":0}]",
                           "[0]",
                           "\"animations\":[{\"samplers\":[{\"input\":2,\"output\":3}],\"channels\":[{\"sampler\":0,"
                           "\"target\":{\"node\":0,\"path\":\"translation\"}}]}],"),
       "accessor 3 (the output of animation 0's sampler 0) names a bufferView the file does not have (it has 2)"},
      // Times from a view of a second buffer, in a file of one, beside keys
      // of no data whose zeros come in the buffer the kit adds, second.
      {"times_past_the_files_buffers.gltf",
       HostileTriangleGltf("[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
                           "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"},"
                           "{\"bufferView\":2,\"componentType\":5126,\"count\":1,\"type\":\"SCALAR\"},"
                           "{\"componentType\":5126,\"count\":1,\"type\":\"VEC3\"}]",
                           "[{\"buffer\":0,\"byteOffset\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,"
                           "\"byteLength\":6},{\"buffer\":1,\"byteLength\":4}]",
                           std::string("[") + kHostileTriangleBuffer + "]", "[{\"mesh\":0}]", "[0]",
                           "\"animations\":[{\"samplers\":[{\"input\":2,\"output\":3}],\"channels\":[{\"sampler\":0,"
                           "\"target\":{\"node\":0,\"path\":\"translation\"}}]}],"),
       "accessor 2 (the input of animation 0's sampler 0) reads bufferView 2, which names a buffer the file does not "
       "have (it has 1)"},
      // A skin's matrices naming a third view, beside a second skin's of no
      // data, whose zeros come in the view the kit adds, third.
      {"matrices_past_the_files_views.gltf",
       HostileTriangleGltf("[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
                           "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"},"
                           "{\"bufferView\":2,\"componentType\":5126,\"count\":1,\"type\":\"MAT4\"},"
                           "{\"componentType\":5126,\"count\":1,\"type\":\"MAT4\"}]",
                           kHostileTriangleViews, std::string("[") + kHostileTriangleBuffer + "]",
                           "[{\"mesh\":0,\"skin\":0}]", "[0]",
                           "\"skins\":[{\"joints\":[0],\"inverseBindMatrices\":2},{\"joints\":[0],"
                           "\"inverseBindMatrices\":3}],"),
       "accessor 2 (the inverseBindMatrices of skin 0) names a bufferView the file does not have (it has 2)"},
      // Keys larger than the importer's: it gives up on them too, and loses
      // the arrays it made for the channel.
      {"translation_of_four.gltf", HostileAnimatedTriangle("SCALAR", "VEC4", "translation"),
       "accessor 3 (the output of animation 0's sampler 0) has elements of 16 bytes, more than the 12 the importer "
       "reads for a translation key"},
      {"times_of_two.gltf", HostileAnimatedTriangle("VEC2", "VEC4", "rotation"),
       "accessor 2 (the input of animation 0's sampler 0) has elements of 8 bytes, more than the 4 the importer "
       "reads for a time key"},
      // No target, a target of no node (as KHR_animation_pointer writes
      // one), or a path the importer does not know: it reads them all as
      // translations.
      {"no_target.gltf", HostileAnimatedTriangle("SCALAR", "VEC4", "", " "),
       "accessor 3 (the output of animation 0's sampler 0) has elements of 16 bytes, more than the 12 the importer "
       "reads for a translation key"},
      {"pointer.gltf", HostileAnimatedTriangle("SCALAR", "VEC4", "", ",\"target\":{\"path\":\"pointer\"}"),
       "accessor 3 (the output of animation 0's sampler 0) has elements of 16 bytes, more than the 12 the importer "
       "reads for a translation key"},
      {"unknown_path.gltf", HostileAnimatedTriangle("SCALAR", "VEC4", "translate"),
       "accessor 3 (the output of animation 0's sampler 0) has elements of 16 bytes, more than the 12 the importer "
       "reads for a translation key"},
  };
  ExpectEachRefused(cases);
}

// What the checks must let through: a sparse accessor with its views, a
// node placed under two parents, names written with escapes, deep but
// bounded nesting, and animation keys of the sizes the importer reads.
TEST_F(HostileModelTest, AGltfFileWithinTheBoundsStillLoads) {
  const std::string buffers = std::string("[") + kHostileTriangleBuffer + "]";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"sparse.gltf",
       HostileTriangleGltf(
           "[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\",\"sparse\":{\"count\":1,"
           "\"indices\":{\"bufferView\":1,\"componentType\":5123},\"values\":{\"bufferView\":0}}},"
           "{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}]")},
      {"shared.gltf", HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews, buffers,
                                          "[{\"children\":[2]},{\"children\":[2]},{\"mesh\":0}]", "[0,1]")},
      {"escaped.gltf",
       HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews, buffers, "[{\"m\\u0065sh\":0}]", "[0]",
                           "\"extras\":{\"a\\\"\":\"\\ud83d\\ude00\"},")},
      {"nested.gltf", HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews, buffers, "[{\"mesh\":0}]",
                                          "[0]", "\"extras\":" + std::string(126, '[') + std::string(126, ']') + ",")},
      {"rotation.gltf", HostileAnimatedTriangle("SCALAR", "VEC4", "rotation")},
      {"scale.gltf", HostileAnimatedTriangle("SCALAR", "VEC3", "scale")},
      // Channels the importer reads as translations, of three floats.
      {"no_target.gltf", HostileAnimatedTriangle("SCALAR", "VEC3", "", " ")},
      {"pointer.gltf", HostileAnimatedTriangle("SCALAR", "VEC3", "", ",\"target\":{\"path\":\"pointer\"}")},
      {"unknown_path.gltf", HostileAnimatedTriangle("SCALAR", "VEC3", "translate")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.name, c.bytes);
    KitHandle model = 0;
    EXPECT_EQ(Load(c.name, &model), "");
    EXPECT_GT(model, 0);
  }
}

// The check judges buffers and views by the bytes the file gives them, the
// ones the rewrites read after, so what it passes is what they read: a data
// URI's decoded length (not the most its text could hold), a buffer file
// that cannot be read (left to the importer's message, whether its
// attribute is integers the rewrite would convert or floats), and a stride
// shorter than the element it holds (refused for floats as for integers).
TEST_F(HostileModelTest, TheCheckJudgesTheBytesTheRewritesRead) {
  // Sixteen bytes whose base64 text could hold eighteen.
  const std::string sixteen = "\"data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAAAAAA==\"";
  const std::string buffers = std::string("[") + kHostileTriangleBuffer;
  const std::string views = "[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}";
  // POSITION as three of the given component type from bufferView 2.
  const auto positions = [](int type) {
    return "[{\"bufferView\":2,\"componentType\":" + std::to_string(type) +
           ",\"count\":3,\"type\":\"VEC3\"},{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}]";
  };
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"short_data_uri.gltf",
       HostileTriangleGltf(positions(5123), views + ",{\"buffer\":1,\"byteLength\":18}]",
                           buffers + ",{\"uri\":" + sixteen + "}]"),
       "bufferView 2 (18 bytes from 0) runs past its buffer of 16 bytes"},
      {"data_uri_claims_more.gltf",
       HostileTriangleGltf(positions(5123), views + ",{\"buffer\":1,\"byteLength\":16}]",
                           buffers + ",{\"byteLength\":20,\"uri\":" + sixteen + "}]"),
       "buffer 1 claims 20 bytes of its data URI, which holds 16"},
      {"unread_integers.gltf",
       HostileTriangleGltf(positions(5123), views + ",{\"buffer\":1,\"byteLength\":18}]",
                           buffers + ",{\"byteLength\":18,\"uri\":\"missing.bin\"}]"),
       "GLTF: could not open referenced file \"missing.bin\""},
      {"unread_floats.gltf",
       HostileTriangleGltf(positions(5126), views + ",{\"buffer\":1,\"byteLength\":36}]",
                           buffers + ",{\"byteLength\":36,\"uri\":\"missing.bin\"}]"),
       "GLTF: could not open referenced file \"missing.bin\""},
      // Twelve-byte positions four bytes apart, which fit the view.
      {"short_stride.gltf",
       HostileTriangleGltf(kHostileTriangleAccessors,
                           "[{\"buffer\":0,\"byteLength\":36,\"byteStride\":4},"
                           "{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}]"),
       "accessor 0 (POSITION of mesh 0) has elements of 12 bytes, 4 apart in bufferView 0"},
  };
  ExpectEachRefused(cases);
}

// The triangle limit from the file's own counts: a primitive's indices, and
// a mesh once for each node that places it (the importer copies it for each).
TEST_F(HostileModelTest, TrianglesPastTheLimitAreCountedFromTheFile) {
  // 1,000,001 triangles of 8-bit indices, all naming the three positions.
  std::string bin = std::string("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3f\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3f\0\0\0\0", 36);
  bin += RepeatBytes(std::string("\0\x01\x02", 3), 1000001);
  Write("many.bin", bin);
  const std::string views =
      "[{\"buffer\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":3000003}]";
  const std::string buffers = "[{\"byteLength\":" + std::to_string(bin.size()) + ",\"uri\":\"many.bin\"}]";
  Write("many.gltf",
        HostileTriangleGltf("[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
                            "{\"bufferView\":1,\"componentType\":5121,\"count\":3000003,\"type\":\"SCALAR\"}]",
                            views, buffers));
  // A mesh of 1,000 triangles (the first 3,000 indices) placed by 1,001 nodes.
  std::string nodes = "[", roots = "[";
  for (int i = 0; i < 1001; ++i) {
    nodes += std::string(i > 0 ? "," : "") + "{\"mesh\":0}";
    roots += (i > 0 ? "," : "") + std::to_string(i);
  }
  Write("placed.gltf",
        HostileTriangleGltf("[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\"},"
                            "{\"bufferView\":1,\"componentType\":5121,\"count\":3000,\"type\":\"SCALAR\"}]",
                            views, buffers, nodes + "]", roots + "]"));
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"many.gltf", "its meshes hold 1000001 triangles, over the 1000000 allowed"},
      {"placed.gltf", "its scene places 1001000 triangles, over the 1000000 allowed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRefused(c.name, c.reason);
  }
}

// The importer reads a glTF file twice (once to see it can, once to read
// it): the budget counts it once.
TEST_F(HostileModelTest, AModelFileCountsOnceAgainstTheByteBudget) {
  Write("large.gltf", HostileTriangleGltf(kHostileTriangleAccessors, kHostileTriangleViews,
                                          std::string("[") + kHostileTriangleBuffer + "]", "[{\"mesh\":0}]", "[0]",
                                          std::string(size_t(33) << 20, ' ')));
  KitHandle model = 0;
  EXPECT_EQ(Load("large.gltf", &model), "");
  EXPECT_GT(model, 0);
}

constexpr const char* kHostileTexturedObj =
    "mtllib tri.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl red\nf 1/1 2/2 3/3\n";

std::string PngHeaderOnly(uint32_t width, uint32_t height) {
  const auto big = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  return std::string("\x89PNG\r\n\x1a\n", 8) + big(13) + "IHDR" + big(width) + big(height) +
         std::string("\x08\x06\0\0\0", 5) + big(0);
}

// A texture's header stating more than a model texture may have is refused
// before it is decoded, the material drawn in its colour, red here.
TEST_F(HostileModelTest, ATextureTooLargeIsRefusedUnreadAndItsMaterialKeepsItsColour) {
  const std::string bmp = std::string("BM", 2) + GlbWordBytes(54) + GlbWordBytes(0) + GlbWordBytes(54) +
                          GlbWordBytes(40) + GlbWordBytes(16385) + GlbWordBytes(1) + std::string("\x01\0\x18\0", 4) +
                          std::string(24, '\0');
  const std::string jpeg =
      std::string("\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08\x20\x01\x20\x00\x03", 18) + std::string(12, '\0');
  const struct {
    const char* name;
    std::string bytes;
    const char* said;
  } cases[] = {
      {"square.png", PngHeaderOnly(16384, 16384), "16384x16384 pixels"},
      {"wide.bmp", bmp, "16385x1 pixels"},
      {"tall.jpg", jpeg, "8192x8193 pixels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write("tri.obj", kHostileTexturedObj);
    Write("tri.mtl", std::string("newmtl red\nKd 1 0 0\nmap_Kd ") + c.name + "\n");
    Write(c.name, c.bytes);
    KitHandle model = 0;
    const std::string said = Load("tri.obj", &model);
    ASSERT_GT(model, 0);
    EXPECT_EQ(said, "model " + Path("tri.obj") + ": texture " + Path(c.name) + ": " + c.said +
                        ", over the 16384 a side and 67108864 in all a model texture may have; drawn in its "
                        "material's colour\n");
    EXPECT_EQ(TriangleColour(model), kHostileRed);
    KitDeleteHandle(model);
  }
}

// The texture files share the model's budget: a 40 MiB model leaves no
// room for a 30 MiB texture. The material is yellow, drawn green through
// the texture.
TEST_F(HostileModelTest, TextureFilesCountAgainstTheModelsBudget) {
  const std::vector<uint32_t> green(16, 0xFF00FF00u);
  ASSERT_TRUE(kit_harness::WritePng(Path("green.png"), green.data(), 4, 4));
  std::string png;
  {
    std::ifstream in(Path("green.png"), std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  Write("green.png", png + std::string(size_t(30) << 20, '\0'));  // the decoder stops at the picture's end
  const std::string textured =
      "\"materials\":[{\"pbrMetallicRoughness\":{\"baseColorFactor\":[1,1,0,1],\"baseColorTexture\":{\"index\":0}}}],"
      "\"textures\":[{\"source\":0}],\"images\":[{\"uri\":\"green.png\"}],";
  const std::string buffers = std::string("[") + kHostileTriangleBuffer + "]";
  const std::string accessors = kHostileTriangleAccessors;
  std::string model = HostileTriangleGltf(accessors, kHostileTriangleViews, buffers, "[{\"mesh\":0}]", "[0]", textured);
  model.replace(model.find("\"indices\":1"), 11, "\"indices\":1,\"material\":0");
  Write("small.gltf", model);
  Write("large.gltf", model + std::string(size_t(40) << 20, ' '));
  KitHandle small = 0, large = 0;
  EXPECT_EQ(Load("small.gltf", &small), "");
  ASSERT_GT(small, 0);
  EXPECT_EQ(TriangleColour(small), 0x00FF00u);
  EXPECT_EQ(Load("large.gltf", &large), "model " + Path("large.gltf") + ": texture " + Path("green.png") +
                                            ": takes the model over 64 MiB of input; drawn in its material's colour\n");
  ASSERT_GT(large, 0);
  EXPECT_EQ(TriangleColour(large), 0xFFFF00u);
}

}  // namespace
