// The process's current directory: the game folder.
#include <unistd.h>

#include <string>

#include "platform/kit_files.h"

int KitGetCurrentDirectory(char* buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return -1;
  // getcwd fails rather than shortening a path that does not fit with its terminator; the caller
  // then gets an empty string, not undefined bytes.
  if (getcwd(buffer, static_cast<size_t>(bufferSize)) == nullptr) {
    buffer[0] = '\0';
    return -1;
  }
  return 0;
}

int KitSetCurrentDirectory(const char* path) {
  std::string real;
  if (!KitResolvePath(path, false, &real)) return -1;
  return chdir(real.c_str()) == 0 ? 0 : -1;
}
