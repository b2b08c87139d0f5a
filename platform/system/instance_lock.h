// One copy of the game per window title: an exclusive flock on a lock file
// named from a hash of the title. The file lies where only the user may
// write: in $XDG_RUNTIME_DIR when it names an absolute path, else in a
// folder of the user's own under a shared folder (/tmp), made 0700 and
// refused when it is a link, another user's or open to others. That folder
// and the lock file are never opened through a link, so no other user can
// hold the lock or make a start create a file elsewhere; $XDG_RUNTIME_DIR,
// which the session gives the user, is taken as it is.
#pragma once
#include <string>

// Where the lock folder of the user's own is made without XDG_RUNTIME_DIR.
inline constexpr const char* kSharedLockFolder = "/tmp";

// The lock file's path for a title (Shift-JIS bytes).
std::string KitInstanceLockPath(const std::string& title, const char* sharedFolder = kSharedLockFolder);
// The lock's descriptor (>= 0), -1 when another process holds it, or -2
// when the lock file or its folder cannot be used (one line on stderr).
int KitAcquireInstanceLock(const std::string& title, const char* sharedFolder = kSharedLockFolder);
void KitReleaseInstanceLock(int fd);
