// Where the importer library reads a glTF's accessors' data, as the file
// names them: every primitive's indices, attributes and morph targets'
// attributes, every skin's inverse bind matrices, every animation
// sampler's input and output. The zero fill (gltf_empty_accessors.h) marks
// the accessors from this one walk, and the file check (gltf_check.h) names
// a skin's or an animation's accessor by its use from it, so that what is
// filled and what is judged are the same accessors.
#pragma once
#include <cstddef>

#include "platform/graphics/model/gltf/gltf_file.h"

enum class GltfAccessorRead {
  Indices,              // of mesh `owner`
  Attribute,            // the reference's key, of mesh `owner`
  MorphTarget,          // the reference's key, of morph target `part` of mesh `owner`
  InverseBindMatrices,  // of skin `owner`
  AnimationInput,       // of animation `owner`'s sampler `part`
  AnimationOutput,      // the same
};

struct GltfAccessorUse {
  GltfAccessorRead read = GltfAccessorRead::Indices;
  size_t owner = 0;
  size_t part = 0;
  // The member naming the accessor (any value: the visitor judges it).
  const GltfJsonValue* reference = nullptr;
};

namespace gltf_accessor_reads {

template <class Visit>
void Named(Visit& visit, GltfAccessorRead read, size_t owner, size_t part, const GltfJsonValue* reference) {
  if (reference != nullptr) visit(GltfAccessorUse{read, owner, part, reference});
}

}  // namespace gltf_accessor_reads

// Calls `visit` (with a GltfAccessorUse) for each member of the skins and
// the animations that names an accessor the library reads data from: each
// skin, then each animation's samplers (input, output). A file the kit
// could not read has none.
template <class Visit>
void VisitGltfSkinAndAnimationAccessorReads(const GltfFile& file, Visit&& visit) {
  using gltf_accessor_reads::Named;
  if (!file.readable()) return;
  const GltfJsonDocument& doc = file.doc();
  const auto& skins = file.Section("skins");
  for (size_t s = 0; s < skins.size(); ++s)
    Named(visit, GltfAccessorRead::InverseBindMatrices, s, 0, doc.Member(*skins[s], "inverseBindMatrices"));
  const auto& animations = file.Section("animations");
  for (size_t a = 0; a < animations.size(); ++a) {
    const auto samplers = file.Elements(*animations[a], "samplers");
    for (size_t s = 0; s < samplers.size(); ++s) {
      Named(visit, GltfAccessorRead::AnimationInput, a, s, doc.Member(*samplers[s], "input"));
      Named(visit, GltfAccessorRead::AnimationOutput, a, s, doc.Member(*samplers[s], "output"));
    }
  }
}

// The same for the whole file: each mesh's primitives in order (indices,
// attributes, morph targets) first, then the skins and the animations.
template <class Visit>
void VisitGltfAccessorReads(const GltfFile& file, Visit&& visit) {
  using gltf_accessor_reads::Named;
  if (!file.readable()) return;
  const GltfJsonDocument& doc = file.doc();
  const auto& meshes = file.Section("meshes");
  for (size_t m = 0; m < meshes.size(); ++m)
    for (const GltfJsonValue* primitive : file.Elements(*meshes[m], "primitives")) {
      Named(visit, GltfAccessorRead::Indices, m, 0, doc.Member(*primitive, "indices"));
      if (const GltfJsonValue* attributes = doc.Member(*primitive, "attributes"))
        for (const GltfJsonValue* attribute : doc.Members(*attributes))
          Named(visit, GltfAccessorRead::Attribute, m, 0, attribute);
      const auto targets = file.Elements(*primitive, "targets");
      for (size_t t = 0; t < targets.size(); ++t)
        for (const GltfJsonValue* attribute : doc.Members(*targets[t]))
          Named(visit, GltfAccessorRead::MorphTarget, m, t, attribute);
    }
  VisitGltfSkinAndAnimationAccessorReads(file, visit);
}
