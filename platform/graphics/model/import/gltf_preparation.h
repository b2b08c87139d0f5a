// A glTF file made ready for the importer library: read once, judged with
// the buffer files it names (read into the model's file set, where the
// importer finds them again), its Draco-compressed primitives decoded, its
// accessors without data given zeros, each primitive's attributes put in
// the order the library needs, and its integer vertex attributes made
// floats where the library would misread them (the rewritten file and its
// new buffers held in the set in its place), and where each material's
// base colour texture reads its coordinates, by the numbers the importer
// gives the materials.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/model/gltf/gltf_texture_transform.h"
#include "platform/graphics/model/import/model_files.h"

// "" when the model (the set's, whose bytes are `bytes`) may go on to the
// importer, else why it may not. What the file uses that the kit draws
// without goes into *notes; the coordinates' sets and transforms into
// *coordinates.
std::string PrepareGltf(std::shared_ptr<const std::string> bytes, ModelFileSet* files,
                        std::vector<std::string>* notes, std::vector<GltfBaseColourCoordinates>* coordinates);
