#include "platform/graphics/model/gltf/gltf_draco_decode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/graphics/model/gltf/gltf_component_types.h"
#include "platform/graphics/model/gltf/gltf_draco_stream.h"
#include "platform/kit_graphics.h"

namespace gltf_draco_decode {

constexpr const char* kDraco = "KHR_draco_mesh_compression";
// A stream may hold more than its data raw (headers, attributes the file
// does not name) but not without bound: libdraco keeps some fifty bytes
// for each five an attribute's description may take.
constexpr uint64_t kStreamSlackBytes = 4096;
// What libdraco may keep of the attributes' values while it decodes: four
// times the input a model may read (a mesh of the most triangles, each
// corner its own point of a position, a normal and a texture coordinate,
// takes about 96 MB).
constexpr uint64_t kMostValueBytes = uint64_t(4) * kKitModelMaxInputBytes;

// What fills an accessor: a stream (its bufferView) and an attribute of it
// (its id), or the faces (-1).
using Source = std::pair<uint64_t, int64_t>;
constexpr int64_t kFaces = -1;

class Decoder {
 public:
  Decoder(const GltfFile& file, const std::string& modelPath, const GltfBufferFile& bufferFile,
          const GltfUriPath& pathOf)
      : file_(file), doc_(file.doc()), modelPath_(modelPath), bufferFile_(bufferFile), pathOf_(pathOf), edits_(file) {}

  std::string Run(const ModelInputBudget& budget, GltfDracoDecode* out) {
    budget_ = &budget;
    out_ = out;
    const auto& meshes = file_.Section("meshes");
    for (size_t m = 0; m < meshes.size(); ++m) {
      const auto list = file_.Elements(*meshes[m], "primitives");
      for (size_t p = 0; p < list.size(); ++p) {
        const GltfJsonValue* extensions = doc_.Member(*list[p], "extensions");
        const GltfJsonValue* draco = extensions != nullptr ? doc_.Member(*extensions, kDraco) : nullptr;
        if (draco == nullptr) continue;
        const std::string what = "mesh " + std::to_string(m) + "'s primitive " + std::to_string(p);
        const std::string reason = Primitive(*list[p], *draco, m, what);
        if (!reason.empty()) return what + ": " + reason;
        edits_.Replace(*extensions, edits_.ObjectWithout(*extensions, {kDraco}));
      }
    }
    if (edits_.empty()) return "";
    if (!views_.empty())
      out->decodedPath = edits_.AddBuffer(modelPath_, pathOf_, "kit-draco-decoded", out->decoded.size(), views_);
    edits_.DropExtension(kDraco);
    return edits_.Write(&out->file);
  }

 private:
  struct Filled {
    size_t accessor;
    std::string name;  // the attribute's, or "indices"
    Source source;
    GltfDracoAttributeWanted wanted;
    uint64_t count;
  };

  // An accessor filled: from where, by which primitive's attribute, and
  // its bytes in the new buffer.
  struct Held {
    Source source;
    std::string primitive;
    std::string name;
    size_t at = 0;
    size_t bytes = 0;
  };

  std::optional<uint64_t> Unsigned(const GltfJsonValue& object, const char* name, uint64_t most = UINT64_MAX) const {
    return file_.Unsigned(object, name, most);
  }

  // The accessors the primitive's stream fills, each with its source;
  // "" or why they cannot be read.
  std::string FindFilled(const GltfJsonValue& primitive, const GltfJsonValue& draco, uint64_t view, size_t mesh,
                         std::vector<Filled>* filled) const {
    const auto& accessors = file_.Section("accessors");
    const GltfJsonValue* attributes = doc_.Member(primitive, "attributes");
    const GltfJsonValue* ids = doc_.Member(draco, "attributes");
    const auto fill = [&](size_t accessor, const std::string& name, Source source) -> std::string {
      const std::string what = "accessor " + std::to_string(accessor) + " (" + name + " of mesh " +
                               std::to_string(mesh) + ")";
      if (accessor >= accessors.size()) return "its " + name + " names an accessor the file does not hold";
      const GltfJsonValue& a = *accessors[accessor];
      const std::optional<uint64_t> type = Unsigned(a, "componentType");
      const GltfComponentTypeFacts* facts = type ? GltfComponentTypeOf(*type) : nullptr;
      if (facts == nullptr) return what + " has no component type glTF has";
      const std::optional<uint64_t> count = Unsigned(a, "count", UINT32_MAX);
      if (!count) return what + " has no count";
      Filled f{accessor, name, source, {}, *count};
      f.wanted.id = uint32_t(std::max<int64_t>(source.second, 0));
      f.wanted.type = facts->type;
      f.wanted.components = file_.Components(a);
      if (source.second == kFaces) {
        f.wanted.type = GltfComponentType::UnsignedInt;
        if (!facts->isInteger || f.wanted.components != 1) return what + " is not a scalar of integers";
      }
      filled->push_back(std::move(f));
      return "";
    };
    if (ids != nullptr && attributes != nullptr)
      for (const GltfJsonValue* id : doc_.Members(*ids)) {
        const std::string& name = doc_.Key(*id);
        const GltfJsonValue* accessor = doc_.Member(*attributes, name);
        if (accessor == nullptr) continue;  // nothing of the primitive's reads it
        if (!id->isUnsigned || id->unsignedValue > UINT32_MAX) return "its Draco " + name + " has no attribute id";
        if (!accessor->isUnsigned) return "its " + name + " names no accessor";
        std::string reason = fill(size_t(std::min<uint64_t>(accessor->unsignedValue, SIZE_MAX)), name,
                                  {view, int64_t(id->unsignedValue)});
        if (!reason.empty()) return reason;
      }
    if (const GltfJsonValue* indices = doc_.Member(primitive, "indices")) {
      if (!indices->isUnsigned) return "its indices name no accessor";
      std::string reason = fill(size_t(std::min<uint64_t>(indices->unsignedValue, SIZE_MAX)), "indices", {view, kFaces});
      if (!reason.empty()) return reason;
    }
    return "";
  }

  // Where an accessor's values come from, in words: the primitive's own
  // attribute ("its"), or another primitive's.
  static std::string FilledBy(const std::string& owner, const std::string& primitive, const std::string& name,
                              Source source) {
    const std::string stream = "the stream in bufferView " + std::to_string(source.first);
    return (owner == primitive ? "its " : primitive + "'s ") + name + " (" +
           (source.second == kFaces ? "the faces of " + stream
                                    : "Draco attribute " + std::to_string(source.second) + " of " + stream) +
           ")";
  }

  std::string Primitive(const GltfJsonValue& primitive, const GltfJsonValue& draco, size_t mesh,
                        const std::string& owner) {
    const std::optional<uint64_t> view = Unsigned(draco, "bufferView");
    if (!view) return "its Draco data names no bufferView";
    std::vector<Filled> filled;
    std::string reason = FindFilled(primitive, draco, *view, mesh, &filled);
    if (!reason.empty()) return reason;
    // Each accessor once: one filled before from the same place (as a
    // repeated primitive reads its stream again) needs nothing read.
    std::vector<const Filled*> read;
    for (const Filled& f : filled) {
      const auto held = held_.find(f.accessor);
      if (held == held_.end() || held->second.source != f.source) read.push_back(&f);
    }
    if (read.empty()) return "";
    // The bounds from all the stream holds for the primitive: a stream may
    // hold an attribute's integers wider than its accessor, up to four bytes
    // a component.
    uint64_t points = 0, raw = 0, bytesPerValue = 0;
    const Filled* indices = nullptr;
    for (const Filled& f : filled) {
      const uint64_t bytes = GltfComponentTypeOf(uint64_t(f.wanted.type))->bytes;
      raw += f.count * f.wanted.components * bytes;
      if (f.source.second == kFaces) {
        indices = &f;
        continue;
      }
      points = std::max(points, f.count);
      bytesPerValue += f.wanted.components * std::max<uint64_t>(bytes, 4);
    }
    std::vector<GltfDracoAttributeWanted> wanted;
    std::map<int64_t, size_t> wantedAt;  // each attribute id read once
    for (const Filled* f : read)
      if (f->source.second != kFaces && wantedAt.emplace(f->source.second, wanted.size()).second)
        wanted.push_back(f->wanted);
    GltfDracoLimits limits;
    limits.points = points;
    limits.faces = (indices != nullptr ? indices->count : points) / 3;
    limits.valueBytes = kMostValueBytes;
    const GltfJsonValue* attributes = doc_.Member(primitive, "attributes");
    limits.attributes = attributes != nullptr ? doc_.Members(*attributes).size() : 0;
    limits.bytesPerValue = bytesPerValue;
    std::string why;
    const std::optional<std::string_view> stream =
        *view < file_.Section("bufferViews").size() ? file_.ViewBytes(size_t(*view), bufferFile_, &why) : std::nullopt;
    if (!stream && why.empty()) why = "names bufferView " + std::to_string(*view) + ", which the file does not hold";
    if (!stream) return "its Draco data " + why;
    if (stream->size() > 2 * raw + kStreamSlackBytes)
      return "its Draco data of " + std::to_string(stream->size()) + " bytes is more than twice the " +
             std::to_string(raw) + " bytes its accessors declare";
    GltfDracoMesh decoded;
    reason = DecodeGltfDracoStream(*stream, limits, wanted, &decoded);
    if (!reason.empty()) return reason;
    std::string faces;
    faces.resize(decoded.indices.size() * sizeof(uint32_t));
    std::memcpy(faces.data(), decoded.indices.data(), faces.size());
    for (const Filled* f : read) {
      const bool isFaces = f->source.second == kFaces;
      const uint64_t got = isFaces ? decoded.indices.size() : decoded.points;
      if (got != f->count)
        return "its Draco data decodes to " + std::to_string(got) + (isFaces ? " indices" : " points") +
               " where accessor " + std::to_string(f->accessor) + " (its " + f->name + ") counts " +
               std::to_string(f->count);
      const std::string& bytes = isFaces ? faces : decoded.attributes[wantedAt.at(f->source.second)];
      // One accessor named twice (as glTF-Transform's quantize makes two
      // texture coordinate sets of the same values one accessor, which
      // the stream then holds twice) is filled once, when the values agree.
      const auto held = held_.find(f->accessor);
      if (held != held_.end()) {
        const Held& h = held->second;
        if (std::string_view(out_->decoded).substr(h.at, h.bytes) != bytes)
          return "accessor " + std::to_string(f->accessor) + " is filled by " +
                 FilledBy(owner, owner, f->name, f->source) + " with values other than by " +
                 FilledBy(owner, h.primitive, h.name, h.source);
        continue;
      }
      reason = Put(*f, bytes);
      if (!reason.empty()) return reason;
      held_[f->accessor] = Held{f->source, owner, f->name, out_->decoded.size() - bytes.size(), bytes.size()};
    }
    return "";
  }

  // The accessor's data into the new buffer, and its text naming it there.
  std::string Put(const Filled& f, const std::string& bytes) {
    std::string& data = out_->decoded;
    const size_t at = (data.size() + 3) / 4 * 4;
    if (!budget_->Fits(at + bytes.size()))
      return "its Draco data decoded (" + std::to_string(at + bytes.size()) + " bytes) takes the model " +
             budget_->Over();
    data.resize(at, '\0');
    data += bytes;
    const size_t view = file_.Section("bufferViews").size() + viewCount_++;
    views_ += std::string(views_.empty() ? "" : ",") + edits_.NewBufferView(at, bytes.size());
    const GltfJsonValue& a = *file_.Section("accessors")[f.accessor];
    const bool faces = f.source.second == kFaces;
    std::vector<std::string> replaced = {"bufferView", "byteOffset", "min", "max"};
    if (faces) replaced.push_back("componentType");
    std::string text = edits_.ObjectWithout(a, replaced);
    text.pop_back();
    text += std::string(text.size() > 1 ? "," : "") + "\"bufferView\":" + std::to_string(view);
    if (faces) text += ",\"componentType\":" + std::to_string(uint64_t(GltfComponentType::UnsignedInt));
    text += GltfBoundsText(f.wanted.type, bytes, f.wanted.components, doc_.Member(a, "min") != nullptr,
                           doc_.Member(a, "max") != nullptr);
    edits_.Replace(a, text + "}");
    return "";
  }

  const GltfFile& file_;
  const GltfJsonDocument& doc_;
  const std::string& modelPath_;
  const GltfBufferFile& bufferFile_;
  const GltfUriPath& pathOf_;
  GltfDocumentEdits edits_;
  const ModelInputBudget* budget_ = nullptr;
  GltfDracoDecode* out_ = nullptr;
  std::map<size_t, Held> held_;
  std::string views_;
  size_t viewCount_ = 0;
};

}  // namespace gltf_draco_decode

std::string DecodeGltfDraco(const GltfFile& file, const std::string& modelPath, const GltfBufferFile& bufferFile,
                            const GltfUriPath& pathOf, const ModelInputBudget& budget, GltfDracoDecode* out) {
  *out = GltfDracoDecode{};
  if (!file.readable()) return "";
  std::string reason = gltf_draco_decode::Decoder(file, modelPath, bufferFile, pathOf).Run(budget, out);
  if (!reason.empty()) *out = GltfDracoDecode{};
  return reason;
}
