// One copy of the game per window title: an exclusive flock on a lock file
// named from a hash of the title, in $XDG_RUNTIME_DIR or /tmp.
#pragma once
#include <string>

// The lock file's path for a title (Shift-JIS bytes).
std::string KitInstanceLockPath(const std::string& title);
// The lock's descriptor (>= 0), -1 when another process holds it, or -2
// when the lock file cannot be opened (reported on stderr).
int KitAcquireInstanceLock(const std::string& title);
void KitReleaseInstanceLock(int fd);
