// Importing a backdrop model: the file (and the files it names) read through
// a ModelFileReader, triangulated, its node hierarchy flattened into one
// vertex list with the transforms applied, normals made where missing, and
// turned into the kit's left-handed model space with texture coordinates
// from the picture's top-left corner (a glTF material's from the set its
// base colour texture names, through its texture transform:
// gltf_texture_transform.h).
#pragma once
#include <cstddef>
#include <string>

#include "platform/graphics/model/import/model_files.h"
#include "platform/graphics/model/model_mesh.h"
#include "platform/kit_graphics.h"

// The formats read: Wavefront OBJ (with its MTL) and glTF 2.0 (text or
// binary). The importer library knows many more, but these are the ones the
// loader's fuzz target runs clean under the sanitizers (its DirectX .x
// reader leaks what it has parsed when a damaged file stops it).
const char* ModelFormatsRead();

// The model the set is made for. False with the reason in *error (the
// model then holds nothing). The files read stay in `files` (and count
// against its budget) for the textures read after.
bool ImportModel(ModelFileSet* files, ModelMesh* out, std::string* error);
// The same, with a set of its own for `path` and a budget of
// kKitModelMaxInputBytes.
bool ImportModel(const std::string& path, ModelFileReader* reader, ModelMesh* out, std::string* error);

// What the importer library alone makes of a model file, called as
// ImportModel calls it but without the kit's checks of the file's bytes:
// whether it gives a scene (else its reason in *error). For the test that
// holds those checks to the library.
bool ImporterGivesScene(const std::string& path, ModelFileReader* reader, std::string* error);
