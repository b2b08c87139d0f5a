#include "platform/graphics/model/gltf_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics/model/gltf_json.h"
#include "platform/graphics/model/gltf_texture_transform.h"
#include "platform/kit_graphics.h"

namespace gltf_check {

using Number = std::optional<uint64_t>;

uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

uint32_t GlbWord(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + at);
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

constexpr uint32_t kGlbJsonChunk = 0x4E4F534A;  // "JSON"
constexpr uint32_t kGlbBinChunk = 0x004E4942;   // "BIN\0"

char LowerGltfChar(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool PathEndsWith(std::string_view path, std::string_view suffix) {
  if (path.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (LowerGltfChar(path[path.size() - suffix.size() + i]) != suffix[i]) return false;
  return true;
}

// The extensions the kit honours: the ones the importer library (5.2.5)
// reads into what the kit draws, or whose absence the kit's drawing (base
// colour and texture, unlit) does not show. Draco-compressed meshes read
// right; quantized accessors (KHR_mesh_quantization) do not (the library
// copies their shorts and bytes into floats unconverted), so the kit makes
// them floats before the library reads the file (gltf_float_attributes.h);
// nor does a texture transform, which the kit applies to the base colour
// texture's coordinates itself (gltf_texture_transform.h).
constexpr const char* kGltfExtensionsHonoured[] = {
    "KHR_draco_mesh_compression",   "KHR_mesh_quantization", "KHR_materials_pbrSpecularGlossiness",
    "KHR_materials_unlit",
    "KHR_lights_punctual",          "KHR_materials_clearcoat",            "KHR_materials_sheen",
    "KHR_materials_transmission",   "KHR_materials_volume",               "KHR_materials_ior",
    "KHR_materials_emissive_strength", "KHR_texture_transform",
};

// Extensions that change the picture, not honoured, and what a file that
// only uses them (and still loads) draws instead.
constexpr struct {
  const char* name;
  const char* drawn;
} kGltfExtensionsDrawnWithout[] = {
    {"EXT_mesh_gpu_instancing", "each instanced mesh is drawn once, untransformed by its instances"},
    {"EXT_texture_webp", "the fallback pictures are drawn, or none"},
    {"EXT_meshopt_compression", "the uncompressed fallback buffers are read"},
    {"KHR_texture_basisu", "the fallback pictures are drawn, or none"},
};

bool GltfExtensionHonoured(const std::string& name) {
  for (const char* honoured : kGltfExtensionsHonoured)
    if (name == honoured) return true;
  return false;
}

// The attributes the importer copies into floats, whatever the accessor
// holds.
bool GltfAttributeReadAsFloats(const std::string& name) {
  return name == "POSITION" || name == "NORMAL" || name == "TANGENT" || name.compare(0, 9, "TEXCOORD_") == 0;
}

const char* GltfComponentName(uint64_t type) {
  switch (type) {
    case 5120:
      return "signed bytes";
    case 5121:
      return "unsigned bytes";
    case 5122:
      return "signed shorts";
    case 5123:
      return "unsigned shorts";
    case 5125:
      return "unsigned ints";
    default:
      return "values of an unknown type";
  }
}

// The reads of one document, by the rules the importer reads it with.
class GltfJudge {
 public:
  GltfJudge(const GltfJsonDocument& doc, std::optional<uint64_t> bodyLength, const GltfFileSize& fileSize,
            std::vector<std::string>* notes)
      : doc_(doc), body_(bodyLength), fileSize_(fileSize), notes_(notes) {}

  // The extensions and counts first: they need no buffer file read.
  std::string Judge() {
    std::string reason = JudgeExtensions();
    if (!reason.empty()) return reason;
    for (const GltfJsonValue* a : Section("accessors"))
      counts_.push_back(Unsigned(*a, "count", UINT32_MAX).value_or(0));
    reason = JudgeMeshes();
    if (reason.empty()) reason = JudgeNodes();
    if (reason.empty()) reason = JudgeBuffers();
    if (reason.empty()) reason = JudgeBufferViews();
    if (reason.empty()) reason = JudgeAccessors();
    return reason;
  }

 private:
  std::vector<const GltfJsonValue*> Section(const char* name) const {
    const GltfJsonValue* section = doc_.Member(doc_.root(), name);
    return section != nullptr ? doc_.Elements(*section) : std::vector<const GltfJsonValue*>();
  }
  // A member read as the importer reads an unsigned one: absent when it is
  // missing or not a non-negative integer in range.
  Number Unsigned(const GltfJsonValue& object, const char* name, uint64_t most = UINT64_MAX) const {
    const GltfJsonValue* v = doc_.Member(object, name);
    if (v == nullptr || !v->isUnsigned || v->unsignedValue > most) return std::nullopt;
    return v->unsignedValue;
  }
  Number Index(const GltfJsonValue& object, const char* name, size_t count) const {
    const Number i = Unsigned(object, name, UINT32_MAX);
    return i && *i < count ? i : std::nullopt;
  }
  const std::string* String(const GltfJsonValue& object, const char* name) const {
    const GltfJsonValue* v = doc_.Member(object, name);
    return v != nullptr && v->kind == GltfJsonKind::String ? &doc_.Text(*v) : nullptr;
  }

  std::vector<std::string> Names(const char* section) const {
    std::vector<std::string> names;
    for (const GltfJsonValue* v : Section(section))
      if (v->kind == GltfJsonKind::String) names.push_back(doc_.Text(*v));
    return names;
  }

  // A required extension the kit does not honour refuses the file; one
  // only used that changes the picture is noted once.
  std::string JudgeExtensions() {
    for (const std::string& name : Names("extensionsRequired"))
      if (!GltfExtensionHonoured(name))
        return "it requires the glTF extension " + name + ", which the kit does not read";
    if (notes_ == nullptr) return "";
    for (const std::string& name : Names("extensionsUsed"))
      for (const auto& e : kGltfExtensionsDrawnWithout)
        if (name == e.name) notes_->push_back("the glTF extension " + name + " is not read: " + e.drawn);
    return "";
  }

  // The length the importer gives each buffer; absent for one it refuses.
  std::string JudgeBuffers() {
    const auto buffers = Section("buffers");
    for (size_t i = 0; i < buffers.size(); ++i) {
      buffers_.emplace_back();
      if (body_ && i == 0) {
        buffers_.back() = *body_;  // the binary chunk, whatever the JSON says
        continue;
      }
      const uint64_t stated = Unsigned(*buffers[i], "byteLength").value_or(0);
      const std::string* uri = String(*buffers[i], "uri");
      if (uri == nullptr) {
        if (stated == 0) buffers_.back() = 0;
        continue;
      }
      if (uri->compare(0, 5, "data:") == 0) {
        // In memory: the importer checks the stated length against the
        // decoded one; what it decodes is at most three bytes for four.
        const size_t comma = uri->find(',');
        const uint64_t data = comma == std::string::npos ? 0 : uri->size() - comma - 1;
        const bool base64 = comma != std::string::npos && comma >= 7 && uri->compare(comma - 7, 7, ";base64") == 0;
        buffers_.back() = stated > 0 ? stated : (base64 ? (data + 3) / 4 * 3 : data);
        continue;
      }
      if (stated == 0) {
        buffers_.back() = 0;  // not read at all
        continue;
      }
      const std::string name = uri->substr(0, uri->find('\0'));
      const std::optional<size_t> size = fileSize_(name);
      if (!size) continue;  // the importer cannot open it either
      if (stated > *size)
        return "buffer " + std::to_string(i) + " claims " + std::to_string(stated) + " bytes of " + name +
               ", which holds " + std::to_string(*size);
      buffers_.back() = stated;
    }
    return "";
  }

  std::string JudgeBufferViews() {
    const auto views = Section("bufferViews");
    for (size_t i = 0; i < views.size(); ++i) {
      views_.push_back({});
      const Number buffer = Index(*views[i], "buffer", buffers_.size());
      const GltfJsonValue* extensions = doc_.Member(*views[i], "extensions");
      if (buffer && !buffers_[*buffer] && extensions != nullptr &&
          doc_.Member(*extensions, "EXT_meshopt_compression") != nullptr)
        return "bufferView " + std::to_string(i) +
               " is compressed with the glTF extension EXT_meshopt_compression, which the kit does not read";
      if (!buffer || !buffers_[*buffer]) continue;
      const uint64_t length = *buffers_[*buffer];
      const uint64_t offset = Unsigned(*views[i], "byteOffset").value_or(0);
      const uint64_t bytes = Unsigned(*views[i], "byteLength").value_or(0);
      if (offset > length || bytes > length - offset)
        return "bufferView " + std::to_string(i) + " (" + std::to_string(bytes) + " bytes from " +
               std::to_string(offset) + ") runs past its buffer of " + std::to_string(length) + " bytes";
      views_.back().length = bytes;
      views_.back().stride = Unsigned(*views[i], "byteStride", UINT32_MAX).value_or(0);
    }
    return "";
  }

  struct View {
    Number length;
    uint64_t stride = 0;
  };

  static uint64_t ComponentBytes(uint64_t type) {
    switch (type) {
      case 5120:
      case 5121:
        return 1;
      case 5122:
      case 5123:
        return 2;
      case 5125:
      case 5126:
        return 4;
      default:
        return 0;
    }
  }
  uint64_t Components(const GltfJsonValue& accessor) const {
    static constexpr struct {
      const char* name;
      uint64_t count;
    } kTypes[] = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT2", 4}, {"MAT3", 9}, {"MAT4", 16}};
    const std::string* type = String(accessor, "type");
    if (type != nullptr)
      for (const auto& t : kTypes)
        if (*type == t.name) return t.count;
    return 1;  // the importer takes anything else for a scalar
  }

  // Whether `count` elements of `element` bytes, `stride` apart, from
  // `offset` fit in `length` bytes.
  static bool Fits(uint64_t count, uint64_t element, uint64_t stride, uint64_t offset, uint64_t length) {
    if (count == 0) return offset <= length;
    using Wide = unsigned __int128;
    return Wide(offset) + Wide(count - 1) * stride + element <= length;
  }

  std::string JudgeAccessors() {
    const auto accessors = Section("accessors");
    for (size_t i = 0; i < accessors.size(); ++i) {
      const GltfJsonValue& a = *accessors[i];
      const std::string name = "accessor " + std::to_string(i);
      const Number count = Unsigned(a, "count", UINT32_MAX);
      const uint64_t component = ComponentBytes(Unsigned(a, "componentType").value_or(5120));
      if (!count || component == 0) continue;  // the importer refuses it when read
      const uint64_t element = component * Components(a);
      const uint64_t offset = Unsigned(a, "byteOffset").value_or(0);
      const Number view = Index(a, "bufferView", views_.size());
      if (view && views_[*view].length) {
        const uint64_t stride = views_[*view].stride > 0 ? views_[*view].stride : element;
        if (!Fits(*count, element, stride, offset, *views_[*view].length))
          return name + " (" + std::to_string(*count) + " elements of " + std::to_string(element) + " bytes from " +
                 std::to_string(offset) + ") runs past its bufferView of " + std::to_string(*views_[*view].length) +
                 " bytes";
      }
      const GltfJsonValue* sparse = doc_.Member(a, "sparse");
      if (sparse == nullptr || sparse->kind != GltfJsonKind::Object) continue;
      // The importer fills a sparse accessor's elements in memory first.
      if (!view && *count * element > kKitModelMaxInputBytes)
        return name + " asks for " + std::to_string(*count * element) + " bytes of sparse data, over the " +
               std::to_string(kKitModelMaxInputBytes >> 20) + " MiB a model may hold";
      const uint64_t changed = Unsigned(*sparse, "count").value_or(0);
      const struct {
        const char* part;
        uint64_t element;
      } parts[] = {{"indices", 0}, {"values", element}};
      for (const auto& part : parts) {
        const GltfJsonValue* p = doc_.Member(*sparse, part.part);
        const Number partView = p != nullptr ? Index(*p, "bufferView", views_.size()) : std::nullopt;
        // The importer reads through both views without looking whether
        // the file names them.
        if (!partView) return name + "'s sparse " + part.part + " name no bufferView";
        const uint64_t size =
            part.element > 0 ? part.element : ComponentBytes(Unsigned(*p, "componentType").value_or(5121));
        const Number length = views_[*partView].length;
        if (size > 0 && length && !Fits(changed, size, size, Unsigned(*p, "byteOffset").value_or(0), *length))
          return name + "'s sparse " + part.part + " (" + std::to_string(changed) + " of " + std::to_string(size) +
                 " bytes) run past their bufferView of " + std::to_string(*length) + " bytes";
      }
    }
    return "";
  }

  // The accessors a primitive names, as the importer reads them: an
  // attribute it would read as floats from integers (the quantized forms
  // the optimisers write, and normalized texture coordinates) comes out as
  // garbage unless the kit converts it first, which it does for all but a
  // sparse one; one with neither a bufferView nor sparse values (which glTF
  // reads as zeros) it cannot read at all.
  std::string JudgePrimitive(const GltfJsonValue& primitive, size_t mesh) const {
    // Draco decodes to floats whatever the accessors state.
    const GltfJsonValue* extensions = doc_.Member(primitive, "extensions");
    if (extensions != nullptr && doc_.Member(*extensions, "KHR_draco_mesh_compression") != nullptr) return "";
    const auto accessors = Section("accessors");
    std::vector<std::pair<std::string, const GltfJsonValue*>> named;
    const GltfJsonValue* attributes = doc_.Member(primitive, "attributes");
    if (attributes != nullptr)
      for (const GltfJsonValue* attribute : doc_.Members(*attributes))
        named.push_back({doc_.Key(*attribute), attribute});
    const GltfJsonValue* indices = doc_.Member(primitive, "indices");
    if (indices != nullptr) named.push_back({"indices", indices});
    for (const auto& [name, reference] : named) {
      if (!reference->isUnsigned || reference->unsignedValue >= accessors.size()) continue;
      const uint64_t index = reference->unsignedValue;
      const GltfJsonValue& accessor = *accessors[index];
      const std::string what =
          "accessor " + std::to_string(index) + " (" + name + " of mesh " + std::to_string(mesh) + ")";
      if (doc_.Member(accessor, "bufferView") == nullptr && doc_.Member(accessor, "sparse") == nullptr)
        return what + " has neither a bufferView nor sparse values, which the importer cannot read";
      const Number type = Unsigned(accessor, "componentType");
      if (GltfAttributeReadAsFloats(name) && type && *type != 5126 && doc_.Member(accessor, "sparse") != nullptr)
        return what + " holds " + GltfComponentName(*type) +
               " (KHR_mesh_quantization), which the importer would read as floats";
    }
    return "";
  }

  // Triangles of each mesh, from its primitives' counts and modes.
  std::string JudgeMeshes() {
    const auto meshes = Section("meshes");
    uint64_t all = 0;
    for (const GltfJsonValue* mesh : meshes) {
      uint64_t triangles = 0;
      const GltfJsonValue* primitives = doc_.Member(*mesh, "primitives");
      for (const GltfJsonValue* p : primitives != nullptr ? doc_.Elements(*primitives) : decltype(meshes)()) {
        std::string misread = JudgePrimitive(*p, meshTriangles_.size());
        if (!misread.empty()) return misread;
        Number accessor = Index(*p, "indices", counts_.size());
        if (!accessor) {
          const GltfJsonValue* attributes = doc_.Member(*p, "attributes");
          if (attributes != nullptr) accessor = Index(*attributes, "POSITION", counts_.size());
        }
        const uint64_t corners = accessor ? counts_[*accessor] : 0;
        switch (Unsigned(*p, "mode").value_or(4)) {
          case 4:
            triangles = SaturatingAdd(triangles, corners / 3);
            break;
          case 5:
          case 6:
            triangles = SaturatingAdd(triangles, corners >= 3 ? corners - 2 : 0);
            break;
          default:
            break;  // points and lines are dropped
        }
      }
      meshTriangles_.push_back(triangles);
      all = SaturatingAdd(all, triangles);
    }
    if (all > kKitModelMaxTriangles)
      return "its meshes hold " + std::to_string(all) + " triangles, over the " +
             std::to_string(kKitModelMaxTriangles) + " allowed";
    return "";
  }

  // Every node (any may be read first, through a skin or an animation):
  // the longest chain below it, and the nodes and triangles the importer
  // builds for it, a shared child once for each parent. Walked without
  // recursion, as the file may nest deep.
  std::string JudgeNodes() {
    const auto nodes = Section("nodes");
    const size_t n = nodes.size();
    std::vector<std::vector<uint32_t>> children(n);
    for (size_t i = 0; i < n; ++i) {
      const GltfJsonValue* list = doc_.Member(*nodes[i], "children");
      if (list == nullptr) continue;
      for (const GltfJsonValue* c : doc_.Elements(*list))
        if (c->isUnsigned && c->unsignedValue < n) children[i].push_back(uint32_t(c->unsignedValue));
    }
    struct Built {
      uint64_t depth = 0, nodes = 0, triangles = 0;
    };
    std::vector<Built> built(n);
    std::vector<uint8_t> state(n, 0);  // 0 unseen, 1 on the walk, 2 done
    std::vector<std::pair<uint32_t, size_t>> walk;
    uint64_t deepest = 0;
    for (size_t start = 0; start < n; ++start) {
      if (state[start] != 0) continue;
      walk.push_back({uint32_t(start), 0});
      state[start] = 1;
      while (!walk.empty()) {
        auto& [node, next] = walk.back();
        if (next < children[node].size()) {
          const uint32_t child = children[node][next++];
          if (state[child] == 1) return "node " + std::to_string(child) + " is among its own descendants";
          if (state[child] == 0) {
            state[child] = 1;
            walk.push_back({child, 0});
          }
          continue;
        }
        Built& b = built[node];
        b.depth = 1;
        b.nodes = 1;
        const Number mesh = Index(*nodes[node], "mesh", meshTriangles_.size());
        b.triangles = mesh ? meshTriangles_[*mesh] : 0;
        for (uint32_t child : children[node]) {
          b.depth = std::max(b.depth, built[child].depth + 1);
          b.nodes = SaturatingAdd(b.nodes, built[child].nodes);
          b.triangles = SaturatingAdd(b.triangles, built[child].triangles);
        }
        deepest = std::max(deepest, b.depth);
        state[node] = 2;
        walk.pop_back();
      }
    }
    if (deepest > uint64_t(kKitModelMaxNodeDepth))
      return "its nodes nest " + std::to_string(deepest) + " deep, deeper than the " +
             std::to_string(kKitModelMaxNodeDepth) + " allowed";
    const auto scenes = Section("scenes");
    const uint64_t chosen = Unsigned(doc_.root(), "scene", UINT32_MAX).value_or(0);
    if (chosen >= scenes.size()) return "";
    const GltfJsonValue* roots = doc_.Member(*scenes[chosen], "nodes");
    uint64_t sceneNodes = 0, sceneTriangles = 0;
    for (const GltfJsonValue* root : roots != nullptr ? doc_.Elements(*roots) : decltype(scenes)()) {
      if (!root->isUnsigned || root->unsignedValue >= n) continue;
      sceneNodes = SaturatingAdd(sceneNodes, built[root->unsignedValue].nodes);
      sceneTriangles = SaturatingAdd(sceneTriangles, built[root->unsignedValue].triangles);
    }
    if (sceneNodes > kKitModelMaxNodes)
      return "its scene builds " + std::to_string(sceneNodes) + " nodes, over the " +
             std::to_string(kKitModelMaxNodes) + " allowed";
    if (sceneTriangles > kKitModelMaxTriangles)
      return "its scene places " + std::to_string(sceneTriangles) + " triangles, over the " +
             std::to_string(kKitModelMaxTriangles) + " allowed";
    return "";
  }

  const GltfJsonDocument& doc_;
  std::optional<uint64_t> body_;
  const GltfFileSize& fileSize_;
  std::vector<std::string>* notes_;
  std::vector<Number> buffers_;
  std::vector<View> views_;
  std::vector<uint64_t> counts_;
  std::vector<uint64_t> meshTriangles_;
};

}  // namespace gltf_check

std::string FindGltfRefusal(std::string_view bytes, bool binary, const GltfFileSize& fileSize,
                            std::vector<std::string>* notes, std::vector<GltfBaseColourCoordinates>* coordinates) {
  std::string_view json = bytes;
  std::optional<uint64_t> body;
  if (binary) {
    // The header the importer reads: magic, version, length, then the JSON
    // chunk's length and type; a file it refuses there passes on.
    if (bytes.size() < 20 || std::memcmp(bytes.data(), "glTF", 4) != 0 || gltf_check::GlbWord(bytes, 4) != 2 ||
        gltf_check::GlbWord(bytes, 16) != gltf_check::kGlbJsonChunk)
      return "";
    const uint64_t jsonLength = gltf_check::GlbWord(bytes, 12);
    if (jsonLength > bytes.size() - 20)
      return "its JSON chunk of " + std::to_string(jsonLength) + " bytes runs past the file's end (" +
             std::to_string(bytes.size()) + " bytes)";
    json = bytes.substr(20, jsonLength);
    const uint64_t binAt = 20 + ((jsonLength + 3) & ~uint64_t(3));
    body = 0;
    if (gltf_check::GlbWord(bytes, 8) >= binAt + 8 && bytes.size() >= binAt + 8) {
      if (gltf_check::GlbWord(bytes, binAt + 4) != gltf_check::kGlbBinChunk) return "";
      const uint64_t binLength = gltf_check::GlbWord(bytes, binAt);
      if (binLength > bytes.size() - binAt - 8)
        return "its binary chunk of " + std::to_string(binLength) + " bytes runs past the file's end (" +
               std::to_string(bytes.size()) + " bytes)";
      body = binLength;
    }
  }
  GltfJsonDocument doc;
  switch (doc.Parse(json, kKitModelMaxJsonDepth, kKitModelMaxJsonValues)) {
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
  const std::string reason = gltf_check::GltfJudge(doc, body, fileSize, notes).Judge();
  return reason.empty() ? ReadGltfBaseColourCoordinates(doc, json, coordinates) : reason;
}

bool ModelFileIsBinaryGltf(std::string_view path) { return gltf_check::PathEndsWith(path, ".glb"); }

bool ModelFileMayBeGltf(std::string_view path, std::string_view bytes) {
  if (gltf_check::PathEndsWith(path, ".gltf") || gltf_check::PathEndsWith(path, ".glb")) return true;
  if (gltf_check::PathEndsWith(path, ".obj")) return false;
  // A name of no known format: the importer tries its parser on any bytes
  // that start a JSON value it could nest in.
  size_t i = 0;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r')) ++i;
  return i < bytes.size() && (bytes[i] == '{' || bytes[i] == '[');
}
