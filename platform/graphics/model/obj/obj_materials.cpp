#include "platform/graphics/model/obj/obj_materials.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/model/obj/obj_importer_lines.h"

RelatedFileReading ObjMaterialLibraryReading(const std::string& path, const std::string& bytes,
                                             const MtlDrawnMaterials& drawn) {
  MtlForLibrary mtl = ReadMtlForLibrary(bytes, drawn);
  RelatedFileReading reading;
  if (!mtl.refusal.empty()) {
    reading.refusal = "material library " + path + ", " + mtl.refusal;
    return reading;
  }
  reading.changed = mtl.changed;
  reading.bytes = std::move(mtl.bytes);
  for (const std::string& note : mtl.notes) reading.notes.push_back("material library " + path + ": " + note);
  reading.names = std::move(mtl.materials);
  return reading;
}

MtlDrawnMaterials ObjMaterialsDrawnBy(std::string_view bytes) {
  MtlDrawnMaterials drawn;
  drawn.all = false;
  bool current = false;  // a usemtl with a name has come
  std::string pending;   // the material it names
  ObjImporterLines lines(bytes);
  ObjImporterLine line;
  while (lines.Next(&line)) {
    const std::string& text = line.text;
    if (text.compare(0, 6, "usemtl") == 0 && (text.size() == 6 || text[6] == ' ' || text[6] == '\t')) {
      const size_t first = text.find_first_not_of(" \t", 6);
      if (first == std::string::npos) continue;  // no name: the current material stays
      const size_t last = text.find_last_not_of(" \t");
      pending = text.substr(first, last + 1 - first);
      current = true;
      continue;
    }
    if (text.empty() || text[0] != 'f') continue;
    if (!current) {
      drawn.all = true;
      return drawn;
    }
    drawn.names.insert(pending);
  }
  return drawn;
}

std::map<std::string, std::string> ObjMaterialFolders(const std::vector<ObjLibraryMaterials>& libraries,
                                                      const ObjModelPlace& place) {
  std::map<std::string, std::string> folders;
  for (const ObjLibraryMaterials& library : libraries) {
    const std::optional<std::string> folder = place.folderInModel(library.path);
    if (!folder) continue;
    for (const std::string& name : library.materials) folders.emplace(name, *folder);
  }
  return folders;
}

std::string ObjTextureName(const std::string& libraryFolder, const std::string& texture, const ObjModelPlace& place) {
  if (libraryFolder.empty()) return texture;
  const std::string inLibraryFolder = libraryFolder + texture;
  return place.exists(inLibraryFolder) ? inLibraryFolder : texture;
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
  if (missing.size() > 1) missing.erase(std::remove(missing.begin(), missing.end(), fallback), missing.end());
  return missing;
}
