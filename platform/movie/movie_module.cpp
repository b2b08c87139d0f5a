#include "platform/movie/movie_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace {

// Beside the running program first (an installed or copied build), then
// where the build put it (tests and tools run from their own folders).
std::vector<std::string> Candidates() {
  std::vector<std::string> paths;
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string dir(self, size_t(n));
    const size_t slash = dir.rfind('/');
    if (slash != std::string::npos) paths.push_back(dir.substr(0, slash + 1) + kMovieModuleName);
  }
#ifdef MISTCHASER_MOVIE_MODULE
  paths.emplace_back(MISTCHASER_MOVIE_MODULE);
#endif
  return paths;
}

struct Loaded {
  MovieOpenFunction open = nullptr;
  std::string error;
};

Loaded Load() {
  Loaded result;
  std::string reasons;
  for (const std::string& path : Candidates()) {
    if (access(path.c_str(), R_OK) != 0) continue;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* why = dlerror();
      reasons += path + ": " + (why != nullptr ? why : "cannot be loaded") + "; ";
      continue;
    }
    void* entry = dlsym(module, kMovieOpenSymbol);
    if (entry == nullptr) {
      reasons += path + ": no decoder entry point; ";
      dlclose(module);
      continue;
    }
    result.open = reinterpret_cast<MovieOpenFunction>(entry);
    return result;
  }
  result.error = "the movie decoder module " + std::string(kMovieModuleName) + " cannot be loaded" +
                 (reasons.empty() ? std::string(" (not found)") : " (" + reasons.substr(0, reasons.size() - 2) + ")");
  return result;
}

}  // namespace

MovieOpenFunction KitMovieOpenFunction(std::string* error) {
  // Movies are opened on the game thread only; a failed load is not
  // retried, so every later movie reports the same reason.
  static const Loaded loaded = Load();
  if (loaded.open == nullptr) *error = loaded.error;
  return loaded.open;
}
