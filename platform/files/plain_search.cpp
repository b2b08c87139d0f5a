// Directory search over the file system, reporting what the Windows search
// reports: names matched by Windows wildcards, "." and ".." first (no ".."
// at the root), then the folder's entries in sorted order.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/local_time.h"
#include "platform/files/path_resolver.h"
#include "platform/files/sjis_scan.h"
#include "platform/files/wildcard.h"
#include "platform/kit_files.h"

namespace {
struct PlainSearch {
  std::string folder;               // real path of the folder listed
  std::vector<std::string> names;  // matching names, "." and ".." included
  size_t next = 0;
};

struct SearchTable {
  std::mutex guard;
  std::map<intptr_t, std::unique_ptr<PlainSearch>> searches;
  intptr_t nextHandle = 1;  // handles are never reused within a run
};

SearchTable& TheSearches() {
  // Destroyed at exit like any static: nothing searches after main returns.
  static SearchTable table;
  return table;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Splits a pattern into its folder part and its name part at the last
// separator; a trail byte 0x5C is no separator.
void SplitPattern(const char* pattern, std::string* folder, std::string* name) {
  const int charSet = KitGetCharSet();
  size_t lastSeparator = std::string::npos;
  for (size_t at = 0; pattern[at] != '\0';) {
    const size_t length = SjisCharLength(pattern, at, charSet);
    if (length == 1 && IsSeparator(pattern[at])) lastSeparator = at;
    at += length;
  }
  if (lastSeparator == std::string::npos) {
    *folder = ".";
    *name = pattern;
  } else {
    *folder = lastSeparator == 0 ? std::string("/") : std::string(pattern, lastSeparator);
    *name = pattern + lastSeparator + 1;
  }
}

void ToLocalDate(const statx_timestamp& stamp, KitDateTime* out) {
  *out = KitDateTime{};
  KitLocalDateFromUnix(stamp.tv_sec, static_cast<int>(stamp.tv_nsec / 1000000), out);
}

bool FillInfo(const std::string& path, const std::string& name, KitFileInfo* out) {
  struct statx info {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) return false;
  if (out == nullptr) return true;
  *out = KitFileInfo{};
  std::strncpy(out->name, name.c_str(), sizeof out->name - 1);
  out->isDirectory = S_ISDIR(info.stx_mode) ? 1 : 0;
  out->size = out->isDirectory ? 0 : info.stx_size;
  // Not every file system keeps a birth time; the last write stands in.
  ToLocalDate((info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime, &out->creationTime);
  ToLocalDate(info.stx_mtime, &out->lastWriteTime);
  return true;
}

std::string EntryPath(const std::string& folder, const std::string& name) {
  if (name == ".") return folder;
  if (name == "..") {
    const size_t slash = folder.rfind('/');
    return slash == 0 ? std::string("/") : folder.substr(0, slash);
  }
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// The next entry that still exists (one may vanish while a search is open).
int Advance(PlainSearch* search, KitFileInfo* out) {
  while (search->next < search->names.size()) {
    const std::string& name = search->names[search->next++];
    if (FillInfo(EntryPath(search->folder, name), name, out)) return 0;
  }
  return -1;
}
}  // namespace

intptr_t KitFindFirstPlainFile(const char* pattern, KitFileInfo* out) {
  if (pattern == nullptr || pattern[0] == '\0') return -1;
  std::string folderPart, namePart;
  SplitPattern(pattern, &folderPart, &namePart);
  if (namePart.empty()) return -1;
  auto search = std::make_unique<PlainSearch>();
  if (!KitResolvePath(folderPart.c_str(), false, &search->folder)) return -1;
  std::vector<std::string> entries;
  if (!KitListDirectory(search->folder, &entries)) return -1;
  std::vector<std::string> candidates{"."};
  if (search->folder != "/") candidates.push_back("..");
  candidates.insert(candidates.end(), entries.begin(), entries.end());
  for (const std::string& name : candidates) {
    if (KitWildcardMatch(name.c_str(), namePart.c_str())) search->names.push_back(name);
  }
  if (Advance(search.get(), out) != 0) return -1;
  SearchTable& table = TheSearches();
  std::lock_guard<std::mutex> hold(table.guard);
  const intptr_t handle = table.nextHandle++;
  table.searches[handle] = std::move(search);
  return handle;
}

int KitFindNextPlainFile(intptr_t search, KitFileInfo* out) {
  SearchTable& table = TheSearches();
  std::lock_guard<std::mutex> hold(table.guard);
  auto found = table.searches.find(search);
  if (found == table.searches.end()) return -1;
  return Advance(found->second.get(), out);
}

int KitFindClosePlainFile(intptr_t search) {
  SearchTable& table = TheSearches();
  std::lock_guard<std::mutex> hold(table.guard);
  return table.searches.erase(search) == 1 ? 0 : -1;
}
