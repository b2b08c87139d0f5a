// Data files stay inside the game folder. The data names its pictures,
// sounds, models, scripts and movies by paths relative to the game folder;
// a path that starts at a root (or a drive, as on Windows) or whose ".."
// climbs above the game folder would let a damaged or hostile data set read
// any file the player may read, so the running game refuses it. The kit's
// own callers (its tests and tools, the archive layer opening an archive by
// its real path, the save files) are not bound by it.
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/path_resolver.h"
#include "platform/kit_files.h"

namespace {
std::atomic<bool> confined{false};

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

void KitConfineDataPaths(bool on) { confined.store(on); }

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
  return nullptr;
}

bool KitCheckDataPath(const char* path) {
  const char* refusal = KitDataPathRefusal(path);
  if (refusal == nullptr) return true;
  std::fprintf(stderr, "data file %s: refused: %s\n", path, refusal);
  return false;
}
