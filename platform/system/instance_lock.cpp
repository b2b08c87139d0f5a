#include "platform/system/instance_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace

std::string KitInstanceLockPath(const std::string& title) {
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  std::string dir = (runtime != nullptr && runtime[0] == '/') ? runtime : "/tmp";
  char name[64];
  snprintf(name, sizeof name, "/mistchaser-%016llx.lock", static_cast<unsigned long long>(Fnv1a(title)));
  return dir + name;
}

int KitAcquireInstanceLock(const std::string& title) {
  const std::string path = KitInstanceLockPath(title);
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    fprintf(stderr, "single-instance lock %s: %s\n", path.c_str(), strerror(errno));
    return -2;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) return -1;
    fprintf(stderr, "single-instance lock %s: %s\n", path.c_str(), strerror(error));
    return -2;
  }
  return fd;
}

void KitReleaseInstanceLock(int fd) {
  if (fd >= 0) close(fd);  // closing drops the flock
}
