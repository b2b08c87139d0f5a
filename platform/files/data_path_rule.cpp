// Data files stay inside the game folder. The data names its pictures,
// sounds, models, scripts and movies by paths relative to the game folder;
// a path that starts at a root (or a drive, as on Windows) or whose ".."
// climbs above the game folder would let a damaged or hostile data set read
// any file the player may read, so the running game refuses it. So is a
// path that reads as inside but whose file, once its links are followed,
// lies elsewhere: a data set unpacked from an archive keeps the links it was
// packed with. Links that stay inside the folder are followed. The kit's
// own callers (its tests and tools, the archive layer opening an archive by
// its real path, the save files) are not bound by it.
#include <limits.h>
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/path_resolver.h"
#include "platform/kit_files.h"

namespace {
std::atomic<bool> confined{false};

// The game folder's real path, taken when the rule is turned on: the
// current directory then, its links followed. Empty when it could not be
// read; the textual rule alone holds then.
struct GameFolder {
  std::mutex guard;
  std::string real;
};

GameFolder& TheGameFolder() {
  // Never destroyed: the music worker may open a data file while the
  // process exits.
  static auto* folder = new GameFolder;
  return *folder;
}

std::string GameFolderRealPath() {
  GameFolder& folder = TheGameFolder();
  std::lock_guard<std::mutex> hold(folder.guard);
  return folder.real;
}

// True when real names the folder or something under it, compared by
// whole components ("/game2" is not inside "/game").
bool WithinFolder(const std::string& real, const std::string& folder) {
  if (folder == "/") return true;
  if (real.compare(0, folder.size(), folder) != 0) return false;
  return real.size() == folder.size() || real[folder.size()] == '/';
}

// True when the file the game path names exists and its real path, every
// link on the way followed, is outside the game folder. A file that is not
// there fails as a missing file does, not here.
bool LeadsOutside(const char* path) {
  const std::string folder = GameFolderRealPath();
  if (folder.empty()) return false;
  std::string resolved;
  if (!KitResolvePath(path, false, &resolved)) return false;
  char real[PATH_MAX];
  if (realpath(resolved.c_str(), real) == nullptr) return false;
  return !WithinFolder(real, folder);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// True when "." and ".." fold, left to right, without ever climbing above
// the folder the path starts in.
bool StaysInside(const std::vector<std::string>& components) {
  size_t depth = 0;
  for (const std::string& part : components) {
    if (part == ".") continue;
    if (part == "..") {
      if (depth == 0) return false;
      --depth;
      continue;
    }
    ++depth;
  }
  return true;
}
}  // namespace

void KitConfineDataPaths(bool on) {
  if (on) {
    char real[PATH_MAX];
    GameFolder& folder = TheGameFolder();
    std::lock_guard<std::mutex> hold(folder.guard);
    folder.real = realpath(".", real) != nullptr ? real : "";
  }
  confined.store(on);
}

bool KitDataPathsConfined() { return confined.load(); }

const char* KitDataPathRefusal(const char* path) {
  if (!confined.load() || path == nullptr || path[0] == '\0') return nullptr;
  if (IsLetter(path[0]) && path[1] == ':') return "the path names a drive, outside the game folder";
  std::vector<std::string> components;
  bool absolute = false;
  // A path the resolver cannot split fails as a missing file does.
  if (!KitSplitGamePath(path, &components, &absolute)) return nullptr;
  if (absolute) return "the path starts at the root, outside the game folder";
  if (!StaysInside(components)) return "the path climbs out of the game folder";
  if (LeadsOutside(path)) return "the path leads out of the game folder through a link";
  return nullptr;
}

bool KitCheckDataPath(const char* path) {
  const char* refusal = KitDataPathRefusal(path);
  if (refusal == nullptr) return true;
  std::fprintf(stderr, "data file %s: refused: %s\n", path, refusal);
  return false;
}
