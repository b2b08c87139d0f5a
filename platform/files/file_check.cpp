// Why a file is not there to read: missing only when it does not exist,
// else the system's reason, so a game folder or data file the player may
// not read is never called missing or damaged.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files/file_kind.h"
#include "platform/files/open_plain.h"
#include "platform/files/path_resolver.h"
#include "platform/kit_files.h"

namespace {

KitFileCheck Failed(int error) {
  KitFileCheck check;
  if (KitIsMissingError(error)) {
    check.access = KitFileAccess::Missing;
  } else {
    check.access = KitFileAccess::Unreadable;
    check.reason = std::strerror(error);
  }
  return check;
}

// The path as written, separators made "/": where the resolver cannot list
// a folder it finds no name, and the system's own look-up tells why.
bool PathAsWritten(const char* path, std::string* written) {
  std::vector<std::string> parts;
  bool absolute = false;
  if (!KitSplitGamePath(path, &parts, &absolute)) return false;
  *written = absolute ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) *written += '/';
    *written += parts[i];
  }
  if (written->empty()) *written = ".";
  return true;
}

// Why the path as written is not there: the folder above the first name
// that is not there may not be listed, so the name may be there in another
// letter case (that folder's reason); else it is missing.
KitFileCheck NotThereAsWritten(const std::string& written) {
  for (size_t at = written.find('/', 1);; at = written.find('/', at + 1)) {
    const std::string prefix = written.substr(0, at);
    struct stat info {};
    if (stat(prefix.c_str(), &info) != 0) {
      if (errno != ENOENT) return Failed(errno);
      const size_t parentEnd = prefix.rfind('/');
      const std::string parent = parentEnd == std::string::npos ? "." : parentEnd == 0 ? "/" : prefix.substr(0, parentEnd);
      DIR* folder = opendir(parent.c_str());
      if (folder == nullptr) return Failed(errno);
      closedir(folder);
      return Failed(ENOENT);
    }
    if (at == std::string::npos) return KitFileCheck{};
  }
}

}  // namespace

const char* KitFileKindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a plain file";
}

KitFileCheck KitCheckPlainFile(const char* path) {
  if (path == nullptr) return Failed(ENOENT);
  std::string real;
  if (!KitResolvePath(path, false, &real)) {
    if (!PathAsWritten(path, &real)) return Failed(ENOENT);
    const KitFileCheck notThere = NotThereAsWritten(real);
    if (notThere.access != KitFileAccess::Opens) return notThere;
  }
  // What is no plain file is not opened (opening a device may act on it,
  // a FIFO waits for a writer): it is said for what it is.
  KitPlainOpenFailure opening;
  const int fd = KitOpenPlainNoWait(real, O_RDONLY, &opening);
  if (fd >= 0) {
    close(fd);
    return KitFileCheck{};
  }
  if (opening.notPlain == 0) return Failed(opening.error);
  KitFileCheck check;
  check.access = KitFileAccess::Unreadable;
  check.reason = KitFileKindOf(opening.notPlain);
  return check;
}

KitFileCheck KitCheckFolder(const char* path) {
  if (path == nullptr) return Failed(ENOENT);
  std::string real;
  if (!KitResolvePath(path, false, &real) && !PathAsWritten(path, &real)) return Failed(ENOENT);
  DIR* folder = opendir(real.c_str());
  if (folder == nullptr) return Failed(errno);
  closedir(folder);
  return KitFileCheck{};
}
