// The C-runtime files of the game folder (settings, saves, best times,
// trial results), found whatever the letter case of their names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files/path_resolver.h"
#include "platform/kit_files.h"
#include "platform/kit_test_control.h"
#include "platform/system/kit_state.h"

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
  const int error = errno;
  close(fd);
  errno = error;
  return synced;
}

void ForgetFolderOf(const std::string& realPath) {
  std::string folder, name;
  KitSplitRealPath(realPath, &folder, &name);
  KitForgetDirectoryListing(folder);
}

// The temporary file of a write is the file's name, this mark and as many
// letters or digits as the template's X's.
constexpr char kTempMark[] = ".tmp";
constexpr char kTempTemplate[] = "XXXXXX";
constexpr size_t kTempMarkLength = sizeof kTempMark - 1;
constexpr size_t kTempRandomLength = sizeof kTempTemplate - 1;

bool IsAsciiLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  if (entry.size() != name.size() + kTempMarkLength + kTempRandomLength) return false;
  if (entry.compare(0, name.size(), name) != 0) return false;
  if (entry.compare(name.size(), kTempMarkLength, kTempMark) != 0) return false;
  for (size_t i = name.size() + kTempMarkLength; i < entry.size(); ++i) {
    if (!IsAsciiLetterOrDigit(entry[i])) return false;
  }
  return true;
}

// A save killed between its temporary file and the rename leaves the
// temporary behind; the next write of the same file removes such leftovers.
// Only plain files named exactly as this file's temporaries are touched
// (never a link, a folder or any other name), and only one copy of the game
// writes the folder at a time, so no live write's temporary is among them.
void RemoveLeftTemporaries(const std::string& realPath) {
  std::string folder, name;
  KitSplitRealPath(realPath, &folder, &name);
  std::vector<std::string> entries;
  if (!KitListDirectory(folder, &entries)) return;
  bool removed = false;
  for (const std::string& entry : entries) {
    if (!IsTemporaryOf(entry, name)) continue;
    const std::string path = folder + "/" + entry;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (unlink(path.c_str()) == 0) removed = true;
  }
  if (removed) KitForgetDirectoryListing(folder);
}

// Says on stderr which file could not be written, at which step and the
// system's reason; returns the failure.
int WriteFailed(const char* gamePath, const char* step, int error) {
  std::fprintf(stderr, "saving %s: %s: %s; the old file is kept\n", gamePath, step, std::strerror(error));
  return -1;
}

// The test seam's stand-in for a full disk: the write of the new bytes fails.
bool WriteAllOrFail(int fd, const void* data, size_t size) {
  if (const int error = Kit().failGameFileWrites; error != 0) {
    errno = error;
    return false;
  }
  errno = 0;
  return WriteAll(fd, data, size);
}
}  // namespace

void KitTestFailGameFileWrites(int error) { Kit().failGameFileWrites = error; }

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
  if (!KitResolvePath(gamePath, true, &real)) {
    std::fprintf(stderr, "saving %s: its folder does not exist or the path is refused\n", gamePath);
    return -1;
  }
  std::string temp = real + kTempMark + kTempTemplate;
  if (temp.size() > kKitMaxPathLength) return WriteFailed(gamePath, "the path", ENAMETOOLONG);
  RemoveLeftTemporaries(real);
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return WriteFailed(gamePath, "making the temporary file", errno);
  // The new file keeps the old one's permissions; a new one gets the usual.
  struct stat old {};
  fchmod(fd, stat(real.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  // The old file is replaced only once the new bytes are safely on disk.
  const char* failedStep = nullptr;
  int error = 0;
  if (!WriteAllOrFail(fd, data, size)) {
    failedStep = "writing";
    // A short write that sets no error is a full disk's.
    error = errno != 0 ? errno : ENOSPC;
  } else if (fsync(fd) != 0) {
    failedStep = "flushing";
    error = errno;
  }
  if (close(fd) != 0 && failedStep == nullptr) {
    failedStep = "closing";
    error = errno;
  }
  if (failedStep == nullptr && rename(temp.c_str(), real.c_str()) != 0) {
    failedStep = "replacing the old file";
    error = errno;
  }
  if (failedStep != nullptr) {
    unlink(temp.c_str());
    ForgetFolderOf(real);
    return WriteFailed(gamePath, failedStep, error);
  }
  ForgetFolderOf(real);
  // The rename itself is on disk only once the folder is synced; until then
  // a power cut may bring back the old file or none.
  if (!SyncFolderOf(real)) {
    std::fprintf(stderr, "saving %s: flushing its folder: %s; the new file may not survive a power cut\n",
                 gamePath, std::strerror(errno));
    return -1;
  }
  return 0;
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
