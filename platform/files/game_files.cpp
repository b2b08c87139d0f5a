// The C-runtime files of the game folder (settings, saves, best times,
// trial results), found whatever the letter case of their names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/files/path_resolver.h"
#include "platform/kit_files.h"

namespace {
bool ModeWrites(const char* mode) { return std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr; }

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool SyncFolderOf(const std::string& realPath) {
  std::string folder, name;
  KitSplitRealPath(realPath, &folder, &name);
  const int fd = open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot sync a folder at all; that is no failure here.
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return synced;
}

void ForgetFolderOf(const std::string& realPath) {
  std::string folder, name;
  KitSplitRealPath(realPath, &folder, &name);
  KitForgetDirectoryListing(folder);
}
}  // namespace

FILE* KitOpenGameFile(const char* gamePath, const char* mode) {
  if (gamePath == nullptr || mode == nullptr) return nullptr;
  const bool writes = ModeWrites(mode);
  std::string real;
  if (!KitResolvePath(gamePath, writes, &real)) return nullptr;
  FILE* file = std::fopen(real.c_str(), mode);
  if (file != nullptr && writes) ForgetFolderOf(real);
  return file;
}

int KitWriteGameFileAtomic(const char* gamePath, const void* data, size_t size) {
  if (gamePath == nullptr || (data == nullptr && size > 0)) return -1;
  std::string real;
  if (!KitResolvePath(gamePath, true, &real)) return -1;
  std::string temp = real + ".tmpXXXXXX";
  if (temp.size() > kKitMaxPathLength) return -1;
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  // The new file keeps the old one's permissions; a new one gets the usual.
  struct stat old {};
  fchmod(fd, stat(real.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  // The old file is replaced only once the new bytes are safely on disk.
  const bool written = WriteAll(fd, data, size) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(temp.c_str(), real.c_str()) != 0) {
    unlink(temp.c_str());
    ForgetFolderOf(real);
    return -1;
  }
  ForgetFolderOf(real);
  // The rename itself is on disk only once the folder is synced; until then
  // a power cut may bring back the old file or none.
  return SyncFolderOf(real) ? 0 : -1;
}

int KitMakeGameDirectory(const char* gamePath) {
  std::string real;
  if (!KitResolvePath(gamePath, true, &real)) return -1;
  struct stat info {};
  if (stat(real.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : -1;
  if (mkdir(real.c_str(), 0777) != 0) return errno == EEXIST ? 0 : -1;
  ForgetFolderOf(real);
  return 0;
}
