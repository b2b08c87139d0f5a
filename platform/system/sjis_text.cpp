// Shift-JIS (code page 932) to UTF-8 with iconv. The descriptor is opened
// once and kept.
#include <errno.h>
#include <iconv.h>

#include <cstdio>
#include <string>

#include "platform/kit_internal.h"

namespace {

iconv_t SjisDescriptor() {
  static iconv_t descriptor = [] {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) perror("iconv_open CP932 -> UTF-8");
    return cd;
  }();
  return descriptor;
}

}  // namespace

std::string KitSjisToUtf8(const char* sjis, size_t length) {
  std::string out;
  if (sjis == nullptr || length == 0) return out;
  iconv_t cd = SjisDescriptor();
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // No converter: keep plain ASCII, mark the rest.
    for (size_t i = 0; i < length; ++i) out += (static_cast<unsigned char>(sjis[i]) < 0x80) ? sjis[i] : '?';
    return out;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // reset the shift state
  char* in = const_cast<char*>(sjis);
  size_t inLeft = length;
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // An invalid or cut-off byte: show it as '?' and go on after it.
    out += '?';
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}
