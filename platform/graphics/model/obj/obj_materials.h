// What the kit adds to the importer library's reading of an OBJ's material
// libraries: each library checked, and read through the kit's copy of it,
// before the library reads it (see mtl_check.h), one named that is not
// there said once, and a texture found beside the library that names it
// before beside the model (the library gives the name as written, which an
// exporter writes relative to the material library), both inside the
// model's folder. Where the model's files lie is the caller's to tell
// (ObjModelPlace): these functions never work the model's folder out.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/model/obj/mtl_check.h"
#include "platform/graphics/model/related_file_reading.h"

// Where the model's files lie, as the model's file set tells it.
struct ObjModelPlace {
  // The folder of a file the importer opened, relative to the model's
  // folder ("" beside the model, else ending in a separator), or nothing
  // for a file outside that folder.
  std::function<std::optional<std::string>(const std::string& path)> folderInModel;
  // Whether a file the model names, relative to the model's folder, is there.
  std::function<bool(const std::string& name)> exists;
};

// The reading the importer's file system applies to an OBJ's material
// library: the kit's copy of it, or the reason it is refused, naming the
// library and the line; its notes name the library, and its names are the
// materials the library defines.
// The notes of what the kit draws otherwise than a reader may expect tell
// only of the materials `drawn` holds.
RelatedFileReading ObjMaterialLibraryReading(const std::string& path, const std::string& bytes,
                                             const MtlDrawnMaterials& drawn);

// The materials the faces of an OBJ file draw: those a `usemtl` names
// (the rest of its line, without the blanks around it, as the importer
// reads it) before a face, and all of them when a face comes before any
// `usemtl` or after one without a name, drawing the current material.
MtlDrawnMaterials ObjMaterialsDrawnBy(std::string_view bytes);

// A material library the importer read, with the materials its reading
// found.
struct ObjLibraryMaterials {
  std::string path;
  std::vector<std::string> materials;
};

// Each material name the libraries define (the first definition of a
// name wins, as the importer keeps it), with the folder of its library
// relative to the model's folder ("" beside the model); a library outside
// the model's folder is left out.
std::map<std::string, std::string> ObjMaterialFolders(const std::vector<ObjLibraryMaterials>& libraries,
                                                      const ObjModelPlace& place);

// The texture's name relative to the model's folder: inside the library's
// folder when the file is there, else as written.
std::string ObjTextureName(const std::string& libraryFolder, const std::string& texture, const ObjModelPlace& place);

// The material libraries the model names that are not there, once each,
// from the paths the importer asked for in vain: it asks more than once,
// and for a library named after the model when the one named is missing,
// which is said only when the model names it.
std::vector<std::string> ObjMissingLibraries(const std::string& modelPath, const std::vector<std::string>& asked);

// The note for a material library that is not there.
std::string ObjMissingLibraryNote(const std::string& library);
