// A glTF's accessors that hold no data (neither a bufferView nor sparse
// values), which glTF reads as zeros, given zeros of their own before the
// importer library reads the file: the library (5.2.5) cannot read such an
// accessor at all, and gives up on the file wherever one is named. The
// optimisers write them for data that is all zeros (glTF-Transform's
// `optimize`, through its sparse step): a morph target's unchanged
// normals, an animation's still keys, a skin's joints.
//
// Every accessor that the library reads data from and that holds none is
// filled: a primitive's attributes, indices and morph targets' attributes
// (a Draco-compressed primitive once the kit has decoded it:
// gltf_draco_decode.h), a skin's inverse bind matrices, an animation
// sampler's input and output. Each names a bufferView of its own, of its
// count's elements, tightly packed, in one new buffer of zeros (the views
// share its bytes, all being zeros); its other members stay as written,
// but for a byteOffset, which glTF gives no meaning without a view. The
// zeros count against the model's input budget as the library copies them
// out, each accessor whole.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/model/gltf/gltf_document_edits.h"
#include "platform/graphics/model/gltf/gltf_file.h"
#include "platform/graphics/model/model_input_budget.h"

// The bytes of zeros the kit gives the accessor (at least one element),
// or nothing when it holds data, or has no count or component type the
// kit can size (the file check refuses those by name as a primitive's
// attributes or indices and as an animation's keys; elsewhere the library
// refuses them itself).
std::optional<uint64_t> GltfZeroBytesOf(const GltfFile& file, const GltfJsonValue& accessor);

struct GltfZeroBuffer {
  std::string bytes;  // the new buffer's bytes (zeros); empty when none is needed
  std::string path;   // where the rewritten file finds them (from GltfUriPath)
};

// The edits that fill the file's empty accessors into *edits, and the
// buffer they read into *out. "" when the file may go on, else why it is
// refused: zeros over what `budget` leaves. The buffer's path is none the
// file reads already, nor the model's own.
std::string FillGltfEmptyAccessors(const GltfFile& file, const std::string& modelPath, const GltfUriPath& pathOf,
                                   const ModelInputBudget& budget, GltfDocumentEdits* edits,
                                   GltfZeroBuffer* out);
