// What a file that is not a plain file is, for a message.
#pragma once
#include <sys/types.h>

// "a folder", "a FIFO", "a socket", "a device" or "not a plain file".
const char* KitFileKindOf(mode_t mode);
