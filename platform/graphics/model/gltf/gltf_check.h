// A glTF 2.0 file (text, or binary .glb) judged before the importer library
// reads it, for what the library cannot survive or would spend without
// bound: JSON nested past its parser's stack, node hierarchies past its
// recursive reads (and cycles, which glTF forbids), a binary chunk or a
// buffer, view or accessor reaching past the bytes that hold it (the library
// allocates what a chunk claims, and its own range checks can overflow or
// miss the element size), sparse accessors it would dereference without
// their views, a skin without inverse bind matrices on a mesh's node (the
// library reads the matrices regardless), and more triangles or nodes
// than the kit takes, counted from the file's own numbers, so such a file
// costs no import at all; and
// base64 data holding a byte outside base64, on which the library's decoder
// throws and loses what it allocated. It also refuses, by name, what the
// library would read as garbage or not at all: a required extension the
// kit does not honour, a texture transform the library would read past
// (gltf_texture_transform.h), and sparse vertex attributes held as
// integers, which the library copies into floats unconverted or, for
// colours of three components, misreads (a sparse colour of four it scales
// itself, and passes; the kit makes floats of every other integer attribute
// before the library reads the file: gltf_float_attributes.h, after
// decoding Draco-compressed primitives: gltf_draco_decode.h, and judging
// the decoded file again).
//
// Only what glTF forbids or the library cannot read safely is refused (a
// file a modelling program writes passes); where the library would refuse
// a file itself (a missing buffer, an unknown component type), the check
// leaves the message to it. A file the JSON reader cannot read whole goes
// on to the library, whose parser refuses it too.
//
// Buffers and views are judged by the bytes the file gives for them
// (GltfFile::BufferBytes, ViewBytes), the ones the rewrites read after; a
// buffer whose bytes the kit cannot read at all (a file that cannot be
// opened, a data URI without data), the library cannot either, and the
// views on it are left to the library's message. A view's stride shorter
// than an accessor's element, which glTF forbids, is refused.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/model/gltf/gltf_file.h"
#include "platform/graphics/model/gltf/gltf_texture_transform.h"

// "" when the file may go to the importer, else the reason it may not;
// bufferFile reads the files its buffers name (relative to the model's
// folder), which the file then holds for the rewrites. A
// file the kit could not read (GltfFile::readable) passes: the importer
// refuses it itself. What the file uses that the kit draws without (an
// extension) goes into *notes, one line each, when notes is given; where
// each material's base colour texture reads its coordinates, into
// *coordinates when given.
std::string FindGltfRefusal(const GltfFile& file, const GltfBufferFile& bufferFile,
                            std::vector<std::string>* notes = nullptr,
                            std::vector<GltfBaseColourCoordinates>* coordinates = nullptr);
