// A glTF's Draco-compressed primitives (KHR_draco_mesh_compression)
// decoded by the kit before the importer library reads the file: the
// library (5.2.5) decodes a quantized stream into the integers the
// accessor states and then copies them into floats unconverted, so a file
// of glTF-Transform's quantize then draco draws as garbage.
//
// Each primitive's stream is read from its bufferView with libdraco
// (gltf_draco_stream.h), within bounds taken from the file's own numbers:
// a stream no larger than twice the data its accessors declare (and 4 KiB
// of headers), no more faces than its indices count, no more points than
// its accessors count, no more attributes than the primitive names, and
// none taking more for each value than the accessors it fills (which
// bounds what the stream holds that no accessor reads: libdraco decodes
// every attribute of a stream to reach the next). An attribute of the
// primitive that the extension does not name is left as the file has it.
// The decoded points must be as many as each accessor counts, and the
// faces as many as the indices make. Every accessor it fills then names
// plain data in one new buffer: the attributes in their own component
// type and normalized flag (so quantized shorts and bytes stay what
// KHR_mesh_quantization says, for the float rewrite after it:
// gltf_float_attributes.h), the indices as unsigned ints, and min and max,
// where the accessor has them, recomputed. The primitive's extension and
// the file's listing of it are dropped. Primitives that share a stream's
// accessors (as glTF-Transform writes a repeated primitive) read it once;
// one accessor filled from two places (two attributes of a stream, or two
// streams) is filled once where their values agree, else refused naming
// both.
#pragma once
#include <cstddef>
#include <string>

#include "platform/graphics/model/gltf/gltf_document_edits.h"
#include "platform/graphics/model/gltf/gltf_file.h"
#include "platform/graphics/model/model_input_budget.h"

struct GltfDracoDecode {
  std::string file;         // the model file rewritten; empty when it has no Draco-compressed primitive
  std::string decoded;      // the new buffer's bytes
  std::string decodedPath;  // where the rewritten file finds them (from GltfUriPath)
};

// "" when the file may go on (out->file empty when nothing is compressed),
// else why it is refused, naming the mesh and primitive: a stream libdraco
// cannot decode (with its reason), one past the bounds above, counts that
// disagree with the accessors', or decoded data over what `budget` leaves. A
// file FindGltfRefusal passed is expected; one the kit could not read goes
// on unchanged.
std::string DecodeGltfDraco(const GltfFile& file, const std::string& modelPath, const GltfBufferFile& bufferFile,
                            const GltfUriPath& pathOf, const ModelInputBudget& budget, GltfDracoDecode* out);
