// Float to int32 conversion toward zero that is defined for every float,
// and the sum that goes with it: screen positions, truncated distances and
// angles of moving objects can grow without bound (a player falling for
// minutes, a shot flying off), and the plain conversion is undefined beyond
// the int32 range and for NaN, as a plain sum of int32 ends is. Both
// saturate, so a value past an end stays at that end (the rule for screen
// positions, core/screen_position.h).
#pragma once
#include <cmath>
#include <cstdint>

// Truncated toward zero; values beyond the int32 range give its nearest end,
// NaN gives 0.
inline int32_t TruncToInt(float value) {
  if (!(value == value)) return 0;
  // 2^31 is exact in float; every float below it truncates into range.
  if (value >= 2147483648.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// a + b, kept to the int32 range: sums beyond it give its nearest end.
inline int32_t SaturatingSum(int64_t a, int64_t b) {
  const int64_t sum = a + b;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(sum);
}
