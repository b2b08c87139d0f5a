// Which of the kit's formats a model file is read as, decided once, at the
// top of its load, as the importer library picks its reader: by the name's
// ending (.obj is OBJ, .gltf and .glb are glTF, text and binary), and for a
// name of no format it knows by the bytes, its readers asked in the
// library's order: OBJ when an OBJ keyword ("v ", "f ", "mtllib", ...)
// stands in the first 200 bytes, not right after a letter; else text glTF
// when the bytes start a JSON value (past blanks) its parser could nest in.
#pragma once
#include <string_view>

enum class ModelFormat { Obj, Gltf, BinaryGltf, Unknown };

ModelFormat ModelFormatOf(std::string_view path, std::string_view bytes);
