/*
 * Works out the order in which the importer meets a glTF file's materials by repeating its walk
 * over the parsed JSON. GltfMaterialsAsImported feeds one Walk the chosen scene's roots, then skin
 * joints, then animation targets. The flags for nodes, meshes and materials already read are
 * shared by all three, so the order of those calls decides the numbering. TakeOrder closes the
 * list and must come last.
 */
#include "platform/graphics/model/gltf/gltf_material_order.h"

#include <cstdint>
#include <utility>

#include "platform/graphics/model/gltf/gltf_json.h"

namespace gltf_material_order {

// The importer's walk, without recursion (the file may nest deep): a node
// is read once, its children first, then its mesh's primitives in order.
class Walk {
 public:
  explicit Walk(const GltfFile& file)
      : file_(file),
        doc_(file.doc()),
        nodes_(file.Section("nodes")),
        meshes_(file.Section("meshes")),
        materialCount_(file.Section("materials").size()),
        nodeRead_(nodes_.size(), false),
        meshRead_(meshes_.size(), false),
        materialRead_(materialCount_, false) {}

  void ReadNodesOf(const GltfJsonValue& holder, const char* member) {
    const GltfJsonValue* list = doc_.Member(holder, member);
    if (list == nullptr) return;
    for (const GltfJsonValue* node : doc_.Elements(*list)) ReadNode(*node);
  }
  void ReadNode(const GltfJsonValue& reference) {
    if (!reference.isUnsigned || reference.unsignedValue >= nodes_.size() || nodeRead_[reference.unsignedValue])
      return;
    std::vector<Step> walk;
    Enter(size_t(reference.unsignedValue), &walk);
    while (!walk.empty()) {
      // Enter can grow the vector and invalidate this reference, so next moves on before that call
      // and the loop fetches the back afresh each time round.
      Step& step = walk.back();
      if (step.next < step.children.size()) {
        const GltfJsonValue& child = *step.children[step.next++];
        if (child.isUnsigned && child.unsignedValue < nodes_.size() && !nodeRead_[child.unsignedValue])
          Enter(size_t(child.unsignedValue), &walk);
        continue;
      }
      // Reached once the children are used up: if node 0 has the children 1 and 2, the meshes are
      // read in the order 1, 2, 0.
      ReadMeshOf(*nodes_[step.node]);
      walk.pop_back();
    }
  }
  std::vector<std::optional<size_t>> TakeOrder() {
    order_.push_back(std::nullopt);  // the importer's default material
    return std::move(order_);
  }

 private:
  // A node on the walk, its children (listed once, as it is entered) and
  // the next of them to read.
  struct Step {
    size_t node;
    std::vector<const GltfJsonValue*> children;
    size_t next = 0;
  };
  void Enter(size_t node, std::vector<Step>* walk) {
    // Marked on entry rather than on leaving, so a node listed among its own descendants is
    // skipped and the walk ends.
    nodeRead_[node] = true;
    walk->push_back({node, file_.Elements(*nodes_[node], "children")});
  }
  void ReadMeshOf(const GltfJsonValue& node) {
    const std::optional<uint64_t> mesh = file_.Unsigned(node, "mesh");
    if (!mesh || *mesh >= meshes_.size() || meshRead_[*mesh]) return;
    meshRead_[*mesh] = true;
    for (const GltfJsonValue* primitive : file_.Elements(*meshes_[*mesh], "primitives")) {
      const std::optional<uint64_t> material = file_.Unsigned(*primitive, "material");
      if (!material || *material >= materialCount_ || materialRead_[*material]) continue;
      materialRead_[*material] = true;
      // Primitives naming materials 2, 0 and 2 leave 2, 0 here, so the file's material 2 becomes
      // the importer's number 0.
      order_.push_back(size_t(*material));
    }
  }

  const GltfFile& file_;
  const GltfJsonDocument& doc_;
  const std::vector<const GltfJsonValue*>& nodes_;
  const std::vector<const GltfJsonValue*>& meshes_;
  size_t materialCount_;
  std::vector<bool> nodeRead_, meshRead_, materialRead_;
  std::vector<std::optional<size_t>> order_;
};

}  // namespace gltf_material_order

std::vector<std::optional<size_t>> GltfMaterialsAsImported(const GltfFile& file) {
  if (!file.readable()) return {};
  gltf_material_order::Walk walk(file);
  const auto& scenes = file.Section("scenes");
  // A missing scene number means scene 0; one out of range reads no scene, yet skins and
  // animations can still add materials.
  const uint64_t chosen = file.Unsigned(file.doc().root(), "scene").value_or(0);
  if (chosen < scenes.size()) walk.ReadNodesOf(*scenes[size_t(chosen)], "nodes");
  for (const GltfJsonValue* skin : file.Section("skins")) walk.ReadNodesOf(*skin, "joints");
  for (const GltfJsonValue* animation : file.Section("animations"))
    for (const GltfJsonValue* channel : file.Elements(*animation, "channels")) {
      const GltfJsonValue* target = file.doc().Member(*channel, "target");
      const GltfJsonValue* node = target != nullptr ? file.doc().Member(*target, "node") : nullptr;
      if (node != nullptr) walk.ReadNode(*node);
    }
  return walk.TakeOrder();
}
