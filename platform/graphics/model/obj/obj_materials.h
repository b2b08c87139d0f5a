// What the kit adds to the importer library's reading of an OBJ's material
// libraries: each library checked, and read through the kit's copy of it,
// before the library reads it (see mtl_check.h), one named that is not there said once, and a texture
// found beside the library that names it before beside the model (the
// library gives the name as written, which an exporter writes relative to
// the material library), both inside the model's folder.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/graphics/model/import/model_files.h"
#include "platform/graphics/model/import/model_io_bridge.h"

// The reading the importer's file system applies to an OBJ's material
// library: the kit's copy of it, or the reason it is refused, naming the
// library and the line; its notes name the library.
ModelIOSystem::Reading ObjMaterialLibraryReading(const std::string& path, const std::string& bytes);

// Each material name the libraries define (the first definition of a
// name wins, as the importer keeps it), with the folder of its library
// relative to the model's folder ("" beside the model).
std::map<std::string, std::string> ObjMaterialFolders(const std::vector<std::string>& libraries,
                                                      ModelFileSet* files);

// The texture's name relative to the model's folder: inside the library's
// folder when the file is there, else as written.
std::string ObjTextureName(const std::string& libraryFolder, const std::string& texture, ModelFileSet* files);

// The material libraries the model names that are not there, once each,
// from the paths the importer asked for in vain: it asks more than once,
// and for a library named after the model when the one named is missing,
// which is said only when the model names it.
std::vector<std::string> ObjMissingLibraries(const std::string& modelPath, const std::vector<std::string>& asked);

// The note for a material library that is not there.
std::string ObjMissingLibraryNote(const std::string& library);
