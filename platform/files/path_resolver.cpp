// Game paths to real paths: the game names its files in any letter case
// with either separator, as a data folder copied from Windows has them, so
// each component is looked up without case in the folder above it.
#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/files/path_resolver.h"
#include "platform/kit_files.h"

namespace {
constexpr size_t kMaxCachedFolders = 512;
constexpr size_t kMaxNameLength = NAME_MAX;
// File-system clocks tick coarsely: a folder changed within this long of
// its last read may carry the same modification time as then.
constexpr int64_t kClockSlackNs = 1000000000;

// One folder's names as last read, with what identified the folder then: a
// change of its modification time means entries came or went.
struct FolderListing {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec readAt{};  // the real-time clock when the names were read
  // Each name folded to capitals, to the first name in sorted order that
  // folds to it.
  std::unordered_map<std::string, std::string> byFoldedName;
};

struct ListingCache {
  std::mutex guard;
  std::map<std::string, FolderListing> folders;
};

ListingCache& TheCache() {
  // Destroyed at exit like any static: paths are resolved only when a file
  // is opened, and nothing opens one after main returns.
  static ListingCache cache;
  return cache;
}

std::string JoinRealPath(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

// A listing read well after the folder's last change misses only what is
// not there: any later change would have moved the modification time.
bool ListingSettled(const FolderListing& listing) {
  return Nanoseconds(listing.readAt) - Nanoseconds(listing.modified) > kClockSlackNs;
}

bool FindIgnoringCase(const FolderListing& listing, const std::string& wanted, std::string* found) {
  const auto entry = listing.byFoldedName.find(KitFoldName(wanted));
  if (entry == listing.byFoldedName.end()) return false;
  *found = entry->second;
  return true;
}

// Looks wanted up in the cached listing of folder, reading the folder again
// when the listing is out of date or, once, when the cached names miss.
bool FindInFolder(const std::string& folder, const std::string& wanted, std::string* found) {
  struct stat folderStat {};
  if (stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) return false;
  ListingCache& cache = TheCache();
  {
    std::lock_guard<std::mutex> hold(cache.guard);
    auto entry = cache.folders.find(folder);
    if (entry != cache.folders.end() && entry->second.device == folderStat.st_dev &&
        entry->second.inode == folderStat.st_ino && SameTime(entry->second.modified, folderStat.st_mtim)) {
      if (FindIgnoringCase(entry->second, wanted, found)) {
        struct stat check {};
        if (stat(JoinRealPath(folder, *found).c_str(), &check) == 0) return true;
      } else if (ListingSettled(entry->second)) {
        return false;
      }
    }
  }
  // A miss may only mean the listing is older than a file made within the
  // same tick of the folder's clock: read it again before giving up.
  FolderListing fresh;
  fresh.device = folderStat.st_dev;
  fresh.inode = folderStat.st_ino;
  fresh.modified = folderStat.st_mtim;
  clock_gettime(CLOCK_REALTIME, &fresh.readAt);
  std::vector<std::string> names;
  if (!KitListDirectory(folder, &names)) return false;
  for (const std::string& name : names) fresh.byFoldedName.emplace(KitFoldName(name), name);
  const bool hit = FindIgnoringCase(fresh, wanted, found);
  std::lock_guard<std::mutex> hold(cache.guard);
  if (cache.folders.size() >= kMaxCachedFolders) cache.folders.clear();
  cache.folders[folder] = std::move(fresh);
  return hit;
}

bool ExistsExactly(const std::string& path) {
  struct stat check {};
  return stat(path.c_str(), &check) == 0;
}

// The absolute components of the current directory.
bool CurrentDirectoryComponents(std::vector<std::string>* components) {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr || buffer[0] != '/') return false;
  std::string part;
  for (const char* at = buffer + 1;; ++at) {
    if (*at == '/' || *at == '\0') {
      if (!part.empty()) components->push_back(part);
      part.clear();
      if (*at == '\0') break;
    } else {
      part += *at;
    }
  }
  return true;
}
}  // namespace

bool KitListDirectory(const std::string& folderRealPath, std::vector<std::string>* names) {
  names->clear();
  DIR* folder = opendir(folderRealPath.c_str());
  if (folder == nullptr) return false;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names->push_back(name);
  }
  closedir(folder);
  std::sort(names->begin(), names->end());
  return true;
}

void KitForgetDirectoryListing(const std::string& folderRealPath) {
  ListingCache& cache = TheCache();
  std::lock_guard<std::mutex> hold(cache.guard);
  cache.folders.erase(folderRealPath);
}

bool KitResolvePath(const char* gamePath, bool forWrite, std::string* realPath) {
  if (realPath == nullptr) return false;
  realPath->clear();
  std::vector<std::string> parts;
  bool absolute = false;
  if (!KitSplitGamePath(gamePath, &parts, &absolute)) return false;

  // Components up to `known` are real already (the current directory's);
  // "." and ".." fold away by name, as on Windows, before any look-up.
  std::vector<std::string> components;
  if (!absolute && !CurrentDirectoryComponents(&components)) return false;
  size_t known = components.size();
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (!components.empty()) components.pop_back();
      known = std::min(known, components.size());
      continue;
    }
    if (part.size() > kMaxNameLength) return false;
    components.push_back(part);
  }

  std::string resolved = "/";
  for (size_t i = 0; i < components.size(); ++i) {
    const std::string& part = components[i];
    const bool last = i + 1 == components.size();
    std::string candidate = JoinRealPath(resolved, part);
    if (i >= known && !ExistsExactly(candidate)) {
      std::string found;
      if (FindInFolder(resolved, part, &found)) {
        candidate = JoinRealPath(resolved, found);
      } else if (!(last && forWrite)) {
        return false;  // a folder on the way, or the file to read, is missing
      }
    }
    if (candidate.size() > kKitMaxPathLength) return false;
    resolved = std::move(candidate);
  }
  *realPath = std::move(resolved);
  return true;
}
