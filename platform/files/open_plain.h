// Opening a plain file without ever waiting: a FIFO or a device would block
// an ordinary open (a FIFO until some writer comes), and opening a device
// may act on it.
#pragma once
#include <sys/types.h>

#include <string>

// Why KitOpenPlainNoWait gave no descriptor.
struct KitPlainOpenFailure {
  int error = 0;        // the system's reason, when notPlain is 0
  mode_t notPlain = 0;  // the mode of what is there, when it is no plain file
  bool opened = false;  // the open itself succeeded; the check after it failed
};

// What is no plain file is not even opened; the open does not block, the
// check after it catches one put there in between, and the descriptor then
// reads and writes blocking as usual. `flags` are open's (O_CREAT makes
// the file 0666 before the umask). -1 with *failure filled otherwise.
int KitOpenPlainNoWait(const std::string& real, int flags, KitPlainOpenFailure* failure);
