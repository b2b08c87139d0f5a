#include "platform/graphics/model/gltf/gltf_check.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics/model/gltf/gltf_accessor_reads.h"
#include "platform/graphics/model/gltf/gltf_component_types.h"
#include "platform/graphics/model/gltf/gltf_empty_accessors.h"
#include "platform/graphics/model/gltf/gltf_json.h"
#include "platform/graphics/model/gltf/gltf_saturating_add.h"
#include "platform/graphics/model/model_mesh.h"
#include "platform/graphics/model/gltf/gltf_texture_transform.h"
#include "platform/kit_graphics.h"

namespace gltf_check {

using Number = std::optional<uint64_t>;

// The extensions the kit honours: the ones the importer library (5.2.5)
// reads into what the kit draws, or whose absence the kit's drawing (base
// colour and texture, unlit) does not show. Neither Draco-compressed
// meshes whose attributes are quantized nor quantized accessors
// (KHR_mesh_quantization) read right (the library copies their shorts and
// bytes into floats unconverted), so the kit decodes Draco data itself
// (gltf_draco_decode.h) and makes the integers floats before the library
// reads the file (gltf_float_attributes.h);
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

// The faces the importer builds of a primitive's corners, by its mode
// (POINTS, LINES, LINE_LOOP, LINE_STRIP, TRIANGLES, TRIANGLE_STRIP,
// TRIANGLE_FAN), and what each face is.
using FacesOf = uint64_t (*)(uint64_t corners);
constexpr FacesOf kFacesOfMode[] = {
    [](uint64_t c) { return c; },
    [](uint64_t c) { return c / 2; },
    [](uint64_t c) { return c; },
    [](uint64_t c) { return c >= 2 ? c - 1 : 0; },
    [](uint64_t c) { return c / 3; },
    [](uint64_t c) { return c >= 3 ? c - 2 : 0; },
    [](uint64_t c) { return c >= 3 ? c - 2 : 0; },
};
constexpr const char* kFaceOfMode[] = {"point", "line", "line", "line", "triangle", "triangle", "triangle"};

// The reads of one document, by the rules the importer reads it with.
class GltfJudge {
 public:
  GltfJudge(const GltfFile& file, const GltfBufferFile& bufferFile, std::vector<std::string>* notes)
      : file_(file), doc_(file.doc()), bufferFile_(bufferFile), notes_(notes) {}

  // The extensions and counts first: they need no buffer file read.
  std::string Judge() {
    std::string reason = JudgeExtensions();
    if (!reason.empty()) return reason;
    for (const GltfJsonValue* a : Section("accessors"))
      counts_.push_back(Unsigned(*a, "count", UINT32_MAX).value_or(0));
    uses_.resize(counts_.size());
    reason = JudgeMeshes();
    if (reason.empty()) NameSkinAndAnimationUses();
    if (reason.empty()) reason = JudgeAnimations();
    if (reason.empty()) reason = JudgeSkins();
    if (reason.empty()) reason = JudgeNodes();
    if (reason.empty()) reason = JudgeBuffers();
    if (reason.empty()) reason = JudgeBufferViews();
    if (reason.empty()) reason = JudgeAccessors();
    if (reason.empty()) reason = JudgeImages();
    return reason;
  }

 private:
  // An accessor holding no data that the kit cannot give zeros of its
  // own (gltf_empty_accessors.h).
  bool Unfillable(const GltfJsonValue& accessor) const {
    return doc_.Member(accessor, "bufferView") == nullptr && doc_.Member(accessor, "sparse") == nullptr &&
           !GltfZeroBytesOf(file_, accessor);
  }

  const std::vector<const GltfJsonValue*>& Section(const char* name) const { return file_.Section(name); }
  Number Unsigned(const GltfJsonValue& object, const char* name, uint64_t most = UINT64_MAX) const {
    return file_.Unsigned(object, name, most);
  }
  Number Index(const GltfJsonValue& object, const char* name, size_t count) const {
    const Number i = Unsigned(object, name, UINT32_MAX);
    return i && *i < count ? i : std::nullopt;
  }
  const std::string* String(const GltfJsonValue& object, const char* name) const {
    return file_.String(object, name);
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

  // The importer's base64 decoder throws on a byte past 0x7F and loses
  // the buffer it has allocated, so damaged data never reaches it, nor a
  // header so long that the importer decodes from the wrong place.
  static std::string DataUriRefusal(const GltfDataUri& uri) {
    if (uri.dataAt > kGltfDataUriMostHeaderBytes)
      return "its data starts " + std::to_string(uri.dataAt) + " bytes in, past the " +
             std::to_string(kGltfDataUriMostHeaderBytes) + " the importer reads a data URI's header within";
    return uri.base64 && uri.data ? GltfBase64Refusal(*uri.data) : "";
  }

  std::string JudgeImages() const {
    const auto& images = Section("images");
    for (size_t i = 0; i < images.size(); ++i) {
      const std::string* uri = String(*images[i], "uri");
      const std::optional<GltfDataUri> data = uri != nullptr ? GltfDataUriOf(*uri) : std::nullopt;
      const std::string damaged = data ? DataUriRefusal(*data) : "";
      if (!damaged.empty()) return "image " + std::to_string(i) + "'s data URI: " + damaged;
    }
    return "";
  }

  // The bytes the file gives each buffer, judged whatever else it says of
  // the buffer; absent for one the importer cannot read either.
  std::string JudgeBuffers() {
    const auto& buffers = Section("buffers");
    for (size_t i = 0; i < buffers.size(); ++i) {
      buffers_.emplace_back();
      const std::string* uri = String(*buffers[i], "uri");
      const std::optional<GltfDataUri> data = uri != nullptr ? GltfDataUriOf(*uri) : std::nullopt;
      const std::string damaged = data ? DataUriRefusal(*data) : "";
      if (!damaged.empty()) return "buffer " + std::to_string(i) + "'s data URI: " + damaged;
      std::string reason;
      GltfBytesFault fault = GltfBytesFault::None;
      const std::optional<std::string_view> bytes = file_.BufferBytes(i, bufferFile_, &reason, &fault);
      if (bytes) buffers_.back() = bytes->size();
      if (fault == GltfBytesFault::ShorterThanStated) return reason;
    }
    return "";
  }

  std::string JudgeBufferViews() {
    const auto& views = Section("bufferViews");
    for (size_t i = 0; i < views.size(); ++i) {
      views_.push_back({});
      const GltfView view = file_.View(*views[i]);
      views_.back().namesNoBuffer = !view.buffer && Unsigned(*views[i], "buffer").has_value();
      const GltfJsonValue* extensions = doc_.Member(*views[i], "extensions");
      if (view.buffer && !buffers_[*view.buffer] && extensions != nullptr &&
          doc_.Member(*extensions, "EXT_meshopt_compression") != nullptr)
        return "bufferView " + std::to_string(i) +
               " is compressed with the glTF extension EXT_meshopt_compression, which the kit does not read";
      if (!view.buffer || !buffers_[*view.buffer]) continue;
      std::string reason;
      GltfBytesFault fault = GltfBytesFault::None;
      if (!file_.ViewBytes(i, bufferFile_, &reason, &fault)) {
        if (fault == GltfBytesFault::PastBuffer) return reason;
        continue;
      }
      views_.back().length = view.length;
      views_.back().stride = view.stride;
    }
    return "";
  }

  struct View {
    Number length;
    uint64_t stride = 0;
    bool namesNoBuffer = false;  // an index past the file's buffers
  };

  static uint64_t ComponentBytes(uint64_t type) {
    const GltfComponentTypeFacts* facts = GltfComponentTypeOf(type);
    return facts != nullptr ? facts->bytes : 0;
  }
  uint64_t Components(const GltfJsonValue& accessor) const { return file_.Components(accessor); }

  std::string JudgeAccessors() {
    const auto& accessors = Section("accessors");
    for (size_t i = 0; i < accessors.size(); ++i) {
      const GltfJsonValue& a = *accessors[i];
      const std::string name = "accessor " + std::to_string(i);
      const Number count = Unsigned(a, "count", UINT32_MAX);
      const std::optional<uint64_t> elementBytes = file_.ElementBytes(a);
      if (!count || !elementBytes) continue;  // the importer refuses it when read
      const uint64_t element = *elementBytes;
      const uint64_t offset = Unsigned(a, "byteOffset").value_or(0);
      const Number view = Index(a, "bufferView", views_.size());
      // The kit's own buffers and views (zeros, decoded Draco, floats) are
      // added after the file's, so a used accessor naming a view, or a view
      // naming a buffer, past the file's would read one of those, which
      // nothing judged: refused as the importer would.
      if (!view && doc_.Member(a, "bufferView") != nullptr && !uses_[i].empty())
        return name + uses_[i] + " names a bufferView the file does not have (it has " +
               std::to_string(views_.size()) + ")";
      if (view && views_[*view].namesNoBuffer && !uses_[i].empty())
        return name + uses_[i] + " reads bufferView " + std::to_string(*view) +
               ", which names a buffer the file does not have (it has " +
               std::to_string(Section("buffers").size()) + ")";
      if (view && views_[*view].length) {
        const uint64_t stated = views_[*view].stride;
        if (stated > 0 && stated < element)
          return name + uses_[i] + " has elements of " + std::to_string(element) + " bytes, " + std::to_string(stated) +
                 " apart in bufferView " + std::to_string(*view);
        const uint64_t stride = stated > 0 ? stated : element;
        if (!GltfElementsFit(*count, element, stride, offset, *views_[*view].length))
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
            part.element > 0 ? part.element : ComponentBytes(Unsigned(*p, "componentType").value_or(uint64_t(GltfComponentType::UnsignedByte)));
        const Number length = views_[*partView].length;
        if (size > 0 && length && !GltfElementsFit(changed, size, size, Unsigned(*p, "byteOffset").value_or(0), *length))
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
  // sparse one (of which only a four-component colour reads right, the
  // importer scaling it itself); one with neither a bufferView nor sparse
  // values (which glTF reads as zeros) it cannot read at all, and the kit
  // fills with zeros first (gltf_empty_accessors.h) but for one of no
  // count or component type it can size. A Draco-compressed primitive's
  // accessors are judged once the kit has decoded them into plain ones.
  // Each accessor's first use is kept, to name it by.
  std::string JudgePrimitive(const GltfJsonValue& primitive, size_t mesh) {
    const GltfJsonValue* extensions = doc_.Member(primitive, "extensions");
    if (extensions != nullptr && doc_.Member(*extensions, "KHR_draco_mesh_compression") != nullptr) return "";
    const auto& accessors = Section("accessors");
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
      const std::string use = " (" + name + " of mesh " + std::to_string(mesh) + ")";
      if (uses_[index].empty()) uses_[index] = use;
      const std::string what = "accessor " + std::to_string(index) + use;
      const Number type = Unsigned(accessor, "componentType");
      const GltfComponentTypeFacts* facts = type ? GltfComponentTypeOf(*type) : nullptr;
      const std::string holds = facts != nullptr ? facts->name : "values of an unknown type";
      const bool integer = type && (facts == nullptr || facts->isInteger);
      if (Unfillable(accessor))
        return what + " has neither a bufferView nor sparse values, which the importer cannot read";
      if (GltfVertexAttributeOfFloats(name) && integer && doc_.Member(accessor, "sparse") != nullptr &&
          !GltfImporterScalesSparseColour(name, Components(accessor)))
        return what + " holds " + holds + " (KHR_mesh_quantization), which the importer would read as floats";
    }
    return "";
  }

  // The importer turns every model's morph targets to the kit's axes
  // through their positions without looking whether a target has any: a
  // target of normals alone kills the process.
  // Each target's accessors are kept as used too, to name them by.
  std::string JudgeMorphTargets(const GltfJsonValue& primitive, size_t mesh) {
    const GltfJsonValue* targets = doc_.Member(primitive, "targets");
    if (targets == nullptr) return "";
    const auto list = doc_.Elements(*targets);
    for (size_t t = 0; t < list.size(); ++t) {
      if (doc_.Member(*list[t], "POSITION") == nullptr)
        return "morph target " + std::to_string(t) + " of mesh " + std::to_string(mesh) +
               " has no POSITION, which the importer needs in every morph target";
      for (const GltfJsonValue* attribute : doc_.Members(*list[t]))
        if (attribute->isUnsigned && attribute->unsignedValue < uses_.size() && uses_[attribute->unsignedValue].empty())
          uses_[attribute->unsignedValue] = " (" + doc_.Key(*attribute) + " of morph target " + std::to_string(t) +
                                            " of mesh " + std::to_string(mesh) + ")";
    }
    return "";
  }

  // An animation sampler's keys, as an accessor's use is named.
  static std::string SamplerUse(const char* part, size_t animation, size_t sampler) {
    return std::string(" (the ") + part + " of animation " + std::to_string(animation) + "'s sampler " +
           std::to_string(sampler) + ")";
  }

  // Each accessor a skin or an animation sampler reads that no primitive
  // named first, named by that use: the library reads their data too, and
  // the kit adds its views and buffers after the file's for them as well.
  void NameSkinAndAnimationUses() {
    VisitGltfSkinAndAnimationAccessorReads(file_, [&](const GltfAccessorUse& use) {
      const GltfJsonValue& reference = *use.reference;
      if (!reference.isUnsigned || reference.unsignedValue >= uses_.size()) return;
      std::string& named = uses_[size_t(reference.unsignedValue)];
      if (!named.empty()) return;
      switch (use.read) {
        case GltfAccessorRead::InverseBindMatrices:
          named = " (the inverseBindMatrices of skin " + std::to_string(use.owner) + ")";
          break;
        case GltfAccessorRead::AnimationInput:
          named = SamplerUse("input", use.owner, use.part);
          break;
        case GltfAccessorRead::AnimationOutput:
          named = SamplerUse("output", use.owner, use.part);
          break;
        case GltfAccessorRead::Indices:
        case GltfAccessorRead::Attribute:
        case GltfAccessorRead::MorphTarget:
          break;  // not visited: JudgeMeshes names a primitive's
      }
    });
  }

  // An animation sampler's keys read from an accessor with neither a
  // bufferView nor sparse values that the kit cannot fill with zeros: the
  // importer gives up on the file and loses what it took for the sampler,
  // so the file is refused first.
  std::string JudgeAnimations() const {
    const auto& accessors = Section("accessors");
    const auto& animations = Section("animations");
    for (size_t a = 0; a < animations.size(); ++a) {
      const auto samplers = file_.Elements(*animations[a], "samplers");
      for (size_t s = 0; s < samplers.size(); ++s)
        for (const char* keys : {"input", "output"}) {
          const Number index = Index(*samplers[s], keys, accessors.size());
          if (!index) continue;
          const GltfJsonValue& accessor = *accessors[size_t(*index)];
          if (Unfillable(accessor))
            return "accessor " + std::to_string(*index) + SamplerUse(keys, a, s) +
                   " has neither a bufferView nor sparse values, which the importer cannot read";
        }
      const std::string reason = JudgeAnimationKeys(*animations[a], a, samplers);
      if (!reason.empty()) return reason;
    }
    return "";
  }

  // The importer reads a channel's times as floats and its values as three
  // floats (translation, scale), four (rotation) or one (weights). An
  // element larger than that is given up on after the channel's first
  // arrays are made, and they are lost, so the file is refused first. It
  // reads a channel of no path it knows (none, or another word) as a
  // translation.
  std::string JudgeAnimationKeys(const GltfJsonValue& animation, size_t a,
                                 const std::vector<const GltfJsonValue*>& samplers) const {
    static constexpr struct {
      const char* path;
      uint64_t bytes;
    } kKeyBytes[] = {{"translation", 12}, {"rotation", 16}, {"scale", 12}, {"weights", 4}};
    const auto& accessors = Section("accessors");
    for (const GltfJsonValue* channel : file_.Elements(animation, "channels")) {
      const Number sampler = Index(*channel, "sampler", samplers.size());
      if (!sampler) continue;
      const GltfJsonValue* target = doc_.Member(*channel, "target");
      const std::string* path = target != nullptr ? String(*target, "path") : nullptr;
      const auto named = std::find_if(std::begin(kKeyBytes), std::end(kKeyBytes),
                                      [&](const auto& key) { return path != nullptr && *path == key.path; });
      const auto& key = named != std::end(kKeyBytes) ? *named : kKeyBytes[0];
      const struct {
        const char* part;
        uint64_t most;
        const char* what;
      } reads[] = {{"input", 4, "time"}, {"output", key.bytes, key.path}};
      for (const auto& read : reads) {
        const Number index = Index(*samplers[*sampler], read.part, accessors.size());
        if (!index) continue;
        const GltfJsonValue& accessor = *accessors[size_t(*index)];
        const uint64_t element = ComponentBytes(Unsigned(accessor, "componentType").value_or(0)) * Components(accessor);
        if (element > read.most)
          return "accessor " + std::to_string(*index) + SamplerUse(read.part, a, size_t(*sampler)) +
                 " has elements of " + std::to_string(element) +
                 " bytes, more than the " + std::to_string(read.most) + " the importer reads for a " + read.what +
                 " key";
      }
    }
    return "";
  }

  // A skin without inverse bind matrices (which glTF reads as identities)
  // on a node with a mesh: the importer reads the matrices it does not have
  // and kills the process. A skin of no joints there: the importer makes an
  // empty list of bones, refuses its own model and loses the list.
  std::string JudgeSkins() const {
    const auto& skins = Section("skins");
    const auto& nodes = Section("nodes");
    for (size_t n = 0; n < nodes.size(); ++n) {
      const Number skin = Index(*nodes[n], "skin", skins.size());
      if (!skin || doc_.Member(*nodes[n], "mesh") == nullptr) continue;
      const GltfJsonValue& used = *skins[size_t(*skin)];
      const std::string what = "skin " + std::to_string(*skin) + " (of node " + std::to_string(n) + ") has ";
      if (doc_.Member(used, "inverseBindMatrices") == nullptr)
        return what + "no inverseBindMatrices, which the importer needs in every skin a mesh's node uses";
      const GltfJsonValue* joints = doc_.Member(used, "joints");
      if (joints == nullptr || joints->kind != GltfJsonKind::Array || joints->childCount == 0)
        return what + "no joints, which the importer needs in every skin a mesh's node uses";
    }
    return "";
  }

  // Triangles of each mesh, from its primitives' counts and modes.
  std::string JudgeMeshes() {
    const auto& meshes = Section("meshes");
    uint64_t all = 0;
    for (const GltfJsonValue* mesh : meshes) {
      uint64_t triangles = 0;
      const GltfJsonValue* primitives = doc_.Member(*mesh, "primitives");
      for (const GltfJsonValue* p : primitives != nullptr ? doc_.Elements(*primitives) : std::vector<const GltfJsonValue*>()) {
        std::string misread = JudgePrimitive(*p, meshTriangles_.size());
        if (misread.empty()) misread = JudgeMorphTargets(*p, meshTriangles_.size());
        if (!misread.empty()) return misread;
        const GltfJsonValue* attributes = doc_.Member(*p, "attributes");
        // The importer takes a primitive without positions for one of no
        // corners, and one of a strip's or fan's modes then for some four
        // thousand million faces, which it allocates.
        if (attributes == nullptr || doc_.Member(*attributes, "POSITION") == nullptr)
          return "mesh " + std::to_string(meshTriangles_.size()) + " has a primitive without POSITION";
        Number accessor = Index(*p, "indices", counts_.size());
        if (!accessor) accessor = Index(*attributes, "POSITION", counts_.size());
        const uint64_t corners = accessor ? counts_[*accessor] : 0;
        const uint64_t mode = Unsigned(*p, "mode").value_or(4);
        // The importer refuses a primitive that makes no face, in words of
        // its own.
        if (accessor && mode < std::size(kFacesOfMode) && kFacesOfMode[mode](corners) == 0)
          return "mesh " + std::to_string(meshTriangles_.size()) + " has a primitive of " + std::to_string(corners) +
                 (corners == 1 ? " corner" : " corners") + ", too few for one " + kFaceOfMode[mode];
        switch (mode) {
          case 4:
            triangles = GltfSaturatingAdd(triangles, corners / 3);
            break;
          case 5:
          case 6:
            triangles = GltfSaturatingAdd(triangles, corners >= 3 ? corners - 2 : 0);
            break;
          default:
            break;  // points and lines are dropped
        }
      }
      meshTriangles_.push_back(triangles);
      all = GltfSaturatingAdd(all, triangles);
    }
    if (all == 0) return kModelHoldsNoTriangles;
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
    const auto& nodes = Section("nodes");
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
    std::vector<uint32_t> finished;  // children before their parents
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
          b.nodes = GltfSaturatingAdd(b.nodes, built[child].nodes);
          b.triangles = GltfSaturatingAdd(b.triangles, built[child].triangles);
        }
        deepest = std::max(deepest, b.depth);
        state[node] = 2;
        finished.push_back(node);
        walk.pop_back();
      }
    }
    if (deepest > uint64_t(kKitModelMaxNodeDepth))
      return "its nodes nest " + std::to_string(deepest) + " deep, deeper than the " +
             std::to_string(kKitModelMaxNodeDepth) + " allowed";
    const auto& scenes = Section("scenes");
    const uint64_t chosen = Unsigned(doc_.root(), "scene", UINT32_MAX).value_or(0);
    if (chosen >= scenes.size()) return "";
    const auto roots = file_.Elements(*scenes[chosen], "nodes");
    uint64_t sceneNodes = 0, sceneTriangles = 0;
    for (const GltfJsonValue* root : roots) {
      if (!root->isUnsigned || root->unsignedValue >= n) continue;
      sceneNodes = GltfSaturatingAdd(sceneNodes, built[root->unsignedValue].nodes);
      sceneTriangles = GltfSaturatingAdd(sceneTriangles, built[root->unsignedValue].triangles);
    }
    if (sceneNodes > kKitModelMaxNodes)
      return "its scene builds " + std::to_string(sceneNodes) + " nodes, over the " +
             std::to_string(kKitModelMaxNodes) + " allowed";
    // How often the scene places each node, parents before children. The
    // importer makes a skinned mesh's bones for each place and loses them
    // when it places the node again.
    std::vector<uint64_t> places(n, 0);
    for (const GltfJsonValue* root : roots)
      if (root->isUnsigned && root->unsignedValue < n) places[root->unsignedValue] += 1;
    for (auto it = finished.rbegin(); it != finished.rend(); ++it) {
      const uint32_t node = *it;
      if (places[node] > 1 && doc_.Member(*nodes[node], "skin") != nullptr &&
          doc_.Member(*nodes[node], "mesh") != nullptr)
        return "node " + std::to_string(node) + " has a skin and a mesh and is placed " +
               std::to_string(places[node]) + " times in its scene, which the importer cannot do without loss";
      for (uint32_t child : children[node]) places[child] = GltfSaturatingAdd(places[child], places[node]);
    }
    if (sceneTriangles > kKitModelMaxTriangles)
      return "its scene places " + std::to_string(sceneTriangles) + " triangles, over the " +
             std::to_string(kKitModelMaxTriangles) + " allowed";
    return "";
  }

  const GltfFile& file_;
  const GltfJsonDocument& doc_;
  const GltfBufferFile& bufferFile_;
  std::vector<std::string>* notes_;
  std::vector<Number> buffers_;
  std::vector<View> views_;
  std::vector<uint64_t> counts_;
  // Each accessor's first use by a primitive (" (POSITION of mesh 0)"),
  // else by a skin or an animation sampler (" (the input of animation 0's
  // sampler 0)"); empty for any other (a Draco-compressed primitive's
  // until the kit has decoded it).
  std::vector<std::string> uses_;
  std::vector<uint64_t> meshTriangles_;
};

}  // namespace gltf_check

std::string FindGltfRefusal(const GltfFile& file, const GltfBufferFile& bufferFile, std::vector<std::string>* notes,
                            std::vector<GltfBaseColourCoordinates>* coordinates) {
  if (!file.readable()) return "";
  const std::string reason = gltf_check::GltfJudge(file, bufferFile, notes).Judge();
  return reason.empty() ? ReadGltfBaseColourCoordinates(file, coordinates) : reason;
}
