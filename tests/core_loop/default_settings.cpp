/*
 * Builds the default settings bytes by setting fixed offsets in a zeroed 100-byte buffer.
 */
#include "default_settings.h"

std::vector<uint8_t> DefaultSettingsBytes() {
  std::vector<uint8_t> bytes(100, 0);
  for (int k = 1; k <= 8; ++k) bytes[k] = static_cast<uint8_t>(k);
  bytes[9] = 100;
  bytes[10] = 100;
  bytes[12] = 1;  // auto-save off, stored inverted
  return bytes;
}
