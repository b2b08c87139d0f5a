// What a file that is not a plain file is, for a message, and which
// failures mean it is not there at all.
#pragma once
#include <sys/types.h>

#include <cerrno>

// "a folder", "a FIFO", "a socket", "a device" or "not a plain file".
const char* KitFileKindOf(mode_t mode);

// A failure that means nothing stands at the path (only then is a file
// missing; any other is the system's reason it cannot be read).
inline bool KitIsMissingError(int error) { return error == ENOENT || error == ENOTDIR; }
