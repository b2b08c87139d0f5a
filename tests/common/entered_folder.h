// A fresh temporary folder made the current directory while the object
// lives: the folder it was entered from is the current one again at the end,
// and the temporary folder is removed with everything in it.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/harness/harness.h"

class EnteredFolder {
 public:
  EnteredFolder() {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer) == nullptr) throw std::runtime_error("getcwd failed");
    previous_ = buffer;
    if (chdir(dir_.path().c_str()) != 0) throw std::runtime_error("chdir into " + dir_.path() + " failed");
  }
  ~EnteredFolder() {
    if (chdir(previous_.c_str()) != 0) std::perror("chdir back");
  }
  EnteredFolder(const EnteredFolder&) = delete;
  EnteredFolder& operator=(const EnteredFolder&) = delete;

  const std::string& path() const { return dir_.path(); }
  std::string File(const std::string& relative) const { return dir_.File(relative); }

 private:
  kit_harness::TempDir dir_;  // made before the folder is entered, removed after it is left
  std::string previous_;
};
