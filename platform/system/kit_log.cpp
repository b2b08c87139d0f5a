// The kit's log: off by default; when on, lines go to stderr as UTF-8.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/system/kit_state.h"

int KitSetLogOutput(int on) {
  Kit().logOutput = on != 0;
  return 0;
}

int KitWriteLog(const char* sjisFormat, ...) {
  if (!Kit().logOutput || sjisFormat == nullptr) return 0;
  va_list args;
  va_start(args, sjisFormat);
  va_list copy;
  // The measuring pass works on a copy, because vsnprintf uses up the va_list it is given and the
  // second pass needs args from the start.
  va_copy(copy, args);
  const int length = vsnprintf(nullptr, 0, sjisFormat, copy);
  va_end(copy);
  if (length < 0) {
    va_end(args);
    return -1;
  }
  // One byte more for the terminator: %d with 42 measures 2 and needs 3, of which only the first 2
  // are converted.
  std::vector<char> text(static_cast<size_t>(length) + 1);
  vsnprintf(text.data(), text.size(), sjisFormat, args);
  va_end(args);
  const std::string utf8 = KitSjisToUtf8(text.data(), static_cast<size_t>(length));
  fputs(utf8.c_str(), stderr);
  return 0;
}
