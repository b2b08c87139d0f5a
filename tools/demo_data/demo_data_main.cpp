// demo_data: writes the stand-in data set the game runs on without the
// original data.
//   demo_data [--plain] OUTDIR
// --plain keeps the plain folders instead of packing them into archives.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/demo_data/demo_set.h"

int main(int argc, char** argv) {
  DemoSetOptions options;
  const char* folder = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--plain") == 0)
      options.plain = true;
    else if (folder == nullptr && argv[i][0] != '-')
      folder = argv[i];
    else
      folder = nullptr, i = argc;
  }
  if (folder == nullptr) {
    std::fprintf(stderr, "usage: demo_data [--plain] OUTDIR\n");
    return 2;
  }
  const DemoSetResult result = GenerateDemoSet(folder, options);
  if (!result.ok) {
    std::fprintf(stderr, "demo_data: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("demo_data: %d files in %s%s\n", result.files, folder,
              options.plain ? " (plain folders)" : "");
  return 0;
}
