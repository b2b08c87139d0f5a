/*
 * Reads and resets the process's memory figures through Linux's /proc files.
 */
#include "platform/harness/process_status.h"

#include <fstream>
#include <string>

namespace kit_harness {

long ProcessStatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    // stol skips the blanks after the colon and stops at the unit.
    if (line.compare(0, key.size(), key) == 0) return std::stol(line.substr(key.size()));
  }
  return -1;
}

bool ResetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
}

}  // namespace kit_harness
