// qrvpack: packs a folder into a ".qrv" data archive.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/archive_writer/archive_packer.h"

namespace {

// Turns the command line into PackOptions and two paths, then hands them to PackFolder. Arguments
// are read from left to right, so a repeated option keeps its last value, and options may stand
// before, between or after the paths. Packing starts only once the whole line is accepted. The
// exit status is 1 when packing fails and 2 for a bad command line.
void Usage() {
  fprintf(stderr,
          "usage: qrvpack [options] FOLDER OUTPUT.qrv\n"
          "  --version N      archive version 0 to 6 (default 5)\n"
          "  --key STRING     key string (default: the build's key, \"%s\")\n"
          "  --no-key         pack without a key string\n"
          "  --fallback-key   scramble with the fallback key\n"
          "  --code-page N    code page written from version 4 on (default 932)\n"
          "  --compress       compress files where that makes them smaller\n"
          "  --table-first    put the table block before the file data\n",
          MISTCHASER_ARCHIVE_KEY);
}

// Text must be a decimal number to its very end: "5x" stops strtoll at the x and fails. A number
// too big for long long comes back clamped, which the callers' bounds turn away. *out changes only
// on success.
bool ParseNumber(const char* text, long long low, long long high, long long* out) {
  char* end = nullptr;
  const long long v = strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  *out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  PackOptions options;
  const char* positional[2] = {nullptr, nullptr};
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option still lacking its value at the end of the line falls through to the unknown-option
    // branch.
    const bool hasValue = i + 1 < argc;
    long long number = 0;
    if (arg == "--version" && hasValue) {
      if (!ParseNumber(argv[++i], 0, 6, &number)) {
        fprintf(stderr, "qrvpack: --version takes 0 to 6\n");
        return 2;
      }
      options.version = static_cast<int>(number);
    } else if (arg == "--key" && hasValue) {
      options.keyString = std::string(argv[++i]);
    } else if (arg == "--no-key") {
      // Also drops a key from an earlier --key; a later one sets it again.
      options.keyString.reset();
    } else if (arg == "--fallback-key") {
      options.fallbackKey = true;
    } else if (arg == "--code-page" && hasValue) {
      if (!ParseNumber(argv[++i], 0, 0xFFFFFFFFll, &number)) {
        fprintf(stderr, "qrvpack: bad code page\n");
        return 2;
      }
      options.codePage = static_cast<uint64_t>(number);
    } else if (arg == "--compress") {
      options.compress = true;
    } else if (arg == "--table-first") {
      options.tableFirst = true;
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      fprintf(stderr, "qrvpack: unknown option %s\n", arg.c_str());
      Usage();
      return 2;
    } else if (count < 2) {
      positional[count++] = argv[i];
    } else {
      Usage();
      return 2;
    }
  }
  // A third path already returned inside the loop, so this catches none or one.
  if (count != 2) {
    Usage();
    return 2;
  }
  std::string error;
  if (!PackFolder(positional[0], positional[1], options, &error)) {
    fprintf(stderr, "qrvpack: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
