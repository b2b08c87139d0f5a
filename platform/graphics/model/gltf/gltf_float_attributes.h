// A glTF's vertex attributes held as integers (KHR_mesh_quantization, as
// the common optimisers write positions, normals and texture coordinates by
// default, and core glTF's normalized texture coordinates and colours), made
// floats before the importer library reads the file: the library (5.2.5)
// copies such shorts and bytes into floats unconverted.
//
// Every accessor a primitive names as an attribute (POSITION, NORMAL,
// TANGENT, TEXCOORD_n, COLOR_n, also in its morph targets) whose components
// are integers and that has a bufferView and no sparse values is read
// element by element within its view and buffer, dequantized as glTF says
// (a normalized unsigned c as c / 255 or c / 65535, a signed one as
// max(c / 127, -1) or max(c / 32767, -1), any other as its plain value),
// and written tightly packed into one new buffer of floats; the accessor
// then names that data as floats, its bounds recomputed. The document's
// text is kept byte for byte outside what changes, and the extension drops
// out of extensionsRequired and extensionsUsed. A sparse accessor is left
// alone, as is a primitive still compressed with Draco (the kit decodes
// those into plain accessors first: gltf_draco_decode.h).
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/model/gltf/gltf_document_edits.h"
#include "platform/graphics/model/gltf/gltf_file.h"
#include "platform/graphics/model/model_input_budget.h"

struct GltfFloatRewrite {
  std::string file;        // the model file rewritten; empty when unchanged
  std::string floats;      // the new buffer's bytes
  std::string floatsPath;  // where the rewritten file finds them (from GltfUriPath)
};

// "" when the file may go on (*out->file empty when nothing needs
// converting), else why it is refused: floats over what `budget` leaves.
// The file expected is one FindGltfRefusal passed, or that file as read
// back with the kit's zeros and attribute order written in
// (gltf_empty_accessors.h, gltf_attribute_order.h): the check judged each
// of the file's own accessors within the bytes its view and buffer give
// (GltfFile::ViewBytes), which are the ones read here, and each view the
// kit adds for zeros holds its accessor's elements exactly, tightly packed
// from the start of a buffer as long as the longest; an attribute whose
// buffer the kit cannot read at all is left to the importer, which cannot
// read it either. One the kit could not read goes on unchanged. The
// floats' path is none the file reads already, nor the model's own.
std::string RewriteGltfAttributesAsFloats(const GltfFile& file, const std::string& modelPath,
                                          const GltfBufferFile& bufferFile, const GltfUriPath& pathOf,
                                          const ModelInputBudget& budget, GltfFloatRewrite* out);
