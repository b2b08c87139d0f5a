// The C-runtime files of the game folder (settings, saves, best times,
// trial results), found whatever the letter case of their names.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files/file_kind.h"
#include "platform/files/open_plain.h"
#include "platform/files/path_resolver.h"
#include "platform/files/write_fault.h"
#include "platform/kit_files.h"

namespace {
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

// A temporary changed this recently may be another running copy's write in
// progress (a copy started with a lock folder of its own): it is left alone.
constexpr int64_t kLiveTemporarySeconds = 60;

bool MayBeLive(const struct stat& info) {
  timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  // A time ahead of the clock is as likely a live write as a skewed clock.
  return int64_t{now.tv_sec} - int64_t{info.st_mtim.tv_sec} < kLiveTemporarySeconds;
}

// A save killed between its temporary file and the rename leaves the
// temporary behind; the next write of the same file removes such leftovers.
// Only plain files named exactly as this file's temporaries are touched
// (never a link, a folder or any other name), and only those unchanged for
// a minute, so no write still under way loses its temporary.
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
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || MayBeLive(info)) continue;
    if (unlink(path.c_str()) == 0) removed = true;
  }
  if (removed) KitForgetDirectoryListing(folder);
}

// Says on stderr which file could not be written, at which step and the
// system's reason, and that the old file is kept when there may be one (not
// when there is none, or a folder or a device stands in its place); returns
// the failure.
int WriteFailed(const char* gamePath, const char* step, int error, bool oldFileKept) {
  std::fprintf(stderr, "saving %s: %s: %s%s\n", gamePath, step, std::strerror(error),
               oldFileKept ? "; the old file is kept" : "");
  return -1;
}

// The open() flags of a C-runtime mode ("rb", "wb", "a+" ...).
int OpenFlags(const char* mode) {
  const bool update = std::strchr(mode, '+') != nullptr;
  int flags = update ? O_RDWR : O_RDONLY;
  if (mode[0] == 'w') flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
  if (mode[0] == 'a') flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
  return flags;
}

// Why a game file could not be opened: missing, or the system's reason (or
// what it is, when it is no plain file).
struct OpenFailure {
  bool missing = false;
  int error = 0;
  const char* kind = nullptr;  // set when it opened but is no plain file
};

// Opens a game file, kept only when it is a plain file, without ever
// waiting on one that is not. -1 with *failure filled otherwise.
int OpenPlainGameFile(const char* gamePath, int flags, OpenFailure* failure) {
  const bool writes = (flags & O_CREAT) != 0;
  std::string real;
  // A file the resolver cannot find to read may still be there, in a
  // folder that may not be looked into: it is opened by the name given,
  // and only the open's own "no such file" makes it missing.
  if (!KitResolvePath(gamePath, writes, &real) && (writes || !KitResolvePath(gamePath, true, &real))) {
    failure->missing = true;
    return -1;
  }
  KitPlainOpenFailure opening;
  const int fd = KitOpenPlainNoWait(real, flags, &opening);
  if (writes && (fd >= 0 || opening.opened)) ForgetFolderOf(real);
  if (fd >= 0) return fd;
  if (opening.notPlain != 0) {
    failure->kind = KitFileKindOf(opening.notPlain);
  } else {
    failure->error = opening.error;
    failure->missing = !opening.opened && KitIsMissingError(opening.error);
  }
  return -1;
}

KitGameFileRead Unreadable(const char* gamePath, const OpenFailure& failure) {
  std::fprintf(stderr, "reading %s: %s; the file is left as it is\n", gamePath,
               failure.kind != nullptr ? failure.kind : std::strerror(failure.error));
  return KitGameFileRead::Unreadable;
}

// The test seam's stand-in for a full disk: the write of the new bytes fails.
bool WriteAllOrFail(int fd, const void* data, size_t size) {
  if (const int error = KitGameFileWriteFault(); error != 0) {
    errno = error;
    return false;
  }
  errno = 0;
  return WriteAll(fd, data, size);
}

// What the write knows of the file it replaces: whether one may be there
// to keep when the write fails, and the permissions of a plain one.
struct OldFile {
  bool kept = false;   // a plain file, or one that could not be looked at
  bool plain = false;  // a plain file, whose mode is in mode
  mode_t mode = 0;
};

// A file that cannot be looked at (its folder may not be searched) may well
// be there, and a failed write leaves it as it was; only one that does not
// exist, or a folder or a device in its place, is no old file kept.
OldFile LookAtOldFile(const std::string& realPath) {
  OldFile old;
  struct stat info {};
  if (stat(realPath.c_str(), &info) != 0) {
    old.kept = !KitIsMissingError(errno);
    return old;
  }
  old.plain = S_ISREG(info.st_mode);
  old.kept = old.plain;
  old.mode = info.st_mode;
  return old;
}

// Letters or digits for the temporary's name: from the system's random
// source, or from the clock when it has none to give at once.
void FillRandomName(char* out) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kTempRandomLength] = {};
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t mixed = (uint64_t(now.tv_nsec) * 0x9E3779B97F4A7C15u) ^ (uint64_t(getpid()) << 32) ^ uint64_t(now.tv_sec);
    for (unsigned char& byte : bytes) {
      mixed = mixed * 6364136223846793005u + 1442695040888963407u;
      byte = static_cast<unsigned char>(mixed >> 56);
    }
  }
  for (size_t i = 0; i < kTempRandomLength; ++i) out[i] = kLetters[bytes[i] % (sizeof kLetters - 1)];
}

// The mode the new file is made with, before the umask: that of the plain
// file it replaces without the set-id, sticky and execute bits, else a new
// file's 0666. The umask then applies as to any new file (or the folder's
// default ACL does), so the file is never more open than a new one of the
// player's, whatever a link in its place led to (a device, a shared folder).
mode_t NewFileMode(const OldFile& old) {
  constexpr mode_t kNewFileMode = 0666;
  return old.plain ? (old.mode & kNewFileMode) : kNewFileMode;
}

// Makes the temporary file with that mode: the template's X's at the end of
// *temp become letters or digits. Never made through a link or over a file
// already there; made with its final mode, so it is at no moment more open
// than that. -1 with errno set when it cannot be made.
int MakeTemporary(std::string* temp, mode_t mode) {
  constexpr int kAttempts = 100;
  char* name = temp->data() + temp->size() - kTempRandomLength;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    FillRandomName(name);
    const int fd = open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}
}  // namespace

FILE* KitOpenGameFile(const char* gamePath, const char* mode) {
  if (gamePath == nullptr || mode == nullptr) return nullptr;
  OpenFailure failure;
  const int fd = OpenPlainGameFile(gamePath, OpenFlags(mode), &failure);
  if (fd < 0) {
    errno = failure.missing ? ENOENT : failure.kind != nullptr ? EINVAL : failure.error;
    return nullptr;
  }
  FILE* file = fdopen(fd, mode);
  if (file == nullptr) close(fd);
  return file;
}

KitGameFileRead KitReadGameFile(const char* gamePath, void* buffer, size_t size, size_t* count) {
  *count = 0;
  if (gamePath == nullptr) return KitGameFileRead::Missing;
  OpenFailure failure;
  const int fd = OpenPlainGameFile(gamePath, O_RDONLY, &failure);
  if (fd < 0) return failure.missing ? KitGameFileRead::Missing : Unreadable(gamePath, failure);
  auto* bytes = static_cast<char*>(buffer);
  while (*count < size) {
    const ssize_t got = read(fd, bytes + *count, size - *count);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      failure.error = errno;
      close(fd);
      return Unreadable(gamePath, failure);
    }
    if (got == 0) break;
    *count += static_cast<size_t>(got);
  }
  close(fd);
  return KitGameFileRead::Read;
}

int KitWriteGameFileAtomic(const char* gamePath, const void* data, size_t size) {
  if (gamePath == nullptr || (data == nullptr && size > 0)) return -1;
  std::string real;
  if (!KitResolvePath(gamePath, true, &real)) {
    std::fprintf(stderr, "saving %s: its folder does not exist or the path is refused\n", gamePath);
    return -1;
  }
  const OldFile oldFile = LookAtOldFile(real);
  std::string temp = real + kTempMark + kTempTemplate;
  if (temp.size() > kKitMaxPathLength) return WriteFailed(gamePath, "the path", ENAMETOOLONG, oldFile.kept);
  RemoveLeftTemporaries(real);
  const int fd = MakeTemporary(&temp, NewFileMode(oldFile));
  if (fd < 0) return WriteFailed(gamePath, "making the temporary file", errno, oldFile.kept);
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
    return WriteFailed(gamePath, failedStep, error, oldFile.kept);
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
