// Opening a plain file without ever waiting on what is no plain file.
#include "platform/files/open_plain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
int Refuse(int fd, KitPlainOpenFailure* failure) {
  failure->opened = true;
  close(fd);
  return -1;
}
}  // namespace

int KitOpenPlainNoWait(const std::string& real, int flags, KitPlainOpenFailure* failure) {
  *failure = KitPlainOpenFailure{};
  // A path that cannot be looked at is left to the open, which creates it or
  // gives the system's own reason.
  struct stat info {};
  if (stat(real.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    failure->notPlain = info.st_mode;
    return -1;
  }
  const int fd = open(real.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    failure->error = errno;
    return -1;
  }
  if (fstat(fd, &info) != 0) {
    failure->error = errno;
    return Refuse(fd, failure);
  }
  if (!S_ISREG(info.st_mode)) {
    failure->notPlain = info.st_mode;
    return Refuse(fd, failure);
  }
  const int status = fcntl(fd, F_GETFL);
  if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    failure->error = errno;
    return Refuse(fd, failure);
  }
  return fd;
}
