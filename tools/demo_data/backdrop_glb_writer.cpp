// The demo backdrop as binary glTF 2.0: one primitive a material, the
// textures embedded as PNG, and the shapes under two nodes whose transforms
// (a halving scale over a shift) the stored positions undo, so that a
// loader must apply the hierarchy to match the OBJ twin.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/demo_data/demo_backdrop_model.h"

namespace {

// A stored point p lands at 0.5 * (p + 0.1) on x and 0.5 * p on y and z. The node JSON and the
// inverse applied to each corner both use these constants.
constexpr float kRootScale = 0.5f;
constexpr float kChildShiftX = 0.1f;

constexpr uint32_t kGlbMagic = 0x46546C67;  // "glTF"
constexpr uint32_t kJsonChunk = 0x4E4F534A;
constexpr uint32_t kBinChunk = 0x004E4942;

// The binary data and, beside it, the JSON entries describing its slices. views_ holds the entries
// separated by commas but without enclosing brackets, and an entry's position there is the index
// View returned.
class GlbBuffer {
 public:
  // Appends the bytes (4-aligned) and returns the new buffer view's index.
  int View(const void* data, size_t size) {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
    char entry[96];
    // The offset is taken after the padding and before the bytes go in, and the length leaves the
    // padding out. After a 10-byte view at 0, two zeros follow and the next view starts at 12.
    std::snprintf(entry, sizeof entry, "%s{\"buffer\":0,\"byteOffset\":%zu,\"byteLength\":%zu}",
                  views_.empty() ? "" : ",", bytes_.size(), size);
    views_ += entry;
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
    return viewCount_++;
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  const std::string& views() const { return views_; }

 private:
  std::vector<uint8_t> bytes_;
  std::string views_;
  int viewCount_ = 0;
};

// Accessors are numbered apart from the buffer views, because pictures take a view but no
// accessor: the first material uses views 0 to 3 for geometry and 4 for its picture, so the second
// one's positions are accessor 4 on view 5.
class GlbAccessors {
 public:
  int Add(int view, int componentType, size_t count, const char* type, const std::string& bounds = "") {
    char entry[160];
    std::snprintf(entry, sizeof entry, "%s{\"bufferView\":%d,\"componentType\":%d,\"count\":%zu,\"type\":\"%s\"%s}",
                  json_.empty() ? "" : ",", view, componentType, count, type, bounds.c_str());
    json_ += entry;
    return count_++;
  }
  const std::string& json() const { return json_; }

 private:
  std::string json_;
  int count_ = 0;
};

// glTF requires these limits for positions. An empty list would print the starting 1e30 values, so
// the caller asks only for a material that has indices. The leading comma lets the text follow the
// accessor's type.
std::string Bounds(const std::vector<float>& xyz) {
  float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
  for (size_t i = 0; i < xyz.size(); ++i) {
    lo[i % 3] = std::min(lo[i % 3], xyz[i]);
    hi[i % 3] = std::max(hi[i % 3], xyz[i]);
  }
  char text[160];
  std::snprintf(text, sizeof text, ",\"min\":[%g,%g,%g],\"max\":[%g,%g,%g]", lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
  return text;
}

// Low byte first, as GLB requires, whatever the host's byte order: 12 becomes 0C 00 00 00.
void AppendWord(std::vector<uint8_t>* out, uint32_t word) {
  for (int i = 0; i < 4; ++i) out->push_back(uint8_t(word >> (8 * i)));
}

double Unit(uint32_t rgba, int shift) { return double((rgba >> shift) & 0xFF) / 255.0; }

}  // namespace

bool WriteBackdropGlb(std::vector<uint8_t>* out, std::string* error) {
  const std::vector<BackdropMaterial>& materials = DemoBackdropMaterials();
  GlbBuffer buffer;
  GlbAccessors accessors;
  std::string primitives, materialJson, textures, images;
  int textureCount = 0;
  for (size_t m = 0; m < materials.size(); ++m) {
    std::vector<float> positions, normals, uvs;
    std::vector<uint32_t> indices;
    for (const BackdropFace& face : DemoBackdropFaces()) {
      if (face.material != int(m)) continue;
      // Faces share no vertices, since each corner carries its own face's normal. This is the
      // face's first vertex, so it must be read before the corners are appended.
      const uint32_t base = uint32_t(positions.size() / 3);
      for (const BackdropCorner& c : face.corners) {
        // Undoes the node transforms: x = 0.035 is stored as (0.035 - 0.05) / 0.5 = -0.03, and 0.5
        // * (-0.03 + 0.1) gives 0.035 back. Normals stay as they are because the scale is equal on
        // all axes.
        positions.push_back((c.position[0] - kChildShiftX * kRootScale) / kRootScale);
        positions.push_back(c.position[1] / kRootScale);
        positions.push_back(c.position[2] / kRootScale);
        normals.insert(normals.end(), face.normal, face.normal + 3);
        uvs.insert(uvs.end(), c.uv, c.uv + 2);
      }
      // A fan from the first corner, which keeps the winding but needs a convex face: a quad with
      // base 4 gives 4, 5, 6 and 4, 6, 7.
      for (uint32_t k = 2; k < face.corners.size(); ++k) indices.insert(indices.end(), {base, base + k - 1, base + k});
    }
    // Every material is listed, so a primitive's material is its index.
    if (!indices.empty()) {
      const size_t count = positions.size() / 3;
      const int pos = accessors.Add(buffer.View(positions.data(), positions.size() * 4), 5126, count, "VEC3",
                                    Bounds(positions));
      const int nor = accessors.Add(buffer.View(normals.data(), normals.size() * 4), 5126, count, "VEC3");
      const int tex = accessors.Add(buffer.View(uvs.data(), uvs.size() * 4), 5126, count, "VEC2");
      const int idx = accessors.Add(buffer.View(indices.data(), indices.size() * 4), 5125, indices.size(), "SCALAR");
      char primitive[160];
      std::snprintf(primitive, sizeof primitive,
                    "%s{\"attributes\":{\"POSITION\":%d,\"NORMAL\":%d,\"TEXCOORD_0\":%d},\"indices\":%d,\"material\":%zu}",
                    primitives.empty() ? "" : ",", pos, nor, tex, idx, m);
      primitives += primitive;
    }
    const BackdropMaterial& material = materials[m];
    char entry[256];
    // A texture and its image are added together, so textureCount is the index of both.
    if (material.label[0] != '\0') {
      std::vector<uint8_t> png;
      // A failure here leaves *out as the caller passed it, since it is cleared only once all the
      // parts are built.
      if (!DemoBackdropTexture(material, &png, error)) return false;
      const int view = buffer.View(png.data(), png.size());
      char image[80];
      std::snprintf(image, sizeof image, "%s{\"bufferView\":%d,\"mimeType\":\"image/png\"}",
                    images.empty() ? "" : ",", view);
      images += image;
      char texture[40];
      std::snprintf(texture, sizeof texture, "%s{\"source\":%d}", textures.empty() ? "" : ",", textureCount);
      textures += texture;
      std::snprintf(entry, sizeof entry,
                    "{\"name\":\"%s\",\"pbrMetallicRoughness\":{\"baseColorTexture\":{\"index\":%d},"
                    "\"metallicFactor\":0,\"roughnessFactor\":1}}",
                    material.name, textureCount++);
    } else {
      std::snprintf(entry, sizeof entry,
                    "{\"name\":\"%s\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[%.4f,%.4f,%.4f,1],"
                    "\"metallicFactor\":0,\"roughnessFactor\":1}}",
                    material.name, Unit(material.rgba, 24), Unit(material.rgba, 16), Unit(material.rgba, 8));
    }
    materialJson += (materialJson.empty() ? "" : ",") + std::string(entry);
  }
  char nodes[200];
  // The scene names only node 0. The shapes hang under it, so their shift of 0.1 is halved too and
  // moves them by 0.05.
  std::snprintf(nodes, sizeof nodes,
                "[{\"name\":\"backdrop\",\"scale\":[%g,%g,%g],\"children\":[1]},"
                "{\"name\":\"shapes\",\"mesh\":0,\"translation\":[%g,0,0]}]",
                kRootScale, kRootScale, kRootScale, kChildShiftX);
  std::string json = "{\"asset\":{\"version\":\"2.0\",\"generator\":\"mistchaser demo_data\"},\"scene\":0,"
                     "\"scenes\":[{\"nodes\":[0]}],\"nodes\":" + std::string(nodes) +
                     ",\"meshes\":[{\"name\":\"backdrop\",\"primitives\":[" + primitives + "]}]" +
                     ",\"materials\":[" + materialJson + "],\"textures\":[" + textures + "],\"images\":[" + images +
                     "],\"accessors\":[" + accessors.json() + "],\"bufferViews\":[" + buffer.views() +
                     "],\"buffers\":[{\"byteLength\":" + std::to_string(buffer.bytes().size()) + "}]}";
  while (json.size() % 4 != 0) json += ' ';
  // The BIN chunk may be up to three padding bytes longer than the buffer's byteLength, so the
  // JSON keeps the unpadded size.
  std::vector<uint8_t> bin = buffer.bytes();
  while (bin.size() % 4 != 0) bin.push_back(0);

  out->clear();
  AppendWord(out, kGlbMagic);
  AppendWord(out, 2);
  // A 12-byte file header, then 8 bytes before each chunk's body: 1000 bytes of JSON and 2000 of
  // data make 3028. Both sizes include their padding.
  AppendWord(out, uint32_t(12 + 8 + json.size() + 8 + bin.size()));
  AppendWord(out, uint32_t(json.size()));
  AppendWord(out, kJsonChunk);
  out->insert(out->end(), json.begin(), json.end());
  AppendWord(out, uint32_t(bin.size()));
  AppendWord(out, kBinChunk);
  out->insert(out->end(), bin.begin(), bin.end());
  return true;
}
