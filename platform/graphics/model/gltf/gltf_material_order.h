// The numbers the importer library (5.2.5) gives a glTF file's materials.
// It does not keep the file's order: it reads materials as its walk of the
// file first meets them (the default scene's nodes, each node's children
// before its own mesh, then every skin's joints and every animation's
// target nodes, each node and mesh once) and numbers them in that order;
// a material no primitive on that walk names is not read at all, and the
// importer's own default material (for primitives that name none) comes
// last. What the kit keeps per material in the file's order (where a base
// colour texture reads its coordinates) is looked up through this.
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/graphics/model/gltf/gltf_file.h"

// For each material the importer makes, in its numbering, the file's
// number of the material it holds; nothing for its default material. A
// file the kit could not read (GltfFile::readable) gives nothing.
std::vector<std::optional<size_t>> GltfMaterialsAsImported(const GltfFile& file);
