// Data files stay inside the game folder. The data names its pictures,
// sounds, models, scripts and movies by paths relative to the game folder;
// a path that starts at a root (or a drive, as on Windows) or whose ".."
// climbs above the game folder would let a damaged or hostile data set read
// any file the player may read, so the running game refuses it. So is a
// path that reads as inside but whose file, once its links are followed,
// lies elsewhere, or that is there but leads to no path at all: a data set
// unpacked from an archive keeps the links it was packed with. Links that
// stay inside the folder are followed. The kit's
// own callers (its tests and tools, the archive layer opening an archive by
// its real path, the save files) are not bound by it.
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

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

// Why the file the game path names may not be read, its links followed:
// its real path is outside the game folder, or it is there but has no real
// path to judge. The kernel opens a link into /proc's descriptor folder
// whatever the descriptor holds, and a deleted file (" (deleted)"), a pipe
// ("pipe:[N]") or a socket has no path realpath can follow, so what is
// there and cannot be followed is refused, never taken for missing. A file
// that is not there at all fails as a missing file does, not here: nullptr.
const char* LinkRefusal(const char* path) {
  const std::string folder = GameFolderRealPath();
  if (folder.empty()) return nullptr;
  std::string resolved;
  if (!KitResolvePath(path, false, &resolved)) return nullptr;
  char real[PATH_MAX];
  if (realpath(resolved.c_str(), real) == nullptr) {
    struct stat info {};
    if (lstat(resolved.c_str(), &info) != 0) return nullptr;
    return "the path's link cannot be followed to a file in the game folder";
  }
  return WithinFolder(real, folder) ? nullptr : "the path leads out of the game folder through a link";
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
  return LinkRefusal(path);
}

bool KitCheckDataPath(const char* path) {
  const char* refusal = KitDataPathRefusal(path);
  if (refusal == nullptr) return true;
  std::fprintf(stderr, "data file %s: refused: %s\n", path, refusal);
  return false;
}
