#include "platform/movie/movie_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <future>
#include <mutex>
#include <system_error>
#include <vector>

namespace {

struct Loaded {
  MovieOpenFunction open = nullptr;
  std::string error;
};

struct ModuleState {
  std::mutex mutex;
  std::string onlyPath;  // set by tests
  // Valid once a load has begun; the game thread alone waits on it.
  std::shared_future<Loaded> loading;
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

// Beside the running program first (an installed or copied build), then
// where the build put it (tests and tools run from their own folders).
std::vector<std::string> Candidates(const std::string& onlyPath) {
  if (!onlyPath.empty()) return {onlyPath};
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

// Touches nothing shared but the dynamic loader, which is thread-safe.
Loaded Load(const std::vector<std::string>& candidates) {
  Loaded result;
  std::string reasons;
  bool found = false;
  for (const std::string& path : candidates) {
    if (access(path.c_str(), R_OK) != 0) {
      const int why = errno;
      reasons += path + ": " + std::strerror(why) + "; ";
      continue;
    }
    found = true;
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
  result.error = "the movie decoder module " + std::string(kMovieModuleName) + " cannot be loaded (" +
                 (found ? "" : "not found: ") + (reasons.empty() ? std::string("nowhere to look") :
                                                                  reasons.substr(0, reasons.size() - 2)) +
                 ")";
  return result;
}

// With the state's mutex held.
void StartLocked(ModuleState& state) {
  if (state.loading.valid()) return;
  std::vector<std::string> candidates = Candidates(state.onlyPath);
  try {
    state.loading = std::async(std::launch::async, Load, std::move(candidates)).share();
  } catch (const std::system_error&) {
    // No thread to spare: the load runs when the module is first needed.
    state.loading = std::async(std::launch::deferred, Load, Candidates(state.onlyPath)).share();
  }
}

}  // namespace

void KitStartLoadingMovieModule() {
  ModuleState& state = State();
  std::lock_guard<std::mutex> hold(state.mutex);
  StartLocked(state);
}

MovieOpenFunction KitMovieOpenFunction(std::string* error) {
  ModuleState& state = State();
  std::shared_future<Loaded> loading;
  {
    std::lock_guard<std::mutex> hold(state.mutex);
    StartLocked(state);
    loading = state.loading;
  }
  // A failed load is not retried, so every later movie reports the same
  // reason.
  const Loaded& loaded = loading.get();
  if (loaded.open == nullptr) *error = loaded.error;
  return loaded.open;
}

void KitUseMovieModuleAt(const std::string& path) {
  ModuleState& state = State();
  std::shared_future<Loaded> previous;
  {
    std::lock_guard<std::mutex> hold(state.mutex);
    previous = std::move(state.loading);
    state.loading = {};
    state.onlyPath = path;
  }
  // A load still running finishes before it is forgotten. A module it
  // loaded stays loaded: movies opened from it may still be playing.
  if (previous.valid()) previous.wait();
}
