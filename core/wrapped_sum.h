// 32-bit sums and differences that wrap as two's-complement arithmetic does:
// for numbers that come from outside data (script arguments, positions a
// script sets), whose sums may pass the int32 range where the plain sum
// would be undefined. The event layers' scroll and dot characters and the
// hit and body rectangles sum so; screen positions from world positions
// saturate instead (core/screen_position.h says why).
#pragma once
#include <cstdint>

inline int32_t WrappedSum(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrappedDifference(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
