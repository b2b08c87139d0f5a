// A runtime folder of the test's own for the tests that take the
// single-instance lock: XDG_RUNTIME_DIR names a fresh temporary folder while
// the object lives, so the lock file is made there and not where a copy of
// the game running on the same machine keeps its own; the variable is then
// set back as it was (or unset).
#pragma once
#include <cstdlib>
#include <string>

#include "platform/harness/harness.h"

class RuntimeFolder {
 public:
  RuntimeFolder() {
    const char* before = std::getenv(kVariable);
    hadBefore_ = before != nullptr;
    if (hadBefore_) before_ = before;
    setenv(kVariable, dir_.path().c_str(), 1);
  }
  ~RuntimeFolder() {
    if (hadBefore_) setenv(kVariable, before_.c_str(), 1);
    else unsetenv(kVariable);
  }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;
  const std::string& path() const { return dir_.path(); }

 private:
  static constexpr const char* kVariable = "XDG_RUNTIME_DIR";
  kit_harness::TempDir dir_;  // made before the variable is set, removed after it is restored
  bool hadBefore_ = false;
  std::string before_;
};
