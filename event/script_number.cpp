#include "event/script_number.h"

#include <cstdlib>
#include <limits>

int32_t ReadScriptNumber(const char* text) {
  if (text == nullptr) return 0;
  // strtoll saturates on overflow, so clamping it gives the 32-bit limits.
  const long long value = std::strtoll(text, nullptr, 10);
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}
