#include "platform/system/instance_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

uint64_t Fnv1a(const std::string& bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// The runtime folder the session gives the user, or null without one.
const char* RuntimeFolder() {
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr && runtime[0] == '/' ? runtime : nullptr;
}

std::string OwnFolder(const char* sharedFolder) {
  return std::string(sharedFolder) + "/mistchaser-" + std::to_string(static_cast<unsigned long>(geteuid()));
}

std::string FileName(const std::string& title) {
  char name[64];
  snprintf(name, sizeof name, "mistchaser-%016llx.lock", static_cast<unsigned long long>(Fnv1a(title)));
  return name;
}

int Unusable(const std::string& path, const char* reason) {
  fprintf(stderr, "single-instance lock %s: %s; the game runs without it\n", path.c_str(), reason);
  return -2;
}

// The folder the lock file is made in: the runtime folder as it is, or the
// user's own folder under the shared one, made when missing, opened without
// following a link and then checked, on the opened folder itself, to be
// the user's and closed to everyone else. -1 after the line on stderr.
int OpenLockFolder(const char* sharedFolder) {
  if (const char* runtime = RuntimeFolder()) {
    const int fd = open(runtime, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Unusable(runtime, strerror(errno));
    return fd;
  }
  const std::string folder = OwnFolder(sharedFolder);
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    Unusable(folder, strerror(errno));
    return -1;
  }
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // With O_DIRECTORY a link fails as ENOTDIR, like a file: tell them apart.
    const int error = errno;
    struct stat link {};
    const bool isLink = lstat(folder.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    Unusable(folder, isLink ? "is a link, not a folder of the user's own" : strerror(error));
    return -1;
  }
  struct stat info {};
  const char* refusal = nullptr;
  if (fstat(fd, &info) != 0) {
    refusal = strerror(errno);
  } else if (info.st_uid != geteuid()) {
    refusal = "belongs to another user";
  } else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    refusal = "is open to other users";
  }
  if (refusal != nullptr) {
    close(fd);
    Unusable(folder, refusal);
    return -1;
  }
  return fd;
}

}  // namespace

std::string KitInstanceLockPath(const std::string& title, const char* sharedFolder) {
  const char* runtime = RuntimeFolder();
  return (runtime != nullptr ? std::string(runtime) : OwnFolder(sharedFolder)) + "/" + FileName(title);
}

int KitAcquireInstanceLock(const std::string& title, const char* sharedFolder) {
  const int folder = OpenLockFolder(sharedFolder);
  if (folder < 0) return -2;
  const std::string path = KitInstanceLockPath(title, sharedFolder);
  // Never through a link, never waiting on a FIFO in its place.
  const int fd = openat(folder, FileName(title).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  const int openError = errno;
  close(folder);
  if (fd < 0) return Unusable(path, openError == ELOOP ? "is a link, not a lock file" : strerror(openError));
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return Unusable(path, "is not a plain file");
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return -1;
    return Unusable(path, strerror(error));
  }
  return fd;
}

void KitReleaseInstanceLock(int fd) {
  if (fd >= 0) close(fd);  // closing drops the flock
}
