/*
 * Builds the demo data set on disk from a list of paths, turning each path into bytes in memory
 * and then writing them under the target folder. GenerateDemoSet clears the results of an earlier
 * run, asks MakeDemoFile for the content of each listed path, adds the prepared saves and, unless
 * plain output is asked for, replaces each top folder with one archive. Errors travel up as a
 * false return plus a message, and the first one ends the run with what was written so far left in
 * place.
 */
#include "tools/demo_data/demo_set.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/movie/movie_picture.h"
#include "tools/archive_writer/archive_packer.h"
#include "tools/demo_data/demo_backdrop_model.h"
#include "tools/demo_data/demo_events.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/demo_map.h"
#include "tools/demo_data/demo_saves.h"
#include "tools/demo_data/demo_stages.h"
#include "tools/demo_data/movies.h"
#include "tools/demo_data/picture_writer.h"
#include "tools/demo_data/sound_writer.h"

namespace fs = std::filesystem;

namespace {

// Drives the clearing, the path check and the packing alike; the path check's error text spells
// the same names out and has to change with this list.
constexpr const char* kTopFolders[] = {"data", "res", "patch1", "patch2"};
constexpr int kArchiveVersion = 5;

// Lower-cased and without the dot, so "res/A.PNG" gives "png". A dot before the last slash belongs
// to a folder: "res/v1.2/stg" gives an empty string.
std::string Extension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast to unsigned char.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

bool WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes, std::string* error) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    *error = "cannot create " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers both opening
  // and writing.
  if (!out) {
    *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

// Packs a folder with every file time cleared: the same data set gives the
// same archive bytes on every run.
bool PackWithoutTimes(const fs::path& folder, const fs::path& archive, std::string* error) {
  PackNode root;
  if (!LoadPackTree(folder.string(), &root, error)) return false;
  // Walks the tree with a stack of pointers into the nodes' child lists; they stay valid because
  // no list grows or shrinks during the walk.
  std::vector<PackNode*> pending = {&root};
  while (!pending.empty()) {
    PackNode* node = pending.back();
    pending.pop_back();
    node->creationTime = node->lastAccessTime = node->lastWriteTime = 0;
    for (PackNode& child : node->children) pending.push_back(&child);
  }
  PackOptions options;
  options.version = kArchiveVersion;
  options.compress = true;
  std::vector<uint8_t> image;
  if (!PackArchive(root, options, &image, error)) return false;
  return WriteFile(archive, image, error);
}

}  // namespace

// The path tests come before the extension tests, since a stage name such as "res/stg/stg_1-2" has
// no extension to go by.
bool MakeDemoFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
  int area = 0, stage = 0;
  if (IsDemoStagePath(path, &area, &stage)) {
    *bytes = DemoStageBytes(area, stage);
    return true;
  }
  int event = 0;
  if (IsDemoEventPath(path, &event)) {
    *bytes = DemoEventBytes(event);
    return true;
  }
  if (IsDemoMapPath(path)) {
    *bytes = DemoMapBytes();
    return true;
  }
  if (IsDemoBackdropFile(path)) return MakeDemoBackdropFile(path, bytes, error);
  const std::string ext = Extension(path);
  if (ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "bmp") return WriteDemoPicture(path, bytes, error);
  if (ext == "wav" || ext == "ogg" || ext == "mp3") return WriteDemoSound(path, bytes, error);
  if (KitIsMoviePath(path.c_str())) return WriteDemoMovie(path, bytes, error);
  *error = path + ": no stand-in for files of this kind";
  return false;
}

DemoSetResult GenerateDemoSet(const std::string& folder, const DemoSetOptions& options) {
  DemoSetResult result;
  const fs::path root(folder);
  std::error_code ec;
  fs::create_directories(root / "save", ec);
  if (ec) {
    result.error = "cannot create " + (root / "save").string() + ": " + ec.message();
    return result;
  }
  const std::set<std::string> tops(std::begin(kTopFolders), std::end(kTopFolders));
  // Archives go even in a plain run, so none from an earlier packed run is left beside the plain
  // folders. The save folder is not cleared.
  for (const char* top : kTopFolders) {
    // Start from nothing, so a rerun leaves no stale files behind.
    fs::remove_all(root / top, ec);
    fs::remove(root / (std::string(top) + ".qrv"), ec);
  }

  for (const std::string& path : CollectDemoFiles()) {
    if (tops.count(TopFolder(path)) == 0) {
      result.error = path + ": not under data/, res/, patch1/ or patch2/";
      return result;
    }
    std::vector<uint8_t> bytes;
    if (!MakeDemoFile(path, &bytes, &result.error)) return result;
    if (!WriteFile(root / path, bytes, &result.error)) return result;
    // Counts only the listed files; the saves written below are not included.
    ++result.files;
  }
  for (const DemoSave& save : DemoSaves())
    if (!WriteFile(root / kDemoSavesFolder / save.name, save.bytes, &result.error)) return result;
  if (!options.plain) {
    for (const char* top : kTopFolders) {
      const fs::path plainFolder = root / top;
      // Folders come into being only when a file is written into them, so a top folder without
      // files is absent and gets no archive.
      if (!fs::is_directory(plainFolder)) continue;
      const fs::path archive = root / (std::string(top) + ".qrv");
      std::string error;
      if (!PackWithoutTimes(plainFolder, archive, &error)) {
        result.error = "packing " + plainFolder.string() + ": " + error;
        return result;
      }
      // Only after its archive is written, so a failed packing leaves the plain folder in place.
      fs::remove_all(plainFolder, ec);
      result.archives.push_back(archive.string());
    }
  }
  result.ok = true;
  return result;
}
