/*
 * Checks material libraries for the importer, finds the textures they name and reports the
 * libraries it asked for in vain. ObjMaterialFolders maps a material name to its library's folder,
 * in the form ObjTextureName takes as a prefix. Both go through the same ModelFileSet, so a folder
 * counts from that set's model folder.
 */
#include "platform/graphics/model/obj/obj_materials.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/model/obj/mtl_check.h"

ModelIOSystem::Reading ObjMaterialLibraryReading(const std::string& path, const std::string& bytes) {
  MtlForLibrary mtl = ReadMtlForLibrary(bytes);
  ModelIOSystem::Reading reading;
  if (!mtl.refusal.empty()) {
    reading.refusal = "material library " + path + ", " + mtl.refusal;
    return reading;
  }
  reading.changed = mtl.changed;
  reading.bytes = std::move(mtl.bytes);
  for (const std::string& note : mtl.notes) reading.notes.push_back("material library " + path + ": " + note);
  return reading;
}

std::map<std::string, std::string> ObjMaterialFolders(const std::vector<std::string>& libraries,
                                                      ModelFileSet* files) {
  const std::string& modelFolder = files->folder();
  std::map<std::string, std::string> folders;
  for (const std::string& library : libraries) {
    ModelReadResult result = ModelReadResult::Failed;
    const std::shared_ptr<const std::string> bytes = files->Read(library, &result);
    const size_t inFolder = ModelFolderPrefixLength(library, modelFolder);
    // A prefix length of 0 under a named model folder means the library lies outside it, so its
    // materials get no entry; with an empty model folder, 0 is the normal case.
    if (bytes == nullptr || (inFolder == 0 && !modelFolder.empty())) continue;
    const std::string folder = ModelFolderOf(library.substr(inFolder));
    // emplace leaves an existing name alone, so the order of the libraries decides.
    for (const std::string& name : MtlMaterialNames(*bytes)) folders.emplace(name, folder);
  }
  return folders;
}

std::string ObjTextureName(const std::string& libraryFolder, const std::string& texture, ModelFileSet* files) {
  if (libraryFolder.empty()) return texture;
  // Joined without a separator, so the folder must bring its own: "mats/" and "a.png" give
  // "mats/a.png".
  const std::string inLibraryFolder = libraryFolder + texture;
  // The set folds the joined name back inside the model's folder.
  return files->Exists(files->PathOf(inLibraryFolder)) ? inLibraryFolder : texture;
}

std::string ObjMissingLibraryNote(const std::string& library) {
  return "material library " + library + " not found; its materials are drawn in the default grey";
}

std::vector<std::string> ObjMissingLibraries(const std::string& modelPath, const std::vector<std::string>& asked) {
  std::vector<std::string> missing;
  for (const std::string& path : asked)
    if (std::find(missing.begin(), missing.end(), path) == missing.end()) missing.push_back(path);
  const size_t dot = modelPath.rfind('.');
  const std::string fallback = dot == std::string::npos ? "" : modelPath.substr(0, dot + 1) + "mtl";
  // Counted after duplicates are gone: for cube.obj, b.mtl and cube.mtl leave b.mtl, while
  // cube.mtl alone stays, as the model itself must have named it.
  if (missing.size() > 1) missing.erase(std::remove(missing.begin(), missing.end(), fallback), missing.end());
  return missing;
}
