// Cutting game paths into components: "\" and "/" both separate, except the
// second byte of a Shift-JIS pair, which may be 0x5C.
#include "platform/files/path_resolver.h"
#include "platform/files/sjis_scan.h"
#include "platform/kit_files.h"

namespace {
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool KitSplitGamePath(const char* gamePath, std::vector<std::string>* components, bool* absolute) {
  components->clear();
  *absolute = false;
  // Null and empty paths fail, though both outputs have already been reset.
  if (gamePath == nullptr || gamePath[0] == '\0') return false;
  const int charSet = KitGetCharSet();
  *absolute = IsSeparator(gamePath[0]);
  std::string current;
  size_t at = 0;
  while (gamePath[at] != '\0') {
    if (at >= kKitMaxPathLength) return false;
    const size_t length = SjisCharLength(gamePath, at, charSet);
    // A pair has length 2, so its trail byte is never tested: 0x83 0x5C goes into the component
    // whole.
    if (length == 1 && IsSeparator(gamePath[at])) {
      // Runs of separators add nothing: "a//b/" gives a and b.
      if (!current.empty()) components->push_back(current);
      current.clear();
    } else {
      current.append(gamePath + at, length);
    }
    at += length;
  }
  // The last component may have no separator to end it. A lone "/" returns true with no components
  // and absolute set.
  if (!current.empty()) components->push_back(current);
  return true;
}

void KitSplitRealPath(const std::string& realPath, std::string* folder, std::string* name) {
  // A byte search is enough, since 0x2F cannot be a Shift-JIS trail byte.
  const size_t slash = realPath.rfind('/');
  if (slash == std::string::npos) {
    folder->assign(1, '.');
    name->assign(realPath);
    return;
  }
  *folder = slash == 0 ? std::string("/") : realPath.substr(0, slash);
  *name = realPath.substr(slash + 1);
}

std::string KitFoldName(const std::string& name) {
  std::string folded = name;
  const int charSet = KitGetCharSet();
  size_t at = 0;
  while (at < folded.size()) {
    const size_t length = SjisCharLength(folded.c_str(), at, charSet);
    if (length == 1) folded[at] = FoldAscii(folded[at]);
    // Length 0 means a zero byte inside the name; stepping over it keeps the loop moving.
    at += length == 0 ? 1 : length;
  }
  return folded;
}
