// A glTF primitive's attributes put in the order the importer library
// needs. JSON gives an object's members no order, and the optimisers write
// them as they come (glTF-Transform's `quantize` can write TEXCOORD_1,
// POSITION, TEXCOORD_0), but the library (5.2.5) reads a primitive's
// attributes in the order the file writes them and refuses the file unless
// each numbered set (TEXCOORD_n, COLOR_n, JOINTS_n, WEIGHTS_n) comes
// after the one numbered one less, the first numbered 0.
//
// The library takes a set's number as C's atoi reads the text after the
// name and an underscore (none: set 0), and ignores a member whose value
// is not an accessor number; the kit reads them the same way. A
// primitive's attributes whose sets come out of order are written with
// their members sorted by set number, keeping the file's order among
// members of one number. A set still missing after that (TEXCOORD_1
// without TEXCOORD_0, which glTF forbids) is left as written: the library
// refuses it, naming the attribute.
#pragma once

#include "platform/graphics/model/gltf/gltf_document_edits.h"
#include "platform/graphics/model/gltf/gltf_file.h"

// The edits that put each primitive's attributes in the library's order
// into *edits. A file the kit could not read gets none.
void OrderGltfAttributes(const GltfFile& file, GltfDocumentEdits* edits);
